// One whole frame of the application, headless at 1280 × 800: menu bar, toolbar, stage strip,
// status bar, bottom panel, project tree, inspector and the canvas with its tool, on a
// 100-bay, 50-storey grid frame (10,050 members, 5,151 nodes). Arguments: 0 the Geometry stage
// with the Select tool; 1 the Results stage with the current results, the M diagram, the
// deformed shape and the reactions, the Results tab shown; 2 the same while the view pans by
// a tenth of a pixel every frame, so that no drawing kept from the last frame can be handed
// over; 3 the Results stage showing a load combination of the first load case instead; 4 the
// Results stage of 1 in the 3D view; 5 the Supports stage with the Support tool, 6 the same with
// a node selected; 7 the Loads stage with the Member load tool, 8 the same with a node and a
// member selected.
// Allocations per frame are counted after the first frames have filled every cache.

#include <benchmark/benchmark.h>
#include <imgui.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "analysis/src/run.hpp"
#include "core/src/model/edit.hpp"
#include "core/src/model/records.hpp"
#include "fem/tests/fixtures.hpp"
#include "gui/bench/allocations.hpp"
#include "gui/bench/bench_app.hpp"
#include "gui/bench/headless_toolkit.hpp"
#include "gui/src/app/analysis_commands.hpp"
#include "gui/src/app/app.hpp"

namespace {

using namespace quillbeam;
using namespace quillbeam::gui;

App grid_app(bool results, bool combination) {
    App app = bench::app_with_model(std::move(fem::fixtures::grid_frame(100, 50, 6.0, 3.0).builder.model),
                                    "quillbeam-shell-frame-bench");
    if (combination) {
        const core::Id first_case = app.document.project.model.load_cases.begin()->first;
        (void)core::add_combination(app.document.project.model,
                                    {.id = 40, .name = "1.35 G", .factors = {{first_case, 1.35}}});
        reset_history(app.history, app.document.project.model);
    }
    if (results) {
        run_static_analysis(app);
        set_stage(app, Stage::results);
        app.canvas.result_view.diagram = DiagramKind::m;
        app.canvas.result_view.show_deformed = true;
        app.canvas.result_view.show_reactions = true;
        app.bottom_tab = BottomTab::results;
        if (combination) app.canvas.result_view.source = CombinationSource{40};
    }
    return app;
}

void frame(App& app, bool panning = false) {
    if (panning) {
        static int step = 0;
        const double by = 0.1 / app.canvas.view.scale;  // m
        app.canvas.pending_centre =
            core::Vec2{app.canvas.view.centre_x + ((step++ % 2 == 0) ? by : -by), app.canvas.view.centre_y};
    }
    ImGui::NewFrame();
    Frame f;
    f.now = ImGui::GetTime();
    app.update(f);
    ImGui::Render();
}

void BM_ShellFrame(benchmark::State& state) {
    const bench::HeadlessToolkit toolkit;
    ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;  // as the OpenGL 3 renderer sets it
    const bool panning = state.range(0) == 2;
    App app = grid_app(state.range(0) >= 1, state.range(0) == 3);
    if (state.range(0) == 4) app.canvas.view3d_active = true;
    if (state.range(0) >= 5) {
        const bool loads = state.range(0) >= 7;
        set_stage(app, loads ? Stage::loads : Stage::supports);
        app.tool_state.tool = loads ? Tool::member_load : Tool::support;
        const core::Model& model = app.document.project.model;
        if (state.range(0) == 6 || state.range(0) == 8)
            app.selection.items.insert(SelectionItem{SelectionKind::node, model.nodes.begin()->first});
        if (state.range(0) == 8)
            app.selection.items.insert(SelectionItem{SelectionKind::member, model.members.begin()->first});
    }
    // The pointer rests over the canvas, away from the panels.
    ImGui::GetIO().MousePos = ImVec2(700.0f, 350.0f);
    for (int i = 0; i < 8; ++i) frame(app, panning);
    const std::size_t before = bench::allocation_count();
    for (auto _ : state) frame(app, panning);
    state.counters["allocations"] = bench::allocations_per_iteration(state, before);
}
BENCHMARK(BM_ShellFrame)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);

}  // namespace
