// The second-order run of an N × N grid frame (five load cases and five combinations, each
// solved directly on the frame refined into four parts per member, with the sway imperfection
// 1/200 on every case and combination); the run of the five load cases alone; and the bare
// iteration of the engine for the same five cases on the refined model with their notional
// loads, which is what the run of the cases adds its own work to.

#include <benchmark/benchmark.h>

#include "analysis/src/imperfections.hpp"
#include "analysis/src/refine.hpp"
#include "analysis/src/run.hpp"
#include "analysis/tests/grid_cases.hpp"
#include "fem/src/second_order.hpp"

namespace quillbeam::analysis {
namespace {

core::Model second_order_grid(const benchmark::State& state) {
    const auto bays = static_cast<std::size_t>(state.range(0));
    core::Model model = testing::grid_with_cases(bays, bays).builder.model;
    model.analysis.order = core::AnalysisOrder::second_order;
    for (auto& [id, c] : model.load_cases) c.sway_imperfection = 1.0 / 200.0;
    for (auto& [id, c] : model.load_combinations) c.sway_imperfection = 1.0 / 200.0;
    return model;
}

std::vector<core::Id> ids_of(const auto& map) {
    std::vector<core::Id> ids;
    for (const auto& [id, value] : map) ids.push_back(id);
    return ids;
}

void run_benchmark(benchmark::State& state, bool with_combinations) {
    const core::Model model = second_order_grid(state);
    const std::vector<core::Id> cases = ids_of(model.load_cases);
    const std::vector<core::Id> combinations =
        with_combinations ? ids_of(model.load_combinations) : std::vector<core::Id>{};
    std::uint32_t iterations = 0;
    for (auto _ : state) {
        auto results = run_analysis(model, cases, combinations);
        if (!results) {
            state.SkipWithError(analysis_error_display(results.error()).c_str());
            break;
        }
        iterations = 0;
        for (const auto& [id, r] : results->combinations) iterations += r.second_order->iterations;
        for (const auto& [id, r] : results->cases) iterations += r.second_order->iterations;
        benchmark::DoNotOptimize(results->combinations.size());
    }
    state.counters["members"] = static_cast<double>(model.members.size());
    state.counters["tangent_solves"] = static_cast<double>(iterations);
}

void BM_SecondOrderRun(benchmark::State& state) { run_benchmark(state, true); }
void BM_SecondOrderCases(benchmark::State& state) { run_benchmark(state, false); }

void BM_SecondOrderEngine(benchmark::State& state) {
    const core::Model model = second_order_grid(state);
    auto refined = refine_members(model, model.analysis.member_subdivisions);
    AddedLoads added;
    for (const auto& [id, c] : model.load_cases) {
        if (!add_sway_loads(refined->model, id, c.sway_imperfection, added)) {
            state.SkipWithError("notional loads failed");
            return;
        }
    }
    const fem::SecondOrderSettings settings{1e-8, 1e-8, 50, 4};
    const fem::SparseCholeskySolver solver;
    std::uint32_t iterations = 0;
    for (auto _ : state) {
        iterations = 0;
        for (const auto& [id, c] : model.load_cases) {
            auto solved = fem::solve_case_second_order(refined->model, id, settings, {}, solver);
            if (!solved) {
                state.SkipWithError("second-order solve failed");
                break;
            }
            iterations += solved->iterations;
            benchmark::DoNotOptimize(solved->solution.displacements.data());
        }
    }
    state.counters["members"] = static_cast<double>(model.members.size());
    state.counters["tangent_solves"] = static_cast<double>(iterations);
}

// The preparation the run makes once: the refined copy of the model.
void BM_RefineMembers(benchmark::State& state) {
    const core::Model model = second_order_grid(state);
    for (auto _ : state) {
        auto refined = refine_members(model, model.analysis.member_subdivisions);
        benchmark::DoNotOptimize(refined->model.members.size());
    }
    state.counters["members"] = static_cast<double>(model.members.size());
}

BENCHMARK(BM_RefineMembers)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SecondOrderRun)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SecondOrderCases)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SecondOrderEngine)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillbeam::analysis
