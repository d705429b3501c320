// The canvas with results on a 71-bay, 70-storey grid frame (5,112 nodes, 10,010 members,
// 72 fixed supports), solved once: whole canvas frames with the M diagram, the deformed shape
// at the automatic scale and the reactions at the fitted full view, the result overlay alone
// into a bare draw list, and, for comparison, the bare toolkit geometry of the same picture
// (its fills, outlines and lines handed to the draw list from a recording, no text). Each
// reports the allocations per frame in the steady state and the vertices it produced.

#include <benchmark/benchmark.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <vector>

#include "analysis/src/run.hpp"
#include "fem/tests/fixtures.hpp"
#include "gui/bench/allocations.hpp"
#include "gui/bench/headless_toolkit.hpp"
#include "gui/src/state/result_selection.hpp"
#include "gui/src/viewport/frame.hpp"
#include "gui/src/viewport/result_overlay.hpp"

namespace quillbeam::gui {
namespace {

struct SolvedGrid {
    core::Project project;
    AnalysisOutcome outcome;
};

const SolvedGrid& solved_grid() {
    static const SolvedGrid grid = [] {
        SolvedGrid g;
        g.project.model = std::move(fem::fixtures::grid_frame(71, 70).builder.model);
        g.project.model.revision = 1;
        const std::vector<core::Id> cases{1};
        auto results = analysis::run_analysis(g.project.model, cases, {});
        if (results) g.outcome = AnalysisSolved{std::move(*results), 1};
        return g;
    }();
    return grid;
}

ResultView diagrams_view() {
    ResultView view;
    view.diagram = DiagramKind::m;
    return view;  // with the deformed shape and the reactions, as by default
}

class ResultsCanvas {
public:
    ResultsCanvas() : grid_(solved_grid()) {
        ImGuiIO& io = ImGui::GetIO();
        io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;  // as the OpenGL 3 renderer sets it
        io.MousePos = ImVec2(655.0f, 405.0f);
        state.result_view = diagrams_view();
        overlay = result_overlay(grid_.outcome, BucklingOutcome{}, grid_.project, std::nullopt, state.result_view, false);
        context.results = &overlay;
    }

    CanvasInteraction frame() {
        CanvasInteraction interaction;
        bench::full_display_frame(
            [&] { interaction = draw_canvas(state, grid_.project.model, selection, PickMode::select, context); });
        return interaction;
    }

    const SolvedGrid& grid_;
    CanvasState state;
    Selection selection;
    CanvasContext context;
    ResultOverlay overlay;
};

void count_vertices(benchmark::State& bench, const ImDrawList& list) {
    bench.counters["vertices"] = list.VtxBuffer.Size;
    bench.counters["draw_commands"] = list.CmdBuffer.Size;
}

void BM_CanvasFrameWithResults(benchmark::State& bench) {
    bench::HeadlessToolkit toolkit;
    ResultsCanvas canvas;
    if (!std::holds_alternative<AnalysisSolved>(canvas.grid_.outcome)) bench.SkipWithError("the grid did not solve");
    for (int i = 0; i < 5; ++i) canvas.frame();
    const std::size_t before = bench::allocation_count();
    for (auto _ : bench) benchmark::DoNotOptimize(canvas.frame());
    bench.counters["allocations_per_frame"] = bench::allocations_per_iteration(bench, before);
    const ImDrawData* data = ImGui::GetDrawData();
    bench.counters["vertices"] = data ? data->TotalVtxCount : 0;
    bench.counters["scale_px_per_m"] = canvas.state.view.scale;
}
BENCHMARK(BM_CanvasFrameWithResults)->Unit(benchmark::kMillisecond);

// The same canvas while the view pans by a tenth of a pixel each frame, as in a drag: the
// model and its results are drawn afresh every frame.
void BM_CanvasFrameWithResultsPanning(benchmark::State& bench) {
    bench::HeadlessToolkit toolkit;
    ResultsCanvas canvas;
    if (!std::holds_alternative<AnalysisSolved>(canvas.grid_.outcome)) bench.SkipWithError("the grid did not solve");
    canvas.frame();  // fits the view
    const double step = 0.1 / canvas.state.view.scale;  // m
    int frame = 0;
    const auto pan = [&] {
        canvas.state.view.centre_x += (frame++ % 2 == 0) ? step : -step;
        return canvas.frame();
    };
    for (int i = 0; i < 5; ++i) pan();
    const std::size_t before = bench::allocation_count();
    for (auto _ : bench) benchmark::DoNotOptimize(pan());
    bench.counters["allocations_per_frame"] = bench::allocations_per_iteration(bench, before);
    const ImDrawData* data = ImGui::GetDrawData();
    bench.counters["vertices"] = data ? data->TotalVtxCount : 0;
}
BENCHMARK(BM_CanvasFrameWithResultsPanning)->Unit(benchmark::kMillisecond);

// The overlay and the bare geometry draw into a list of their own over the fitted view.
class BareList {
public:
    BareList() : list(ImGui::GetDrawListSharedData()) {}
    void reset() {
        list._ResetForNewFrame();
        list.Flags |= ImDrawListFlags_AllowVtxOffset;  // as the OpenGL 3 renderer allows
        list.PushClipRect(ImVec2(0.0f, 0.0f), ImVec2(1280.0f, 800.0f));
        list.PushTextureID(ImGui::GetIO().Fonts->TexID);
    }
    ImDrawList list;
};

struct FittedOverlay {
    CanvasView view;
    CanvasRect rect{ImVec2(0.0f, 0.0f), ImVec2(1280.0f, 800.0f)};
    ResultOverlayBuffers buffers;
    ResultTransition transition;
    CanvasPalette palette = canvas_palette({}, false);

