// The direction rows of the load tools and the support tool panel, in headless frames.

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/src/model/edit.hpp"
#include "gui/src/tools/load_direction.hpp"
#include "gui/src/tools/load_template.hpp"
#include "gui/src/tools/support_tool_panel.hpp"
#include "gui/src/tree/load_tool_form.hpp"
#include "gui/src/widgets/widget_record.hpp"
#include "gui/tests/headless_fixture.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {

TEST(LoadDirections, AxisParallelValuesNameTheirDirectionOthersKeepTheRemembered) {
    struct Case {
        double x, y;
        // In the axis-parallel rows the remembered direction differs from the expected one, so
        // simply handing back the remembered one would fail. It is the answer only for the zero
        // vector and the inclined 3, 4.
        LoadDirection remembered, expected;
    };
    const std::vector<Case> cases{
        {2000.0, 0.0, LoadDirection::down, LoadDirection::right},
        {-1.0, 0.0, LoadDirection::up, LoadDirection::left},
        {0.0, 5.0, LoadDirection::left, LoadDirection::up},
        {-0.0, -5.0, LoadDirection::left, LoadDirection::down},
        {0.0, 0.0, LoadDirection::left, LoadDirection::left},
        {3.0, 4.0, LoadDirection::right, LoadDirection::right},
    };
    // The values are streamed into the message because a failure inside the loop would not
    // otherwise tell which row it was.
    for (const Case& c : cases) EXPECT_EQ(classify_direction(c.x, c.y, c.remembered), c.expected) << c.x << ", " << c.y;
    const core::Vec2 up = along(2000.0, LoadDirection::up);
    EXPECT_EQ(up.x, 0.0);
    // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign bit needs its own check. A negative zero
    // could otherwise be printed with a minus sign.
    EXPECT_FALSE(std::signbit(up.x));
    EXPECT_EQ(up.y, 2000.0);
    // Turning zero to the left by multiplying with -1 would give -0.0; the result must be a
    // positive zero.
    EXPECT_FALSE(std::signbit(along(0.0, LoadDirection::left).x));
    // A negative value along a direction points the opposite way, so -3000 to the left is +3000 in
    // x.
    EXPECT_EQ(along(-3000.0, LoadDirection::left).x, 3000.0);
}

TEST(LoadDirections, PairsTakeTheSenseOfTheLargerValue) {
    struct Case {
        double qx1, qy1, qx2, qy2;
        std::optional<LoadDirection> direction;
        double q1, q2;
    };
    // Both values are measured along one shared direction. In the second row the end value -3000
    // is the larger in size, so the direction is down and the upward 1000 becomes -1000. In the
    // last row the start value has both an x and a y part, so no single axis fits and there is no
    // result.
    const std::vector<Case> cases{
        {0, 0, 0, -4000, LoadDirection::down, 0, 4000},
        {0, 1000, 0, -3000, LoadDirection::down, -1000, 3000},
        {0, 2000, 0, -2000, LoadDirection::down, -2000, 2000},  // a tie: the end value decides
        {500, 0, 100, 0, LoadDirection::right, 500, 100},
        {0, 0, 0, 0, LoadDirection::left, 0, 0},                 // the remembered one
        {1, 1, 0, 0, std::nullopt, 0, 0},
    };
    for (const Case& c : cases) {
        const auto pair = classify_pair(c.qx1, c.qy1, c.qx2, c.qy2, LoadDirection::left);
        ASSERT_EQ(pair.has_value(), c.direction.has_value());
        // A row without a direction has no q1 and q2 to compare; the ASSERT above has already
        // confirmed that none was expected.
        if (!pair) continue;
        EXPECT_EQ(pair->direction, *c.direction);
        EXPECT_EQ(pair->q1, c.q1);
        EXPECT_EQ(pair->q2, c.q2);
        // The first row reaches this with a start value of 0 measured downwards, where a plain
        // change of sign would leave -0.0.
        if (pair->q1 == 0.0) {
            EXPECT_FALSE(std::signbit(pair->q1));
        }
    }
}

