#pragma once
// The dense Cholesky solver: the checks of the sparse solver on a dense copy, A = L·Lᵀ, and
// forward and backward substitution. No residual gate; its diagnosis is the dense one.

#include <cstddef>
#include <memory>
#include <string>

#include "fem/src/assembly/sparse.hpp"
#include "fem/src/errors.hpp"
#include "fem/src/solvers/sparse.hpp"

namespace quillbeam::fem {

class DenseCholeskySolver final : public LinearSolver {
public:
    DenseCholeskySolver(double symmetry_tolerance, double zero_diagonal_tolerance,
                        double pivot_ratio_tolerance)
        : symmetry_tolerance(symmetry_tolerance),
          zero_diagonal_tolerance(zero_diagonal_tolerance),
          pivot_ratio_tolerance(pivot_ratio_tolerance) {}

    double symmetry_tolerance;       // of the largest absolute entry
    double zero_diagonal_tolerance;  // of the largest diagonal entry
    double pivot_ratio_tolerance;    // smallest accepted L_ii² / A_ii

    std::string debug_description() const override;
    SolverResult<std::unique_ptr<Factorization>> factorize(const SparseMatrix& k) const override;
};

class DenseCholeskyFactorization final : public Factorization {
public:
    DenseMatrix cholesky;  // lower-triangular L, n × n

    std::string debug_description() const override;
    std::size_t dimension() const override;
    SolverResult<Vector> solve(const Vector& rhs) const override;
};

SolverResult<DenseCholeskyFactorization> dense_cholesky_factorize(
    const DenseCholeskySolver& solver, const DenseMatrix& a);

SolverResult<Vector> dense_cholesky_solve(const DenseCholeskyFactorization& factorization,
                                          const Vector& rhs);

// Factorises A, solves once and drops the factorisation.
SolverResult<Vector> dense_cholesky_solve_once(const DenseCholeskySolver& solver,
                                               const DenseMatrix& a, const Vector& rhs);

}  // namespace quillbeam::fem
