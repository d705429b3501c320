// The kind list and the value rows of the member load form, in headless frames: which rows
// each kind shows with which axis letters and units, that the two pairs of a linear load
// keep apart, and the kind order of the interface against that of the model.

#include <string>
#include <vector>

#include "gui/src/panels/force_input.hpp"
#include "gui/src/panels/member_load_fields.hpp"
#include "gui/src/tools/load_template.hpp"
#include "gui/src/widgets/form_grid.hpp"
#include "gui/src/widgets/ui_memory.hpp"
#include "gui/src/widgets/widget_record.hpp"
#include "gui/tests/drawn_text.hpp"
#include "gui/tests/typing.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;
using quillbeam::gui::testing::drawn_text;

namespace {

// Draws the value grid and the kind list of a member load in headless frames and compares what
// they show with expected labels and captions. grid() returns a frame body that edits the caller's
// kind in place and records edits in changed. The checks then read the last frame: row labels from
// its drawn text, field values from its widget records. A frame therefore has to run before either
// is read.
class MemberLoadFields : public quillbeam::gui::testing::HeadlessTyping {
protected:
    void SetUp() override {
        HeadlessTyping::SetUp();
        // The input mode is stored outside the fixture and the linear load test turns it on.
        // Setting it here lets each test start with component fields, whatever ran before it.
        store_force_input_mode(false);
    }

    // The returned body holds kind by reference, so the caller's variable must outlive each frame
    // it is used in; axes is copied.
    auto grid(core::MemberLoadKind& kind, core::CoordinateSystem axes) {
        return [this, &kind, axes] {
            const MemberLoadFormContext context = member_load_form_context(axes, "tool_member_load", units);
            // A named local, so the table stays open until the fields below are drawn. The label
            // width comes from the kind as it stands before this frame's edits.
            const FormGrid table("member_load_fields", ImVec2(8.0f, 4.0f), member_load_label_width(kind, context));
            // The grid call must stay left of the ||. With changed first, the short circuit would
            // stop drawing the rows as soon as one edit had been seen.
            if (table) changed = member_load_field_grid(kind, context) || changed;
        };
    }

    // ImGui's draw data exists only after a rendered frame, so calling this before the first frame
    // would dereference null.
    static std::string text() { return drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts); }

    // The lines of `text` that are exactly one of `wanted`, in drawing order.
    static std::vector<std::string> lines_among(const std::string& text, const std::vector<std::string>& wanted) {
        std::vector<std::string> found;
        std::size_t start = 0;
        // Whole lines are compared, so "qx" does not match "qx at start". For "ab\nc" the ends are
        // 2 and then 4, the size standing in for the missing newline; start becomes 5 and the loop
        // ends. Repeated lines are kept.
        while (start <= text.size()) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            const std::string line = text.substr(start, end - start);
            if (std::find(wanted.begin(), wanted.end(), line) != wanted.end()) found.push_back(line);
            start = end + 1;
        }
        return found;
    }

    // The captions of the number fields of the last frame, in order.
    static std::vector<std::string> field_texts() {
        std::vector<std::string> texts;
        for (const RecordedWidget& w : recorded_widgets())
            if (w.kind == WidgetKind::number_field) texts.push_back(w.caption);
        return texts;
    }

    core::DisplayUnits units;
    // Set by any frame that edits the kind and not cleared between frames; googletest builds a new
    // fixture for each test, which resets it.
    bool changed = false;
};

TEST_F(MemberLoadFields, EachKindShowsItsRowsWithTheAxisLettersOfItsAxes) {
    // Holds labels that no case expects as well, such as FX and FY. lines_among drops whatever is
    // not listed, so a wrong axis letter shows up as an extra row only if it stands here.
    const std::vector<std::string> labels{"qX", "qY", "qx", "qy", "Fx", "Fy", "FX", "FY", "Mz",
                                          "Start (from start node)", "End (from start node)",
                                          "Position (from start node)", "qx at start", "qy at start",
                                          "qX at end", "qY at end", "qX at start", "qY at start", "qx at end",
                                          "qy at end", "\u0394T uniform", "\u0394T +y face \u2212 \u2212y face"};
    struct Case {
        core::MemberLoadKind kind;
        core::CoordinateSystem axes;
        std::vector<std::string> rows;
        std::vector<std::string> fields;
    };
    // Forces are held in newtons and shown in kilonewtons: -5000.0 appears as "-5.000 kN/m" and
    // 12345.0 as "12.345 kN·m". Projected axes take the capital letters of the global ones.
    const std::vector<Case> cases{
        {core::UniformLoad{0.0, -5000.0}, core::CoordinateSystem::global, {"qX", "qY"}, {"0.000 kN/m", "-5.000 kN/m"}},
        {core::UniformLoad{0.0, -5000.0}, core::CoordinateSystem::local, {"qx", "qy"}, {"0.000 kN/m", "-5.000 kN/m"}},
        {core::PartialUniformLoad{0.5, 2.0, 1000.0, 0.0},
         core::CoordinateSystem::global_projected,
         {"Start (from start node)", "End (from start node)", "qX", "qY"},
         {"0.500 m", "2.000 m", "1.000 kN/m", "0.000 kN/m"}},
        {core::LinearlyVaryingLoad{0.0, 4.0, 0.0, -1000.0, 0.0, -3000.0},
         core::CoordinateSystem::local,
         {"Start (from start node)", "End (from start node)", "qx at start", "qy at start", "qx at end", "qy at end"},
         {"0.000 m", "4.000 m", "0.000 kN/m", "-1.000 kN/m", "0.000 kN/m", "-3.000 kN/m"}},
        {core::ConcentratedForceLoad{1.5, 0.0, -20000.0},
         core::CoordinateSystem::local,
         {"Position (from start node)", "Fx", "Fy"},
         {"1.500 m", "0.000 kN", "-20.000 kN"}},
        {core::ConcentratedMomentLoad{2.0, 12345.0},
         core::CoordinateSystem::global,
         {"Position (from start node)", "Mz"},
         {"2.000 m", "12.345 kN\u00b7m"}},
        // Kelvin whatever the display units.
        {core::ThermalLoad{30.0, -4.0},
         core::CoordinateSystem::local,
         {"\u0394T uniform", "\u0394T +y face \u2212 \u2212y face"},
         {"30.0 K", "-4.0 K"}},
    };
    units.length = core::LengthUnit::m;
    for (const Case& c : cases) {
        // A copy, because the grid writes into it; the comparison with c.kind below needs the
        // untouched original.
        core::MemberLoadKind kind = c.kind;
        frame(grid(kind, c.axes));
        frame(grid(kind, c.axes));
        EXPECT_EQ(lines_among(text(), labels), c.rows) << form_index(c.kind);
        EXPECT_EQ(field_texts(), c.fields) << form_index(c.kind);
        EXPECT_EQ(kind, c.kind) << "showing a record changes it";
        EXPECT_FALSE(changed);
    }
}

