#include "fem/src/buckling/eigen.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <utility>

#include <Eigen/Cholesky>
#include <Eigen/Eigenvalues>

#include "fem/src/buckling/panel_products.hpp"
#include "fem/src/solvers/sparse_factor.hpp"
#include "fem/src/solvers/sparse_products.hpp"
#include "fem/src/total_order.hpp"

namespace quillbeam::fem {

namespace {

constexpr double smallest_normal = std::numeric_limits<double>::min();

FemError basis_dependence() {
    return fem_error::NumericalFailure{
        std::nullopt,
        solver_error::SparseFailure{"the Krylov basis lost its linear independence"}};
}

FemError solve_failure(SolverError error) {
    return fem_error::NumericalFailure{std::nullopt, std::move(error)};
}

FemResult<Vector> apply_g(const SparseMatrix& k_g, const Vector& v) {
    auto product = sparse_mat_vec(k_g, v);
    if (!product) return product;
    return Vector(-*product);
}

// √square when square is above 0, else 0 (also for NaN).
double norm_of_square(double square) { return square > 0.0 ? std::sqrt(square) : 0.0; }

// True when the lower factor has no zero on its diagonal, so both triangular solves exist.
bool has_nonzero_pivots(const DenseMatrix& lower) {
    for (Eigen::Index i = 0; i < lower.rows(); ++i) {
        if (lower(i, i) == 0.0) return false;
    }
    return true;
}

// f(block, offset) for the columns [first, first + count) of `list`, one contiguous block per
// panel they touch; offset is the block's first column counted from `first`.
template <typename F>
void for_each_panel(const ColumnList& list, std::size_t first, std::size_t count, F&& f) {
    const std::size_t width = list.panel_width();
    const std::size_t end = first + count;
    for (std::size_t j = first; j < end;) {
        const std::size_t offset = j % width;
        const std::size_t take = std::min(width - offset, end - j);
        f(list.panels()[j / width].middleCols(static_cast<Eigen::Index>(offset),
                                             static_cast<Eigen::Index>(take)),
          static_cast<Eigen::Index>(j - first));
        j += take;
    }
}

// The blocks of the `count` vectors of `list` from `first` on, in order.
std::vector<ConstPanel> panels_of(const ColumnList& list, std::size_t first, std::size_t count) {
    std::vector<ConstPanel> out;
    for_each_panel(list, first, count,
                   [&](const auto& block, Eigen::Index) { out.push_back(const_panel(block)); });
    return out;
}

// Aᵀ·B for A the `count` vectors of `list` from `first` on: count × B.cols().
DenseMatrix transposed_product(const ColumnList& list, std::size_t first, std::size_t count,
                               const DenseMatrix& b) {
    // Every entry is written, an empty sum as 0.
    DenseMatrix out(static_cast<Eigen::Index>(count), b.cols());
    panels_transposed_product(panels_of(list, first, count), const_panel(b), panel(out));
    return out;
}

// B += sign·A·C for A the first C.rows() vectors of `list`.
void add_product(DenseMatrix& b, double sign, const ColumnList& list, const DenseMatrix& c) {
    panels_add_product(sign, panels_of(list, 0, static_cast<std::size_t>(c.rows())),
                       const_panel(c), panel(b));
}

// The `count` vectors of `list` from `first` on as the columns of one n × count block.
DenseMatrix gathered_columns(const ColumnList& list, std::size_t first,
                             std::size_t count) {
    DenseMatrix out(list.empty() ? 0 : list.front().size(), static_cast<Eigen::Index>(count));
    for (std::size_t c = 0; c < count; ++c) {
        out.col(static_cast<Eigen::Index>(c)) = list[first + c];
    }
    return out;
}

// A·C for A the first C.rows() vectors of `list`: n × C.cols().
DenseMatrix combination(const ColumnList& list, const DenseMatrix& c) {
    DenseMatrix out = DenseMatrix::Zero(list.front().size(), c.cols());
    add_product(out, 1.0, list, c);
    return out;
}

}  // namespace

// Columns per panel of a ColumnList: a panel of at most about 8 MB.
constexpr std::size_t panel_bytes = std::size_t{8} << 20;

void ColumnList::push_back(const Vector& v) { append(v.size()) = v; }

DenseMatrix::ColXpr ColumnList::append(Eigen::Index rows) {
    if (count_ == 0) {
        panels_.clear();
        const auto length = static_cast<std::size_t>(std::max<Eigen::Index>(1, rows));
        width_ = std::clamp<std::size_t>(panel_bytes / (length * sizeof(double)), 1, 64);
    }
    assert(panels_.empty() || rows == panels_.front().rows());
    if (count_ % width_ == 0) {
        panels_.emplace_back(rows, static_cast<Eigen::Index>(width_));
    }
    const auto column = static_cast<Eigen::Index>(count_ % width_);
    ++count_;
    return panels_.back().col(column);
}

FemResult<double> k_norm(const SparseMatrix& k_e, const Vector& v) {
    auto kv = sparse_mat_vec(k_e, v);
    if (!kv) return std::unexpected(kv.error());
    return norm_of_square(v.dot(*kv));
}

Vector random_vector(std::uint64_t& state, std::size_t n) {
    Vector out(static_cast<Eigen::Index>(n));
    for (Eigen::Index i = 0; i < out.size(); ++i) {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        const std::uint64_t scrambled = state * 0x2545F4914F6CDD1DULL;
        out[i] = static_cast<double>(scrambled >> 11) * 0x1p-52 - 1.0;
    }
    return out;
}

FemResult<bool> add_basis_vector(KrylovBasis& basis, SparseOperand k_e, SparseOperand k_g,
                                 Vector v) {
    auto added = add_basis_block(basis, k_e, k_g, DenseMatrix(std::move(v)));
    if (!added) return std::unexpected(added.error());
    return *added == 1;
}

namespace {

// Candidates for the basis after the first of the two orthogonalisation passes against it,
// with the K_e-norm each had before that pass.
struct OrthogonalBlock {
    DenseMatrix vectors;
    std::vector<double> norms;
    std::vector<Eigen::Index> kept;  // the candidate column of each
};

// The candidates whose K_e-norm √square is finite and above 0; the others are dropped here, so
// that they cannot reach the products with the other columns.
OrthogonalBlock finite_candidates(DenseMatrix candidates, const Vector& squares) {
    OrthogonalBlock out;
    Eigen::Index kept = 0;
    for (Eigen::Index c = 0; c < candidates.cols(); ++c) {
        const double b0 = norm_of_square(squares[c]);
        if (!(b0 > 0.0 && b0 < std::numeric_limits<double>::infinity())) continue;
        if (kept != c) candidates.col(kept) = candidates.col(c);
        out.norms.push_back(b0);
        out.kept.push_back(c);
        ++kept;
    }
    candidates.conservativeResize(Eigen::NoChange, kept);
    out.vectors = std::move(candidates);
    return out;
}

FemResult<std::size_t> add_orthogonalised_block(KrylovBasis& basis, SparseOperand k_e,
                                                SparseOperand k_g, OrthogonalBlock block) {
    // The second pass against the basis as it was (the block at once), then each column twice
    // against the columns of the block appended before it.
    const Eigen::Index kept = block.vectors.cols();
    const std::size_t old = std::min(basis.vectors.size(), basis.k_products.size());
    if (old > 0 && kept > 0) {
        const DenseMatrix e = transposed_product(basis.k_products, 0, old, block.vectors);
        add_product(block.vectors, -1.0, basis.vectors, e);
    }
    const std::vector<double>& before = block.norms;
    const std::size_t first = basis.vectors.size();
    for (Eigen::Index c = 0; c < kept; ++c) {
        Vector v = block.vectors.col(c);
        for (int pass = 0; pass < 2; ++pass) {
            for (std::size_t j = first; j < basis.vectors.size(); ++j) {
                v -= basis.k_products[j].dot(v) * basis.vectors[j];
            }
        }
        const Vector kv = sparse_vector_product(k_e, v);
        const double d = norm_of_square(v.dot(kv));
        if (d <= before[static_cast<std::size_t>(c)] * krylov_dependency_threshold) continue;
        basis.vectors.append(v.size()) = v / d;
        basis.k_products.append(v.size()) = kv / d;
    }

    // G·q of the new vectors, and the new columns of T = Qᵀ·G·Q and M = Qᵀ·K_e·Q: both are
    // read as symmetric, so only the entries from row 0 to the diagonal are formed.
    const std::size_t added = basis.vectors.size() - first;
    if (added == 0) return added;
    const auto count = static_cast<Eigen::Index>(added);
    DenseMatrix products(block.vectors.rows(), 2 * count);
    for_each_panel(basis.vectors, first, added, [&](const auto& block, Eigen::Index at) {
        sparse_panel_product(k_g, const_panel(block), panel(products.middleCols(at, block.cols())));
    });
    products.leftCols(count) = -products.leftCols(count);
    for (Eigen::Index c = 0; c < count; ++c) {
        if (basis.keep_g_products) basis.g_products.append(products.rows()) = products.col(c);
        products.col(count + c) = basis.k_products[first + static_cast<std::size_t>(c)];
    }
    DenseMatrix& unsolved = basis.unsolved_g_products;
    if (unsolved.cols() == 0) {
        unsolved = products.leftCols(count);
    } else {
        const Eigen::Index before_add = unsolved.cols();
        unsolved.conservativeResize(products.rows(), before_add + count);
        unsolved.rightCols(count) = products.leftCols(count);
    }
    const std::size_t total = basis.vectors.size();
    const DenseMatrix projected = transposed_product(basis.vectors, 0, total, products);
    for (Eigen::Index c = 0; c < count; ++c) {
        const auto rows = static_cast<Eigen::Index>(first) + c + 1;
        const auto t = projected.col(c).head(rows);
        const auto m = projected.col(count + c).head(rows);
        basis.t_columns.emplace_back(t.begin(), t.end());
        basis.m_columns.emplace_back(m.begin(), m.end());
    }
    return added;
}

}  // namespace

FemResult<std::size_t> add_basis_block(KrylovBasis& basis, SparseOperand k_e, SparseOperand k_g,
                                       DenseMatrix candidates) {
    if (candidates.cols() == 0) return 0;
    // A block of the wrong length fails as its first column would.
    if (candidates.rows() != k_e.matrix->cols()) {
        return std::unexpected(k_norm(*k_e.matrix, candidates.col(0)).error());
    }
    if (candidates.rows() != k_g.matrix->cols()) {
        return std::unexpected(apply_g(*k_g.matrix, candidates.col(0)).error());
    }
    DenseMatrix k_candidates(candidates.rows(), candidates.cols());
    sparse_panel_product(k_e, const_panel(candidates), panel(k_candidates));
    Vector squares(candidates.cols());
    for (Eigen::Index c = 0; c < candidates.cols(); ++c) {
        squares[c] = candidates.col(c).dot(k_candidates.col(c));
    }
    OrthogonalBlock block = finite_candidates(std::move(candidates), squares);
    const std::size_t old = std::min(basis.vectors.size(), basis.k_products.size());
    if (old > 0 && block.vectors.cols() > 0) {
        const DenseMatrix e = transposed_product(basis.k_products, 0, old, block.vectors);
        add_product(block.vectors, -1.0, basis.vectors, e);
    }
    return add_orthogonalised_block(basis, k_e, k_g, std::move(block));
}

namespace {

// The Rayleigh–Ritz step without the Ritz vectors: the kept Ritz values (θ descending, at most
// k), the coefficient columns of the basis vectors, and whether k positive values were found.
struct RitzProjection {
    std::vector<double> thetas;
    std::vector<Eigen::Index> columns;  // of `coefficients`, one per kept value
    DenseMatrix coefficients;
    bool enough = false;
};

// Entry (i, j) of a symmetric projected matrix kept as its upper columns.
double projected_entry(const std::vector<std::vector<double>>& columns, std::size_t i,
                       std::size_t j) {
    return columns[std::max(i, j)][std::min(i, j)];
}

FemResult<RitzProjection> ritz_projection(const KrylovBasis& basis, std::size_t k) {
    const auto m = static_cast<Eigen::Index>(basis.vectors.size());
    RitzProjection out;
    if (m == 0) {
        out.enough = k == 0;
        return out;
    }
    DenseMatrix t(m, m);
    DenseMatrix mm(m, m);
    for (Eigen::Index i = 0; i < m; ++i) {
        for (Eigen::Index j = 0; j < m; ++j) {
            const auto row = static_cast<std::size_t>(i);
            const auto column = static_cast<std::size_t>(j);
            t(i, j) = projected_entry(basis.t_columns, row, column);
            mm(i, j) = projected_entry(basis.m_columns, row, column);
        }
    }

    // M = L·Lᵀ; A = L⁻¹·T·L⁻ᵀ, symmetrised against rounding.
    const Eigen::LLT<DenseMatrix> llt(mm);
    if (llt.info() != Eigen::Success) return std::unexpected(basis_dependence());
    const DenseMatrix lower = llt.matrixL();
    if (!has_nonzero_pivots(lower)) return std::unexpected(basis_dependence());
    const auto l = lower.triangularView<Eigen::Lower>();
    const DenseMatrix x = l.solve(t);
    const DenseMatrix y = l.solve(x.transpose());
    const DenseMatrix a = 0.5 * (y + y.transpose());

    const Eigen::SelfAdjointEigenSolver<DenseMatrix> eigen(a);
    if (eigen.info() != Eigen::Success) return std::unexpected(basis_dependence());
    const Vector& thetas = eigen.eigenvalues();
    out.coefficients = lower.transpose().triangularView<Eigen::Upper>().solve(eigen.eigenvectors());

    double reference = 0.0;
    for (Eigen::Index p = 0; p < m; ++p) reference = std::max(reference, std::abs(thetas[p]));
    for (Eigen::Index p = 0; p < m; ++p) {
        if (thetas[p] > krylov_ritz_filter * reference) out.columns.push_back(p);
    }
    out.enough = k <= out.columns.size();
    std::stable_sort(out.columns.begin(), out.columns.end(), [&](Eigen::Index lhs, Eigen::Index rhs) {
        return total_order_key(thetas[lhs]) > total_order_key(thetas[rhs]);
    });
    if (out.columns.size() > k) out.columns.resize(k);
    for (const Eigen::Index p : out.columns) out.thetas.push_back(thetas[p]);
    return out;
}

// The sparse matrices of the pencil, when at hand: K_e·x and G·x of one Ritz vector then cost
// a product with each, far less memory read than a combination of a large basis.
struct PencilMatrices {
    const SparseOperand* k_e = nullptr;
    const SparseOperand* k_g = nullptr;
};

// The kept Ritz vectors of a projection as combined from the basis, not yet normalised: x = Q·c
// and w = K_e⁻¹·G·x; K_e·x and G·x too where no pencil is at hand.
struct RitzBlock {
    DenseMatrix x;
    DenseMatrix w;
    DenseMatrix kx;  // empty with a pencil
    DenseMatrix gx;  // empty with a pencil
};

// The coefficient columns of the kept Ritz values, in the projection's order.
DenseMatrix ritz_coefficients(const RitzProjection& projection) {
    const auto count = static_cast<Eigen::Index>(projection.columns.size());
    DenseMatrix c(projection.coefficients.rows(), count);
    for (Eigen::Index i = 0; i < count; ++i) {
        c.col(i) = projection.coefficients.col(projection.columns[static_cast<std::size_t>(i)]);
    }
    return c;
}

// Kept pair i, K_e-normalised, with its residual ‖w − θ·x‖_K / |θ|.
RitzPair ritz_pair(const RitzBlock& block, PencilMatrices pencil, double theta, Eigen::Index i) {
    Vector x = block.x.col(i);
    Vector kx = pencil.k_e != nullptr ? sparse_vector_product(*pencil.k_e, x)
                                      : Vector(block.kx.col(i));
    Vector gx = pencil.k_g != nullptr ? Vector(-sparse_vector_product(*pencil.k_g, x))
                                      : Vector(block.gx.col(i));
    double s = x.dot(kx);
    if (!(s > smallest_normal)) s = smallest_normal;
    const double scale = std::sqrt(s);
    x /= scale;
    kx /= scale;
    gx /= scale;
    const Vector r = block.w.col(i) / scale - theta * x;
    const Vector z = gx - theta * kx;
    double r_square = r.dot(z);
    if (!(r_square > 0.0)) r_square = 0.0;
    return RitzPair{std::move(x), theta, std::sqrt(r_square) / std::abs(theta)};
}

bool ritz_converged(const RitzPair& pair) {
    return pair.residual <= krylov_convergence_tolerance;  // a NaN residual is not converged
}

// A residual estimate above this multiple of the convergence tolerance marks a pair as not
// converged without its exact residual: the two differ by rounding only (about 1e-11 on a
// grid frame of 53,000 equations), far less than the gap this margin leaves.
constexpr double screened_residual_margin = 10.0;

// The pairs of a projection that have been formed; a convergence test forms them one at a
// time and stops at the first that has not converged.
struct LazyRitz {
    RitzBlock block;
    PencilMatrices pencil;
    std::vector<double> thetas;
    std::vector<std::optional<RitzPair>> pairs;
    // Residual estimates of the pairs, or empty. Only the exact residual of a formed pair ever
    // passes a pair, so an estimate can make the iteration run on but never stop it early.
    std::vector<double> estimates;
    // The kept Ritz vectors and their K_e⁻¹·G·x, made when block.x or block.w is empty and a
    // pair is first formed: a step whose pairs are all screened out needs neither.
    std::function<DenseMatrix()> make_x;
    std::function<DenseMatrix()> make_w;