TEST(LoadTemplate, AnotherKindCarriesTheIntensityAndIsPlacedFromTheReferenceLength) {
    const core::MemberLoadKind uniform = core::UniformLoad{0.0, -5000.0};
    struct Case {
        core::MemberLoadKind old;
        int index;
        core::MemberLoadKind expected;
    };
    // With the reference length of 4.0 passed below, the force and the moment land at the middle,
    // 2.0, the partial load covers 0 to 2, and the varying load rises from zero to the full
    // intensity over 0 to 4. The number -5000 is carried over even where its unit changes. Back
    // from the varying load, x takes the end value -1000 since its start is 0, while y keeps its
    // start value -2000. A thermal load neither takes nor gives an intensity.
    const std::vector<Case> cases{
        {uniform, 3, core::ConcentratedForceLoad{2.0, 0.0, -5000.0}},
        {uniform, 1, core::PartialUniformLoad{0.0, 2.0, 0.0, -5000.0}},
        {uniform, 2, core::LinearlyVaryingLoad{0.0, 4.0, 0.0, 0.0, 0.0, -5000.0}},
        {uniform, 4, core::ConcentratedMomentLoad{2.0, -5000.0}},
        {uniform, 5, core::ThermalLoad{30.0, 0.0}},
        {core::LinearlyVaryingLoad{0.0, 4.0, 0.0, -2000.0, -1000.0, -6000.0}, 0, core::UniformLoad{-1000.0, -2000.0}},
        {core::ThermalLoad{10.0, 5.0}, 0, core::UniformLoad{0.0, 0.0}},
    };
    for (const Case& c : cases) EXPECT_EQ(member_load_of_kind(c.old, c.index, 4.0), c.expected) << c.index;
    // The interface order puts the moment before the thermal load; the model the other way.
    EXPECT_EQ(form_index(core::ThermalLoad{}), 5);
    // These are the same indexes that member_load_of_kind takes above, so the two functions must
    // stay in step.
    EXPECT_EQ(form_index(core::ConcentratedMomentLoad{}), 4);
    EXPECT_EQ(form_index(core::ConcentratedForceLoad{}), 3);
}

TEST(LoadTemplate, AWholeMemberTemplateFollowsTheFirstSelectedMember) {
    core::Model model;
    ASSERT_TRUE(core::add_node(model, {.id = 1}));
    ASSERT_TRUE(core::add_node(model, {.id = 2, .x = 6.0}));
    ASSERT_TRUE(core::add_member(model, {.id = 3, .start_node = 1, .end_node = 2}));
    // Node 9 does not exist, yet the member is accepted. It stands for a selected member that has
    // no length to follow.
    ASSERT_TRUE(core::add_member(model, {.id = 4, .start_node = 1, .end_node = 9}));
    ToolState tools;
    // The load runs from 0 to 4.0, which is the reference length ToolState starts with, so it
    // counts as covering the whole member.
    tools.member_load = core::PartialUniformLoad{0.0, 4.0, 0.0, -1.0};
    Selection selection;
    selection.items = {{SelectionKind::member, 4}};
    EXPECT_EQ(follow_reference_length(tools, model, selection), 4.0);  // no length: kept
    selection.items = {{SelectionKind::member, 3}, {SelectionKind::member, 4}};
    EXPECT_EQ(follow_reference_length(tools, model, selection), 6.0);
    // The end moved from 4.0 to 6.0 with the reference length, while the intensities stayed as
    // they were.
    EXPECT_EQ(tools.member_load, (core::MemberLoadKind{core::PartialUniformLoad{0.0, 6.0, 0.0, -1.0}}));
    tools.reference_length = 4.0;
    // This load starts at 1.0, so it does not cover the whole reference length although it ends
    // there. Its positions are the user's own and must survive the change to 6.0.
    tools.member_load = core::PartialUniformLoad{1.0, 4.0, 0.0, -1.0};
    EXPECT_EQ(follow_reference_length(tools, model, selection), 6.0);
    EXPECT_EQ(tools.member_load, (core::MemberLoadKind{core::PartialUniformLoad{1.0, 4.0, 0.0, -1.0}}));
    // The reference length is updated even when the load itself is left alone.
    EXPECT_EQ(tools.reference_length, 6.0);
}

class LoadToolRows : public gui::testing::HeadlessUi {
protected:
    // The row edits these through references, so the value a click leaves behind is what the next
    // frame draws. They hold newtons, while the row displays kN.
    double x = 0.0, y = 0.0;
    void row(bool offered = true) { load_direction_row("nodal", "Fx", "Fy", "F", x, y, core::ForceUnit::kn, offered); }
    void force_row(bool offered = true) { frame([&] { row(offered); }); }
    // Searches the widgets recorded by the last frame, so a frame must have been drawn first. Null
    // means that no such button was drawn, which one test relies on. The pointer leads into that
    // record and should be used before drawing again.
    const RecordedWidget* direction_button(const char* tooltip) {
        for (const RecordedWidget& w : recorded_widgets())
            if (w.tooltip == tooltip) return &w;
        return nullptr;
    }
    void click_direction(const char* tooltip) {
        const RecordedWidget* button = direction_button(tooltip);
        // ASSERT leaves only this helper, not the calling test, which carries on and fails at its
        // own checks.
        ASSERT_NE(button, nullptr) << tooltip;
        click_with(button->centre(), [&] { force_row(); });
    }
};

