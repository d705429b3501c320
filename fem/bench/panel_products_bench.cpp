// The products of the buckling iteration's tall, thin blocks on the shapes of a 50 × 50 grid
// frame (53,000 equations, panels of 19 vectors, blocks of 4 and 8 columns): the row-sliced
// kernels against the BLAS product that CHOLMOD loads.

#include <benchmark/benchmark.h>

#include "fem/src/buckling/panel_products.hpp"
#include "fem/src/problem.hpp"
#include "fem/src/solvers/cholmod_library.hpp"
#include "fem/src/solvers/sparse.hpp"
#include "fem/tests/fixtures.hpp"

namespace quillbeam::fem {
namespace {

constexpr Eigen::Index rows = 53'100;
constexpr Eigen::Index panel_width = 19;

ConstPanel view(const DenseMatrix& m) { return {m.data(), m.rows(), m.cols(), m.outerStride()}; }
Panel view(DenseMatrix& m) { return {m.data(), m.rows(), m.cols(), m.outerStride()}; }

void dgemm(bool transpose, double alpha, const DenseMatrix& a, const DenseMatrix& b,
           double beta, DenseMatrix& c) {
    const CholmodLibrary* library = cholmod_library();
    const char op_a = transpose ? 'T' : 'N';
    const char op_b = 'N';
    const auto m = static_cast<int>(c.rows());
    const auto n = static_cast<int>(c.cols());
    const auto k = static_cast<int>(b.rows());
    const auto lda = static_cast<int>(a.rows());
    const auto ldb = static_cast<int>(b.rows());
    const auto ldc = static_cast<int>(c.rows());
    library->dgemm(&op_a, &op_b, &m, &n, &k, &alpha, a.data(), &lda, b.data(), &ldb, &beta,
                   c.data(), &ldc);
}

bool has_blas(benchmark::State& state) {
    const CholmodLibrary* library = cholmod_library();
    if (library != nullptr && library->dgemm != nullptr) return true;
    state.SkipWithError("no BLAS product");
    return false;
}

// Aᵀ·B, A a panel, B a block of range(0) columns.
void BM_PanelTransposedProduct(benchmark::State& state) {
    const DenseMatrix a = DenseMatrix::Random(rows, panel_width);
    const DenseMatrix b = DenseMatrix::Random(rows, state.range(0));
    DenseMatrix c(panel_width, state.range(0));
    for (auto _ : state) {
        panel_transposed_product(view(a), view(b), view(c));
        benchmark::DoNotOptimize(c.data());
    }
}

void BM_PanelTransposedProductBlas(benchmark::State& state) {
    if (!has_blas(state)) return;
    const DenseMatrix a = DenseMatrix::Random(rows, panel_width);
    const DenseMatrix b = DenseMatrix::Random(rows, state.range(0));
    DenseMatrix c(panel_width, state.range(0));
    for (auto _ : state) {
        dgemm(true, 1.0, a, b, 0.0, c);
        benchmark::DoNotOptimize(c.data());
    }
}

// Y −= A·C, A a panel, Y a block of range(0) columns.
void BM_PanelAddProduct(benchmark::State& state) {
    const DenseMatrix a = DenseMatrix::Random(rows, panel_width);
    const DenseMatrix c = DenseMatrix::Random(panel_width, state.range(0));
    DenseMatrix y = DenseMatrix::Random(rows, state.range(0));
    for (auto _ : state) {
        panel_add_product(-1.0, view(a), view(c), view(y));
        benchmark::DoNotOptimize(y.data());
    }
}

void BM_PanelAddProductBlas(benchmark::State& state) {
    if (!has_blas(state)) return;
    const DenseMatrix a = DenseMatrix::Random(rows, panel_width);
    const DenseMatrix c = DenseMatrix::Random(panel_width, state.range(0));
    DenseMatrix y = DenseMatrix::Random(rows, state.range(0));
    for (auto _ : state) {
        dgemm(false, -1.0, a, c, 1.0, y);
        benchmark::DoNotOptimize(y.data());
    }
}

// S·X, S the free stiffness of a 100 × 100 grid frame (30,300 equations), X a block of
// range(0) columns: four at a time through row-interleaved copies, the rest one by one.
void BM_SparsePanelProduct(benchmark::State& state) {
    const fixtures::GridFrame g = fixtures::grid_frame(100, 100);
    const auto problem = build_fem_problem(g.builder.model);
    if (!problem) {
        state.SkipWithError("the grid frame does not build");
        return;
    }
    const SparseMatrix& s = problem->stiffness->K_ff;
    const DenseMatrix x = DenseMatrix::Random(s.cols(), state.range(0));
    DenseMatrix y(s.rows(), state.range(0));
    for (auto _ : state) {
        sparse_panel_product(s, view(x), view(y));
        benchmark::DoNotOptimize(y.data());
    }
    state.counters["nonzeros"] = static_cast<double>(s.nonZeros());
}

BENCHMARK(BM_PanelTransposedProduct)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PanelTransposedProductBlas)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PanelAddProduct)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PanelAddProductBlas)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SparsePanelProduct)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillbeam::fem
