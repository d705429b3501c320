// The toolbar headless: its actions, Undo and Redo with their tooltips, the view requests,
// the stage buttons' colours and the compact, wrapping layout of a narrow window.

#include "core/src/model/edit.hpp"
#include "gui/src/app/stages.hpp"
#include "gui/src/app/toolbar.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/foundation/theme/palette.hpp"
#include "gui/tests/headless_fixture.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {

// Draws the toolbar by itself and clicks its items by caption, with the history, canvas, stage and
// auto-solve flag owned by the fixture. Clicks have two kinds of result: stages, Undo and Solve
// come back as an action for the caller to carry out, while view, zoom, fit and display flags are
// written straight into the canvas. A test draws a frame with run before it clicks, and draws
// again before it reads how a changed state looks, because recorded widgets describe the last
// frame.
class Toolbar : public quillbeam::gui::testing::HeadlessUi {
protected:
    // The history starts from the empty model, so the first edit a test records is the first thing
    // there is to undo.
    void SetUp() override {
        HeadlessUi::SetUp();
        history = new_history(model);
    }
    auto body() {
        return [this] {
            const ToolbarAction answer = toolbar({history, canvas, stage, auto_solve});
            // A click takes more than one frame, and the frames without an answer return none.
            // Keeping the other answers alone stops them from wiping out the one that counts.
            if (answer != ToolbarAction::none) action = answer;
        };
    }
    void run(float width = 1280.0f) {
        ImGui::GetIO().DisplaySize = ImVec2(width, 800.0f);
        frame(body());
    }
    static std::string stage_caption(Stage stage) {
        return icon_glyph_text(stage_icon(stage)) + " " + stage_name(stage);
    }
    core::Model model;
    EditHistory history;
    CanvasState canvas = default_canvas_state();
    Stage stage = Stage::geometry;
    bool auto_solve = true;
    ToolbarAction action = ToolbarAction::none;
};

TEST_F(Toolbar, StageButtonsReportOnlyAnotherStage) {
    run();
    // The current stage is clicked first because action keeps its last answer: after the Loads
    // click it could no longer show that nothing was reported.
    click(stage_caption(Stage::geometry), body());
    EXPECT_EQ(action, ToolbarAction::none);
    click(stage_caption(Stage::loads), body());
    EXPECT_EQ(action, ToolbarAction::loads);
    EXPECT_EQ(widget(stage_caption(Stage::results)).tooltip,
              "Inspect deformed shape, N/V/M diagrams, reactions and tables (4)");
}

TEST_F(Toolbar, TheCurrentStageIsFilledWithItsColourInBothThemes) {
    for (const bool dark : {false, true}) {
        use_theme(dark);
        stage = Stage::supports;
        run();
        const Color colour = stage_colour(Stage::supports, dark);
        const RecordedWidget& current = widget(stage_caption(Stage::supports));
        EXPECT_EQ(current.fill, colour);
        EXPECT_EQ(current.text, contrast_text_color(colour));
        const RecordedWidget& other = widget(stage_caption(Stage::loads));
        // Other stages have no fill at all and show their colour in the outline, at 115/255 of its
        // strength.
        EXPECT_EQ(other.fill.a, 0);
        EXPECT_EQ(other.outline, scaled(stage_colour(Stage::loads, dark), 115.0f / 255.0f));
    }
    EXPECT_EQ(stage_colour(Stage::geometry, true), rgb(95, 165, 255));
}

TEST_F(Toolbar, UndoAndRedoFollowTheHistory) {
    const std::string undo = icon_glyph_text(Icon::undo_2);
    run();
    EXPECT_FALSE(widget(undo).state.enabled);
    EXPECT_EQ(widget(undo).tooltip, "Undo (Ctrl+Z)");
    core::add_node(model, {.id = 1, .x = 0.0, .y = 0.0});
    record_edit(history, model, 0.0);
    // Drawn again because the button's state and tooltip date from the frame before the edit.
    run();
    EXPECT_TRUE(widget(undo).state.enabled);
    EXPECT_EQ(widget(undo).tooltip, "Undo " + *newest_undo_label(history) + " (Ctrl+Z)");
    EXPECT_EQ(widget(icon_glyph_text(Icon::redo_2)).tooltip, "Redo (Ctrl+Y)");
    click(undo, body());
    EXPECT_EQ(action, ToolbarAction::undo);
}

