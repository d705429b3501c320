// The products of the buckling iteration's tall, thin blocks on the shapes of a 50 × 50 grid
// frame (53,000 equations, panels of 19 vectors, blocks of 4 and 8 columns): the row-sliced
// kernels against the BLAS product that CHOLMOD loads.

#include <benchmark/benchmark.h>

#include <optional>
#include <utility>

#include "fem/src/buckling/panel_products.hpp"
#include "fem/src/problem.hpp"
#include "fem/src/solvers/cholmod_library.hpp"
#include "fem/src/solvers/sparse.hpp"
#include "fem/src/solvers/sparse_products.hpp"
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

// The free stiffness of a 100 × 100 grid frame (30,300 equations), or null after an error.
std::optional<FemProblem> grid_problem(benchmark::State& state) {
    const fixtures::GridFrame g = fixtures::grid_frame(100, 100);
    auto problem = build_fem_problem(g.builder.model);
    if (!problem) {
        state.SkipWithError("the grid frame does not build");
        return std::nullopt;
    }
    return std::move(*problem);
}

// S·X, S that stiffness, X a block of range(0) columns: by columns (four at a time through
// row-interleaved copies, the rest one by one), or through S's rows copied once beforehand.
void sparse_product(benchmark::State& state, bool by_rows) {
    const auto problem = grid_problem(state);
    if (!problem) return;
    const SparseMatrix& s = problem->stiffness->K_ff;
    const auto rows_of_s = by_rows ? SparseRows::of(s) : std::nullopt;
    const DenseMatrix x = DenseMatrix::Random(s.cols(), state.range(0));
    DenseMatrix y(s.rows(), state.range(0));
    for (auto _ : state) {
        sparse_panel_product({s, rows_of_s}, view(x), view(y));
        benchmark::DoNotOptimize(y.data());
    }
    state.counters["nonzeros"] = static_cast<double>(s.nonZeros());
}

void BM_SparsePanelProduct(benchmark::State& state) { sparse_product(state, false); }
void BM_SparsePanelProductByRows(benchmark::State& state) { sparse_product(state, true); }

// The copy by rows of that stiffness, made once per matrix before its products.
void BM_SparseRows(benchmark::State& state) {
    const auto problem = grid_problem(state);
    if (!problem) return;
    for (auto _ : state) benchmark::DoNotOptimize(SparseRows::of(problem->stiffness->K_ff));
}

BENCHMARK(BM_PanelTransposedProduct)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PanelTransposedProductBlas)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PanelAddProduct)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PanelAddProductBlas)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SparsePanelProduct)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SparsePanelProductByRows)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SparseRows)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillbeam::fem
