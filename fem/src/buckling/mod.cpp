#include "fem/src/buckling/mod.hpp"

#include <utility>

#include "fem/src/buckling/eigen.hpp"

namespace quillbeam::fem {

FemResult<std::vector<BucklingEigenPair>> buckling_eigen_solve(const SparseMatrix& k_e,
                                                               const SparseMatrix& k_g,
                                                               const Factorization& k_e_factor,
                                                               std::size_t modes) {
    std::vector<BucklingEigenPair> out;
    if (modes == 0 || k_e.rows() == 0 || k_g.cols() == 0) return out;
    const double g_norm = sparse_frobenius_norm(k_g);
    if (g_norm * g_norm == 0.0) return out;
    auto pairs = krylov_buckling_iteration(k_e, k_g, k_e_factor, modes);
    if (!pairs) return std::unexpected(std::move(pairs.error()));
    out.reserve(pairs->size());
    for (RitzPair& pair : *pairs) out.push_back({pair.theta, std::move(pair.x)});
    return out;
}

FemResult<double> pencil_rayleigh_quotient(const SparseMatrix& k_e, const SparseMatrix& k_g,
                                           const Vector& x) {
    auto kx = sparse_mat_vec(k_e, x);
    if (!kx) return std::unexpected(std::move(kx.error()));
    auto gx = sparse_mat_vec(k_g, x);
    if (!gx) return std::unexpected(std::move(gx.error()));
    return x.dot(*kx) / -x.dot(*gx);
}

FemResult<double> pencil_relative_residual(const SparseMatrix& k_e, const SparseMatrix& k_g,
                                           double k_e_frobenius, double alpha, const Vector& y) {
    auto ky = sparse_mat_vec(k_e, y);
    if (!ky) return std::unexpected(std::move(ky.error()));
    auto gy = sparse_mat_vec(k_g, y);
    if (!gy) return std::unexpected(std::move(gy.error()));
    const Vector r = *ky + alpha * *gy;
    return r.norm() / (k_e_frobenius * y.norm());
}

}  // namespace quillbeam::fem
