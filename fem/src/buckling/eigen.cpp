#include "fem/src/buckling/eigen.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <utility>

#include <Eigen/Cholesky>
#include <Eigen/Eigenvalues>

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

// True when the lower factor has no zero on its diagonal, so both triangular solves exist.
bool has_nonzero_pivots(const DenseMatrix& lower) {
    for (Eigen::Index i = 0; i < lower.rows(); ++i) {
        if (lower(i, i) == 0.0) return false;
    }
    return true;
}

}  // namespace

FemResult<double> k_norm(const SparseMatrix& k_e, const Vector& v) {
    auto kv = sparse_mat_vec(k_e, v);
    if (!kv) return std::unexpected(kv.error());
    const double square = v.dot(*kv);
    return square > 0.0 ? std::sqrt(square) : 0.0;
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

FemResult<bool> add_basis_vector(KrylovBasis& basis, const SparseMatrix& k_e,
                                 const SparseMatrix& k_g, Vector v) {
    auto b0 = k_norm(k_e, v);
    if (!b0) return std::unexpected(b0.error());
    if (!(*b0 > 0.0 && *b0 < std::numeric_limits<double>::infinity())) return false;

    const std::size_t count = std::min(basis.vectors.size(), basis.k_products.size());
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t j = 0; j < count; ++j) {
            const double e = basis.k_products[j].dot(v);
            v -= e * basis.vectors[j];
        }
    }
    auto d = k_norm(k_e, v);
    if (!d) return std::unexpected(d.error());
    if (*d <= *b0 * krylov_dependency_threshold) return false;

    v /= *d;
    auto kv = sparse_mat_vec(k_e, v);
    if (!kv) return std::unexpected(kv.error());
    auto gv = apply_g(k_g, v);
    if (!gv) return std::unexpected(gv.error());

    std::vector<double> t_column;
    const std::size_t t_count = std::min(basis.vectors.size(), basis.g_products.size());
    t_column.reserve(t_count + 1);
    for (std::size_t i = 0; i < t_count; ++i) {
        t_column.push_back(0.5 * (v.dot(basis.g_products[i]) + basis.vectors[i].dot(*gv)));
    }
    t_column.push_back(v.dot(*gv));
    std::vector<double> m_column;
    m_column.reserve(count + 1);
    for (std::size_t i = 0; i < count; ++i) {
        m_column.push_back(0.5 * (v.dot(basis.k_products[i]) + basis.vectors[i].dot(*kv)));
    }
    m_column.push_back(v.dot(*kv));

    basis.t_columns.push_back(std::move(t_column));
    basis.m_columns.push_back(std::move(m_column));
    basis.k_products.push_back(std::move(*kv));
    basis.g_products.push_back(std::move(*gv));
    basis.vectors.push_back(std::move(v));
    return true;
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
            const auto column = static_cast<std::size_t>(std::max(i, j));
            const auto row = static_cast<std::size_t>(std::min(i, j));
            t(i, j) = basis.t_columns[column][row];
            mm(i, j) = basis.m_columns[column][row];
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

// The Ritz pair of kept value i, its vector and products combined from the stored ones, and its
// residual through one solve with K_e.
FemResult<RitzPair> ritz_pair(const KrylovBasis& basis, const Factorization& k_e_factor,
                              const RitzProjection& projection, std::size_t i) {
    const Eigen::Index n = basis.vectors.front().size();
    const auto m = static_cast<Eigen::Index>(basis.vectors.size());
    const Eigen::Index p = projection.columns[i];
    Vector ritz = Vector::Zero(n);
    Vector kx = Vector::Zero(n);
    Vector gx = Vector::Zero(n);
    for (Eigen::Index j = 0; j < m; ++j) {
        const double c = projection.coefficients(j, p);
        const auto js = static_cast<std::size_t>(j);
        ritz += c * basis.vectors[js];
        kx += c * basis.k_products[js];
        gx += c * basis.g_products[js];
    }
    double s = ritz.dot(kx);
    if (!(s > smallest_normal)) s = smallest_normal;
    const double scale = std::sqrt(s);
    ritz /= scale;
    kx /= scale;
    gx /= scale;

    auto w = k_e_factor.solve(gx);
    if (!w) return std::unexpected(solve_failure(std::move(w.error())));
    const double theta = projection.thetas[i];
    const Vector r = *w - theta * ritz;
    const Vector z = gx - theta * kx;
    double r_square = r.dot(z);
    if (!(r_square > 0.0)) r_square = 0.0;
    return RitzPair{std::move(ritz), theta, std::sqrt(r_square) / std::abs(theta)};
}

bool ritz_converged(const RitzPair& pair) {
    return pair.residual <= krylov_convergence_tolerance;  // a NaN residual is not converged
}

// The pairs of the projection that have been formed; a convergence test forms them one at a
// time and stops at the first that has not converged.
struct LazyRitz {
    const KrylovBasis& basis;
    const Factorization& factor;
    RitzProjection projection;
    std::vector<std::optional<RitzPair>> pairs;

