#pragma once
// The Krylov eigen iteration of the buckling pencil (K_e + α·K_g)·φ = 0. It works with the
// operator K_e⁻¹·G, G = −K_g, whose eigenvalues are θ = 1/α: the lowest positive critical load
// factors are the largest positive θ. The basis is block-grown and orthonormal in the K_e inner
// product; the large matrices are only multiplied with vectors and K_e is only used through its
// factorisation, so all dense work is on the projected m × m matrices (m the basis size). A block
// of new vectors meets the basis in matrix–matrix products of the whole basis with the block, so
// that the basis streams past once per product and not once per new vector.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fem/src/assembly/sparse.hpp"
#include "fem/src/errors.hpp"
#include "fem/src/solvers/sparse.hpp"
#include "fem/src/solvers/sparse_products.hpp"

namespace quillbeam::fem {

// Vectors of one length kept side by side in column-major panels of a fixed column count, each
// panel one block of a few MB: products with many vectors at once run on contiguous blocks, and
// the blocks stay small enough for the allocator to reuse them from one run to the next.
class ColumnList {
public:
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // v has the length of the vectors before it (any length for the first).
    void push_back(const Vector& v);
    // A new last vector of `rows` entries (the length of those before it), to be written in
    // place: its entries are unset until then.
    DenseMatrix::ColXpr append(Eigen::Index rows);
    DenseMatrix::ConstColXpr operator[](std::size_t j) const {
        return panels_[j / width_].col(static_cast<Eigen::Index>(j % width_));
    }
    DenseMatrix::ConstColXpr front() const { return (*this)[0]; }
    // Columns per panel; every panel but the last is full.
    std::size_t panel_width() const { return width_; }
    const std::vector<DenseMatrix>& panels() const { return panels_; }

private:
    std::vector<DenseMatrix> panels_;
    std::size_t width_ = 1;
    std::size_t count_ = 0;
};

// The state of one iteration; all lists in order of addition.
struct KrylovBasis {
    ColumnList vectors;     // q_j, K_e-orthonormal
    ColumnList k_products;  // K_e·q_j
    ColumnList g_products;  // G·q_j = −K_g·q_j, while `keep_g_products`
    // G·q_j of the vectors after the last one with a solution, in order: the right-hand sides
    // of the next solve.
    DenseMatrix unsolved_g_products;
    // The iteration turns the list off: it reads G·q of a vector only to solve for it, and a
    // list as large as the basis, written and never read, costs memory traffic and fresh pages.
    bool keep_g_products = true;
    // K_e⁻¹·G·q_j of the first vectors, solved in blocks as vectors are added: the next Krylov
    // directions and, combined, the K_e⁻¹·G·x of every Ritz vector x.
    ColumnList solutions;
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
FemResult<bool> add_basis_vector(KrylovBasis& basis, SparseOperand k_e, SparseOperand k_g,
                                 Vector v);

// add_basis_vector for each column of `candidates` in order, the block orthogonalised against
// the basis at once; the number of columns appended.
FemResult<std::size_t> add_basis_block(KrylovBasis& basis, SparseOperand k_e, SparseOperand k_g,
                                       DenseMatrix candidates);

// Rayleigh–Ritz on the current basis: the Ritz pairs with the k largest positive Ritz values.
// Their residuals use the stored solutions when every vector has one, else a solve each.
FemResult<KrylovRitz> krylov_eigen(const KrylovBasis& basis, const Factorization& k_e_factor,
                                   std::size_t k);

// The iteration itself: at most k pairs in descending order of θ. K_e and K_g are n × n with
// n ≥ 1 and k ≥ 1; K_e is positive definite and factorised in `k_e_factor`. Either comes with
// its rows or has them made for the run.
FemResult<std::vector<RitzPair>> krylov_buckling_iteration(SparseOperand k_e, SparseOperand k_g,
                                                           const Factorization& k_e_factor,
                                                           std::size_t k);

}  // namespace quillbeam::fem