TEST_F(LoadToolRows, DirectionButtonsTurnTheValueAndKeepItsMagnitude) {
    x = 2000.0;
    force_row();
    EXPECT_TRUE(direction_button("To the right (+X)")->state.selected);
    EXPECT_TRUE(has_widget("2.00 kN"));
    click_direction("Upwards (+Y)");
    // The 2000 has moved from x to y. The old component must become exactly zero, or the value
    // would count as inclined in the next frame.
    EXPECT_EQ(x, 0.0);
    EXPECT_FALSE(std::signbit(x));
    EXPECT_EQ(y, 2000.0);
    click_direction("Downwards (\u2212Y)");
    EXPECT_EQ(y, -2000.0);
    std::optional<LoadDirectionChoice> kept;
    // The key is the one row() passes, so this reads the choice made by the clicks above.
    frame([&] { kept = load_direction_memory("nodal"); });
    EXPECT_EQ(kept, (LoadDirectionChoice{false, LoadDirection::down}));
}

TEST_F(LoadToolRows, AnInclinedValueShowsComponentsUntilTurnedOntoTheDirection) {
    // 3000 and 4000 give a magnitude of 5000 by Pythagoras, the value expected once it is turned
    // onto a single direction.
    x = 3000.0;
    y = 4000.0;
    force_row();
    // The switch is on without a click, because an inclined value cannot be shown as one direction
    // and a magnitude.
    EXPECT_TRUE(widget("Fx, Fy").state.selected);
    EXPECT_FALSE(direction_button("Downwards (\u2212Y)")->state.selected);
    // Switching the components off turns the value onto the remembered direction. Nothing has been
    // chosen in this test, so that is the starting one, down: (3000, 4000) becomes (0, -5000).
    click("Fx, Fy", [&] { row(); });
    EXPECT_EQ(x, 0.0);
    EXPECT_FALSE(std::signbit(x));
    EXPECT_EQ(y, -5000.0);
    force_row();
    EXPECT_FALSE(widget("Fx, Fy").state.selected);
    EXPECT_TRUE(direction_button("Downwards (\u2212Y)")->state.selected);
}

TEST_F(LoadToolRows, LocalAxesShowOnlyTheSignedComponents) {
    // This value is parallel to an axis and would have a direction to show, so the missing buttons
    // below come from the false argument and not from the value.
    y = -1000.0;
    force_row(false);
    EXPECT_EQ(direction_button("Downwards (\u2212Y)"), nullptr);
    EXPECT_FALSE(has_widget("Fx, Fy"));
    // A triangular load, zero at the start and 4000 downwards at the end. The zero end has no
    // direction of its own and takes that of the other.
    double qx1 = 0, qy1 = 0, qx2 = 0, qy2 = -4000.0;
    frame([&] { load_direction_pair_row("member_varying", qx1, qy1, qx2, qy2, core::DistributedLoadUnit::kn_per_m, true); });
    EXPECT_TRUE(direction_button("Downwards (\u2212Y)")->state.selected);
    EXPECT_TRUE(has_widget("4.00 kN/m"));
    click_with(direction_button("Upwards (+Y)")->centre(), [&] {
        // The click has to be replayed against the same row with the same variables, so that the
        // button is found again and the change lands in these four values.
        frame([&] { load_direction_pair_row("member_varying", qx1, qy1, qx2, qy2, core::DistributedLoadUnit::kn_per_m, true); });
    });
    EXPECT_EQ(qy1, 0.0);
    EXPECT_FALSE(std::signbit(qy1));
    EXPECT_EQ(qy2, 4000.0);
    std::optional<LoadDirection> kept;
    frame([&] { kept = load_direction_pair_memory("member_varying"); });
    EXPECT_EQ(kept, LoadDirection::up);
}

