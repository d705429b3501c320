/*
 * Runs the dense Cholesky solver through its direct functions and through the LinearSolver
 * interface. Successful cases multiply a known solution by the matrix and measure how far the
 * solve lands from it; failing cases compare the returned error, with its indices, reason and
 * flag. A factorisation has to succeed before it is dereferenced, hence the ASSERT lines ahead of
 * the solves.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "fem/src/solvers/dense.hpp"

namespace quillbeam::fem {
namespace {

// Expected errors carry positions, not values, because a NaN would compare unequal even to itself.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

const DenseCholeskySolver solver{1e-10, 1e-20, 1e-10};

TEST(DenseCholesky, SolvesAndMatchesTheFactor) {
    // Symmetric with leading minors 4, 16 and 44, so it is positive definite and the factor
    // exists.
    const DenseMatrix a{{4.0, 2.0, 0.0}, {2.0, 5.0, 1.0}, {0.0, 1.0, 3.0}};
    const auto f = dense_cholesky_factorize(solver, a);
    ASSERT_TRUE(f);
    EXPECT_LT((f->cholesky * f->cholesky.transpose() - a).norm(), 1e-14);
    // The unused upper triangle must hold exact zeros, or the product with the transpose would not
    // rebuild the matrix.
    EXPECT_EQ(f->cholesky(0, 1), 0.0);
    const Vector x_true{{1.0, -2.0, 0.5}};
    const auto x = dense_cholesky_solve(*f, a * x_true);
    ASSERT_TRUE(x);
    EXPECT_LT((*x - x_true).norm(), 1e-14);

    const auto once = dense_cholesky_solve_once(solver, a, a * x_true);
    ASSERT_TRUE(once);
    EXPECT_LT((*once - x_true).norm(), 1e-14);
    // The error gives rows, columns and right-hand side length, in that order.
    EXPECT_EQ(dense_cholesky_solve_once(solver, a, Vector::Ones(2)).error(),
              SolverError(solver_error::SizeMismatch{3, 3, 2}));
}

TEST(DenseCholesky, AsALinearSolver) {
    // Through the base reference the factorisation comes back behind a pointer, hence the double
    // dereference below.
    const LinearSolver& linear = solver;
    const auto k = sparse_from_triplets(2, 2, {{0, 0, 2.0}, {1, 1, 8.0}});
    const auto f = linear.factorize(*k);
    ASSERT_TRUE(f);
    EXPECT_EQ((*f)->dimension(), 2u);
    EXPECT_TRUE((*f)->debug_description().starts_with("DenseCholeskyFactorization"));
    EXPECT_LT((*(*f)->solve(Vector{{1.0, 1.0}}) - Vector{{0.5, 0.125}}).norm(), 1e-15);
}

TEST(DenseCholesky, FactorisationFailures) {
    const std::string zero(singular_reason_zero_stiffness);
    const std::string failed(singular_reason_cholesky_failed);
    const std::string small(singular_reason_near_zero_pivot);
    struct Row {
        const char* what;
        DenseMatrix a;
        SolverError error;
    };
    // The NaN row is also unsymmetric, so finiteness must be tested before symmetry. In the near
    // mechanism the second pivot is 1 − (1 − 1e-12)² ≈ 2e-12: still positive, but reported as near
    // zero.
    const std::vector<Row> rows{
        {"not square", DenseMatrix::Ones(2, 3), solver_error::SizeMismatch{2, 3, 3}},
        {"first non-finite by row", DenseMatrix{{1.0, 0.0}, {nan, nan}}, solver_error::NonFiniteEntry{1, 0}},
        {"not symmetric", DenseMatrix{{1.0, 2.0}, {3.0, 1.0}}, solver_error::NotSymmetric{0, 1}},
        {"zero diagonal", DenseMatrix{{1.0, 0.0}, {0.0, 0.0}}, solver_error::Singular{{1}, zero, true}},
        {"all zero", DenseMatrix::Zero(3, 3), solver_error::Singular{{0, 1, 2}, zero, true}},
        {"exact singularity", DenseMatrix::Ones(2, 2), solver_error::Singular{{0, 1}, failed, true}},
        {"negative diagonal", DenseMatrix{{1.0, 0.0}, {0.0, -1.0}}, solver_error::Singular{{1}, failed, true}},
        {"near mechanism", DenseMatrix{{1.0, 1.0 - 1e-12}, {1.0 - 1e-12, 1.0}},
         solver_error::Singular{{0, 1}, small, true}},
    };
    for (const Row& row : rows) {
        const auto f = dense_cholesky_factorize(solver, row.a);
        ASSERT_FALSE(f) << row.what;
        EXPECT_EQ(f.error(), row.error) << row.what;
    }
}

TEST(DenseCholesky, NoSuspectsAboveTheDiagnosisLimit) {
    // A −1 on the diagonal of a 2 × 2 matrix is traced to its equation above; at this size the
    // suspect list stays empty and the flag is false.
    DenseMatrix a = DenseMatrix::Identity(1501, 1501);
    a(1500, 1500) = -1.0;
    const auto f = dense_cholesky_factorize(solver, a);
    ASSERT_FALSE(f);
    EXPECT_EQ(f.error(), SolverError(solver_error::Singular{
                             {}, std::string(singular_reason_cholesky_failed), false}));
}

TEST(DenseCholesky, SolveChecks) {
    // Pivots this small still factorise, so the thresholds cannot be absolute.
    const auto f = dense_cholesky_factorize(solver, DenseMatrix::Identity(3, 3) * 1e-300);
    ASSERT_TRUE(f);
    EXPECT_EQ(dense_cholesky_solve(*f, Vector{{1.0, 0.0, nan}}).error(),
              SolverError(solver_error::NonFiniteRhs{2}));
    EXPECT_EQ(dense_cholesky_solve(*f, Vector::Ones(4)).error(),
              SolverError(solver_error::SizeMismatch{3, 3, 4}));
    // 1e10 / 1e-300 = 1e310 exceeds the largest double, so the first component overflows to
    // infinity.
    EXPECT_EQ(dense_cholesky_solve(*f, Vector{{1e10, 0.0, 0.0}}).error(),
              SolverError(solver_error::NonFiniteSolution{0}));
}

}  // namespace
}  // namespace quillbeam::fem
