// The toolbar's, stage strip's and status bar's commands in the application's frame: a stage
// button runs the stage change with its analysis, Undo undoes, a blocking window greys both
// strips, and the status bar's analysis item opens its tab.

#include "gui/src/app/files.hpp"
#include "gui/src/app/stages.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/tests/canvas_models.hpp"
#include "gui/tests/headless_fixture.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {

class ShellActions : public quillbeam::gui::testing::Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        app = create();
        app.settings.auto_solve = false;
        run_frame(app);
    }
    static std::string stage_caption(Stage stage) {
        return icon_glyph_text(stage_icon(stage)) + " " + stage_name(stage);
    }
    App app;
};

TEST_F(ShellActions, TheResultsButtonEntersTheStageAndRunsTheAnalysis) {
    Frame frame;
    run_file_action(app, FileAction::example, frame);
    run_frame(app);
    click_widget(app, stage_caption(Stage::results));
    EXPECT_EQ(app.stage, Stage::results);
    EXPECT_EQ(app.tool_state.tool, Tool::select);
    EXPECT_EQ(analysis_status(app), AnalysisStatus::current);
    run_frame(app);
    // The strip shows the result choices; M chooses the moment diagram.
    click_widget(app, "M");
    EXPECT_EQ(app.canvas.result_view.diagram, DiagramKind::m);
    click_widget(app, stage_caption(Stage::supports));
    EXPECT_EQ(app.stage, Stage::supports);
    EXPECT_EQ(app.tool_state.tool, Tool::support);
}

TEST_F(ShellActions, UndoFromTheToolbarAndNothingWhileAWindowBlocks) {
    gui::testing::add_node(app.document.project.model, 1, 0.0, 0.0);
    run_frame(app);  // recorded in the history
    app.about_open = true;
    run_frame(app);
    const std::string undo = icon_glyph_text(Icon::undo_2);
    EXPECT_FALSE(widget(undo).state.enabled);
    EXPECT_FALSE(widget(stage_caption(Stage::loads)).state.enabled);
    click_widget(app, stage_caption(Stage::loads));
    EXPECT_EQ(app.stage, Stage::geometry);
    app.about_open = false;
    run_frame(app);
    click_widget(app, undo);
    EXPECT_TRUE(app.document.project.model.nodes.empty());
}

TEST_F(ShellActions, TheStatusBarOpensTabsAndWindows) {
    app.bottom_panel_open = false;
    run_frame(app);
    click_widget(app, icon_text(Icon::circle_dashed, "Analysis: not run"));
    EXPECT_TRUE(app.bottom_panel_open);
    EXPECT_EQ(app.bottom_tab, BottomTab::results);
    click_widget(app, "1st order");
    EXPECT_TRUE(app.analysis_settings_open);
}

}  // namespace
