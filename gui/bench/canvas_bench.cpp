// The 2D canvas on a 71-bay, 70-storey grid frame (5,112 nodes, 10,010 members, 72 fixed
// supports, 6 m bays, 3.5 m storeys), run headless in a 1280 × 800 window with the pointer
// over the canvas: whole frames of draw_canvas at the fitted full view and zoomed in 8 times,
// the frame's node screen points, and the Select tool's hover pick over the whole model. The
// same frames again with a uniform load on every member in the current case, with the layout
// of those loads and the load pick over it on their own.
// Each benchmark reports the allocations through operator new per frame or pick
// (allocations.hpp) in the steady state, after the first frames.

#include <benchmark/benchmark.h>
#include <imgui.h>

#include "fem/tests/fixtures.hpp"
#include "core/src/model/edit.hpp"
#include "gui/bench/allocations.hpp"
#include "gui/bench/headless_toolkit.hpp"
#include "gui/src/foundation/fonts.hpp"
#include "gui/src/foundation/theme/style.hpp"
#include "gui/src/viewport/case_loads.hpp"
#include "gui/src/viewport/frame.hpp"
#include "gui/src/viewport/load_picking.hpp"
#include "gui/src/viewport/pick_index.hpp"
#include "gui/src/viewport/picking.hpp"
#include "gui/src/viewport/screen_points.hpp"

namespace quillbeam::gui {
namespace {

enum class Loads : bool { none, uniform_on_every_member };

class HeadlessCanvas {
public:
    explicit HeadlessCanvas(Loads loads = Loads::none) : context_(ImGui::CreateContext()) {
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(1280.0f, 800.0f);
        io.DeltaTime = 1.0f / 60.0f;
        // As the OpenGL 3 renderer does: draw lists may pass 65,536 vertices.
        io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
        setup_fonts(io);
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        apply_appearance({});
        model = std::move(fem::fixtures::grid_frame(71, 70).builder.model);
        io.MousePos = ImVec2(655.0f, 405.0f);  // over the canvas, between members
        if (loads == Loads::uniform_on_every_member) add_uniform_loads();
    }

    // Load case 1 (or the next free one) with a global uniform load of −5 kN/m on every member,
    // shown as the current case.
    void add_uniform_loads() {
        const core::Id case_id = core::next_load_case_id(model);
        (void)core::add_load_case(model, {.id = case_id, .name = "Dead"});
        for (const auto& [id, member] : model.members)
            (void)core::add_member_load(model, {core::next_member_load_id(model), case_id, id,
                                                core::CoordinateSystem::global, core::UniformLoad{0.0, -5000.0}});
        context.load_case = &model.load_cases.at(case_id);
    }
    ~HeadlessCanvas() { ImGui::DestroyContext(context_); }
    HeadlessCanvas(const HeadlessCanvas&) = delete;
    HeadlessCanvas& operator=(const HeadlessCanvas&) = delete;

    CanvasInteraction frame() {
        CanvasInteraction interaction;
        bench::full_display_frame(
            [&] { interaction = draw_canvas(state, model, selection, PickMode::select, context); });
        return interaction;
    }

