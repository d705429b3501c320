#include "fem/src/buckling/eigen.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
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

FemResult<KrylovRitz> krylov_eigen(const KrylovBasis& basis, const Factorization& k_e_factor,
                                   std::size_t k) {
    const auto m = static_cast<Eigen::Index>(basis.vectors.size());
    if (m == 0) return KrylovRitz{{}, k == 0};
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
    const DenseMatrix coefficients = lower.transpose().triangularView<Eigen::Upper>().solve(
        eigen.eigenvectors());

    double reference = 0.0;
    for (Eigen::Index p = 0; p < m; ++p) reference = std::max(reference, std::abs(thetas[p]));
    std::vector<Eigen::Index> kept;
    for (Eigen::Index p = 0; p < m; ++p) {
        if (thetas[p] > krylov_ritz_filter * reference) kept.push_back(p);
    }
    KrylovRitz out;
    out.enough = k <= kept.size();
    std::stable_sort(kept.begin(), kept.end(), [&](Eigen::Index lhs, Eigen::Index rhs) {
        return total_order_key(thetas[lhs]) > total_order_key(thetas[rhs]);
    });
    if (kept.size() > k) kept.resize(k);

    const Eigen::Index n = basis.vectors.front().size();
    for (const Eigen::Index p : kept) {
        Vector ritz = Vector::Zero(n);
        Vector kx = Vector::Zero(n);
        Vector gx = Vector::Zero(n);
        for (Eigen::Index j = 0; j < m; ++j) {
            const double c = coefficients(j, p);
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
        const double theta = thetas[p];
        const Vector r = *w - theta * ritz;
        const Vector z = gx - theta * kx;
        double r_square = r.dot(z);
        if (!(r_square > 0.0)) r_square = 0.0;
        out.pairs.push_back(RitzPair{std::move(ritz), theta, std::sqrt(r_square) / std::abs(theta)});
    }
    return out;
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

    int counter = 0;
    std::size_t previous = 0;
    for (;;) {
        auto ritz = krylov_eigen(basis, k_e_factor, k);
        if (!ritz) return std::unexpected(ritz.error());
        const bool converged =
            std::ranges::all_of(ritz->pairs, [](const RitzPair& pair) {
                return pair.residual <= krylov_convergence_tolerance;
            });
        counter = converged && ritz->pairs.size() == previous ? counter + 1 : 0;
        const bool stop = ritz->enough ? converged
                                       : counter >= krylov_stagnation_count &&
                                             basis.vectors.size() >= largest_basis;
        if (basis.vectors.size() >= n || stop) return std::move(ritz->pairs);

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
        previous = ritz->pairs.size();
    }
}

}  // namespace quillbeam::fem
