#include "fem/src/solvers/sparse_factor.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include <cholmod.h>
#include <fmt/format.h>

#include "fem/src/solvers/cholmod_library.hpp"
#include "fem/src/solvers/diagnosis.hpp"
#include "fem/src/solvers/sparse_products.hpp"

namespace quillbeam::fem {

namespace {

// The loaded library; only called where a factorisation exists or the load was checked.
const CholmodLibrary& cholmod() { return *cholmod_library(); }

// One CHOLMOD workspace per operation, so factorisations on several threads never share one.
// CHOLMOD prints nothing.
class Common {
public:
    Common() {
        static std::once_flag once;
        std::call_once(once, [] { SuiteSparse_config.printf_func = nullptr; });
        cholmod().start(&common_);
        common_.print = 0;
        common_.error_handler = nullptr;
    }
    ~Common() { cholmod().finish(&common_); }
    Common(const Common&) = delete;
    Common& operator=(const Common&) = delete;
    cholmod_common* get() { return &common_; }

private:
    cholmod_common common_{};
};

// The upper triangle of a compressed matrix, seen by CHOLMOD without copying.
cholmod_sparse upper_view(const SparseMatrix& k) {
    cholmod_sparse a{};
    a.nrow = static_cast<std::size_t>(k.rows());
    a.ncol = static_cast<std::size_t>(k.cols());
    a.nzmax = static_cast<std::size_t>(k.nonZeros());
    a.p = const_cast<SparseIndex*>(k.outerIndexPtr());
    a.i = const_cast<SparseIndex*>(k.innerIndexPtr());
    a.nz = nullptr;
    a.x = const_cast<double*>(k.valuePtr());
    a.z = nullptr;
    a.stype = 1;
    a.itype = CHOLMOD_LONG;
    a.xtype = CHOLMOD_REAL;
    a.dtype = CHOLMOD_DOUBLE;
    a.sorted = 1;
    a.packed = 1;
    return a;
}

SolverError sparse_failure(std::string message) {
    return solver_error::SparseFailure{std::move(message)};
}

}  // namespace

struct CholeskyFactor {
    cholmod_factor* l = nullptr;
    // The ordering and structure alone (no values), for a matrix of the same pattern.
    cholmod_factor* symbolic = nullptr;

    CholeskyFactor() = default;
    CholeskyFactor(const CholeskyFactor&) = delete;
    CholeskyFactor& operator=(const CholeskyFactor&) = delete;
    ~CholeskyFactor() {
        if (l != nullptr || symbolic != nullptr) {
            Common common;
            if (l != nullptr) cholmod().free_factor(&l, common.get());
            if (symbolic != nullptr) cholmod().free_factor(&symbolic, common.get());
        }
    }