    CanvasState state;
    core::Model model;
    Selection selection;
    CanvasContext context;

private:
    ImGuiContext* context_;
};

const CanvasRect window_rect{ImVec2(0.0f, 0.0f), ImVec2(1280.0f, 800.0f)};

// The node screen points of the fitted view, built once.
NodeScreenPoints fitted_points(HeadlessCanvas& canvas) {
    canvas.frame();
    NodeScreenPoints points;
    points.build(canvas.model, canvas.state.view, window_rect);
    return points;
}

void run_frames(benchmark::State& bench, HeadlessCanvas& canvas) {
    for (int i = 0; i < 5; ++i) canvas.frame();  // fitted, zoomed, hovered: the steady state
    const std::size_t before = bench::allocation_count();
    for (auto _ : bench) benchmark::DoNotOptimize(canvas.frame());
    bench.counters["allocations_per_frame"] = bench::allocations_per_iteration(bench, before);
    bench.counters["scale_px_per_m"] = canvas.state.view.scale;
    const ImDrawData* data = ImGui::GetDrawData();
    bench.counters["vertices"] = data ? data->TotalVtxCount : 0;
}

void BM_CanvasFrameFullView(benchmark::State& bench) {
    HeadlessCanvas canvas;
    run_frames(bench, canvas);
}
BENCHMARK(BM_CanvasFrameFullView)->Unit(benchmark::kMillisecond);

void BM_CanvasFrameZoomedIn(benchmark::State& bench) {
    HeadlessCanvas canvas;
    canvas.frame();
    canvas.state.pending_zoom = 8.0;
    run_frames(bench, canvas);
}
BENCHMARK(BM_CanvasFrameZoomedIn)->Unit(benchmark::kMillisecond);

void BM_CanvasNodeScreenPoints(benchmark::State& bench) {
    HeadlessCanvas canvas;
    NodeScreenPoints points = fitted_points(canvas);
    const std::size_t before = bench::allocation_count();
    for (auto _ : bench) {
        points.build(canvas.model, canvas.state.view, window_rect);
        benchmark::DoNotOptimize(points.points.data());
    }
    bench.counters["allocations_per_build"] = bench::allocations_per_iteration(bench, before);
}
BENCHMARK(BM_CanvasNodeScreenPoints)->Unit(benchmark::kMicrosecond);

// The Select tool's order over the whole model with the pointer over nothing, so that the
// node, member and support pickers all run to the end.
void BM_CanvasHoverPick(benchmark::State& bench) {
    HeadlessCanvas canvas;
    const NodeScreenPoints points = fitted_points(canvas);
    const ImVec2 pointer(20.0f, 20.0f);  // in the canvas's margin
    const std::size_t before = bench::allocation_count();
    for (auto _ : bench) benchmark::DoNotOptimize(pick_hover(canvas.model, points, pointer));
    bench.counters["allocations_per_pick"] = bench::allocations_per_iteration(bench, before);
    if (pick_hover(canvas.model, points, pointer)) bench.SkipWithError("the pointer is over an object");
}
BENCHMARK(BM_CanvasHoverPick)->Unit(benchmark::kMicrosecond);

// The same through the index of where the objects lie, as the canvas frame picks.
void BM_CanvasHoverPickIndexed(benchmark::State& bench) {
    HeadlessCanvas canvas;
    NodeScreenPoints points = fitted_points(canvas);
    PickIndex index;
    index.update(canvas.model);
    points.index = &index;
    const ImVec2 pointer(20.0f, 20.0f);
    const std::size_t before = bench::allocation_count();
    for (auto _ : bench) benchmark::DoNotOptimize(pick_hover(canvas.model, points, pointer));
    bench.counters["allocations_per_pick"] = bench::allocations_per_iteration(bench, before);
    if (pick_hover(canvas.model, points, pointer)) bench.SkipWithError("the pointer is over an object");
}
BENCHMARK(BM_CanvasHoverPickIndexed)->Unit(benchmark::kMicrosecond);

void BM_CanvasFrameWithLoadsFullView(benchmark::State& bench) {
    HeadlessCanvas canvas(Loads::uniform_on_every_member);
    run_frames(bench, canvas);
}
BENCHMARK(BM_CanvasFrameWithLoadsFullView)->Unit(benchmark::kMillisecond);

// Zoomed in 8 times most loads are off the canvas and cost only their screen transform.
void BM_CanvasFrameWithLoadsZoomedIn(benchmark::State& bench) {
    HeadlessCanvas canvas(Loads::uniform_on_every_member);
    canvas.frame();
    canvas.state.pending_zoom = 8.0;
    run_frames(bench, canvas);
}
BENCHMARK(BM_CanvasFrameWithLoadsZoomedIn)->Unit(benchmark::kMillisecond);

// Zoomed out to a third the members come to 4 px: every load is a band, the rows of storeys
// one stacked band, each row's labels their chips' union under the last.
void BM_CanvasFrameWithLoadsZoomedOut(benchmark::State& bench) {
    HeadlessCanvas canvas(Loads::uniform_on_every_member);
    canvas.frame();
    canvas.state.pending_zoom = 1.0 / 3.0;
    run_frames(bench, canvas);
}
BENCHMARK(BM_CanvasFrameWithLoadsZoomedOut)->Unit(benchmark::kMillisecond);

// The layout of the current case's loads, the nodal ones as resultants.
void lay_out_loads(CaseLoadLayout& layout, const HeadlessCanvas& canvas, const NodeScreenPoints& points) {
    lay_out_case_loads(layout, canvas.model, points, window_rect, canvas.context.load_case,
                       NodalLoadDisplay::resultant);
}

// The layout of the 10,010 loads that the frame draws and picks from, at the fitted view.
void BM_CaseLoadLayout(benchmark::State& bench) {
    HeadlessCanvas canvas(Loads::uniform_on_every_member);
    const NodeScreenPoints points = fitted_points(canvas);
    CaseLoadLayout layout;
    lay_out_loads(layout, canvas, points);
    const std::size_t before = bench::allocation_count();
    for (auto _ : bench) {
        lay_out_loads(layout, canvas, points);
        benchmark::DoNotOptimize(layout.members.figures.data());
    }
    bench.counters["allocations_per_layout"] = bench::allocations_per_iteration(bench, before);
    bench.counters["figures"] = static_cast<double>(layout.members.figures.size());
}
BENCHMARK(BM_CaseLoadLayout)->Unit(benchmark::kMillisecond);

// The load pick over the whole layout with the pointer in the canvas's margin, so that every
// load is tried.
void BM_CaseLoadPick(benchmark::State& bench) {
    HeadlessCanvas canvas(Loads::uniform_on_every_member);
    CaseLoadLayout layout;
    lay_out_loads(layout, canvas, fitted_points(canvas));
    const ImVec2 pointer(20.0f, 20.0f);
    const std::size_t before = bench::allocation_count();
    for (auto _ : bench) benchmark::DoNotOptimize(pick_load(layout, pointer));
    bench.counters["allocations_per_pick"] = bench::allocations_per_iteration(bench, before);
    if (pick_load(layout, pointer)) bench.SkipWithError("the pointer is over a load");
}
BENCHMARK(BM_CaseLoadPick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillbeam::gui
