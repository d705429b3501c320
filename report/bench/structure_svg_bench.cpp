// The drawing of a grid frame with everything a result drawing can show: names, the M
// diagram with its labels, the deformed shape, the reactions and the loads of the case. The
// grid grows in both directions; the time must grow with the number of members only.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "analysis/src/run.hpp"
#include "fem/tests/fixtures.hpp"
#include "report/bench/analysed_grid.hpp"
#include "report/src/svg/structure_svg.hpp"

namespace quillbeam::report {
namespace {

struct AnalysedGrid {
    core::Model model;
    analysis::CaseResult result;
};

// bays × storeys with the fixture's beam loads and floor forces, solved.
AnalysedGrid analysed_grid(benchmark::State& state) {
    const auto bays = static_cast<std::size_t>(state.range(0));
    fem::fixtures::GridFrame g = fem::fixtures::grid_frame(bays, bays / 2);
    auto result = analysis::run_load_case(g.builder.model, g.load_case);
    if (!result) state.SkipWithError("analysis failed");
    return {std::move(g.builder.model), result ? std::move(*result) : analysis::CaseResult{}};
}

void BM_WriteStructureSvg(benchmark::State& state) {
    const AnalysedGrid grid = analysed_grid(state);
    const SvgOptions options = bench::full_drawing_options();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string svg = write_structure_svg(grid.model, &grid.result, core::DisplayUnits{}, options);
        bytes = svg.size();
        benchmark::DoNotOptimize(svg.data());
    }
    state.SetComplexityN(static_cast<std::int64_t>(grid.model.members.size()));
    state.counters["members"] = static_cast<double>(grid.model.members.size());
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_WriteStructureSvgGeometryOnly(benchmark::State& state) {
    const AnalysedGrid grid = analysed_grid(state);
    for (auto _ : state) {
        const std::string svg = write_structure_svg(grid.model, nullptr, core::DisplayUnits{}, {});
        benchmark::DoNotOptimize(svg.data());
    }
    state.SetComplexityN(static_cast<std::int64_t>(grid.model.members.size()));
}

// 25 × 12 (625 members) up to 100 × 50 (10,050 members).
BENCHMARK(BM_WriteStructureSvg)
    ->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_WriteStructureSvgGeometryOnly)
    ->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
}  // namespace quillbeam::report

BENCHMARK_MAIN();
