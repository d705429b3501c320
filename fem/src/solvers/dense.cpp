/*
 * Solves a symmetric positive definite system through a dense Cholesky factor. Input is tested in
 * an order where each test relies on the one before: square shape, finite entries, symmetry, zero
 * diagonals, and then the factorisation with its pivots. Only the factor is kept, so later solves
 * need neither the matrix nor the solver. The class methods are thin wrappers that convert the
 * sparse matrix and call the free functions.
 */
#include "fem/src/solvers/dense.hpp"

#include <algorithm>
#include <cmath>

#include <Eigen/Cholesky>
#include <fmt/format.h>

#include "fem/src/solvers/diagnosis.hpp"

namespace quillbeam::fem {

SolverResult<DenseCholeskyFactorization> dense_cholesky_factorize(
    const DenseCholeskySolver& solver, const DenseMatrix& a) {
    const auto rows = static_cast<std::size_t>(a.rows());
    const auto columns = static_cast<std::size_t>(a.cols());
    // The third field is the length of the right-hand side; there is none yet, so the column count
    // stands in its place.
    if (rows != columns) return std::unexpected(solver_error::SizeMismatch{rows, columns, columns});
    const Eigen::Index n = a.rows();

    // Finite entries, row by row, and the largest magnitude.
    double a_max = 0.0;
    // Must come before the other tests: a NaN makes their comparisons false and would pass as
    // symmetric, and std::max would leave it out of a_max.
    for (Eigen::Index i = 0; i < n; ++i) {
        for (Eigen::Index j = 0; j < n; ++j) {
            if (!std::isfinite(a(i, j))) {
                return std::unexpected(solver_error::NonFiniteEntry{static_cast<std::size_t>(i),
                                                                    static_cast<std::size_t>(j)});
            }
            a_max = std::max(a_max, std::abs(a(i, j)));
        }
    }

    // The tolerance scales with the matrix: a relative 1e-9 and a largest entry of 2000 allow a
    // difference of 2e-6.
    const double t_s = solver.symmetry_tolerance * a_max;
    // Eigen's LLT reads only the lower triangle by default, so without this test a differing upper
    // triangle would be ignored silently.
    for (Eigen::Index i = 0; i < n; ++i) {
        for (Eigen::Index j = i + 1; j < n; ++j) {
            if (std::abs(a(i, j) - a(j, i)) > t_s) {
                return std::unexpected(solver_error::NotSymmetric{static_cast<std::size_t>(i),
                                                                  static_cast<std::size_t>(j)});
            }
        }
    }

    // Starts at 0, so with no positive diagonal the threshold is 0 and only exact zeros are
    // listed. Negative diagonals are not listed here; they make the factorisation below fail.
    double d_max = 0.0;
    for (Eigen::Index i = 0; i < n; ++i) d_max = std::max(d_max, a(i, i));
    auto zero = zero_diagonal_indices(a, solver.zero_diagonal_tolerance * d_max, 0, rows);
    if (!zero.empty()) {
        return std::unexpected(
            solver_error::Singular{std::move(zero), std::string(singular_reason_zero_stiffness), true});
    }

    const Eigen::LLT<DenseMatrix> llt(a);
    if (llt.info() != Eigen::Success) {
        return std::unexpected(diagnose_singular_if_small(a, singular_reason_cholesky_failed));
    }
    DenseCholeskyFactorization factorization;
    factorization.cholesky = llt.matrixL();
    // L_ii² is what remains of A_ii after the earlier columns are eliminated, so a tiny ratio
    // means the row nearly depends on them. With a tolerance of 1e-10 and A_ii = 1000, an L_ii² of
    // 5e-8 is rejected although the factorisation itself succeeded.
    for (Eigen::Index i = 0; i < n; ++i) {
        const double l = factorization.cholesky(i, i);
        if (!std::isfinite(l) || a(i, i) * solver.pivot_ratio_tolerance > l * l) {
            return std::unexpected(diagnose_singular_if_small(a, singular_reason_near_zero_pivot));
        }
    }
    return factorization;
}

SolverResult<Vector> dense_cholesky_solve(const DenseCholeskyFactorization& factorization,
                                          const Vector& rhs) {
    const DenseMatrix& l = factorization.cholesky;
    const auto n = static_cast<std::size_t>(l.rows());
    if (static_cast<std::size_t>(rhs.size()) != n) {
        return std::unexpected(solver_error::SizeMismatch{n, n, static_cast<std::size_t>(rhs.size())});
    }
    if (const auto entry = first_non_finite(rhs)) {
        return std::unexpected(solver_error::NonFiniteRhs{*entry});
    }
    // L·y = b is solved first, then Lᵀ·x = y. For L = (2) and b = (8), y = 4 and x = 2.
    const Vector y = l.triangularView<Eigen::Lower>().solve(rhs);
    Vector x = l.transpose().triangularView<Eigen::Upper>().solve(y);
    // Finite input can still overflow during substitution, so the result is tested as well.
    if (const auto entry = first_non_finite(x)) {
        return std::unexpected(solver_error::NonFiniteSolution{*entry});
    }
    return x;
}

SolverResult<Vector> dense_cholesky_solve_once(const DenseCholeskySolver& solver,
                                               const DenseMatrix& a, const Vector& rhs) {
    // The length is tested before factorising, so a wrong right-hand side does not cost a full
    // factorisation first.
    if (rhs.size() != a.cols() || rhs.size() != a.rows()) {
        return std::unexpected(solver_error::SizeMismatch{static_cast<std::size_t>(a.rows()),
                                                          static_cast<std::size_t>(a.cols()),
                                                          static_cast<std::size_t>(rhs.size())});
    }
    const auto factorization = dense_cholesky_factorize(solver, a);
    if (!factorization) return std::unexpected(factorization.error());
    return dense_cholesky_solve(*factorization, rhs);
}

std::string DenseCholeskySolver::debug_description() const {
    return fmt::format(
        "DenseCholeskySolver {{ symmetry_tolerance: {}, zero_diagonal_tolerance: {}, "
        "pivot_ratio_tolerance: {} }}",
        symmetry_tolerance, zero_diagonal_tolerance, pivot_ratio_tolerance);
}

// The dense copy grows with n²: 10000 unknowns take about 800 MB in doubles. The returned object
// owns its factor, so k need not outlive the call.
SolverResult<std::unique_ptr<Factorization>> DenseCholeskySolver::factorize(
    const SparseMatrix& k) const {
    auto factorization = dense_cholesky_factorize(*this, sparse_to_dense(k));
    if (!factorization) return std::unexpected(std::move(factorization.error()));
    return std::make_unique<DenseCholeskyFactorization>(std::move(*factorization));
}

std::string DenseCholeskyFactorization::debug_description() const {
    return fmt::format("DenseCholeskyFactorization {{ cholesky: {}\u00d7{} lower-triangular }}",
                       cholesky.rows(), cholesky.cols());
}

std::size_t DenseCholeskyFactorization::dimension() const {
    return static_cast<std::size_t>(cholesky.rows());
}

SolverResult<Vector> DenseCholeskyFactorization::solve(const Vector& rhs) const {
    return dense_cholesky_solve(*this, rhs);
}

}  // namespace quillbeam::fem