    std::size_t n() const { return l->n; }
    // The equation placed at factor position p.
    std::size_t equation_at(std::size_t p) const {
        const auto* perm = static_cast<const SuiteSparse_long*>(l->Perm);
        return perm == nullptr ? p : static_cast<std::size_t>(perm[p]);
    }
    // The pivot L_pp² of every factor position (D_pp for a factor kept as LDLᵀ).
    std::vector<double> pivots() const {
        std::vector<double> pivot(n(), 0.0);
        const auto* x = static_cast<const double*>(l->x);
        if (l->is_super) {
            const auto* super = static_cast<const SuiteSparse_long*>(l->super);
            const auto* pi = static_cast<const SuiteSparse_long*>(l->pi);
            const auto* px = static_cast<const SuiteSparse_long*>(l->px);
            for (std::size_t s = 0; s < l->nsuper; ++s) {
                const SuiteSparse_long first = super[s];
                const SuiteSparse_long columns = super[s + 1] - first;
                const SuiteSparse_long rows = pi[s + 1] - pi[s];
                for (SuiteSparse_long c = 0; c < columns; ++c) {
                    const double d = x[px[s] + c + c * rows];
                    pivot[static_cast<std::size_t>(first + c)] = d * d;
                }
            }
        } else {
            const auto* p = static_cast<const SuiteSparse_long*>(l->p);
            for (std::size_t j = 0; j < n(); ++j) {
                const double d = x[p[j]];
                pivot[j] = l->is_ll ? d * d : d;
            }
        }
        return pivot;
    }
};

namespace {

bool same_pattern(const SparseMatrix& a, const SparseMatrix& b) {
    return a.rows() == b.rows() && a.cols() == b.cols() && a.nonZeros() == b.nonZeros() &&
           std::equal(a.outerIndexPtr(), a.outerIndexPtr() + a.cols() + 1, b.outerIndexPtr()) &&
           std::equal(a.innerIndexPtr(), a.innerIndexPtr() + a.nonZeros(), b.innerIndexPtr());
}

// Calls visit(r, m, K(r, m), K(m, r)) for every stored entry, column m by column in stored
// order, with 0 for a mirror that is not stored (and the entry itself on the diagonal), until
// visit returns false. Columns m are visited in ascending order, so the rows asked of one
// column r ascend as well: a cursor per column finds the mirrors in one pass over the matrix.
template <typename Visit>
void for_each_mirror(const SparseMatrix& k, Visit&& visit) {
    const SparseIndex* outer = k.outerIndexPtr();
    const SparseIndex* inner = k.innerIndexPtr();
    const double* values = k.valuePtr();
    std::vector<SparseIndex> cursor(outer, outer + k.outerSize());
    for (SparseIndex m = 0; m < k.outerSize(); ++m) {
        for (SparseIndex p = outer[m]; p < outer[m + 1]; ++p) {
            const SparseIndex r = inner[p];
            double mirror = values[p];
            if (r != m) {
                SparseIndex& q = cursor[r];
                while (q < outer[r + 1] && inner[q] < m) ++q;
                mirror = q < outer[r + 1] && inner[q] == m ? values[q] : 0.0;
            }
            if (!visit(r, m, values[p], mirror)) return;
        }
    }
}

// std::max(a, b), with the arguments taken by value: a sum read through a reference may be
// kept in memory rather than in a register.
double larger(double a, double b) { return a < b ? b : a; }

// The largest |K(r, m) − K(m, r)| over every stored entry.
double largest_asymmetry(const SparseMatrix& k) {
    double asymmetry = 0.0;
    for_each_mirror(k, [&](SparseIndex, SparseIndex, double value, double mirror) {
        asymmetry = larger(asymmetry, std::abs(value - mirror));
        return true;
    });
    return asymmetry;
}

// What the checks read of every stored entry: the largest magnitude, the sum of squares (in
// stored order, as sparse_frobenius_norm sums it), the largest difference |K(r, m) − K(m, r)|
// of an entry and its mirror (0 for a mirror that is not stored), and the diagonal.
struct EntryScan {
    double a_max = 0.0;
    double squares = 0.0;
    double asymmetry = 0.0;
    std::vector<double> diagonal;
};

// One pass in stored order. Each entry above the diagonal looks up its mirror below it, in a
// column already passed (the difference is the same either way round); an entry below the
// diagonal whose mirror is not stored is then the only one not looked at, so when the matched
// mirrors do not account for every entry below the diagonal, the difference is taken again
// over every entry. The sums must stay in registers, else each addition waits for the store of
// the one before: so the pass is written out rather than given to for_each_mirror as a visitor
// (captured sums stay in memory), and kept out of line (inlined into its caller, the sums were
// spilled to the stack).
[[gnu::noinline]] EntryScan scan_entries(const SparseMatrix& k) {
    const SparseIndex* outer = k.outerIndexPtr();
    const SparseIndex* inner = k.innerIndexPtr();
    const double* values = k.valuePtr();
    const SparseIndex n = k.outerSize();
    EntryScan scan;
    scan.diagonal.assign(static_cast<std::size_t>(n), 0.0);
    // below[r]: the first entry of column r below the diagonal whose row has not been asked yet.
    std::vector<SparseIndex> below(static_cast<std::size_t>(n));
    double a_max = 0.0;
    double squares = 0.0;
    double asymmetry = 0.0;
    std::size_t lower = 0;
    std::size_t matched = 0;
    for (SparseIndex m = 0; m < n; ++m) {
        const SparseIndex end = outer[m + 1];
        SparseIndex p = outer[m];
        for (; p < end && inner[p] < m; ++p) {
            const double value = values[p];
            a_max = larger(a_max, std::abs(value));
            squares += value * value;
            const SparseIndex r = inner[p];
            SparseIndex q = below[static_cast<std::size_t>(r)];
            while (q < outer[r + 1] && inner[q] < m) ++q;
            double mirror = 0.0;
            if (q < outer[r + 1] && inner[q] == m) {
                mirror = values[q++];
                ++matched;
            }
            below[static_cast<std::size_t>(r)] = q;
            asymmetry = larger(asymmetry, std::abs(value - mirror));
        }
        if (p < end && inner[p] == m) {
            const double value = values[p++];
            a_max = larger(a_max, std::abs(value));
            squares += value * value;
            scan.diagonal[static_cast<std::size_t>(m)] = value;
        }
        below[static_cast<std::size_t>(m)] = p;
        lower += static_cast<std::size_t>(end - p);
        for (; p < end; ++p) {
            const double value = values[p];
            a_max = larger(a_max, std::abs(value));
            squares += value * value;
        }
    }
    scan.a_max = a_max;
    scan.squares = squares;
    scan.asymmetry = matched == lower ? asymmetry : largest_asymmetry(k);
    return scan;
}

// `reuse`, when given, holds the symbolic analysis of a matrix with the same pattern as k. The
// factorisation keeps k_shared, which must be compressed, and reads it only.
SolverResult<std::unique_ptr<SparseCholeskyFactorization>> factorize_checked(
    const SparseCholeskySolver& solver, std::shared_ptr<const SparseMatrix> k_shared,
    const CholeskyFactor* reuse) {
    const SparseMatrix& k = *k_shared;
    const auto rows = static_cast<std::size_t>(k.rows());
    const auto columns = static_cast<std::size_t>(k.cols());
    if (rows != columns) return std::unexpected(solver_error::SizeMismatch{rows, columns, columns});
    const std::size_t n = rows;

    // A non-finite entry makes the sum of squares non-finite, and the symmetry tolerance is
    // relative to the largest magnitude, known only at the end of the pass: the entry to report
    // is found by a second pass, made only on a refusal.
    const EntryScan scan = scan_entries(k);
    const double a_max = scan.a_max;
    const double squares = scan.squares;
    const std::vector<double>& diagonal = scan.diagonal;
    if (!std::isfinite(squares)) {
        // Else the squares of finite entries overflowed, and the norm is infinite.
        std::optional<solver_error::NonFiniteEntry> first;
        for_each_mirror(k, [&](SparseIndex r, SparseIndex m, double value, double) {
            if (std::isfinite(value)) return true;
            first = solver_error::NonFiniteEntry{static_cast<std::size_t>(r),
                                                 static_cast<std::size_t>(m)};
            return false;
        });
        if (first) return std::unexpected(*first);
    }
    const double t_s = solver.symmetry_tolerance * a_max;
    if (scan.asymmetry > t_s) {
        std::optional<solver_error::NotSymmetric> first;
        for_each_mirror(k, [&](SparseIndex r, SparseIndex m, double value, double mirror) {
            if (!(std::abs(value - mirror) > t_s)) return true;
            first = solver_error::NotSymmetric{static_cast<std::size_t>(std::min(r, m)),
                                               static_cast<std::size_t>(std::max(r, m))};
            return false;
        });
        return std::unexpected(*first);
    }

    double d_max = 0.0;
    for (std::size_t i = 0; i < n; ++i) d_max = std::max(d_max, diagonal[i]);
    auto zero = zero_diagonal_indices(diagonal, solver.zero_diagonal_tolerance * d_max, 0, n);
    if (!zero.empty()) {
        return std::unexpected(
            solver_error::Singular{std::move(zero), std::string(singular_reason_zero_stiffness), true});
    }

    auto factorization = std::make_unique<SparseCholeskyFactorization>();
    factorization->norm = std::sqrt(squares);
    factorization->residual_tolerance = solver.residual_tolerance;
    if (n == 0) {
        factorization->k = std::move(k_shared);
        return factorization;
    }

    if (cholmod_library() == nullptr) {
        return std::unexpected(sparse_failure("CHOLMOD could not be loaded: " + cholmod_load_error()));
    }
    Common common;
    cholmod_common* cc = common.get();
    cc->nmethods = 1;
    cc->method[0].ordering = CHOLMOD_AMD;
    cc->postorder = 1;
    cc->supernodal = CHOLMOD_AUTO;
    cc->supernodal_switch = supernodal_switch(solver.kernel);
    // Without it the simplicial kernel computes LDLᵀ and accepts indefinite matrices.
    cc->final_ll = 1;

    cholmod_sparse a = upper_view(k);
    auto factor = std::make_shared<CholeskyFactor>();
    if (reuse != nullptr) {
        factor->symbolic = cholmod().copy_factor(reuse->symbolic, cc);
    } else {
        factor->symbolic = cholmod().analyze(&a, cc);
    }
    if (factor->symbolic != nullptr && cc->status >= CHOLMOD_OK) {
        factor->l = cholmod().copy_factor(factor->symbolic, cc);
    }
    if (factor->l == nullptr || cc->status < CHOLMOD_OK) {
        return std::unexpected(sparse_failure(fmt::format(
            "symbolic factorization: {}",
            cc->status == CHOLMOD_TOO_LARGE ? "IndexOverflow" : "OutOfMemory")));
    }

    // A failure shows in the status, not in the return value.
    const int factorized = cholmod().factorize(&a, factor->l, cc);
    if (cc->status == CHOLMOD_NOT_POSDEF) {
        // L->minor is the zero-based factor position of the pivot that was not positive.
        const std::size_t p = std::min(static_cast<std::size_t>(factor->l->minor), n - 1);
        return std::unexpected(diagnose_singular_sparse(k, singular_reason_cholesky_failed,
                                                        solver.max_eigen_diagnosis_size,
                                                        factor->equation_at(p)));
    }
    if (!factorized || cc->status < CHOLMOD_OK) {
        return std::unexpected(sparse_failure("out of memory for the numeric factorization"));
    }

    const std::vector<double> pivot = factor->pivots();
    for (std::size_t p = 0; p < n; ++p) {
        const std::size_t j = factor->equation_at(p);
        if (!std::isfinite(pivot[p]) || diagonal[j] * solver.pivot_ratio_tolerance > pivot[p]) {
            return std::unexpected(diagnose_singular_sparse(k, singular_reason_near_zero_pivot,
                                                            solver.max_eigen_diagnosis_size, j));
        }
    }

    factorization->k = std::move(k_shared);
    factorization->factor = std::move(factor);
    return factorization;
}

}  // namespace

namespace {

// k as the factorisation keeps it: compressed, in a holder of its own.
std::shared_ptr<const SparseMatrix> compressed_holder(SparseMatrix k) {
    k.makeCompressed();
    return std::make_shared<const SparseMatrix>(std::move(k));
}

}  // namespace

SolverResult<std::unique_ptr<SparseCholeskyFactorization>> sparse_cholesky_factorize(
    const SparseCholeskySolver& solver, const SparseMatrix& k) {
    return factorize_checked(solver, compressed_holder(k), nullptr);
}

SolverResult<std::unique_ptr<SparseCholeskyFactorization>> sparse_cholesky_factorize(
    const SparseCholeskySolver& solver, SparseMatrix&& k) {
    return factorize_checked(solver, compressed_holder(std::move(k)), nullptr);
}

SolverResult<std::unique_ptr<SparseCholeskyFactorization>> sparse_cholesky_factorize(
    const SparseCholeskySolver& solver, std::shared_ptr<const SparseMatrix> k) {
    if (!k->isCompressed()) k = compressed_holder(*k);
    return factorize_checked(solver, std::move(k), nullptr);
}

SolverResult<std::unique_ptr<SparseCholeskyFactorization>> sparse_cholesky_refactorize(
    const SparseCholeskySolver& solver, const SparseMatrix& k_in,
    const SparseCholeskyFactorization& previous) {
    auto k = compressed_holder(k_in);
    const bool reusable = previous.factor != nullptr && previous.factor->symbolic != nullptr &&
                          same_pattern(*k, *previous.k);
    return factorize_checked(solver, std::move(k), reusable ? previous.factor.get() : nullptr);
}

std::string SparseCholeskyFactorization::debug_description() const {
    std::string structure = "none";
    if (factor) {
        structure = fmt::format("{} (n = {}, AMD ordering)",
                                factor->l->is_super ? "supernodal" : "simplicial", factor->n());
    }
    return fmt::format(
        "SparseCholeskyFactorization {{ k: {}\u00d7{} with {} stored entries, norm: {}, "
        "symbolic: {}, values: {}, residual_tolerance: {} }}",
        k->rows(), k->cols(), k->nonZeros(), norm, structure,
        factor ? fmt::format("{} stored values of L",
                             factor->l->is_super ? factor->l->xsize : factor->l->nzmax)
               : std::string("none"),
        residual_tolerance);
}

struct SolveWorkspace::Buffers {
    Common common;
    cholmod_dense* x = nullptr;  // the solution
    cholmod_dense* y = nullptr;  // the intermediate L⁻¹·B
    cholmod_dense* e = nullptr;  // work array of the supernodal solves
    // The rows of the factorised matrix for the residual products, made at the second block
    // solve with one factorisation (a single product by columns costs less than the copy);
    // `rows_of` keeps that factorisation's factor alive, so no other can take its address.
    std::shared_ptr<const CholeskyFactor> rows_of;
    std::optional<SparseRows> rows;
    int block_solves = 0;
    // The caller's rows of one matrix object, from share_rows.
    const SparseMatrix* shared_matrix = nullptr;
    const SparseRows* shared_rows = nullptr;