// The stage strip's temperature fields show at most one decimal, and no sign before a zero.
TEST_F(LoadToolRows, TemperatureFieldsShowAtMostOneDecimal) {
    ToolState tools;
    // The form draws the fields of the current tool, so the member load tool has to be chosen
    // before the thermal load matters.
    tools.tool = Tool::member_load;
    CanvasState canvas;
    core::Model model;
    Selection selection;
    MessagesLog messages;
    const core::DisplayUnits units;
    // Rounding comes first and the text is tidied afterwards: 1.96 becomes 2.0 and loses its zero
    // decimal, and -0.04 becomes zero and loses its sign, while -7.26 keeps both as -7.3.
    const struct {
        double uniform, gradient;
        const char* uniform_text;
        const char* gradient_text;
    } cases[] = {
        {30.0, 0.0, "30 \u00b0C", "0 \u00b0C"},
        {12.5, -5.0, "12.5 \u00b0C", "-5 \u00b0C"},
        {20.04, -0.04, "20 \u00b0C", "0 \u00b0C"},
        {-7.26, 1.96, "-7.3 \u00b0C", "2 \u00b0C"},
    };
    for (const auto& c : cases) {
        tools.member_load = core::ThermalLoad{c.uniform, c.gradient};
        frame([&] { load_tool_form(tools, canvas, model, selection, units, messages); });
        std::vector<std::string> shown;
        for (const RecordedWidget& w : recorded_widgets())
            if (w.kind == WidgetKind::number_field) shown.push_back(w.caption);
        // Comparing the whole list also fixes the order, uniform before gradient, and fails if the
        // form draws another number field.
        EXPECT_EQ(shown, (std::vector<std::string>{c.uniform_text, c.gradient_text})) << c.uniform;
    }
}

class SupportPanel : public gui::testing::HeadlessUi {
protected:
    ToolState tools;
    CanvasState canvas;
    core::Model model;
    Selection selection;
    MessagesLog messages;
    void draw() { frame([&] { support_tool_panel(tools, canvas, model, selection, messages); }); }
    // Looks the caption up in the last recorded frame, so draw() must have run with that widget
    // visible. It hides the click of the base fixture, which takes the drawing callback as an
    // argument.
    void click(std::string_view caption) { click_with(widget(caption).centre(), [&] { draw(); }); }
    const RecordedWidget& tile(const char* tooltip) {
        // The kind is checked as well, so that another widget with the same tooltip is not taken
        // for the tile. The function must return a reference, so a failed search is passed on to
        // widget().
        for (const RecordedWidget& w : recorded_widgets())
            if (w.tooltip == tooltip && w.kind == WidgetKind::tile) return w;
        return widget(tooltip);
    }
};

TEST_F(SupportPanel, ChoicesMakeSupportTheToolAndCustomStartsPinned) {
    draw();
    click_with(tile("Fixed").centre(), [&] { draw(); });
    EXPECT_EQ(tools.support_preset.kind, SupportPresetKind::fixed);
    EXPECT_EQ(tools.tool, Tool::support);
    tools.tool = Tool::select;
    click("Custom");
    EXPECT_EQ(tools.support_preset.kind, SupportPresetKind::custom);
    EXPECT_EQ(tools.support_preset.custom, (core::Support{.ux = true, .uy = true}));
    // The tool is put back to select so that the check after the tick can tell whether the tick
    // changed it.
    tools.tool = Tool::select;
    click("Rz");
    EXPECT_TRUE(tools.support_preset.custom.rz);
    EXPECT_EQ(tools.tool, Tool::select);  // a tick alone does not choose the tool
    click("90\u00b0");
    // The button is labelled in degrees, but the angle is stored in radians.
    EXPECT_EQ(tools.support_angle, std::numbers::pi / 2.0);
    draw();
    EXPECT_TRUE(widget("90\u00b0").state.selected);
    click("Remove support");
    EXPECT_EQ(tools.support_preset.kind, SupportPresetKind::remove);
    // The angle buttons disappear only from a frame drawn after the preset has changed. The angle
    // itself is kept, so it is still there when another preset is chosen.
    draw();
    EXPECT_FALSE(has_widget("90\u00b0"));
    EXPECT_EQ(tools.support_angle, std::numbers::pi / 2.0);
}

TEST_F(SupportPanel, ApplyCountsTheSelectedNodesAndTheThreeDViewDisablesAll) {
    for (core::Id id = 1; id <= 3; ++id) ASSERT_TRUE(core::add_node(model, {.id = id, .x = double(id)}));
    // The selection mixes kinds on purpose: the member must not be counted, and it does not even
    // exist in the model.
    selection.items = {{SelectionKind::node, 1}, {SelectionKind::node, 2}, {SelectionKind::node, 3},
                       {SelectionKind::member, 9}};
    tools.support_preset.kind = SupportPresetKind::pinned;
    draw();
    // The count is part of the caption, so a wrong count already fails when the button is looked
    // up.
    click("Apply to selected nodes (3)");
    EXPECT_EQ(model.supports.size(), 3u);
    canvas.view3d_active = true;
    // With the tool at select and the preset at pinned, a click on Fixed that still took effect
    // would show in both checks below.
    tools.tool = Tool::select;
    draw();
    click_with(tile("Fixed").centre(), [&] { draw(); });
    EXPECT_EQ(tools.support_preset.kind, SupportPresetKind::pinned);
    EXPECT_EQ(tools.tool, Tool::select);
}

}  // namespace