    LazyRitz(RitzBlock b, PencilMatrices p, std::vector<double> t)
        : block(std::move(b)), pencil(p), thetas(std::move(t)), pairs(thetas.size()) {}

    const RitzPair& pair(std::size_t i) {
        if (!pairs[i]) {
            if (block.x.cols() == 0 && make_x) block.x = make_x();
            if (block.w.cols() == 0 && make_w) block.w = make_w();
            pairs[i] = ritz_pair(block, pencil, thetas[i], static_cast<Eigen::Index>(i));
        }
        return *pairs[i];
    }

    bool screened_out(std::size_t i) const {
        return !pairs[i] && i < estimates.size() &&
               estimates[i] > screened_residual_margin * krylov_convergence_tolerance;
    }

    bool pair_converged(std::size_t i) { return !screened_out(i) && ritz_converged(pair(i)); }

    // Whether every pair has converged, starting with `first` (the one that failed the last
    // test) and then from the smallest Ritz value up, which converges last.
    // The estimates are read first, so that the stored solutions are only combined when no
    // pair is screened out.
    bool converged(std::size_t& first) {
        const std::size_t count = pairs.size();
        if (first < count && screened_out(first)) return false;
        for (std::size_t i = count; i-- > 0;) {
            if (screened_out(i)) {
                first = i;
                return false;
            }
        }
        if (first < count && !pair_converged(first)) return false;
        for (std::size_t i = count; i-- > 0;) {
            if (i != first && !pair_converged(i)) {
                first = i;
                return false;
            }
        }
        return true;
    }