    Buffers() = default;
    Buffers(const Buffers&) = delete;
    Buffers& operator=(const Buffers&) = delete;
    ~Buffers() {
        cholmod().free_dense(&x, common.get());
        cholmod().free_dense(&y, common.get());
        cholmod().free_dense(&e, common.get());
    }
};

SolveWorkspace::SolveWorkspace() : buffers_(std::make_unique<Buffers>()) {}
SolveWorkspace::~SolveWorkspace() = default;

void SolveWorkspace::share_rows(const SparseMatrix& matrix, const SparseRows& rows) {
    buffers_->shared_matrix = &matrix;
    buffers_->shared_rows = &rows;
}

std::size_t SparseCholeskyFactorization::dimension() const {
    return static_cast<std::size_t>(k->rows());
}

bool SparseCholeskyFactorization::supernodal() const {
    return factor != nullptr && factor->l->is_super;
}

namespace {

// X with L·Lᵀ·X = B in the factor's equation order undone, left in the workspace's solution
// buffer (rows × cols, column-major, leading dimension rows); null when CHOLMOD is out of
// memory. B (rows × cols, column-major) is only read.
const double* triangular_solves(const CholeskyFactor& factor, const double* b, Eigen::Index rows,
                                Eigen::Index cols, SolveWorkspace::Buffers& buffers) {
    cholmod_dense dense{};
    dense.nrow = static_cast<std::size_t>(rows);
    dense.ncol = static_cast<std::size_t>(cols);
    dense.nzmax = dense.nrow * dense.ncol;
    dense.d = dense.nrow;
    dense.x = const_cast<double*>(b);
    dense.z = nullptr;
    dense.xtype = CHOLMOD_REAL;
    dense.dtype = CHOLMOD_DOUBLE;
    if (!cholmod().solve2(CHOLMOD_A, factor.l, &dense, nullptr, &buffers.x, nullptr, &buffers.y,
                          &buffers.e, buffers.common.get())) {
        return nullptr;
    }
    return static_cast<const double*>(buffers.x->x);
}

SolverError out_of_memory() { return sparse_failure("out of memory for the triangular solves"); }

// The checks of a solution x of K·x = rhs: every entry finite and the relative residual
// ‖K·x − rhs‖ / (‖rhs‖ + ‖K‖_F·‖x‖) within the tolerance; `product` is K·x.
std::optional<SolverError> solution_fault(const SparseCholeskyFactorization& f,
                                          const Eigen::Ref<const Vector>& rhs,
                                          const Eigen::Ref<const Vector>& x,
                                          const Eigen::Ref<const Vector>& product) {
    if (!x.allFinite()) return solver_error::NonFiniteSolution{*first_non_finite(x)};
    const double residual = (product - rhs).norm();
    double denominator = rhs.norm() + f.norm * x.norm();
    if (!(denominator > 0.0)) denominator = 1.0;
    if (!std::isfinite(residual) || !std::isfinite(denominator)) {
        return solver_error::ResidualGate{std::numeric_limits<double>::infinity(),
                                          f.residual_tolerance};
    }
    const double rho = residual / denominator;
    if (!std::isfinite(rho) || rho > f.residual_tolerance) {
        return solver_error::ResidualGate{rho, f.residual_tolerance};
    }
    return std::nullopt;
}

}  // namespace

SolverResult<Vector> SparseCholeskyFactorization::solve(const Vector& rhs) const {
    Vector product;
    return solve(rhs, product);
}

SolverResult<Vector> SparseCholeskyFactorization::solve(const Vector& rhs, Vector& product) const {
    const std::size_t n = dimension();
    if (static_cast<std::size_t>(rhs.size()) != n) {
        return std::unexpected(solver_error::SizeMismatch{n, n, static_cast<std::size_t>(rhs.size())});
    }
    if (const auto entry = first_non_finite(rhs)) {
        return std::unexpected(solver_error::NonFiniteRhs{*entry});
    }

    Vector x(static_cast<Eigen::Index>(n));
    if (n > 0) {
        SolveWorkspace workspace;
        const double* solved = triangular_solves(*factor, rhs.data(), x.size(), 1,
                                                 workspace.buffers());
        if (solved == nullptr) return std::unexpected(out_of_memory());
        std::copy(solved, solved + x.size(), x.data());
    }
    auto k_x = sparse_mat_vec(*k, x);
    if (!k_x) return std::unexpected(solver_error::SizeMismatch{n, n, n});
    product = std::move(*k_x);
    if (auto fault = solution_fault(*this, rhs, x, product)) return std::unexpected(*fault);
    return x;
}

namespace {

SolverResult<DenseMatrix> solve_each_column(const Factorization& factorization,
                                            const DenseMatrix& rhs) {
    DenseMatrix out(rhs.rows(), rhs.cols());
    for (Eigen::Index c = 0; c < rhs.cols(); ++c) {
        auto x = factorization.solve(rhs.col(c));
        if (!x) return std::unexpected(std::move(x.error()));
        out.col(c) = *x;
    }
    return out;
}

}  // namespace

SolverResult<DenseMatrix> solve_columns(const Factorization& factorization, const DenseMatrix& rhs) {
    SolveWorkspace workspace;
    return solve_columns(factorization, rhs, workspace);
}

SolverResult<DenseMatrix> solve_columns(const Factorization& factorization, const DenseMatrix& rhs,
                                        SolveWorkspace& workspace) {
    if (const auto* sparse = dynamic_cast<const SparseCholeskyFactorization*>(&factorization)) {
        return sparse->solve_columns(rhs, workspace);
    }
    return solve_each_column(factorization, rhs);
}

SolverResult<DenseMatrix> SparseCholeskyFactorization::solve_columns(const DenseMatrix& rhs) const {
    SolveWorkspace workspace;
    return solve_columns(rhs, workspace);
}

namespace {

// The rows of f's matrix from the buffers: the caller's when they are of f's matrix object
// itself (two live objects never share an address), else the buffers' own from f's second
// block solve on.
const SparseRows* residual_rows(const SparseCholeskyFactorization& f,
                                SolveWorkspace::Buffers& buffers) {
    if (buffers.shared_rows != nullptr && buffers.shared_matrix == f.k.get()) {
        return buffers.shared_rows;
    }
    if (buffers.rows_of != f.factor) {
        buffers.rows_of = f.factor;
        buffers.rows.reset();
        buffers.block_solves = 0;
    }
    if (buffers.block_solves < 2 && ++buffers.block_solves == 2) {
        buffers.rows = SparseRows::of(*f.k);
    }
    return buffers.rows ? &*buffers.rows : nullptr;
}

}  // namespace

SolverResult<DenseMatrix> SparseCholeskyFactorization::solve_columns(
    const DenseMatrix& rhs, SolveWorkspace& workspace) const {
    const std::size_t n = dimension();
    // A column the single solve refuses before solving: its error, in column order.
    if (static_cast<std::size_t>(rhs.rows()) != n || !rhs.allFinite() || n == 0 ||
        rhs.cols() == 0) {
        return solve_each_column(*this, rhs);
    }
    const double* solved =
        triangular_solves(*factor, rhs.data(), rhs.rows(), rhs.cols(), workspace.buffers());
    if (solved == nullptr) return std::unexpected(out_of_memory());
    DenseMatrix x = Eigen::Map<const DenseMatrix>(solved, rhs.rows(), rhs.cols());
    // K·X four columns at a time, each column's sums in the order of a product of K with that
    // column alone (the single solve's residual sees the same bits).
    const DenseMatrix product =
        sparse_panel_product({*k, residual_rows(*this, workspace.buffers())}, x);
    for (Eigen::Index c = 0; c < rhs.cols(); ++c) {
        if (auto fault = solution_fault(*this, rhs.col(c), x.col(c), product.col(c))) {
            return std::unexpected(*fault);
        }
    }
    return x;
}

}  // namespace quillbeam::fem
