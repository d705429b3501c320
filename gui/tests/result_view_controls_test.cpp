// The inspector's Results view section in headless frames: the message and Solve button of
// each analysis status, and the controls of the result view (source, diagram size and
// deformation scale).

#include <algorithm>
#include <string>

#include "gui/src/panels/result_view_controls.hpp"
#include "gui/src/foundation/theme/style.hpp"
#include "gui/tests/drawn_text.hpp"
#include "gui/tests/headless_fixture.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;
using quillbeam::gui::testing::drawn_text;

namespace {

// Each test sets the fixture's fields, draws the section, and then reads the recorded widgets or
// the text in ImGui's draw data, both of which describe frames already drawn. The section takes
// the view as an in-out value: a click, or a source that no longer exists, changes it while
// drawing. section_frame() clears the solve flag and draws one frame, while click() is given
// body() to draw with.
class ResultViewControls : public quillbeam::gui::testing::HeadlessUi {
protected:
    // The section call stands left of ||, so it is drawn even when solve is already true; the
    // other way round, short-circuiting would skip it. The flag stays set until section_frame()
    // clears it.
    auto body() {
        return [this] { solve = results_view_section(status, keep_stale, auto_scale, model, view) || solve; };
    }
    void section_frame() {
        solve = false;
        frame(body());
    }
    static std::string text() { return drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts); }
    static bool has_text(std::string_view part) { return text().find(part) != std::string::npos; }
    // Finds the first label by the start of its caption. Without a match it records a failure and
    // returns a default colour, so that the end iterator is not dereferenced and the test goes on.
    static Color label_colour(std::string_view start) {
        const auto& all = recorded_widgets();
        const auto found = std::find_if(all.begin(), all.end(), [&](const RecordedWidget& w) {
            return w.kind == WidgetKind::label && std::string_view(w.caption).starts_with(start);
        });
        EXPECT_NE(found, all.end()) << start;
        return found == all.end() ? Color{} : found->text;
    }

    AnalysisStatus status = AnalysisStatus::current;
    bool keep_stale = false;
    // Empty when there is no automatic scale to show or to start from.
    std::optional<double> auto_scale = 250.0;
    core::Model model;
    ResultView view;
    bool solve = false;
};

TEST_F(ResultViewControls, EachStatusWithoutResultsTellsWhyAndOffersSolve) {
    struct Row {
        AnalysisStatus status;
        const char* message;
        Color light, dark;
    };
    const Row rows[] = {
        {AnalysisStatus::not_run, "No results yet", rgb(90, 104, 124), rgb(148, 163, 184)},
        {AnalysisStatus::stale, "The model changed since the analysis", rgb(180, 83, 9), rgb(251, 191, 36)},
        {AnalysisStatus::failed, "The analysis failed: see the Diagnostics tab", rgb(185, 28, 28), rgb(248, 113, 113)},
    };
    for (const Row& row : rows) {
        for (const bool dark : {false, true}) {
            // The theme has to be set before the frame, because the label's colour is recorded
            // while drawing.
            use_theme(dark);
            status = row.status;
            section_frame();
            EXPECT_EQ(label_colour(row.message), dark ? row.dark : row.light) << row.message;
            EXPECT_EQ(widget("Solve").tooltip,
                      "Run the static analysis (first or second order, as set in Analysis settings) of every active "
                      "load case and load combination");
            // The Auto box stands for the view controls, which give way to the message and the
            // Solve button.
            EXPECT_FALSE(has_widget("Auto"));
        }
        // The last section_frame() left solve false, so a true value can come from this click
        // alone.
        click("Solve", body());
        EXPECT_TRUE(solve) << row.message;
    }
    // Older results while auto-solve computes the present ones: the controls stay.
    status = AnalysisStatus::stale;
    keep_stale = true;
    section_frame();
    EXPECT_TRUE(has_widget("Auto"));
    EXPECT_FALSE(has_widget("Solve"));
}

TEST_F(ResultViewControls, TheSourceRowListsCombinationsAndForgetsADeletedOne) {
    section_frame();
    EXPECT_FALSE(has_text("Show"));  // no combinations, no source row
    EXPECT_FALSE(has_text("diagram size"));  // no diagram chosen
    EXPECT_TRUE(has_text("N, V drawn towards local +y"));

    // The id is both the map key and a field, and both are set alike. Combination 5 has no name
    // and remains after 3 is erased.
    model.load_combinations[3].id = 3;
    model.load_combinations[3].name = "ULS 1";
    model.load_combinations[5].id = 5;
    view.source = CombinationSource{3};
    view.diagram = DiagramKind::m;
    section_frame();
    EXPECT_TRUE(has_text("Show"));
    EXPECT_TRUE(has_text("3  ULS 1"));
    EXPECT_TRUE(has_text("diagram size"));

    model.load_combinations.erase(3);
    // Erasing the combination leaves view.source pointing at id 3; drawing the section puts it
    // back to the current load case.
    section_frame();
    EXPECT_EQ(view.source, ResultSource{CurrentCaseSource{}});
    EXPECT_TRUE(has_text("Current load case"));
}

TEST_F(ResultViewControls, ClearingAutoStartsTheFactorFromTheAutomaticScale) {
    section_frame();
    EXPECT_TRUE(has_text("deformation \u00d7250"));
    click("Auto", body());
    // The manual factor takes over the automatic 250, so the drawn deformation does not jump when
    // Auto is cleared.
    EXPECT_EQ(view.deformation, DeformationScale{ManualDeformation{250.0}});
    section_frame();
    EXPECT_TRUE(has_text("deformation \u00d7"));
    EXPECT_TRUE(has_text("250"));
    click("Auto", body());
    EXPECT_EQ(view.deformation, DeformationScale{AutoDeformation{}});

    // Without a shown result there is no automatic scale: the dash, and a factor of 1.
    auto_scale.reset();
    section_frame();
    EXPECT_TRUE(has_text("deformation \u00d7\u2013"));
    click("Auto", body());
    EXPECT_EQ(view.deformation, DeformationScale{ManualDeformation{1.0}});
}

}  // namespace
