// Second-order solve of the grid frames of the engine benchmark (N × N bays, load case 1),
// against the first-order build and solve of the same model. Counters: the accepted pass,
// the number of linear solves and the time per solve. The variant without reuse refactorises
// every tangent stiffness from scratch (ordering and symbolic analysis included).

#include <benchmark/benchmark.h>

#include <memory>

#include "fem/src/problem.hpp"
#include "fem/src/second_order.hpp"
#include "fem/src/solvers/sparse.hpp"
#include "fem/tests/fixtures.hpp"

namespace quillbeam::fem {
namespace {

// The sparse solver without reuse of the previous pass's symbolic analysis.
class FreshAnalysisSolver final : public LinearSolver {
public:
    std::string debug_description() const override { return inner.debug_description(); }
    SolverResult<std::unique_ptr<Factorization>> factorize(const SparseMatrix& k) const override {
        return inner.factorize(k);
    }

private:
    SparseCholeskySolver inner;
};

const SecondOrderSettings settings{1e-8, 1e-8, 50, 4};

void run_second_order(benchmark::State& state, const LinearSolver& solver) {
    const auto bays = static_cast<std::size_t>(state.range(0));
    const fixtures::GridFrame g = fixtures::grid_frame(bays, bays);
    std::uint32_t accepted = 0;
    for (auto _ : state) {
        auto r = solve_case_second_order(g.builder.model, g.load_case, settings, {}, solver);
        if (!r) {
            state.SkipWithError(fem_error_display(r.error()).c_str());
            return;
        }
        accepted = r->iterations;
        benchmark::DoNotOptimize(r->solution.displacements.data());
    }
    // Passes 0 … iterations solve once each; pass iterations + 1 only assembles and decides.
    const double solves = static_cast<double>(accepted) + 1.0;
    state.counters["iterations"] = static_cast<double>(accepted);
    state.counters["solves"] = solves;
    state.counters["per_solve"] = benchmark::Counter(
        solves * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SecondOrderSolve(benchmark::State& state) {
    run_second_order(state, SparseCholeskySolver{});
}

void BM_SecondOrderSolveFreshAnalysis(benchmark::State& state) {
    run_second_order(state, FreshAnalysisSolver{});
}

// The first-order reference: build of the problem and one solve of the same case.
void BM_FirstOrderSolve(benchmark::State& state) {
    const auto bays = static_cast<std::size_t>(state.range(0));
    const fixtures::GridFrame g = fixtures::grid_frame(bays, bays);
    for (auto _ : state) {
        auto problem = build_fem_problem(g.builder.model);
        auto solution = solve_load_case(*problem, g.builder.model, g.load_case);
        if (!solution) {
            state.SkipWithError(fem_error_display(solution.error()).c_str());
            return;
        }
        benchmark::DoNotOptimize(solution->displacements.data());
    }
}

BENCHMARK(BM_FirstOrderSolve)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SecondOrderSolve)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SecondOrderSolveFreshAnalysis)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillbeam::fem