    FittedOverlay() {
        fit_rect(view, *core::finite_node_bounds(solved_grid().project.model), rect, fit_margin(rect));
    }
    ResultOverlayOutcome draw(ImDrawList& list, std::vector<Shape>* record, const ResultOverlay& overlay) {
        ResultDrawContext context{{&list, record}, &solved_grid().project.model, view, rect, palette, {}, {}, &buffers};
        return draw_result_overlay(context, overlay, transition, 0.0);
    }
};

ResultOverlay grid_overlay() {
    const SolvedGrid& grid = solved_grid();
    return result_overlay(grid.outcome, BucklingOutcome{}, grid.project, std::nullopt, diagrams_view(), false);
}

void BM_ResultOverlay(benchmark::State& bench) {
    bench::HeadlessToolkit toolkit;
    ImGui::NewFrame();  // the font and its texture for the labels
    BareList bare;
    FittedOverlay fitted;
    const ResultOverlay overlay = grid_overlay();
    for (int i = 0; i < 3; ++i) {
        bare.reset();
        fitted.draw(bare.list, nullptr, overlay);
    }
    const std::size_t before = bench::allocation_count();
    for (auto _ : bench) {
        bare.reset();
        benchmark::DoNotOptimize(fitted.draw(bare.list, nullptr, overlay));
    }
    bench.counters["allocations_per_frame"] = bench::allocations_per_iteration(bench, before);
    count_vertices(bench, bare.list);
    ImGui::EndFrame();
}
BENCHMARK(BM_ResultOverlay)->Unit(benchmark::kMillisecond);

// The same while the view pans by a tenth of a pixel each frame: nothing kept from the last
// frame can be handed over, every frame draws afresh.
void BM_ResultOverlayPanning(benchmark::State& bench) {
    bench::HeadlessToolkit toolkit;
    ImGui::NewFrame();
    BareList bare;
    FittedOverlay fitted;
    const ResultOverlay overlay = grid_overlay();
    const double step = 0.1 / fitted.view.scale;  // m
    int frame = 0;
    const auto draw = [&] {
        fitted.view.centre_x += (frame++ % 2 == 0) ? step : -step;
        bare.reset();
        return fitted.draw(bare.list, nullptr, overlay);
    };
    for (int i = 0; i < 3; ++i) draw();
    const std::size_t before = bench::allocation_count();
    for (auto _ : bench) benchmark::DoNotOptimize(draw());
    bench.counters["allocations_per_frame"] = bench::allocations_per_iteration(bench, before);
    count_vertices(bench, bare.list);
    ImGui::EndFrame();
}
BENCHMARK(BM_ResultOverlayPanning)->Unit(benchmark::kMillisecond);

// The fills (raw triangles, as the overlay fills), the outlines and the lines of the picture
// the overlay draws, recorded once.
void BM_BareResultGeometry(benchmark::State& bench) {
    bench::HeadlessToolkit toolkit;
    ImGui::NewFrame();
    BareList bare;
    FittedOverlay fitted;
    std::vector<Shape> record;
    bare.reset();
    fitted.draw(bare.list, &record, grid_overlay());
    const ImU32 white = IM_COL32_WHITE;
    const auto paint = [&] {
        for (const Shape& shape : record) {
            if (const auto* fill = std::get_if<FilledShape>(&shape)) {
                const int n = static_cast<int>(fill->points.size());
                bare.list.PrimReserve((n - 2) * 3, n);
                const ImDrawIdx base = static_cast<ImDrawIdx>(bare.list._VtxCurrentIdx);
                for (const ImVec2& p : fill->points) bare.list.PrimWriteVtx(p, bare.list._Data->TexUvWhitePixel, white);
                for (int i = 1; i + 1 < n; ++i) {
                    bare.list.PrimWriteIdx(base);
                    bare.list.PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
                    bare.list.PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 1));
                }
            } else if (const auto* path = std::get_if<PathShape>(&shape)) {
                bare.list.AddPolyline(path->points.data(), static_cast<int>(path->points.size()), white,
                                      ImDrawFlags_None, path->width);
            } else if (const auto* line = std::get_if<LineShape>(&shape)) {
                bare.list.AddLine(line->from, line->to, white, line->width);
            } else if (const auto* circle = std::get_if<CircleShape>(&shape)) {
                bare.list.AddCircleFilled(circle->centre, circle->radius, white);
            }
        }
    };
    const std::size_t before = bench::allocation_count();
    for (auto _ : bench) {
        bare.reset();
        paint();
        benchmark::DoNotOptimize(bare.list.VtxBuffer.Data);
    }
    bench.counters["allocations_per_frame"] = bench::allocations_per_iteration(bench, before);
    count_vertices(bench, bare.list);
    bench.counters["shapes"] = static_cast<double>(record.size());
    ImGui::EndFrame();
}
BENCHMARK(BM_BareResultGeometry)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillbeam::gui