    std::vector<RitzPair> all() {
        std::vector<RitzPair> out;
        out.reserve(pairs.size());
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            pair(i);
            out.push_back(std::move(*pairs[i]));
        }
        return out;
    }
};

// K_e⁻¹·G·q_j of the vectors that have none yet, in one solve of their columns; the
// right-hand sides solved for, G·q_j of those vectors.
FemResult<DenseMatrix> solve_new_vectors(KrylovBasis& basis, const Factorization& k_e_factor,
                                         SolveWorkspace& workspace) {
    DenseMatrix g = std::move(basis.unsolved_g_products);
    basis.unsolved_g_products = DenseMatrix();
    if (g.cols() == 0) return g;
    auto w = solve_columns(k_e_factor, g, workspace);
    if (!w) return std::unexpected(solve_failure(std::move(w.error())));
    for (Eigen::Index c = 0; c < w->cols(); ++c) basis.solutions.append(w->rows()) = w->col(c);
    return g;
}

// ‖R·c_new‖_K / |θ| of each kept pair, c_new the rows of `coefficients` from `first_new` on
// (one per column of R); a Ritz vector Q·c has c·M·c = 1 by construction.
std::vector<double> residual_estimates(SparseOperand k_e, const DenseMatrix& r,
                                       const DenseMatrix& coefficients, std::size_t first_new,
                                       const std::vector<double>& thetas) {
    DenseMatrix kr(r.rows(), r.cols());
    sparse_panel_product(k_e, const_panel(r), panel(kr));
    DenseMatrix gram(r.cols(), r.cols());
    panel_transposed_product(const_panel(r), const_panel(kr), panel(gram));
    const DenseMatrix tail =
        coefficients.bottomRows(coefficients.rows() - static_cast<Eigen::Index>(first_new));
    std::vector<double> out;
    out.reserve(thetas.size());
    for (std::size_t i = 0; i < thetas.size(); ++i) {
        const auto c = tail.col(static_cast<Eigen::Index>(i));
        out.push_back(norm_of_square(c.dot(gram * c)) / std::abs(thetas[i]));
    }
    return out;
}

}  // namespace

