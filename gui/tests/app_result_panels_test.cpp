// The Results and Diagnostics tabs inside the frame update: Run analysis of the Results tab,
// refused while a window is open; a click on a finding's object, which selects it and centres
// the view; and what installing another document forgets.

#include <string>

#include "core/src/model/edit.hpp"
#include "gui/src/app/analysis_commands.hpp"
#include "gui/src/app/files.hpp"
#include "gui/src/state/result_selection.hpp"
#include "gui/src/viewport/result_measures.hpp"
#include "gui/src/viewport/view.hpp"
#include "gui/tests/drawn_text.hpp"
#include "gui/tests/headless_fixture.hpp"
#include "gui/tests/result_fixtures.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;
using quillbeam::gui::testing::drawn_text;

namespace {

class ResultPanels : public quillbeam::gui::testing::Headless {
protected:
    App portal_app() {
        App app = create();
        core::Project project = core::new_project("Portal");
        project.model = quillbeam::gui::testing::solved_portal().model;
        replace_document(app, document_from_project(std::move(project), std::nullopt));
        return app;
    }
    static std::string text() { return drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts); }
};

TEST_F(ResultPanels, RunAnalysisOfTheResultsTabRunsUnlessAWindowIsOpen) {
    App app = portal_app();
    app.settings.auto_solve = false;  // nothing solves the model behind the test's back
    app.bottom_tab = BottomTab::results;
    run_frame(app);
    app.settings_open = true;
    click_widget(app, "Run analysis (F5)");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(app.outcome));
    app.settings_open = false;
    run_frame(app);
    click_widget(app, "Run analysis (F5)");
    ASSERT_TRUE(std::holds_alternative<AnalysisSolved>(app.outcome));
    EXPECT_EQ(std::get<AnalysisSolved>(app.outcome).revision, app.document.project.model.revision);
    EXPECT_EQ(app.stage, Stage::geometry);  // the stage does not change
    run_frame(app);
    run_frame(app);
    EXPECT_NE(text().find("Load case 1 Wind"), std::string::npos);
    EXPECT_NE(text().find("First-order linear analysis"), std::string::npos);
}

TEST_F(ResultPanels, AFindingsObjectIsSelectedAndBroughtIntoView) {
    App app = portal_app();
    core::Model& model = app.document.project.model;
    model.nodes[5] = core::Node{.id = 5, .x = 10.0, .y = 12.0};  // an orphan: a warning
    ++model.revision;
    app.selection.items = {{SelectionKind::member, 1}};
    app.bottom_tab = BottomTab::diagnostics;
    run_frame(app);
    run_frame(app);
    click_widget(app, "node 5");
    EXPECT_EQ(app.selection.items, (std::set<SelectionItem>{{SelectionKind::node, 5}}));
    // The canvas, laid out after the bottom panel, took the request in the same frame.
    EXPECT_DOUBLE_EQ(app.canvas.view.centre_x, 10.0);
    EXPECT_DOUBLE_EQ(app.canvas.view.centre_y, 12.0);

    // In the 3D view its camera centres instead, in the same frame, and the 2D view stays.
    app.canvas.view.centre_x = -3.0;
    app.canvas.view.centre_y = -4.0;
    app.canvas.view3d_active = true;
    run_frame(app);
    click_widget(app, "node 5");
    EXPECT_FALSE(app.canvas.view3d.center_request.has_value());
    EXPECT_EQ(app.canvas.view3d.camera.target, (Vec3{10.0, 12.0, 0.0}));
    EXPECT_DOUBLE_EQ(app.canvas.view.centre_x, -3.0);
    EXPECT_DOUBLE_EQ(app.canvas.view.centre_y, -4.0);
    EXPECT_FALSE(app.canvas.pending_centre.has_value());
}

// Revisions restart with every document: the findings and the Results tab's choices of the
// old one must not be taken for those of a new model that happens to be at the same revision.
TEST_F(ResultPanels, InstallingADocumentForgetsTheOldModelsFindingsAndChoices) {
    App app = portal_app();
    core::Model& model = app.document.project.model;
    model.nodes[5] = core::Node{.id = 5, .x = 10.0, .y = 12.0};
    model.revision = 3;
    app.bottom_tab = BottomTab::diagnostics;
    run_frame(app);
    run_frame(app);
    ASSERT_TRUE(app.diagnostics.validation_cache.has_value());
    EXPECT_NE(text().find("node 5"), std::string::npos);
    app.results_tab_state.page = ResultsPage::Reactions;
    app.results_tab_state.sort[1] = TableSort{2, SortOrder::Descending};
    app.diagnostics.show_warnings = false;

    core::Project other = core::new_project("Other");
    other.model = quillbeam::gui::testing::solved_portal().model;
    other.model.revision = 3;
    replace_document(app, document_from_project(std::move(other), std::nullopt));
    EXPECT_FALSE(app.diagnostics.validation_cache.has_value());
    EXPECT_EQ(app.results_tab_state, ResultsTabState{});
    EXPECT_FALSE(app.diagnostics.show_warnings);  // the filter belongs to the run, not the document
    app.diagnostics.show_warnings = true;
    run_frame(app);
    run_frame(app);
    EXPECT_EQ(text().find("node 5"), std::string::npos);

    // Even a cache left in place is not taken: it names the old document's generation.
    app.diagnostics.validation_cache->generation -= 1;
    app.diagnostics.validation_cache->diagnostics.push_back(
        core::make_finding(core::DiagnosticCode::FEM101, core::Entity{core::EntityKind::node, 9}, "stale"));
    run_frame(app);
    EXPECT_EQ(app.diagnostics.validation_cache->generation, app.auto_solve.generation);
    EXPECT_TRUE(app.diagnostics.validation_cache->diagnostics.empty() ||
                app.diagnostics.validation_cache->diagnostics.back().message != "stale");
}

}  // namespace

