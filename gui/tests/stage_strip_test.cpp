// The stage strip headless: the tool rows, the Geometry panel's tool options and drawing aids
// in the 2D and 3D views, and the Results panel's load case picker.

#include <imgui_internal.h>

#include "core/src/model/edit.hpp"
#include "gui/src/app/stage_strip.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/tools/load_template.hpp"
#include "gui/tests/canvas_models.hpp"
#include "gui/tests/drawn_text.hpp"
#include "gui/tests/fixture_models.hpp"
#include "gui/tests/headless_fixture.hpp"
#include "gui/tests/typing.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {

class StageStrip : public quillbeam::gui::testing::HeadlessTyping {
protected:
    auto body() {
        return [this] {
            const ToolbarAction answer =
                stage_strip({tools, canvas, model, selection, units, messages, stage, status});
            if (answer != ToolbarAction::none) action = answer;
        };
    }
    void run() { frame(body()); }
    std::string last_message() const { return messages.empty() ? "" : messages.back().text; }
    // The width of the innermost open pop-up, px; 0 when none is open.
    static float open_popup_width() {
        const ImGuiContext& g = *ImGui::GetCurrentContext();
        return g.OpenPopupStack.empty() || !g.OpenPopupStack.back().Window ? 0.0f
                                                                          : g.OpenPopupStack.back().Window->Size.x;
    }

    ToolState tools;
    CanvasState canvas = default_canvas_state();
    core::Model model;
    Selection selection;
    core::DisplayUnits units;
    MessagesLog messages;
    Stage stage = Stage::geometry;
    AnalysisStatus status = AnalysisStatus::not_run;
    ToolbarAction action = ToolbarAction::none;
};

TEST_F(StageStrip, TheThreeDViewGreysTheToolsAndDrawingAidsButNotTheGridToggle) {
    canvas.view3d_active = true;
    tools.tool = Tool::node;
    run();
    const RecordedWidget& member = widget("Member");
    EXPECT_FALSE(member.state.enabled);
    EXPECT_EQ(member.tooltip, "Editing tools work in the 2D view (press V)");
    EXPECT_FALSE(has_widget("Add node"));  // no tool options in 3D
    const RecordedWidget& snap = widget(icon_glyph_text(Icon::magnet) + icon_glyph_text(Icon::grid_3x3));
    EXPECT_FALSE(snap.state.enabled);
    EXPECT_EQ(snap.tooltip, "Applies to the 2D view (press V)");
    click(icon_glyph_text(Icon::magnet) + icon_glyph_text(Icon::grid_3x3), body());
    EXPECT_TRUE(canvas.snap_to_grid);  // greyed: no effect
    click("Member", body());
    EXPECT_EQ(tools.tool, Tool::node);

    const std::string grid = icon_glyph_text(Icon::grid_3x3);
    EXPECT_TRUE(widget(grid).state.enabled);
    EXPECT_EQ(widget(grid).tooltip, "Show grid (G)");
    click(grid, body());
    EXPECT_FALSE(canvas.show_grid);
}

TEST_F(StageStrip, ChoosingTheActiveMemberToolKeepsItsStart) {
    tools.tool = ActiveTool::member_from(member_start::Node{3});
    run();
    click("Member", body());
    EXPECT_TRUE(tools.tool.has_member_start());
    click("Node", body());
    EXPECT_EQ(tools.tool, Tool::node);
    click("Member", body());
    EXPECT_FALSE(tools.tool.has_member_start());
}

TEST_F(StageStrip, AddNodeReadsTheNumbersInTheLengthUnitOfTheMoment) {
    tools.tool = Tool::node;
    tools.node_x = 250.0;
    tools.node_y = 100.0;
    units.length = core::LengthUnit::cm;
    run();
    EXPECT_EQ(widget("250.000 cm").kind, WidgetKind::number_field);
    click("Add node", body());
    ASSERT_EQ(model.nodes.size(), 1u);
    EXPECT_DOUBLE_EQ(model.nodes.begin()->second.x, 2.5);
    EXPECT_DOUBLE_EQ(model.nodes.begin()->second.y, 1.0);
    EXPECT_EQ(last_message(), "Added node 1 at (250.000, 100.000) cm.");
    click("Add node", body());
    EXPECT_EQ(model.nodes.size(), 1u);
    EXPECT_EQ(last_message(), "Node 1 already exists there.");
    // The numbers are not converted with the unit.
    units.length = core::LengthUnit::mm;
    run();
    click("Add node", body());
    ASSERT_EQ(model.nodes.size(), 2u);
    EXPECT_DOUBLE_EQ(model.nodes.at(2).x, 0.25);
    EXPECT_DOUBLE_EQ(model.nodes.at(2).y, 0.1);
}