    FemResult<const RitzPair*> pair(std::size_t i) {
        if (!pairs[i]) {
            auto formed = ritz_pair(basis, factor, projection, i);
            if (!formed) return std::unexpected(formed.error());
            pairs[i] = std::move(*formed);
        }
        return &*pairs[i];
    }

    // Whether every pair has converged, starting with `first` (the one that failed the last
    // test) and then from the smallest Ritz value up, which converges last.
    FemResult<bool> converged(std::size_t& first) {
        const std::size_t count = pairs.size();
        std::vector<std::size_t> order;
        if (first < count) order.push_back(first);
        for (std::size_t i = count; i-- > 0;) {
            if (i != first) order.push_back(i);
        }
        for (const std::size_t i : order) {
            auto p = pair(i);
            if (!p) return std::unexpected(p.error());
            if (!ritz_converged(**p)) {
                first = i;
                return false;
            }
        }
        return true;
    }

    FemResult<std::vector<RitzPair>> all() {
        std::vector<RitzPair> out;
        out.reserve(pairs.size());
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            auto p = pair(i);
            if (!p) return std::unexpected(p.error());
            out.push_back(std::move(*pairs[i]));
        }
        return out;
    }
};

FemResult<LazyRitz> lazy_ritz(const KrylovBasis& basis, const Factorization& k_e_factor,
                              std::size_t k) {
    auto projection = ritz_projection(basis, k);
    if (!projection) return std::unexpected(projection.error());
    const std::size_t count = projection->columns.size();
    return LazyRitz{basis, k_e_factor, std::move(*projection),
                    std::vector<std::optional<RitzPair>>(count)};
}

}  // namespace

FemResult<KrylovRitz> krylov_eigen(const KrylovBasis& basis, const Factorization& k_e_factor,
                                   std::size_t k) {
    auto ritz = lazy_ritz(basis, k_e_factor, k);
    if (!ritz) return std::unexpected(ritz.error());
    auto pairs = ritz->all();
    if (!pairs) return std::unexpected(pairs.error());
    return KrylovRitz{std::move(*pairs), ritz->projection.enough};
}

FemResult<std::vector<RitzPair>> krylov_buckling_iteration(const SparseMatrix& k_e,
                                                           const SparseMatrix& k_g,
                                                           const Factorization& k_e_factor,
                                                           std::size_t k) {
    const auto n = static_cast<std::size_t>(k_e.rows());
    const std::size_t block = std::min(n, std::max<std::size_t>(3, k));
    const std::size_t largest_basis = std::min(10 * block, n);

    KrylovBasis basis;
    std::uint64_t state = krylov_seed;
    std::vector<std::size_t> last_added;
    for (std::size_t i = 0; i < block; ++i) {
        auto added = add_basis_vector(basis, k_e, k_g, random_vector(state, n));
        if (!added) return std::unexpected(added.error());
        if (*added) last_added.push_back(basis.vectors.size() - 1);
    }

    // Each Ritz residual costs a solve with K_e; a cycle's test stops at the first pair that
    // has not converged, so the pairs of a cycle are only all formed when they are returned.
    int counter = 0;
    std::size_t previous = 0;
    std::size_t unconverged = 0;
    for (;;) {
        auto ritz = lazy_ritz(basis, k_e_factor, k);
        if (!ritz) return std::unexpected(ritz.error());
        const std::size_t count = ritz->pairs.size();
        if (basis.vectors.size() >= n) return ritz->all();
        auto converged = ritz->converged(unconverged);
        if (!converged) return std::unexpected(converged.error());
        counter = *converged && count == previous ? counter + 1 : 0;
        const bool stop = ritz->projection.enough ? *converged
                                                  : counter >= krylov_stagnation_count &&
                                                        basis.vectors.size() >= largest_basis;
        if (stop) return ritz->all();

        std::vector<std::size_t> added_now;
        for (const std::size_t i : last_added) {
            auto w = k_e_factor.solve(basis.g_products[i]);
            if (!w) return std::unexpected(solve_failure(std::move(w.error())));
            auto added = add_basis_vector(basis, k_e, k_g, std::move(*w));
            if (!added) return std::unexpected(added.error());
            if (*added) added_now.push_back(basis.vectors.size() - 1);
        }
        if (added_now.empty()) {
            for (std::size_t i = 0; i < block; ++i) {
                auto g = apply_g(k_g, random_vector(state, n));
                if (!g) return std::unexpected(g.error());
                auto w = k_e_factor.solve(*g);
                if (!w) return std::unexpected(solve_failure(std::move(w.error())));
                auto added = add_basis_vector(basis, k_e, k_g, std::move(*w));
                if (!added) return std::unexpected(added.error());
                if (*added) added_now.push_back(basis.vectors.size() - 1);
            }
            if (added_now.empty()) {
                auto last = krylov_eigen(basis, k_e_factor, k);
                if (!last) return std::unexpected(last.error());
                return std::move(last->pairs);
            }
        }
        last_added = std::move(added_now);
        previous = count;
    }
}

}  // namespace quillbeam::fem
