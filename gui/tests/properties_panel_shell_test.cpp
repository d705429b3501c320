// The inspector and the callouts in the application's frame: the properties panel shows the
// inspector, Escape undoes a load drag before it touches the tool, the 3D view puts a dragged
// load back, and the Results stage strip sets what the drawing shows.

#include "gui/src/app/escape.hpp"
#include "gui/src/app/results_strip.hpp"
#include "gui/tests/headless_fixture.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {

constexpr int key_escape = 256;

class InspectorShell : public quillbeam::gui::testing::Headless {
protected:
    // Node 1 (0, 0) and node 2 (4, 0), member 1, load case 1 with nodal load 1 at node 2.
    App loaded_app() {
        App app = create();
        core::Model& model = app.document.project.model;
        model.nodes[1] = core::Node{1, 0.0, 0.0};
        model.nodes[2] = core::Node{2, 4.0, 0.0};
        model.load_cases[1] = core::LoadCase{.id = 1, .name = "Dead"};
        model.nodal_loads[1] = core::NodalLoad{1, 1, 2, 0.0, -1000.0, 0.0};
        return app;
    }
    void press_escape(App& app) { press_key(app, key_escape); }
};

TEST_F(InspectorShell, EscapeUndoesALoadDragFirstThenEmptiesTheSelection) {
    App app = loaded_app();
    app.settings.auto_solve = false;
    run_frame(app);
    EXPECT_TRUE(has_widget("Properties"));
    app.selection.items.insert({SelectionKind::node, 2});

    const core::NodalLoad before = app.document.project.model.nodal_loads.at(1);
    app.tool_state.load_drag = LoadDrag{LoadHitPart::nodal, 1, before, 0.0};
    app.document.project.model.nodal_loads.at(1).node_id = 1;  // dragged onto node 1
    press_escape(app);
    EXPECT_EQ(app.document.project.model.nodal_loads.at(1), before);
    EXPECT_FALSE(app.tool_state.load_drag);
    EXPECT_EQ(app.selection.items.size(), 1u);  // one thing per press

    press_escape(app);
    EXPECT_TRUE(app.selection.items.empty());
    // After the drag ended nothing is written back.
    app.document.project.model.nodal_loads.at(1).fy = -2000.0;
    press_escape(app);
    EXPECT_EQ(app.document.project.model.nodal_loads.at(1).fy, -2000.0);
}

TEST_F(InspectorShell, EscapeClosesOneBlockingWindowAtATime) {
    App app = loaded_app();
    app.error_text = "Could not open.";
    app.pending_file_action = FileAction::open;
    close_blocking_window(app);
    EXPECT_FALSE(app.error_text);
    EXPECT_TRUE(app.pending_file_action);  // the error dialog first
    close_blocking_window(app);
    EXPECT_FALSE(app.pending_file_action);
    app.split_open = true;
    app.selection.items.insert({SelectionKind::node, 1});
    close_blocking_window(app);
    EXPECT_FALSE(app.split_open);
    EXPECT_FALSE(app.selection.items.empty());  // the window, not the canvas
}

TEST_F(InspectorShell, TheThreeDViewPutsADraggedLoadBack) {
    App app = loaded_app();
    app.settings.auto_solve = false;
    const core::NodalLoad before = app.document.project.model.nodal_loads.at(1);
    app.tool_state.load_drag = LoadDrag{LoadHitPart::nodal, 1, before, 0.0};
    app.document.project.model.nodal_loads.at(1).node_id = 1;
    app.canvas.view3d_active = true;
    run_frame(app);
    EXPECT_EQ(app.document.project.model.nodal_loads.at(1), before);
    EXPECT_FALSE(app.tool_state.load_drag);
}

class ResultsStrip : public quillbeam::gui::testing::HeadlessUi {
protected:
    auto body() {
        return [this] { solve = results_panel(canvas, tools, model, status) || solve; };
    }
    CanvasState canvas;
    ToolState tools;
    core::Model model;
    AnalysisStatus status = AnalysisStatus::not_run;
    bool solve = false;
};

TEST_F(ResultsStrip, TheRowSetsWhatTheDrawingShows) {
    frame(body());
    click("Solve", body());
    EXPECT_TRUE(solve);
    status = AnalysisStatus::current;
    frame(body());
    EXPECT_FALSE(has_widget("Solve"));
    click("M", body());
    EXPECT_EQ(canvas.result_view.diagram, DiagramKind::m);
    click("none", body());
    EXPECT_EQ(canvas.result_view.diagram, std::nullopt);
    const bool deformed = canvas.result_view.show_deformed;
    click("Deformed shape", body());
    EXPECT_NE(canvas.result_view.show_deformed, deformed);
    const bool loads = canvas.show_loads;
    click("Loads", body());
    EXPECT_NE(canvas.show_loads, loads);
}

}  // namespace
