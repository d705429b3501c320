#pragma once
// The Krylov eigen iteration of the buckling pencil (K_e + α·K_g)·φ = 0. It works with the
// operator K_e⁻¹·G, G = −K_g, whose eigenvalues are θ = 1/α: the lowest positive critical load
// factors are the largest positive θ. The basis is block-grown and orthonormal in the K_e inner
// product; the large matrices are only multiplied with vectors and K_e is only used through its
// factorisation, so all dense work is on the projected m × m matrices (m the basis size).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fem/src/assembly/sparse.hpp"
#include "fem/src/errors.hpp"
#include "fem/src/solvers/sparse.hpp"

namespace quillbeam::fem {

// The state of one iteration; all lists in order of addition.
struct KrylovBasis {
    std::vector<Vector> vectors;     // q_j, K_e-orthonormal
    std::vector<Vector> k_products;  // K_e·q_j
    std::vector<Vector> g_products;  // G·q_j = −K_g·q_j
    // Column j of T = Qᵀ·G·Q, entries T_0j … T_jj.
    std::vector<std::vector<double>> t_columns;
    // Column j of M = Qᵀ·K_e·Q (close to the identity), entries M_0j … M_jj.
    std::vector<std::vector<double>> m_columns;
};

struct RitzPair {
    Vector x;               // K_e-normalised Ritz vector
    double theta = 0.0;     // Ritz value, 1/α
    double residual = 0.0;  // ‖K_e⁻¹G·x − θ·x‖_K / |θ|
};

struct KrylovRitz {
    std::vector<RitzPair> pairs;  // at most k, θ descending, every θ positive
    bool enough = false;          // at least k positive Ritz values were found
};

// The tolerances of the iteration.
inline constexpr double krylov_convergence_tolerance = 1e-10;  // Ritz residual
inline constexpr double krylov_dependency_threshold = 1e-10;   // of the K_e-norm before A2
inline constexpr double krylov_ritz_filter = 1e-10;            // of the largest |θ|
inline constexpr int krylov_stagnation_count = 8;
inline constexpr std::uint64_t krylov_seed = 0x9E3779B97F4A7C15ULL;

// √(v·K_e·v) when that product is above 0, else 0 (also for NaN).
FemResult<double> k_norm(const SparseMatrix& k_e, const Vector& v);

// n values of the xorshift64* generator, each in [−1, 1); the state runs on.
Vector random_vector(std::uint64_t& state, std::size_t n);

// Orthogonalises v against the basis twice in the K_e inner product and appends it with its
// products and projected columns; false when v is not finite in the K_e norm or lies in the span
// of the basis.
FemResult<bool> add_basis_vector(KrylovBasis& basis, const SparseMatrix& k_e,
                                 const SparseMatrix& k_g, Vector v);

// Rayleigh–Ritz on the current basis: the Ritz pairs with the k largest positive Ritz values.
FemResult<KrylovRitz> krylov_eigen(const KrylovBasis& basis, const Factorization& k_e_factor,
                                   std::size_t k);

// The iteration itself: at most k pairs in descending order of θ. K_e and K_g are n × n with
// n ≥ 1 and k ≥ 1; K_e is positive definite and factorised in `k_e_factor`.
FemResult<std::vector<RitzPair>> krylov_buckling_iteration(const SparseMatrix& k_e,
                                                           const SparseMatrix& k_g,
                                                           const Factorization& k_e_factor,
                                                           std::size_t k);

}  // namespace quillbeam::fem