FemResult<KrylovRitz> krylov_eigen(const KrylovBasis& basis, const Factorization& k_e_factor,
                                   std::size_t k) {
    auto projection = ritz_projection(basis, k);
    if (!projection) return std::unexpected(projection.error());
    std::vector<RitzPair> pairs;
    if (!projection->columns.empty()) {
        const DenseMatrix c = ritz_coefficients(*projection);
        RitzBlock block{combination(basis.vectors, c), {}, combination(basis.k_products, c),
                        combination(basis.g_products, c)};
        if (basis.solutions.size() >= basis.vectors.size()) {
            block.w = combination(basis.solutions, c);
        } else {
            auto w = solve_columns(k_e_factor, block.gx);
            if (!w) return std::unexpected(solve_failure(std::move(w.error())));
            block.w = std::move(*w);
        }
        pairs = LazyRitz(std::move(block), {}, projection->thetas).all();
    }
    return KrylovRitz{std::move(pairs), projection->enough};
}

FemResult<std::vector<RitzPair>> krylov_buckling_iteration(SparseOperand k_e_given,
                                                           SparseOperand k_g_given,
                                                           const Factorization& k_e_factor,
                                                           std::size_t k) {
    const SparseMatrix& k_g_matrix = *k_g_given.matrix;
    const auto n = static_cast<std::size_t>(k_e_given.matrix->rows());
    // Both matrices are multiplied a few hundred times: by rows, from compact copies made once
    // where the caller has none.
    std::optional<SparseRows> made_e;
    std::optional<SparseRows> made_g;
    if (k_e_given.rows == nullptr) made_e = SparseRows::of(*k_e_given.matrix);
    if (k_g_given.rows == nullptr) made_g = SparseRows::of(k_g_matrix);
    const SparseOperand k_e(*k_e_given.matrix, made_e ? &*made_e : k_e_given.rows);
    const SparseOperand k_g(k_g_matrix, made_g ? &*made_g : k_g_given.rows);
    const std::size_t block = std::min(n, std::max<std::size_t>(3, k));
    const std::size_t largest_basis = std::min(10 * block, n);
    const auto rows = static_cast<Eigen::Index>(n);

    KrylovBasis basis;
    basis.keep_g_products = false;
    SolveWorkspace workspace;  // the buffers of every solve of this iteration
    // K_e's rows serve the solves' residual checks too when the factorisation holds K_e itself.
    if (k_e.rows != nullptr) workspace.share_rows(*k_e.matrix, *k_e.rows);
    std::uint64_t state = krylov_seed;
    const auto random_block = [&] {
        DenseMatrix out(rows, static_cast<Eigen::Index>(block));
        for (Eigen::Index c = 0; c < out.cols(); ++c) out.col(c) = random_vector(state, n);
        return out;
    };
    if (auto added = add_basis_block(basis, k_e, k_g, random_block()); !added) {
        return std::unexpected(added.error());
    }

    // Every step solves once for the vectors added last. Those solutions y = K_e⁻¹·G·q are the
    // next block of the Krylov space, and combined they give K_e⁻¹·G·x of every Ritz vector x,
    // so the Ritz residuals of the convergence test cost no solve of their own. The first
    // orthogonalisation pass of y needs (K_e·Q)ᵀ·y = Qᵀ·G·q, which T already holds, so it
    // costs one product with Q.
    //
    // While every solution has gone into the basis whole, K_e⁻¹·G·Q = Q·T + R·E up to rounding,
    // R the newest solutions after the first pass and E the rows of the newest vectors, so
    // the residual of a Ritz vector Q·c is about ‖R·c_new‖_K: it screens out the pairs that are
    // far from converged before the stored solutions are read for their exact residuals.
    int counter = 0;
    std::size_t previous = 0;
    std::size_t unconverged = 0;
    bool relation_holds = true;
    for (;;) {
        const std::size_t first_new = basis.solutions.size();
        auto solved = solve_new_vectors(basis, k_e_factor, workspace);
        if (!solved) return std::unexpected(solved.error());
        auto projection = ritz_projection(basis, k);
        if (!projection) return std::unexpected(projection.error());
        const std::size_t m = basis.vectors.size();
        const std::size_t fresh = basis.solutions.size() - first_new;
        Vector squares(static_cast<Eigen::Index>(fresh));
        for (std::size_t c = 0; c < fresh; ++c) {
            // y·K_e·y = y·G·q, G·q being the right-hand side y was solved for.
            squares[static_cast<Eigen::Index>(c)] =
                basis.solutions[first_new + c].dot(solved->col(static_cast<Eigen::Index>(c)));
        }
        OrthogonalBlock next = finite_candidates(
            gathered_columns(basis.solutions, first_new, fresh), squares);

        const auto count = static_cast<Eigen::Index>(projection->columns.size());
        const auto kept = static_cast<Eigen::Index>(next.kept.size());
        RitzBlock ritz;
        DenseMatrix ritz_coefficients_of_step;
        if (m > 0) {
            DenseMatrix coefficients(static_cast<Eigen::Index>(m), kept);
            for (Eigen::Index c = 0; c < kept; ++c) {
                const std::size_t j = first_new + static_cast<std::size_t>(next.kept[c]);
                for (std::size_t i = 0; i < m; ++i) {
                    coefficients(static_cast<Eigen::Index>(i), c) =
                        projected_entry(basis.t_columns, i, j);
                }
            }
            next.vectors -= combination(basis.vectors, coefficients);
            ritz_coefficients_of_step = ritz_coefficients(*projection);
        }
        // Each column of a combination is the same sum whatever columns are made with it, so
        // the Ritz vectors are combined apart, and only for a step that forms its pairs.
        LazyRitz pairs(std::move(ritz), {&k_e, &k_g}, projection->thetas);
        pairs.make_x = [&basis, &ritz_coefficients_of_step] {
            return combination(basis.vectors, ritz_coefficients_of_step);
        };
        pairs.make_w = [&basis, &ritz_coefficients_of_step] {
            return combination(basis.solutions, ritz_coefficients_of_step);
        };
        if (m >= n) return pairs.all();
        if (relation_holds && kept == static_cast<Eigen::Index>(fresh) && count > 0) {
            pairs.estimates = residual_estimates(k_e, next.vectors, ritz_coefficients_of_step,
                                                 first_new, projection->thetas);
        }
        const bool converged = pairs.converged(unconverged);
        const auto found = static_cast<std::size_t>(count);
        counter = converged && found == previous ? counter + 1 : 0;
        const bool stop = projection->enough ? converged
                                             : counter >= krylov_stagnation_count &&
                                                   m >= largest_basis;
        if (stop) return pairs.all();

        auto added = add_orthogonalised_block(basis, k_e, k_g, std::move(next));
        if (!added) return std::unexpected(added.error());
        if (*added != static_cast<std::size_t>(kept) || kept != static_cast<Eigen::Index>(fresh)) {
            relation_holds = false;
        }
        if (*added == 0) {
            relation_holds = false;
            DenseMatrix g = random_block();
            for (Eigen::Index c = 0; c < g.cols(); ++c) {
                auto product = apply_g(k_g_matrix, g.col(c));
                if (!product) return std::unexpected(product.error());
                g.col(c) = *product;
            }
            auto w = solve_columns(k_e_factor, g, workspace);
            if (!w) return std::unexpected(solve_failure(std::move(w.error())));
            added = add_basis_block(basis, k_e, k_g, std::move(*w));
            if (!added) return std::unexpected(added.error());
            // Nothing new in the space: the pairs of this basis are all there is.
            if (*added == 0) return pairs.all();
        }
        previous = found;
    }
}

}  // namespace quillbeam::fem
