// How much geometry one whole frame of the application hands to the renderer, headless at
// 1280 × 800, on square grid frames of 20, 50, 100 and 300 bays (6 m bays, 3.5 m storeys, a
// uniform load on every beam, as the frame-time measurements open them): the Geometry stage
// with the current case's loads, the Results stage with the M diagram, the deformed shape and
// the reactions, and the 3D view of the results. The counters are the frame's vertices and
// indices (the renderer's work grows with them) and the canvas window's share of the vertices.
// Shown 3 is the Geometry stage with the loads hidden, where nothing covers the model, and
// shown 4 the Results stage of shown 1 with the loads hidden, where nothing covers the diagram.
// Past the size at which members are a few pixels long on the fitted view, the counts should
// stop growing with the model.

#include <benchmark/benchmark.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <string_view>

#include "analysis/src/run.hpp"
#include "core/src/model/records.hpp"
#include "fem/tests/fixtures.hpp"
#include "gui/bench/bench_app.hpp"
#include "gui/bench/headless_toolkit.hpp"
#include "gui/src/app/analysis_commands.hpp"
#include "gui/src/app/app.hpp"

namespace {

using namespace quillbeam;
using namespace quillbeam::gui;

enum class Shown : int { geometry = 0, results = 1, view3d = 2, geometry_without_loads = 3, results_without_loads = 4 };

App square_grid_app(std::size_t bays, Shown shown) {
    App app = bench::app_with_model(std::move(fem::fixtures::grid_frame(bays, bays).builder.model),
                                    "quillbeam-frame-vertices-bench");
    if (shown == Shown::results || shown == Shown::view3d || shown == Shown::results_without_loads) {
        run_static_analysis(app);
        set_stage(app, Stage::results);
        app.canvas.result_view.diagram = DiagramKind::m;
        app.canvas.result_view.show_deformed = true;
        app.canvas.result_view.show_reactions = true;
    }
    app.canvas.view3d_active = shown == Shown::view3d;
    app.canvas.show_loads = shown != Shown::geometry_without_loads && shown != Shown::results_without_loads;
    return app;
}

void frame(App& app) {
    ImGui::NewFrame();
    Frame f;
    f.now = ImGui::GetTime();
    app.update(f);
    ImGui::Render();
}

// The vertices of the draw lists of the window that holds the canvas (the central panel).
int canvas_vertices(const ImDrawData& data) {
    int most = 0;
    for (int i = 0; i < data.CmdListsCount; ++i) most = std::max(most, data.CmdLists[i]->VtxBuffer.Size);
    return most;
}

void BM_FrameVertices(benchmark::State& state) {
    const bench::HeadlessToolkit toolkit;
    ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    App app = square_grid_app(static_cast<std::size_t>(state.range(0)), static_cast<Shown>(state.range(1)));
    ImGui::GetIO().MousePos = ImVec2(560.0f, 330.0f);  // over the canvas, as the frame-time runs put it
    for (int i = 0; i < 6; ++i) frame(app);
    for (auto _ : state) frame(app);
    const ImDrawData& data = *ImGui::GetDrawData();
    state.counters["vertices"] = data.TotalVtxCount;
    state.counters["indices"] = data.TotalIdxCount;
    state.counters["canvas_vertices"] = canvas_vertices(data);
}
BENCHMARK(BM_FrameVertices)
    ->ArgNames({"bays", "shown"})
    ->ArgsProduct({{20, 50, 100, 300}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_FrameVertices)
    ->ArgNames({"bays", "shown"})
    ->ArgsProduct({{20, 50, 100, 300}, {3, 4}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