// The Results view card of the inspector shows the automatic deformation scale that the canvas
// draws with, from the first frame of a new result on and in the 3D view too, and clearing Auto
// starts the manual factor from it.
TEST_F(ResultPanels, TheResultsViewCardShowsTheCanvassAutomaticScale) {
    App app = portal_app();
    app.settings.auto_solve = false;
    app.stage = Stage::results;
    run_frame(app);
    ASSERT_TRUE(run_static_analysis(app));
    const analysis::CaseResult* shown =
        shown_result(app.outcome, app.document.project.model, app.tool_state.load_case, app.canvas.result_view, false);
    ASSERT_NE(shown, nullptr);
    const std::optional<double> scale = auto_deformation_scale(*shown);
    ASSERT_TRUE(scale.has_value());
    const std::string factor = format_scale_factor(*scale);
    run_frame(app);  // the inspector is laid out before the canvas has a copy of the result
    EXPECT_NE(text().find("deformation \u00d7" + factor), std::string::npos) << text();
    EXPECT_NE(text().find("deformation scale \u00d7" + factor), std::string::npos) << text();
    EXPECT_EQ(text().find("deformation \u00d7\u2013"), std::string::npos);

    app.canvas.view3d_active = true;
    run_frame(app);
    EXPECT_NE(text().find("deformation \u00d7" + factor), std::string::npos) << text();
    // A stiffer model solved again, still in the 3D view: the scale of the new result.
    core::Model& model = app.document.project.model;
    for (auto [id, material] : model.materials) {
        material.young_modulus *= 10.0;
        ASSERT_TRUE(core::replace_material(model, material));
    }
    ASSERT_TRUE(run_static_analysis(app));
    const std::string stiffer = format_scale_factor(*auto_deformation_scale(
        *shown_result(app.outcome, model, app.tool_state.load_case, app.canvas.result_view, false)));
    ASSERT_NE(stiffer, factor);
    run_frame(app);
    EXPECT_NE(text().find("deformation \u00d7" + stiffer), std::string::npos) << text();
    app.canvas.view3d_active = false;
    run_frame(app);
    click_widget(app, "Auto");
    EXPECT_EQ(app.canvas.result_view.deformation,
              DeformationScale{ManualDeformation{*auto_deformation_scale(*shown_result(
                  app.outcome, model, app.tool_state.load_case, app.canvas.result_view, false))}});
}

// The central panel passes the result the views show to the canvas, and in the Results stage
// with the Select tool reads a member's results under the pointer.
TEST_F(ResultPanels, TheCanvasDrawsTheShownResultAndReadsAMemberUnderThePointer) {
    App app = portal_app();
    app.settings.auto_solve = false;
    app.canvas.result_view.diagram = DiagramKind::m;
    run_frame(app);
    ASSERT_TRUE(run_static_analysis(app));
    run_frame(app);
    EXPECT_NE(text().find("Results: load case 1, M diagram, deformation scale"), std::string::npos);

    const ImGuiWindow* central = ImGui::FindWindowByName("quillbeam_central");
    ASSERT_NE(central, nullptr);
    const CanvasRect rect{central->Pos, central->Pos + central->Size};
    ImGui::GetIO().MousePos = model_to_screen(app.canvas.view, rect, 3.0, 4.0);  // the beam's middle
    app.stage = Stage::geometry;
    run_frame(app);
    run_frame(app);
    EXPECT_EQ(text().find("x = 3.000 m"), std::string::npos);  // only in the Results stage
    app.stage = Stage::results;
    run_frame(app);
    EXPECT_NE(text().find("x = 3.000 m"), std::string::npos);
    app.tool_state.tool = Tool::node;
    run_frame(app);
    EXPECT_EQ(text().find("x = 3.000 m"), std::string::npos);  // only with the Select tool
}