TEST_F(MemberLoadFields, TheTwoPairsOfALinearLoadAreEditedApartAndRememberTheirOwnAngles) {
    core::MemberLoadKind kind = core::LinearlyVaryingLoad{0.5, 3.5, -1000.0, -2000.0, -3000.0, -4000.0};
    frame(grid(kind, core::CoordinateSystem::global));
    // The field is found by its caption, which works because the four load values differ. The
    // typed -6 is in kN/m and is stored as -6000.0; the other five numbers must stay as they were.
    type_into("-4.000 kN/m", "-6", grid(kind, core::CoordinateSystem::global));
    EXPECT_TRUE(changed);
    EXPECT_EQ(kind, (core::MemberLoadKind{core::LinearlyVaryingLoad{0.5, 3.5, -1000.0, -2000.0, -3000.0, -6000.0}}));

    // Polar: a magnitude, an angle and a preview per pair; zero pairs show the angle their own
    // index remembers (pointing down when none is).
    store_force_input_mode(true);
    kind = core::LinearlyVaryingLoad{0.0, 4.0, 0.0, 0.0, 0.0, 0.0};
    // The id has to match the one the form builds from the "tool_member_load" passed in grid().
    // The ending 1 belongs to the start pair: it shows 45.0° below, while the end pair, with
    // nothing remembered, falls back to -90.0°.
    remember(force_angle_id("member_load_vectortool_member_load1"), 45.0);
    frame(grid(kind, core::CoordinateSystem::global));
    frame(grid(kind, core::CoordinateSystem::global));
    // The angle label is expected twice, once after each magnitude, which shows that the pairs are
    // drawn one after the other and not grouped by quantity.
    EXPECT_EQ(lines_among(text(), {"q at start", "q at end", "\u03b1"}),
              (std::vector<std::string>{"q at start", "\u03b1", "q at end", "\u03b1"}));
    EXPECT_EQ(field_texts(), (std::vector<std::string>{"0.000 m", "4.000 m", "0.000 kN/m", "45.0\u00b0",
                                                       "0.000 kN/m", "-90.0\u00b0"}));
    const std::string drawn = text();
    EXPECT_NE(drawn.find("= qX at start 0.00 kN/m, qY at start 0.00 kN/m"), std::string::npos) << drawn;
    EXPECT_NE(drawn.find("= qX at end 0.00 kN/m, qY at end 0.00 kN/m"), std::string::npos) << drawn;
}

TEST_F(MemberLoadFields, TheKindListFollowsTheInterfaceOrderAndPicksByKind) {
    int index = 0;
    // The body holds index by reference, so a click writes the pick straight into it and the next
    // frame marks that entry.
    const auto body = [&] { member_load_kind_options(index); };
    frame(body);
    std::vector<std::string> captions;
    // Selectables are recorded in drawing order, so this list is the order the user sees.
    for (const RecordedWidget& w : recorded_widgets())
        if (w.kind == WidgetKind::selectable) captions.push_back(w.caption);
    EXPECT_EQ(captions, (std::vector<std::string>{"Uniform, whole member", "Uniform, part of member",
                                                  "Linearly varying", "Concentrated force", "Concentrated moment",
                                                  "Temperature change"}));
    EXPECT_TRUE(widget("Uniform, whole member").state.selected);
    click("Temperature change", body);
    EXPECT_EQ(index, 5);
    // The model keeps thermal before the moment: the pick converts by kind.
    EXPECT_TRUE(std::holds_alternative<core::ThermalLoad>(member_load_of_kind(core::UniformLoad{}, index, 4.0)));
    // The last two entries are both picked because their order differs from the model's; using the
    // list index as the position in the variant would mix them up.
    click("Concentrated moment", body);
    EXPECT_EQ(index, 4);
    EXPECT_TRUE(
        std::holds_alternative<core::ConcentratedMomentLoad>(member_load_of_kind(core::UniformLoad{}, index, 4.0)));
}

}  // namespace
