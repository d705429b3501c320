// The highlights of a 100-bay, 50-storey grid frame (10,050 members) with ten solved load
// cases: the governing search over all ten (33 deflection samples per member and result,
// 3.3 million in all), the same answer kept between frames, and one frame of the Highlights
// card after the first.

#include <benchmark/benchmark.h>
#include <imgui.h>

#include <set>
#include <vector>

#include "analysis/src/run.hpp"
#include "fem/tests/fixtures.hpp"
#include "gui/bench/allocations.hpp"
#include "gui/bench/headless_toolkit.hpp"
#include "gui/src/panels/result_highlights.hpp"

namespace {

using namespace quillbeam;
using namespace quillbeam::gui;

struct SolvedCases {
    core::Model model;
    analysis::AnalysisResults results;
};

// The grid's own load case, and nine more each pushing one floor sideways.
const SolvedCases& solved_cases() {
    static const SolvedCases solved = [] {
        SolvedCases s;
        fem::fixtures::GridFrame frame = fem::fixtures::grid_frame(100, 50, 6.0, 3.0);
        std::vector<core::Id> cases{frame.load_case};
        for (core::Id floor = 1; floor <= 9; ++floor) {
            const core::Id load_case = frame.builder.load_case();
            frame.builder.nodal_load(load_case, floor * 5 * 101 + 1, 5e3 * static_cast<double>(floor), 0.0);
            cases.push_back(load_case);
        }
        s.model = std::move(frame.builder.model);
        auto results = analysis::run_analysis(s.model, cases, {});
        s.results = results ? std::move(*results) : analysis::AnalysisResults{};
        return s;
    }();
    return solved;
}

const core::DisplayUnits units;

void BM_GoverningHighlight(benchmark::State& state) {
    const SolvedCases& s = solved_cases();
    const auto kind = static_cast<core::ResultPin>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(governing_highlight(kind, s.results, s.model, units));
}
BENCHMARK(BM_GoverningHighlight)
    ->Arg(static_cast<int>(core::ResultPin::deflection))
    ->Arg(static_cast<int>(core::ResultPin::moment))
    ->Arg(static_cast<int>(core::ResultPin::reaction))
    ->Unit(benchmark::kMillisecond);

void BM_CachedGoverningHighlight(benchmark::State& state) {
    const SolvedCases& s = solved_cases();
    bench::HeadlessToolkit toolkit;
    benchmark::DoNotOptimize(cached_governing_highlight(core::ResultPin::deflection, s.results, s.model, units, 1));
    for (auto _ : state)
        benchmark::DoNotOptimize(cached_governing_highlight(core::ResultPin::deflection, s.results, s.model, units, 1));
}
BENCHMARK(BM_CachedGoverningHighlight)->Unit(benchmark::kMicrosecond);

// The card in a 368 px wide panel, deflection shown, after a first frame.
void card_frame(const SolvedCases& s, HighlightsDeck& deck, std::set<core::ResultPin>& pinned, ResultView& view) {
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(900.0f, 50.0f));
    ImGui::SetNextWindowSize(ImVec2(368.0f, 600.0f));
    ImGui::Begin("inspector", nullptr, ImGuiWindowFlags_NoDecoration);
    benchmark::DoNotOptimize(
        highlights_deck(s.results.cases.begin()->second, s.model, units, &s.results, deck, pinned, view, 1));
    ImGui::End();
    ImGui::Render();
    benchmark::DoNotOptimize(ImGui::GetDrawData());
}

void BM_HighlightsCardFrame(benchmark::State& state) {
    const SolvedCases& s = solved_cases();
    bench::HeadlessToolkit toolkit;
    HighlightsDeck deck;
    std::set<core::ResultPin> pinned;
    ResultView view;
    card_frame(s, deck, pinned, view);
    card_frame(s, deck, pinned, view);
    const std::size_t before = bench::allocation_count();
    for (auto _ : state) card_frame(s, deck, pinned, view);
    state.counters["allocations_per_frame"] = bench::allocations_per_iteration(state, before);
}
BENCHMARK(BM_HighlightsCardFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