TEST_F(StageStrip, DeleteSelectedNeedsASelection) {
    gui::testing::add_node(model, 1, 0.0, 0.0);
    run();
    EXPECT_FALSE(widget("Delete selected").state.enabled);
    selection.items.insert({SelectionKind::node, 1});
    run();
    click("Delete selected", body());
    EXPECT_TRUE(model.nodes.empty());
    EXPECT_TRUE(selection.items.empty());
}

TEST_F(StageStrip, GridSpacingLimitsAndTheLabelsToggle) {
    const SpacingLimits mm = grid_spacing_limits(core::LengthUnit::mm);
    EXPECT_DOUBLE_EQ(mm.min, 10.0);
    EXPECT_DOUBLE_EQ(mm.max, 100000.0);
    const SpacingLimits cm = grid_spacing_limits(core::LengthUnit::cm);
    EXPECT_DOUBLE_EQ(cm.min, 1.0);
    EXPECT_DOUBLE_EQ(cm.max, 10000.0);

    canvas.show_node_labels = true;
    canvas.show_member_labels = false;
    run();
    const std::string labels = icon_glyph_text(Icon::tag);
    click(labels, body());
    EXPECT_FALSE(canvas.show_node_labels || canvas.show_member_labels);
    click(labels, body());
    EXPECT_TRUE(canvas.show_node_labels && canvas.show_member_labels);
}

TEST_F(StageStrip, TheMemberToolChoosesAProfileThatExists) {
    tools.tool = Tool::member;
    model.member_profiles[4] = core::MemberProfile{.id = 4, .name = "HEA 200"};
    tools.profile = 9;  // gone
    run();
    EXPECT_TRUE(has_widget("None (material and section)"));
    tools.profile = 4;
    run();
    EXPECT_TRUE(has_widget("HEA 200"));
}

TEST_F(StageStrip, TheResultsPanelSolvesAndPicksTheCaseOnlyWithCases) {
    stage = Stage::results;
    const auto drawn = [] { return quillbeam::gui::testing::drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts); };
    model.load_cases[1] = core::LoadCase{.id = 1, .name = "Dead"};
    run();
    EXPECT_NE(drawn().find("1  Dead"), std::string::npos);  // the case picker
    click("Solve", body());
    EXPECT_EQ(action, ToolbarAction::solve);
    model.load_cases.clear();
    status = AnalysisStatus::current;
    run();
    EXPECT_EQ(drawn().find("1  Dead"), std::string::npos);
    EXPECT_FALSE(has_widget("Solve"));
}

TEST_F(StageStrip, TheSupportsAndLoadsPanelsHostTheirTools) {
    stage = Stage::supports;
    run();
    click("Support", body());
    EXPECT_EQ(tools.tool, Tool::support);
    stage = Stage::loads;
    run();
    EXPECT_TRUE(has_widget("Nodal load"));
    click("Member load", body());
    EXPECT_EQ(tools.tool, Tool::member_load);
}

TEST_F(StageStrip, TheGridOriginMenuEditsTheOriginInTheLengthUnit) {
    units.length = core::LengthUnit::cm;
    run();
    EXPECT_EQ(widget("Grid (0,0)").tooltip,
              "Shift the snapping grid's (0, 0) drafting origin without moving model nodes");
    click("Grid (0,0)", body());
    run();
    EXPECT_GE(open_popup_width(), 170.0f);
    EXPECT_FALSE(widget("Reset (0, 0)").state.enabled);  // nothing to reset yet
    type_into("0.000 cm", "250", body());
    EXPECT_DOUBLE_EQ(canvas.grid_origin.x, 2.5);
    EXPECT_DOUBLE_EQ(canvas.grid_origin.y, 0.0);
    // Shifted: the caption is marked and Reset sets (0, 0) and closes the menu.
    EXPECT_TRUE(has_widget("Grid (0,0)*"));
    EXPECT_TRUE(has_widget("250.000 cm"));
    click("Reset (0, 0)", body());
    run();
    EXPECT_DOUBLE_EQ(canvas.grid_origin.x, 0.0);
    EXPECT_FALSE(has_widget("Pick on canvas"));
    EXPECT_TRUE(has_widget("Grid (0,0)"));
}

