// Elastic buckling of the N × N grid frame of the engine fixtures (load case 1, 4 modes, the
// default 4 parts per member) against one linear solve of the same model: once of the user's
// model and once of its refined copy, the model the buckling run works on. The eigen
// iteration alone counts its solves with the factorisation of K_e (one per basis vector; the
// Ritz residuals reuse those solutions): the Krylov basis stays a few dozen vectors whatever
// the model size, and nothing of the model's size is made dense.

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <string>

#include "analysis/src/buckling.hpp"
#include "analysis/src/refine.hpp"
#include "fem/src/buckling/mod.hpp"
#include "fem/src/constraints/unreleased.hpp"
#include "fem/src/problem.hpp"
#include "fem/src/recovery.hpp"
#include "fem/src/solvers/sparse.hpp"
#include "fem/tests/fixtures.hpp"

namespace quillbeam::analysis {
namespace {

constexpr std::size_t modes = 4;

fem::fixtures::GridFrame grid(const benchmark::State& state) {
    const auto bays = static_cast<std::size_t>(state.range(0));
    return fem::fixtures::grid_frame(bays, bays);
}

// Untimed runs before the measured ones: the first runs of a size in the process take their
// memory fresh from the system, a page fault per 4 kB touched (tens of microseconds each on a
// virtual machine), and at 50 × 50 one run is the whole figure.
constexpr int warm_up_runs = 2;

void linear_solve(benchmark::State& state, const core::Model& model, core::Id load_case) {
    for (int i = 0; i < warm_up_runs; ++i) {
        auto problem = fem::build_fem_problem(model);
        if (problem) benchmark::DoNotOptimize(fem::solve_load_case(*problem, model, load_case));
    }
    for (auto _ : state) {
        auto problem = fem::build_fem_problem(model);
        if (!problem) {
            state.SkipWithError(fem::fem_error_display(problem.error()).c_str());
            return;
        }
        auto solution = fem::solve_load_case(*problem, model, load_case);
        if (!solution) {
            state.SkipWithError(fem::fem_error_display(solution.error()).c_str());
            return;
        }
        benchmark::DoNotOptimize(solution->displacements.data());
    }
    state.counters["members"] = static_cast<double>(model.members.size());
}

void BM_LinearSolve(benchmark::State& state) {
    const fem::fixtures::GridFrame g = grid(state);
    linear_solve(state, g.builder.model, g.load_case);
}

void BM_LinearSolveRefined(benchmark::State& state) {
    const fem::fixtures::GridFrame g = grid(state);
    const auto refined = refine_members(g.builder.model, 4);
    linear_solve(state, refined->model, g.load_case);
}

void BM_BucklingAnalysis(benchmark::State& state) {
    const fem::fixtures::GridFrame g = grid(state);
    double alpha = 0.0;
    for (int i = 0; i < warm_up_runs; ++i) {
        benchmark::DoNotOptimize(
            buckling_analysis(g.builder.model, CaseKind::load_case, g.load_case, modes));
    }
    for (auto _ : state) {
        auto r = buckling_analysis(g.builder.model, CaseKind::load_case, g.load_case, modes);
        if (!r || r->modes.empty()) {
            state.SkipWithError(r ? "no mode" : analysis_error_display(r.error()).c_str());
            return;
        }
        alpha = r->modes.front().alpha_cr;
        benchmark::DoNotOptimize(r->modes.data());
    }
    state.counters["members"] = static_cast<double>(g.builder.model.members.size());
    state.counters["alpha_cr"] = alpha;
}

// Forwards to the factorisation of K_e and counts the solves, one per right-hand side (the
// iteration then solves them one at a time, so the count is taken apart from the timed runs).
class CountingFactorization final : public fem::Factorization {
public:
    explicit CountingFactorization(const fem::Factorization& inner) : inner_(inner) {}
    std::string debug_description() const override { return inner_.debug_description(); }
    std::size_t dimension() const override { return inner_.dimension(); }
    fem::SolverResult<fem::Vector> solve(const fem::Vector& rhs) const override {
        solves.fetch_add(1, std::memory_order_relaxed);
        return inner_.solve(rhs);
    }
    mutable std::atomic<std::size_t> solves{0};

private:
    const fem::Factorization& inner_;
};

// The eigen iteration alone, on K_e and K_g of the refined grid frame.
void BM_BucklingEigenIteration(benchmark::State& state) {
    const fem::fixtures::GridFrame g = grid(state);
    const auto refined = refine_members(g.builder.model, 4);
    const auto problem = fem::build_fem_problem(refined->model);
    const auto reference = fem::solve_load_case(*problem, refined->model, g.load_case);
    const auto forces = fem::element_axial_forces(problem->elements, *reference);
    const auto system =
        fem::check_partition_size(problem->elements, problem->dof_map, problem->partition);
    const auto elastic =
        fem::unreleased_elastic_blocks(*system, problem->elements, problem->dof_map);
    const auto geometric = fem::check_axial_force_count(*system, problem->elements,
                                                            problem->dof_map, *forces);
    const auto factor = fem::SparseCholeskySolver{}.factorize(elastic->K_ff);
    if (!factor) {
        state.SkipWithError("K_e does not factorise");
        return;
    }
    const CountingFactorization counting(**factor);
    if (!fem::buckling_eigen_solve(elastic->K_ff, geometric->K_ff, counting, modes)) {
        state.SkipWithError("no pair");
        return;
    }
    for (auto _ : state) {
        auto pairs = fem::buckling_eigen_solve(elastic->K_ff, geometric->K_ff, **factor, modes);
        if (!pairs || pairs->empty()) {
            state.SkipWithError("no pair");
            return;
        }
        benchmark::DoNotOptimize(pairs->data());
    }
    state.counters["equations"] = static_cast<double>(elastic->K_ff.rows());
    state.counters["solves"] = static_cast<double>(counting.solves.load());
}

BENCHMARK(BM_LinearSolve)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinearSolveRefined)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BucklingAnalysis)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BucklingEigenIteration)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillbeam::analysis
