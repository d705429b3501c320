#pragma once
// The linear solver interface of the engine and the settings of the sparse Cholesky solver.
// A solver turns a symmetric stiffness matrix into a factorisation; a factorisation solves for
// any number of right-hand sides and never changes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "fem/src/assembly/sparse.hpp"
#include "fem/src/errors.hpp"

namespace quillbeam::fem {

class Factorization {
public:
    virtual ~Factorization() = default;
    virtual std::string debug_description() const = 0;
    // n, the row count of the factorised matrix.
    virtual std::size_t dimension() const = 0;
    // x with K·x = rhs; rhs is not changed.
    virtual SolverResult<Vector> solve(const Vector& rhs) const = 0;
};

class LinearSolver {
public:
    virtual ~LinearSolver() = default;
    virtual std::string debug_description() const = 0;
    // K is read, never changed.
    virtual SolverResult<std::unique_ptr<Factorization>> factorize(const SparseMatrix& k) const = 0;
    // The result of factorize(*k); a solver may keep k itself instead of a copy, shared with
    // the caller (who must not change it afterwards).
    virtual SolverResult<std::unique_ptr<Factorization>> factorize_shared(
        std::shared_ptr<const SparseMatrix> k) const {
        return factorize(*k);
    }
    // The result of factorize(k); a solver may reuse what `previous`, made by it for a matrix
    // of the same pattern (a new tangent stiffness), knows about ordering and structure.
    virtual SolverResult<std::unique_ptr<Factorization>> refactorize(
        const SparseMatrix& k, const Factorization& /*previous*/) const {
        return factorize(k);
    }
};

// Chooses the factorisation kernel through the supernodal flop-ratio threshold of the
// symbolic analysis: supernodal when flops / nnz(L) reaches the threshold, else simplicial.
enum class CholeskyKernel : std::uint8_t {
    Auto = 0,
    Simplicial = 1,
    Supernodal = 2,
};

inline constexpr std::array<double, 3> cholesky_kernel_thresholds{
    40.0, std::numeric_limits<double>::infinity(), 0.0};

inline double supernodal_switch(CholeskyKernel kernel) {
    return cholesky_kernel_thresholds[static_cast<std::size_t>(kernel)];
}

class SparseCholeskySolver final : public LinearSolver {
public:
    // Allowed |K_ij − K_ji|, relative to the largest absolute stored entry.
    double symmetry_tolerance = 1e-10;
    // A diagonal entry not above this fraction of the largest diagonal counts as zero stiffness.
    double zero_diagonal_tolerance = 1e-20;
    // Smallest accepted L_pp² / K_jj: the part of an equation's own stiffness its pivot keeps.
    double pivot_ratio_tolerance = 1e-10;
    // Largest accepted relative residual ‖K·x − rhs‖ / (‖rhs‖ + ‖K‖_F·‖x‖) of a solve.
    double residual_tolerance = 1e-10;
    // Largest equation count diagnosed by a dense eigen-decomposition after a failure.
    std::size_t max_eigen_diagnosis_size = 1500;
    CholeskyKernel kernel = CholeskyKernel::Auto;

    std::string debug_description() const override;
    SolverResult<std::unique_ptr<Factorization>> factorize(const SparseMatrix& k) const override;
    SolverResult<std::unique_ptr<Factorization>> factorize_shared(
        std::shared_ptr<const SparseMatrix> k) const override;
    SolverResult<std::unique_ptr<Factorization>> refactorize(
        const SparseMatrix& k, const Factorization& previous) const override;
};

}  // namespace quillbeam::fem