TEST_F(Toolbar, ZoomAndFitGoToTheViewShown) {
    run();
    click(icon_glyph_text(Icon::zoom_in), body());
    click(icon_glyph_text(Icon::zoom_in), body());
    // Each click multiplies the waiting zoom by 1.25, so two give 1.25 * 1.25 = 1.5625. No canvas
    // is drawn here to use it up.
    EXPECT_EQ(canvas.pending_zoom, 1.5625);

    canvas.view3d_active = true;
    // Both flags are cleared so that the one set afterwards can come from the Fit click alone.
    canvas.fit_pending = canvas.view3d.fit_pending = false;
    run();
    click(icon_glyph_text(Icon::zoom_out), body());
    // One step out is 1 / 1.25 = 0.8. The 3D view has its own request, which starts from 1 and not
    // from the 2D value still waiting.
    EXPECT_EQ(canvas.view3d.zoom_request, 0.8);
    EXPECT_EQ(canvas.pending_zoom, 1.5625);  // untouched
    click(icon_glyph_text(Icon::scan), body());
    EXPECT_TRUE(canvas.view3d.fit_pending);
    EXPECT_FALSE(canvas.fit_pending);
}

TEST_F(Toolbar, SwitchesViewsSolveAndAutoSolve) {
    run();
    click("3D", body());
    EXPECT_TRUE(canvas.view3d_active);
    run();
    EXPECT_TRUE(widget("3D").state.selected);
    EXPECT_EQ(widget("3D").tooltip, "Switch between the 2D editor and the read-only 3D view (V)");
    click("2D", body());
    EXPECT_FALSE(canvas.view3d_active);
    click("Solve", body());
    EXPECT_EQ(action, ToolbarAction::solve);
    click(icon_glyph_text(Icon::refresh_cw), body());
    EXPECT_FALSE(auto_solve);
}

TEST_F(Toolbar, TheShowListTogglesTheDisplayFlags) {
    run();
    click("Show", body());
    ASSERT_TRUE(has_widget("Dimension lines"));
    click("Dimension lines", body());
    EXPECT_FALSE(canvas.show_dimensions);
    // The list stays open after an entry is clicked, so the next one needs no second click on
    // Show.
    click("Loads", body());
    EXPECT_FALSE(canvas.show_loads);
}

TEST_F(Toolbar, ANarrowWindowGetsTheCompactSpacingThenMoreRows) {
    // The style holds for as long as the local object lives. The values are copied out before it
    // goes, and the regular spacing of 6 is back after each call.
    const auto spacing_at = [](float width) {
        const ToolbarStyle style(width);
        return std::pair(ImGui::GetStyle().ItemSpacing.x, ImGui::GetStyle().FramePadding);
    };
    ImGui::NewFrame();
    EXPECT_EQ(spacing_at(1040.0f).first, 6.0f);
    EXPECT_EQ(spacing_at(1039.0f).first, 4.0f);
    EXPECT_EQ(spacing_at(1039.0f).second.x, 5.0f);
    EXPECT_EQ(spacing_at(1039.0f).second.y, 4.0f);
    EXPECT_EQ(ImGui::GetStyle().ItemSpacing.x, 6.0f);  // restored
    EXPECT_EQ(toolbar_rows(1280.0f), 1);
    const int narrow_rows = toolbar_rows(420.0f);
    // The measuring frame must be closed here, since run starts a frame of its own and ImGui does
    // not nest them.
    ImGui::EndFrame();
    EXPECT_GE(narrow_rows, 2);

    run(1280.0f);
    const std::string show = icon_text(Icon::eye, "Show");
    // Equal top edges mean that both items share one row.
    EXPECT_EQ(widget(show).min.y, widget(stage_caption(Stage::geometry)).min.y);
    run(420.0f);
    EXPECT_GT(widget(show).min.y, widget(stage_caption(Stage::geometry)).min.y);
    // Every item lies inside the window.
    for (const RecordedWidget& item : recorded_widgets()) EXPECT_LE(item.max.x, 420.0f) << item.caption;
    // The wrapped rows are those counted in advance.
    const float row_step = ImGui::GetFrameHeight() + ImGui::GetStyle().ItemSpacing.y;
    // Show stands in the last row, so it lies one step fewer below the stage button than there are
    // rows: three rows would give two steps.
    EXPECT_NEAR((widget(show).min.y - widget(stage_caption(Stage::geometry)).min.y) / row_step,
                static_cast<float>(narrow_rows - 1), 0.01f);
}

}  // namespace