TEST_F(StageStrip, PickOnCanvasWaitsForAClickAndResetEndsTheWait) {
    run();
    click("Grid (0,0)", body());
    run();
    click("Pick on canvas", body());
    run();
    EXPECT_TRUE(canvas.picking_grid_origin);
    EXPECT_FALSE(has_widget("Pick on canvas"));  // the menu closed
    EXPECT_TRUE(has_widget("Grid (0,0)*"));      // a pick is waiting
    // An origin below 1e-12 m is not shifted: only the pick marks the caption, and Reset
    // switches the pick off.
    canvas.grid_origin = {1e-13, -1e-13};
    click("Grid (0,0)*", body());
    run();
    EXPECT_FALSE(widget("Reset (0, 0)").state.enabled);
    canvas.grid_origin = {0.0, 3.0};
    run();
    click("Reset (0, 0)", body());
    EXPECT_FALSE(canvas.picking_grid_origin);
    EXPECT_DOUBLE_EQ(canvas.grid_origin.y, 0.0);
}

TEST_F(StageStrip, TheGridOriginControlIsGreyedInTheThreeDView) {
    canvas.view3d_active = true;
    canvas.grid_origin = {1.0, 0.0};
    run();
    const RecordedWidget& control = widget("Grid (0,0)*");
    EXPECT_FALSE(control.state.enabled);
    EXPECT_EQ(control.tooltip, "Applies to the 2D view (press V)");
    click("Grid (0,0)*", body());
    run();
    EXPECT_FALSE(has_widget("Pick on canvas"));
}

TEST_F(StageStrip, TheMemberToolsOptionsShowTheToolPanelAndActOnTheTool) {
    tools.tool = Tool::member;
    model.member_profiles[4] = core::MemberProfile{.id = 4, .name = "HEA 200"};
    run();
    EXPECT_FALSE(has_widget("Pinned–Pinned"));
    click("Options…", body());
    run();
    EXPECT_GE(open_popup_width(), 240.0f);
    // The Tool panel's end connections act on the tool's new members.
    click("Pinned–Pinned", body());
    EXPECT_EQ(tools.new_member_releases, (core::EndReleases{.start_moment = true, .end_moment = true}));
    // Of the Geometry tools only the Member tool has the drop-down.
    tools.tool = Tool::node;
    run();
    EXPECT_FALSE(has_widget("Options…"));
}

TEST_F(StageStrip, TheNodalLoadToolsOptionsOpenItsFullPanelWithTheAngleEntry) {
    stage = Stage::loads;
    tools.tool = Tool::nodal_load;
    run();
    EXPECT_FALSE(has_widget("F, \u03b1"));  // the strip has the direction buttons, not the mode switch
    click("Options…", body());
    run();
    EXPECT_TRUE(has_widget("F, \u03b1"));
    EXPECT_TRUE(has_widget("Apply to selected nodes (0)"));  // the panel's own, greyed without nodes
    EXPECT_FALSE(widget("Apply to selected nodes (0)").state.enabled);
}

// The strip's height is worked out before its window: the measured rows are the placed rows of
// the tallest state the Loads strip can show (each member load kind, with its member selected
// or not), at every width, so the strip is as high as its content in the frame in which the
// content changes, and no higher than it must be for any of them.
TEST_F(StageStrip, TheMeasuredHeightIsTheHeightOfTheTallestPlacedRows) {
    model = quillbeam::gui::testing::cantilever_model();
    ASSERT_EQ(model.members.size(), 1u);  // the Apply button names as many members as the model has
    stage = Stage::loads;
    tools.tool = Tool::member_load;
    const ImGuiStyle& style = ImGui::GetStyle();
    for (const float width : {1600.0f, 1280.0f, 1024.0f, 800.0f, 500.0f}) {
        ImGui::GetIO().DisplaySize = ImVec2(width, 800.0f);
        float tallest = 0.0f;
        for (const bool selected : {false, true}) {
            selection.items.clear();
            if (selected) selection.items = {{SelectionKind::member, 1}};
            for (int kind = 0; kind < 6; ++kind) {
                tools.member_load = member_load_of_kind(tools.member_load, kind, tools.reference_length);
                run();
                float lowest = 0.0f;
                for (const RecordedWidget& w : recorded_widgets()) {
                    lowest = std::max(lowest, w.max.y);
                    EXPECT_LE(w.max.x, width + 1.0f) << w.caption << " at " << width << " px";
                }
                ImGui::NewFrame();
                const float measured =
                    stage_strip_height({tools, canvas, model, selection, units, messages, stage, status}, width);
                ImGui::EndFrame();
                EXPECT_GE(measured + 1.0f, lowest) << width << " px, kind " << kind;
                tallest = std::max(tallest, lowest);
            }
        }
        ImGui::NewFrame();
        const float measured =
            stage_strip_height({tools, canvas, model, selection, units, messages, stage, status}, width);
        ImGui::EndFrame();
        EXPECT_NEAR(measured, tallest, 1.0f) << width << " px";
        const float row = ImGui::GetFrameHeight();
        EXPECT_GE(measured, width >= 1600.0f ? row : 2.0f * row + style.ItemSpacing.y) << width << " px";
    }
}

}  // namespace
