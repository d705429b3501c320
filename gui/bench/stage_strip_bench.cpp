// The stage strip's height over a 100-bay, 50-storey grid frame at 1280 px, headless: worked
// out anew from every state its tools can show (argument 0 the Geometry stage with the Node
// tool, 1 the Supports stage, 2 the Loads stage with the Member load tool and a member
// selected), and as the window keeps it while nothing it depends on changes (3: the Loads
// stage of 2). Allocations per call are counted after the first call.

#include <benchmark/benchmark.h>
#include <imgui.h>

#include "fem/tests/fixtures.hpp"
#include "gui/bench/allocations.hpp"
#include "gui/bench/headless_toolkit.hpp"
#include "gui/src/app/stage_strip.hpp"

namespace {

using namespace quillbeam;
using namespace quillbeam::gui;

void BM_StageStripHeight(benchmark::State& state) {
    const bench::HeadlessToolkit toolkit;
    core::Model model = std::move(fem::fixtures::grid_frame(100, 50, 6.0, 3.0).builder.model);
    ToolState tools;
    CanvasState canvas = default_canvas_state();
    Selection selection;
    const core::DisplayUnits units;
    MessagesLog messages;
    Stage stage = Stage::geometry;
    tools.tool = Tool::node;
    if (state.range(0) == 1) {
        stage = Stage::supports;
        tools.tool = Tool::support;
    } else if (state.range(0) >= 2) {
        stage = Stage::loads;
        tools.tool = Tool::member_load;
        selection.items.insert(SelectionItem{SelectionKind::member, model.members.begin()->first});
    }
    const StageStripInput input{tools, canvas, model, selection, units, messages, stage, AnalysisStatus::not_run};
    const bool kept = state.range(0) == 3;
    KeptStripHeight memo;
    constexpr float width = 1264.0f;  // px, the strip's inner width in a 1280 px window
    const auto height = [&] {
        return kept ? kept_stage_strip_height(memo, input, width, 0) : stage_strip_height(input, width);
    };
    ImGui::NewFrame();
    benchmark::DoNotOptimize(height());
    const std::size_t before = bench::allocation_count();
    for (auto _ : state) benchmark::DoNotOptimize(height());
    state.counters["allocations"] = bench::allocations_per_iteration(state, before);
    ImGui::EndFrame();
}
BENCHMARK(BM_StageStripHeight)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
