// Linear analysis of rectangular grid frames (rigid joints, fixed bases, uniform loads on the
// beams, a horizontal load at each floor) of N × N bays: the whole build_fem_problem plus the
// first solve_load_case, each step on its own, and the raw CHOLMOD analyse + factorise + solve
// of the same K_ff for comparison. The process runs CHOLMOD, OpenBLAS and OpenMP on one thread
// (pinned at start by the engine), the raw reference included.

#include <benchmark/benchmark.h>

#include <cholmod.h>

#include "fem/src/assembly/global.hpp"
#include "fem/src/constraints/partition.hpp"
#include "fem/src/problem.hpp"
#include "fem/src/solvers/cholmod_library.hpp"
#include "fem/src/solvers/sparse.hpp"
#include "fem/tests/fixtures.hpp"

namespace quillbeam::fem {
namespace {

fixtures::GridFrame grid(benchmark::State& state) {
    const auto bays = static_cast<std::size_t>(state.range(0));
    return fixtures::grid_frame(bays, bays);
}

void set_counters(benchmark::State& state, const core::Model& model, const FemProblem& problem) {
    state.counters["members"] = static_cast<double>(model.members.size());
    state.counters["free_dofs"] = static_cast<double>(problem.partition.free.size());
}

// Untimed runs before the measured ones: the first builds of a size in the process take their
// memory fresh from the system, a page fault per 4 kB touched (tens of microseconds each on a
// virtual machine), and one cold 100 × 100 build outlasts the warm-up time on its own, so the
// next build would be measured half cold.
constexpr int warm_up_runs = 2;

void BM_BuildAndFirstSolve(benchmark::State& state) {
    const fixtures::GridFrame g = grid(state);
    const core::Model& model = g.builder.model;
    for (int i = 0; i < warm_up_runs; ++i) {
        auto problem = build_fem_problem(model);
        if (problem) benchmark::DoNotOptimize(solve_load_case(*problem, model, g.load_case));
    }
    for (auto _ : state) {
        auto problem = build_fem_problem(model);
        auto solution = solve_load_case(*problem, model, g.load_case);
        if (!solution) state.SkipWithError("solve failed");
        benchmark::DoNotOptimize(solution->displacements.data());
    }
    set_counters(state, model, *build_fem_problem(model));
}

void BM_BuildProblem(benchmark::State& state) {
    const fixtures::GridFrame g = grid(state);
    for (auto _ : state) {
        auto problem = build_fem_problem(g.builder.model);
        benchmark::DoNotOptimize(problem->stiffness->K_ff.nonZeros());
    }
}

void BM_BuildElements(benchmark::State& state) {
    const fixtures::GridFrame g = grid(state);
    for (auto _ : state) {
        auto elements = build_elements(g.builder.model);
        benchmark::DoNotOptimize(elements->data());
    }
}

void BM_Factorize(benchmark::State& state) {
    const fixtures::GridFrame g = grid(state);
    const auto problem = build_fem_problem(g.builder.model);
    for (auto _ : state) {
        auto factor = problem->solver->factorize(problem->stiffness->K_ff);
        benchmark::DoNotOptimize(factor->get());
    }
}

void BM_LoadVector(benchmark::State& state) {
    const fixtures::GridFrame g = grid(state);
    const auto problem = build_fem_problem(g.builder.model);
    for (auto _ : state) {
        auto loads = assemble_load_vector(g.builder.model, g.load_case, problem->elements,
                                          problem->dof_map);
        benchmark::DoNotOptimize(loads->f.data());
    }
}

// A further load case on a factorised problem: load vector, solve and recovery.
void BM_SolveFactorised(benchmark::State& state) {
    const fixtures::GridFrame g = grid(state);
    const auto problem = build_fem_problem(g.builder.model);
    (void)problem_factorization(*problem);
    for (auto _ : state) {
        auto solution = solve_load_case(*problem, g.builder.model, g.load_case);
        benchmark::DoNotOptimize(solution->displacements.data());
    }
}

// CHOLMOD with the engine's settings (AMD ordering, supernodal switch 40, LLᵀ) on K_ff, on the
// library as the engine loads it (one thread).
void BM_RawCholmod(benchmark::State& state) {
    const CholmodLibrary* cholmod = cholmod_library();
    if (cholmod == nullptr) {
        state.SkipWithError(cholmod_load_error().c_str());
        return;
    }
    const fixtures::GridFrame g = grid(state);
    const auto problem = build_fem_problem(g.builder.model);
    SparseMatrix k = problem->stiffness->K_ff;
    k.makeCompressed();
    const auto n = static_cast<std::size_t>(k.rows());
    std::vector<double> rhs(n, 1.0);

    cholmod_common common;
    cholmod->start(&common);
    common.nmethods = 1;
    common.method[0].ordering = CHOLMOD_AMD;
    common.postorder = 1;
    common.supernodal = CHOLMOD_AUTO;
    common.supernodal_switch = 40.0;
    common.final_ll = 1;

    cholmod_sparse a{};
    a.nrow = a.ncol = n;
    a.nzmax = static_cast<std::size_t>(k.nonZeros());
    a.p = k.outerIndexPtr();
    a.i = k.innerIndexPtr();
    a.x = k.valuePtr();
    a.stype = 1;  // the upper triangle of the stored full matrix
    a.itype = CHOLMOD_LONG;
    a.xtype = CHOLMOD_REAL;
    a.dtype = CHOLMOD_DOUBLE;
    a.sorted = 1;
    a.packed = 1;

    cholmod_dense b{};
    b.nrow = n;
    b.ncol = 1;
    b.nzmax = n;
    b.d = n;
    b.x = rhs.data();
    b.xtype = CHOLMOD_REAL;
    b.dtype = CHOLMOD_DOUBLE;

    for (auto _ : state) {
        cholmod_factor* l = cholmod->analyze(&a, &common);
        cholmod->factorize(&a, l, &common);
        cholmod_dense* x = cholmod->solve(CHOLMOD_A, l, &b, &common);
        benchmark::DoNotOptimize(x->x);
        cholmod->free_dense(&x, &common);
        cholmod->free_factor(&l, &common);
    }
    cholmod->finish(&common);
    set_counters(state, g.builder.model, *problem);
}

#define QUILLBEAM_GRID_SIZES \
    ->Arg(10)->Arg(50)->Arg(100)->MinWarmUpTime(0.3)->Unit(benchmark::kMillisecond)

BENCHMARK(BM_BuildAndFirstSolve) QUILLBEAM_GRID_SIZES;
BENCHMARK(BM_RawCholmod) QUILLBEAM_GRID_SIZES;
BENCHMARK(BM_BuildProblem) QUILLBEAM_GRID_SIZES;
BENCHMARK(BM_BuildElements) QUILLBEAM_GRID_SIZES;
BENCHMARK(BM_Factorize) QUILLBEAM_GRID_SIZES;
BENCHMARK(BM_LoadVector) QUILLBEAM_GRID_SIZES;
BENCHMARK(BM_SolveFactorised) QUILLBEAM_GRID_SIZES;

}  // namespace
}  // namespace quillbeam::fem

BENCHMARK_MAIN();
