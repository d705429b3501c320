// A full first-order run (validation, one build and factorisation, five load cases, five
// combinations, results with diagrams and deflection lines, the equilibrium check of every
// solution) of an N × N grid frame, against the bare engine work of the same run: building
// the problem and solving the five load cases. The first benchmark is the first run of the
// process (nothing loaded or allocated before it), timed once, against the same run warm.

#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include "analysis/src/equilibrium.hpp"
#include "analysis/src/run.hpp"
#include "analysis/tests/grid_cases.hpp"
#include "core/src/model/validate.hpp"
#include "fem/src/problem.hpp"

namespace quillbeam::analysis {
namespace {

testing::GridCases grid(const benchmark::State& state) {
    const auto bays = static_cast<std::size_t>(state.range(0));
    return testing::grid_with_cases(bays, bays);
}

// Untimed runs before the measured ones of the warm benchmarks. The first runs of a size in
// the process take their memory fresh from the system, a page fault per 4 kB touched (tens of
// microseconds each on a virtual machine; the second 100 × 100 run still meets many), and a
// 100 × 100 run is a single iteration, so a cold run would otherwise be the figure. The cold
// cost is the first benchmark's.
constexpr int warm_up_runs = 2;

void BM_EngineSolve(benchmark::State& state) {
    const testing::GridCases g = grid(state);
    const core::Model& model = g.builder.model;
    const auto engine = [&] {
        auto problem = fem::build_fem_problem(model);
        for (const core::Id id : g.load_cases) {
            auto solution = fem::solve_load_case(*problem, model, id);
            if (!solution) state.SkipWithError("solve failed");
            benchmark::DoNotOptimize(solution->displacements.data());
        }
    };
    for (int i = 0; i < warm_up_runs; ++i) engine();
    for (auto _ : state) engine();
    state.counters["members"] = static_cast<double>(model.members.size());
}

void BM_RunAnalysis(benchmark::State& state) {
    const testing::GridCases g = grid(state);
    const core::Model& model = g.builder.model;
    for (int i = 0; i < warm_up_runs; ++i)
        benchmark::DoNotOptimize(run_analysis(model, g.load_cases, g.combinations));
    for (auto _ : state) {
        auto results = run_analysis(model, g.load_cases, g.combinations);
        if (!results) {
            state.SkipWithError(analysis_error_display(results.error()).c_str());
            break;
        }
        benchmark::DoNotOptimize(results->combinations.size());
    }
    state.counters["members"] = static_cast<double>(model.members.size());
}

// Page faults of the process so far, minor and major: a first run's memory and code that the
// process had not touched before.
double page_faults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_minflt + usage.ru_majflt);
}

// Registered first, so that it is the first analysis of the process: one iteration only.
void BM_FirstRunInProcess(benchmark::State& state) {
    const testing::GridCases g = grid(state);
    const double faults_before = page_faults();
    for (auto _ : state) {
        auto results = run_analysis(g.builder.model, g.load_cases, g.combinations);
        if (!results) state.SkipWithError(analysis_error_display(results.error()).c_str());
        benchmark::DoNotOptimize(results);
    }
    state.counters["page_faults"] = page_faults() - faults_before;
}

// The parts of the run beyond the engine, each on its own.
void BM_Validation(benchmark::State& state) {
    const testing::GridCases g = grid(state);
    for (auto _ : state) {
        auto diagnostics =
            core::validate_for_analysis(g.builder.model, g.load_cases, g.combinations);
        benchmark::DoNotOptimize(diagnostics.data());
    }
}

void BM_EquilibriumCheck(benchmark::State& state) {
    const testing::GridCases g = grid(state);
    const core::Model& model = g.builder.model;
    const auto problem = fem::build_fem_problem(model);
    const auto solution = fem::solve_load_case(*problem, model, g.load_cases.front());
    for (auto _ : state) {
        benchmark::DoNotOptimize(check_equilibrium_case(model, g.load_cases.front(), *solution));
    }
}

void BM_CaseResult(benchmark::State& state) {
    const testing::GridCases g = grid(state);
    const core::Model& model = g.builder.model;
    const auto problem = fem::build_fem_problem(model);
    const auto solution = fem::solve_load_case(*problem, model, g.load_cases.front());
    const EquilibriumCheck check = check_equilibrium_case(model, g.load_cases.front(), *solution);
    for (auto _ : state) {
        auto result = case_result(model, *problem, load_case_ref(g.load_cases.front()),
                                  *solution, check, {});
        benchmark::DoNotOptimize(result->diagrams.size());
    }
}

BENCHMARK(BM_FirstRunInProcess)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineSolve)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunAnalysis)->Arg(10)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Validation)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EquilibriumCheck)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CaseResult)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillbeam::analysis

BENCHMARK_MAIN();
