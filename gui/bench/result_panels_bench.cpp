// The Results tab on the results of a 100-bay, 50-storey grid frame (10,050 members, 5,151
// nodes, 101 fixed bases), its one load case solved: building a table, ordering its rows,
// copying it, and one frame of the tab after the first (tables and texts kept from the first).

#include <benchmark/benchmark.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "analysis/src/run.hpp"
#include "fem/tests/fixtures.hpp"
#include "gui/bench/allocations.hpp"
#include "gui/bench/headless_toolkit.hpp"
#include "gui/src/panels/result_tables.hpp"
#include "gui/src/panels/results_tab.hpp"

namespace {

using namespace quillbeam;
using namespace quillbeam::gui;

struct SolvedPanelGrid {
    core::Model model;
    AnalysisOutcome outcome;
    const analysis::CaseResult* result = nullptr;
};

const SolvedPanelGrid& solved_panel_grid() {
    static const SolvedPanelGrid grid = [] {
        SolvedPanelGrid g;
        fem::fixtures::GridFrame frame = fem::fixtures::grid_frame(100, 50, 6.0, 3.0);
        g.model = std::move(frame.builder.model);
        const std::vector<core::Id> cases{frame.load_case}, combinations;
        auto results = analysis::run_analysis(g.model, cases, combinations);
        g.outcome = AnalysisSolved{results ? std::move(*results) : analysis::AnalysisResults{}, g.model.revision};
        g.result = &std::get<AnalysisSolved>(g.outcome).results.cases.begin()->second;
        return g;
    }();
    return grid;
}

const core::DisplayUnits display_units;

void BM_ResultTables(benchmark::State& state) {
    const SolvedPanelGrid& grid = solved_panel_grid();
    const auto page = static_cast<ResultsPage>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(result_tables(page, *grid.result, grid.model, display_units));
}
BENCHMARK(BM_ResultTables)
    ->Arg(static_cast<int>(ResultsPage::Displacements))
    ->Arg(static_cast<int>(ResultsPage::Reactions))
    ->Arg(static_cast<int>(ResultsPage::MemberForces))
    ->Unit(benchmark::kMillisecond);

// Member forces by M max, descending.
void BM_SortedRowOrder(benchmark::State& state) {
    const SolvedPanelGrid& grid = solved_panel_grid();
    const ResultTable table = result_tables(ResultsPage::MemberForces, *grid.result, grid.model, display_units);
    const TableSort sort{6, SortOrder::Descending};
    for (auto _ : state) benchmark::DoNotOptimize(sorted_row_order(table, sort));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * table.rows.size()));
}
BENCHMARK(BM_SortedRowOrder)->Unit(benchmark::kMillisecond);

void BM_ResultsTsv(benchmark::State& state) {
    const SolvedPanelGrid& grid = solved_panel_grid();
    const ResultTable table = result_tables(ResultsPage::MemberForces, *grid.result, grid.model, display_units);
    const TableSort sort{6, SortOrder::Descending};
    for (auto _ : state) benchmark::DoNotOptimize(results_tsv(table, sort));
}
BENCHMARK(BM_ResultsTsv)->Unit(benchmark::kMillisecond);

// One frame of the tab in a 1280 × 300 bottom panel.
void tab_frame(const SolvedPanelGrid& grid, ResultsTabState& tab, std::uint64_t generation) {
    ResultView view;
    const BucklingOutcome buckling;
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0.0f, 500.0f));
    ImGui::SetNextWindowSize(ImVec2(1280.0f, 300.0f));
    ImGui::Begin("bottom", nullptr, ImGuiWindowFlags_NoDecoration);
    benchmark::DoNotOptimize(results_tab(tab, grid.outcome, buckling, view, grid.model, display_units, generation));
    ImGui::End();
    ImGui::Render();
    benchmark::DoNotOptimize(ImGui::GetDrawData());
}

// A frame on a page (255 the summary) after a first frame that built what the page shows.
void BM_ResultsTabFrame(benchmark::State& state) {
    const SolvedPanelGrid& grid = solved_panel_grid();
    bench::HeadlessToolkit toolkit;
    ResultsTabState tab;
    tab.page = static_cast<ResultsPage>(state.range(0));
    tab.sort[2] = TableSort{6, SortOrder::Descending};
    tab_frame(grid, tab, 1);
    tab_frame(grid, tab, 1);
    const std::size_t before = bench::allocation_count();
    for (auto _ : state) tab_frame(grid, tab, 1);
    state.counters["allocations_per_frame"] = bench::allocations_per_iteration(state, before);
}
BENCHMARK(BM_ResultsTabFrame)
    ->Arg(static_cast<int>(ResultsPage::Summary))
    ->Arg(static_cast<int>(ResultsPage::Reactions))
    ->Arg(static_cast<int>(ResultsPage::MemberForces))
    ->Unit(benchmark::kMicrosecond);

// The first frame of the member-forces page: the table built and laid out.
void BM_ResultsTabFirstFrame(benchmark::State& state) {
    const SolvedPanelGrid& grid = solved_panel_grid();
    bench::HeadlessToolkit toolkit;
    std::uint64_t generation = 1;
    for (auto _ : state) {
        ResultsTabState tab;
        tab.page = ResultsPage::MemberForces;
        // A new generation each time, so that nothing of the last iteration is taken.
        tab_frame(grid, tab, ++generation);
    }
}
BENCHMARK(BM_ResultsTabFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
