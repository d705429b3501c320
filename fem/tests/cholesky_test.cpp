/*
 * Tests the sparse Cholesky solver under its automatic, simplicial and supernodal kernels, from
 * the checks on the matrix to the checks on each solution. chain() and dense_spd() make matrices
 * with little and much work per factor nonzero, and sparse_from_dense converts them. Factorising
 * either returns an object that keeps the matrix and its norm, or an error that names the
 * equations at fault; solving then checks the right-hand side, the solution and its residual.
 * Errors are mostly compared as whole values, so the tests also fix the order of the checks. Later
 * tests cover block solves, reused workspaces and threads.
 */
#include <cmath>
#include <limits>
#include <random>
#include <thread>

#include <Eigen/Cholesky>
#include <gtest/gtest.h>

#include "fem/src/solvers/sparse.hpp"
#include "fem/src/solvers/sparse_factor.hpp"
#include "fem/src/solvers/sparse_products.hpp"
#include "fem/tests/dense_to_sparse.hpp"

namespace quillbeam::fem {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// A chain of n springs of stiffness k between equations i and i+1, the first grounded.
DenseMatrix chain(Eigen::Index n, double k = 1000.0) {
    DenseMatrix a = DenseMatrix::Zero(n, n);
    // The ground spring makes the matrix definite: without it every row sums to zero and the chain
    // can slide as a whole. For n = 3 the result is k times the rows (2, −1, 0), (−1, 2, −1) and
    // (0, −1, 1).
    a(0, 0) = k;
    for (Eigen::Index i = 0; i + 1 < n; ++i) {
        a(i, i) += k;
        a(i + 1, i + 1) += k;
        a(i, i + 1) -= k;
        a(i + 1, i) -= k;
    }
    return a;
}

// A dense random symmetric positive definite matrix: many flops per factor nonzero.
DenseMatrix dense_spd(Eigen::Index n, unsigned seed) {
    // A fixed seed gives the same matrix on each call, which tests that build it twice depend on.
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    DenseMatrix b(n, n);
    for (Eigen::Index j = 0; j < n; ++j) {
        for (Eigen::Index i = 0; i < n; ++i) b(i, j) = value(random);
    }
    // B·Bᵀ has no negative eigenvalue, so adding n times the identity lifts each one to at least n
    // and the matrix stays well clear of the pivot checks.
    return b * b.transpose() + static_cast<double>(n) * DenseMatrix::Identity(n, n);
}

SparseCholeskySolver solver_with(CholeskyKernel kernel) {
    SparseCholeskySolver solver;
    solver.kernel = kernel;
    return solver;
}

const CholeskyKernel kernels[] = {CholeskyKernel::Auto, CholeskyKernel::Simplicial,
                                  CholeskyKernel::Supernodal};

// The switch is a limit on the work per factor nonzero: above it the supernodal kernel is taken.
// An infinite limit is never passed and a limit of 0 forces that kernel, so only Auto depends on
// the matrix.
TEST(CholeskyKernel, ThresholdTable) {
    EXPECT_EQ(supernodal_switch(CholeskyKernel::Auto), 40.0);
    EXPECT_EQ(supernodal_switch(CholeskyKernel::Simplicial), inf);
    EXPECT_EQ(supernodal_switch(CholeskyKernel::Supernodal), 0.0);
}

TEST(SparseCholesky, SolvesWithEachKernel) {
    for (const DenseMatrix& a : {chain(200), dense_spd(120, 7)}) {
        const SparseMatrix k = sparse_from_dense(a);
        const Vector rhs = Vector::LinSpaced(a.rows(), -1.0, 2.0);
        // Eigen's dense Cholesky serves as an independent answer for the same matrix.
        const Vector expected = a.llt().solve(rhs);
        for (const CholeskyKernel kernel : kernels) {
            const auto f = sparse_cholesky_factorize(solver_with(kernel), k);
            ASSERT_TRUE(f) << solver_error_text(f.error());
            // What Auto picks depends on the matrix, so it is checked separately after the loop.
            if (kernel != CholeskyKernel::Auto) {
                EXPECT_EQ((*f)->supernodal(), kernel == CholeskyKernel::Supernodal);
            }
            EXPECT_EQ((*f)->dimension(), static_cast<std::size_t>(a.rows()));
            EXPECT_NEAR((*f)->norm, a.norm(), 1e-12 * a.norm());
            const auto x = (*f)->solve(rhs);
            ASSERT_TRUE(x) << solver_error_text(x.error());
            EXPECT_LT((*x - expected).norm(), 1e-9 * expected.norm());
            // With a zero right-hand side the solution is zero too and a relative residual has no
            // scale; the answer must still be exact zeros and no error.
            EXPECT_EQ(*(*f)->solve(Vector::Zero(a.rows())), Vector::Zero(a.rows()));
        }
    }
    // The dense matrix has enough work per factor nonzero for Auto to go supernodal, the
    // chain does not.
    const SparseCholeskySolver automatic;
    EXPECT_FALSE((*sparse_cholesky_factorize(automatic, sparse_from_dense(chain(200))))->supernodal());
    EXPECT_TRUE((*sparse_cholesky_factorize(automatic, sparse_from_dense(dense_spd(120, 7))))->supernodal());
}

TEST(SparseCholesky, ThroughTheLinearSolverInterface) {
    const SparseCholeskySolver solver;
    // Calls go through the base class, so this covers the virtual functions and not the free
    // function used elsewhere. The text below also pins the default tolerances that other expected
    // values in these tests are derived from.
    const LinearSolver& linear = solver;
    EXPECT_EQ(linear.debug_description(),
              "SparseCholeskySolver { symmetry_tolerance: 1e-10, zero_diagonal_tolerance: 1e-20, "
              "pivot_ratio_tolerance: 1e-10, residual_tolerance: 1e-10, "
              "max_eigen_diagnosis_size: 1500, kernel: Auto }");
    const auto f = linear.factorize(sparse_from_dense(chain(3)));
    ASSERT_TRUE(f);
    EXPECT_TRUE((*f)->debug_description().starts_with("SparseCholeskyFactorization"));
    // Each of the three springs carries the end load of 1000 and stretches by 1000/1000 = 1, so
    // the displacements add up to 1, 2 and 3.
    const auto x = (*f)->solve(Vector{{0.0, 0.0, 1000.0}});
    ASSERT_TRUE(x);
    EXPECT_LT((*x - Vector{{1.0, 2.0, 3.0}}).norm(), 1e-12);
}

TEST(SparseCholesky, KeepsASharedMatrixAndCopiesOnlyWhatItMust) {
    const SparseMatrix k = sparse_from_dense(dense_spd(60, 9));
    const Vector rhs = Vector::LinSpaced(60, -1.0, 2.0);
    const auto copied = sparse_cholesky_factorize(SparseCholeskySolver{}, k);
    ASSERT_TRUE(copied);
    // A matrix passed by plain reference stays the caller's, so the factorisation has to hold a
    // copy at another address.
    EXPECT_NE((*copied)->k.get(), &k);
    const Vector reference = *(*copied)->solve(rhs);

    // Compressed, the matrix itself is kept; else a compressed copy of it.
    auto shared = std::make_shared<const SparseMatrix>(k);
    // Held through a non-const pointer first, because uncompress() changes the matrix; the solver
    // then gets a const view of the same object.
    auto loose = std::make_shared<SparseMatrix>(k);
    loose->uncompress();
    const std::shared_ptr<const SparseMatrix> shared_loose = loose;
    const SparseCholeskySolver solver;
    const auto kept = solver.factorize_shared(shared);
    const auto compressed = sparse_cholesky_factorize(solver, shared_loose);
    const auto moved = sparse_cholesky_factorize(solver, SparseMatrix(k));
    ASSERT_TRUE(kept && compressed && moved);
    // The shared call returns the interface type, so a cast is needed to reach the kept matrix.
    // Comparing pointers proves that no copy was made.
    EXPECT_EQ(dynamic_cast<const SparseCholeskyFactorization&>(**kept).k, shared);
    EXPECT_NE((*compressed)->k, shared_loose);
    EXPECT_TRUE((*compressed)->k->isCompressed());
    // The compression must happen in the solver's copy: other owners of the shared matrix see it
    // unchanged.
    EXPECT_FALSE(shared_loose->isCompressed());
    // Exact equality is fair here, since the values and the pattern are the same however the
    // matrix was handed over.
    EXPECT_EQ(*(*kept)->solve(rhs), reference);
    EXPECT_EQ(*(*compressed)->solve(rhs), reference);
    EXPECT_EQ(*(*moved)->solve(rhs), reference);

    // The factorisation keeps the matrix alive after the caller lets go of it.
    std::weak_ptr<const SparseMatrix> watch = shared;
    const auto alone = sparse_cholesky_factorize(solver, std::move(shared));
    ASSERT_TRUE(alone);
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(*(*alone)->solve(rhs), reference);
}

// No equations is a valid system: it factorises, and an empty right-hand side gives an empty
// solution.
TEST(SparseCholesky, EmptyMatrix) {
    const auto f = sparse_cholesky_factorize(SparseCholeskySolver{}, SparseMatrix(0, 0));
    ASSERT_TRUE(f);
    EXPECT_EQ((*f)->dimension(), 0u);
    const auto x = (*f)->solve(Vector(0));
    ASSERT_TRUE(x);
    EXPECT_EQ(x->size(), 0);
}

TEST(SparseCholesky, ChecksBeforeTheFactorisation) {
    struct Row {
        const char* what;
        SparseMatrix k;
        SolverError error;
    };
    // Where a matrix breaks two rules, the expected error shows which is found first. Non-finite
    // entries are sought before asymmetry and column by column, so the NaN at (1, 0) comes before
    // the infinity at (0, 1). Asymmetry is named by its upper position: a lone entry at (2, 1) is
    // reported as (1, 2). In the last row the limit is 1e-20 · 1e10 = 1e-10, so a diagonal of
    // 1e-11 counts as zero and both equations 1 and 2 are listed.
    const std::vector<Row> rows{
        {"not square", *sparse_from_triplets(2, 3, {{0, 0, 1.0}}), solver_error::SizeMismatch{2, 3, 3}},
        {"NaN diagonal before symmetry", sparse_from_dense(DenseMatrix{{1.0, 5.0}, {0.0, nan}}),
         solver_error::NonFiniteEntry{1, 1}},
        {"first non-finite by column", sparse_from_dense(DenseMatrix{{1.0, inf}, {nan, 1.0}}),
         solver_error::NonFiniteEntry{1, 0}},
        {"upper entry without mirror", *sparse_from_triplets(3, 3, {{0, 0, 1.0}, {1, 1, 1.0}, {2, 2, 1.0}, {0, 2, 0.5}}),
         solver_error::NotSymmetric{0, 2}},
        {"lower entry without mirror", *sparse_from_triplets(3, 3, {{0, 0, 1.0}, {1, 1, 1.0}, {2, 2, 1.0}, {2, 1, 0.5}}),
         solver_error::NotSymmetric{1, 2}},
        // The tolerance is relative to the largest entry of the whole matrix: the small
        // difference at (0, 1) is within it, the later one at (2, 3) is not.
        {"first entry past the tolerance of the largest",
         sparse_from_dense(DenseMatrix{{1.0, 1.0, 0.0, 0.0},
                                       {1.0 + 1e-5, 1.0, 0.0, 0.0},
                                       {0.0, 0.0, 1.0, 0.5},
                                       {0.0, 0.0, 0.0, 1e6}}),
         solver_error::NotSymmetric{2, 3}},
        {"all zero, none stored", SparseMatrix(3, 3),
         solver_error::Singular{{0, 1, 2}, "zero stiffness on a degree of freedom", true}},
        {"all zero, diagonal stored", *sparse_from_triplets(2, 2, {{0, 0, 0.0}, {1, 1, 0.0}}),
         solver_error::Singular{{0, 1}, "zero stiffness on a degree of freedom", true}},
        {"tiny diagonal", sparse_from_dense(DenseMatrix{{1e10, 0.0, 0.0}, {0.0, 1e-11, 0.0}, {0.0, 0.0, 0.0}}),
         solver_error::Singular{{1, 2}, "zero stiffness on a degree of freedom", true}},
    };
    for (const Row& row : rows) {
        // These checks come before any kernel is used, so each kernel must give the same error.
        for (const CholeskyKernel kernel : kernels) {
            const auto f = sparse_cholesky_factorize(solver_with(kernel), row.k);
            ASSERT_FALSE(f) << row.what;
            EXPECT_EQ(f.error(), row.error) << row.what;
        }
    }
    // Within the symmetry tolerance (relative to the largest entry) the matrix is accepted.
    EXPECT_TRUE(sparse_cholesky_factorize(SparseCholeskySolver{},
                                          sparse_from_dense(DenseMatrix{{1e6, 1.0}, {1.0 + 1e-5, 1e6}})));
    // So is an entry on either side whose mirror is not stored, when it is as small.
    for (const Triplet& alone : {Triplet{1, 0, 1e-5}, Triplet{0, 1, 1e-5}}) {
        // A missing mirror counts as zero, so the difference is 1e-5, below the limit of 1e-10 ·
        // 1e6 = 1e-4.
        EXPECT_TRUE(sparse_cholesky_factorize(
            SparseCholeskySolver{}, *sparse_from_triplets(2, 2, {{0, 0, 1e6}, {1, 1, 1e6}, alone})));
    }
    // Finite entries whose squares overflow are no non-finite entry: the norm is infinite.
    const auto huge = sparse_cholesky_factorize(SparseCholeskySolver{},
                                                sparse_from_dense(DenseMatrix{{1e200, 0.0}, {0.0, 1e200}}));
    // 1e200 squared is 1e400, beyond the largest double of about 1.8e308, yet the factorisation
    // itself must succeed.
    ASSERT_TRUE(huge);
    EXPECT_EQ((*huge)->norm, std::numeric_limits<double>::infinity());
}

TEST(SparseCholesky, FailureKindsWithEachKernel) {
    DenseMatrix negative = chain(6);
    negative(3, 3) = -50.0;  // passes the zero-diagonal check; the matrix is indefinite
    // The second pivot is 1 − (1 − 1e-12)², about 2e-12. It is positive, so the factorisation runs
    // to its end, and only the pivot ratio limit of 1e-10 catches it.
    DenseMatrix near = DenseMatrix{{1.0, 1.0 - 1e-12}, {1.0 - 1e-12, 1.0}};
    const std::string failed(singular_reason_cholesky_failed);
    const std::string small(singular_reason_near_zero_pivot);
    struct Row {
        const char* what;
        DenseMatrix a;
        std::string reason;
        std::vector<std::size_t> suspects;
    };
    // The matrix of ones has a second pivot of exactly 0, so Cholesky itself fails. In both 2×2
    // cases the weak shape is (1, −1), which moves both equations, hence two suspects. An empty
    // list means that the suspects are not checked.
    const std::vector<Row> rows{
        {"negative diagonal", negative, failed, {}},
        {"exact singularity", DenseMatrix::Ones(2, 2), failed, {0, 1}},
        {"near mechanism", near, small, {0, 1}},
    };
    for (const Row& row : rows) {
        for (const CholeskyKernel kernel : kernels) {
            const auto f = sparse_cholesky_factorize(solver_with(kernel), sparse_from_dense(row.a));
            ASSERT_FALSE(f) << row.what;
            const auto* singular = std::get_if<solver_error::Singular>(&f.error());
            ASSERT_NE(singular, nullptr) << row.what << ": " << solver_error_text(f.error());
            EXPECT_EQ(singular->reason, row.reason) << row.what;
            EXPECT_TRUE(singular->localized);
            if (!row.suspects.empty()) {
                EXPECT_EQ(singular->suspects, row.suspects) << row.what;
            }
        }
    }
}

TEST(SparseCholesky, NearMechanismOfAFloatingChain) {
    // A chain whose ground spring is 1e-12 of the others: positive definite, but the last
    // pivot keeps far less than 1e-10 of its equation's stiffness.
    DenseMatrix a = chain(30);
    // Overwrites the 2000 set by chain(): 1000 for the spring to the next equation plus a ground
    // spring of 1e-9. The last pivot is about the stiffness to ground, 1e-9, against a diagonal of
    // at least 1000, a ratio near 1e-12.
    a(0, 0) = 1000.0 + 1e-9;
    for (const CholeskyKernel kernel : kernels) {
        const auto f = sparse_cholesky_factorize(solver_with(kernel), sparse_from_dense(a));
        ASSERT_FALSE(f);
        const auto& singular = std::get<solver_error::Singular>(f.error());
        EXPECT_EQ(singular.reason, singular_reason_near_zero_pivot);
        EXPECT_FALSE(singular.suspects.empty());
    }
}

TEST(SparseCholesky, FailingEquationWithoutEigenDiagnosis) {
    // Above the size limit the suspect is the equation whose pivot failed, mapped back
    // through the ordering.
    std::vector<Triplet> diagonal;
    // The 2000 equations exceed the default limit of 1500 for the eigen diagnosis. The matrix is
    // diagonal, so −1 at equation 7 is the one pivot that can fail.
    for (std::size_t i = 0; i < 2000; ++i) diagonal.push_back({i, i, i == 7 ? -1.0 : 1.0 + i});
    const SparseMatrix big = *sparse_from_triplets(2000, 2000, diagonal);
    DenseMatrix tri = chain(50, 4.0);
    // Without equation 30 the rest of the chain is positive definite, so in whatever order the
    // equations are eliminated, the first pivot to fail is that of equation 30.
    tri(30, 30) = -10.0;
    for (const CholeskyKernel kernel : kernels) {
        auto f = sparse_cholesky_factorize(solver_with(kernel), big);
        ASSERT_FALSE(f);
        EXPECT_EQ(f.error(), SolverError(solver_error::Singular{{7}, std::string(singular_reason_cholesky_failed), true}));

        SparseCholeskySolver solver = solver_with(kernel);
        // Lowers the limit below the 50 equations of `tri`, so a small matrix takes the same path
        // as the large one.
        solver.max_eigen_diagnosis_size = 10;
        f = sparse_cholesky_factorize(solver, sparse_from_dense(tri));
        ASSERT_FALSE(f);
        EXPECT_EQ(f.error(), SolverError(solver_error::Singular{{30}, std::string(singular_reason_cholesky_failed), true}));
    }
}

TEST(SparseCholesky, SolveChecks) {
    const auto f = sparse_cholesky_factorize(SparseCholeskySolver{}, sparse_from_dense(chain(5)));
    ASSERT_TRUE(f);
    // The error carries the rows and columns of the matrix and then the length of the right-hand
    // side.
    EXPECT_EQ((*f)->solve(Vector::Ones(4)).error(), SolverError(solver_error::SizeMismatch{5, 5, 4}));
    EXPECT_EQ(solver_error_text((*f)->solve(Vector::Ones(4)).error()),
              "matrix is 5\u00d75 but the right-hand side has 4 entries");
    // The first bad entry is reported, here the infinity at index 1 ahead of the NaN at index 2.
    EXPECT_EQ((*f)->solve(Vector{{1.0, inf, nan, 1.0, 1.0}}).error(),
              SolverError(solver_error::NonFiniteRhs{1}));
    // A solution that overflows, and one whose residual overflows.
    const auto soft = sparse_cholesky_factorize(SparseCholeskySolver{}, sparse_from_dense(chain(5, 1e-3)));
    // The first spring carries all five loads: 5e306 / 1e-3 = 5e309 does not fit a double, so
    // entry 0 is already infinite.
    EXPECT_EQ((*soft)->solve(Vector::Constant(5, 1e306)).error(),
              SolverError(solver_error::NonFiniteSolution{0}));
    // With k = 1000 the first entry is 5e303 and the solution stays finite, so it passes the
    // previous check; the relative residual comes out infinite and the gate rejects it.
    EXPECT_EQ((*f)->solve(Vector::Constant(5, 1e306)).error(),
              SolverError(solver_error::ResidualGate{inf, 1e-10}));
}

TEST(SparseCholesky, SeveralColumnsSolveAsEachAlone) {
    // Both kernels: the supernodal one solves a block through matrix products of its own.
    for (const CholeskyKernel kernel : kernels) {
        const auto f = sparse_cholesky_factorize(solver_with(kernel), sparse_from_dense(dense_spd(60, 5)));
        ASSERT_TRUE(f);
        DenseMatrix rhs(60, 3);
        rhs.col(0) = Vector::LinSpaced(60, -1.0, 2.0);
        rhs.col(1) = Vector::Ones(60);
        // A zero column in the block must not disturb the checks of its neighbours.
        rhs.col(2) = Vector::Zero(60);
        const auto x = solve_columns(**f, rhs);
        ASSERT_TRUE(x);
        for (Eigen::Index c = 0; c < 3; ++c) {
            const Vector alone = *(*f)->solve(rhs.col(c));
            // The 1 in the bound keeps it above zero for the zero column, where a purely relative
            // bound would allow no difference at all.
            EXPECT_LE((x->col(c) - alone).norm(), 1e-12 * (1.0 + alone.norm())) << c;
        }
    }
    // The error of the first column that fails, as its own solve gives it.
    const auto f = sparse_cholesky_factorize(SparseCholeskySolver{}, sparse_from_dense(chain(5)));
    ASSERT_TRUE(f);
    // Column 1 is bad at row 3 and column 2 at row 0. Row 3 is expected, so the order of columns
    // decides and not the lowest row.
    DenseMatrix bad = DenseMatrix::Ones(5, 3);
    bad(3, 1) = nan;
    bad(0, 2) = inf;
    EXPECT_EQ(solve_columns(**f, bad).error(), SolverError(solver_error::NonFiniteRhs{3}));
    EXPECT_EQ(solve_columns(**f, DenseMatrix::Ones(4, 2)).error(),
              SolverError(solver_error::SizeMismatch{5, 5, 4}));
    DenseMatrix huge = DenseMatrix::Ones(5, 2);
    huge.col(1).setConstant(1e306);
    // Column 0 solves well, but one failing column makes the whole block an error.
    EXPECT_EQ(solve_columns(**f, huge).error(), SolverError(solver_error::ResidualGate{inf, 1e-10}));
    // A block without columns is no error and gives a result without columns.
    EXPECT_EQ(solve_columns(**f, DenseMatrix(5, 0))->cols(), 0);
}

// A workspace kept over many solves checks the residuals of each factorisation with that
// factorisation's own matrix, whichever it solved with before: the same solutions and errors
// as fresh solves, on two matrices of one size, whatever rows of other matrices it is given.
TEST(SparseCholesky, KeptWorkspaceChecksEachFactorisationWithItsOwnMatrix) {
    const DenseMatrix a = dense_spd(60, 5);
    const auto first = sparse_cholesky_factorize(SparseCholeskySolver{}, sparse_from_dense(a));
    // The same size and pattern but doubled values: residuals formed with the rows of the other
    // matrix would be wrong although every dimension fits.
    const auto second =
        sparse_cholesky_factorize(SparseCholeskySolver{}, sparse_from_dense(2.0 * a));
    ASSERT_TRUE(first && second);
    DenseMatrix rhs(60, 5);
    rhs.col(0) = Vector::LinSpaced(60, -1.0, 2.0);
    // The random values need no seed, since each result is compared only with another solve of the
    // same right-hand sides.
    rhs.rightCols(4).setRandom();
    DenseMatrix huge = rhs;
    // Only the last column overflows, so the gate has to be reached through a block whose other
    // columns are good.
    huge.col(4).setConstant(1e306);
    // Rows shared for another matrix object (here of 3·A) are not used for either.
    const SparseMatrix other = sparse_from_dense(3.0 * a);
    const auto other_rows = SparseRows::of(other);
    ASSERT_TRUE(other_rows);
    SolveWorkspace workspace;
    workspace.share_rows(other, *other_rows);
    // Each factorisation is used twice in a row and then in turns, which covers the first use of
    // the workspace, its reuse, and the change to another matrix and back.
    for (const auto* f : {&*first, &*first, &*second, &*second, &*first, &*second}) {
        const auto kept = solve_columns(**f, rhs, workspace);
        const auto fresh = solve_columns(**f, rhs);
        ASSERT_TRUE(kept && fresh);
        // Exact equality: a kept workspace may save work but must not change a single bit of the
        // solution.
        EXPECT_EQ(*kept, *fresh);
        EXPECT_EQ(solve_columns(**f, huge, workspace).error(),
                  SolverError(solver_error::ResidualGate{inf, 1e-10}));
    }
    // The rows of a factorisation's own matrix object serve its checks from the first solve.
    const auto own_rows = SparseRows::of(*(*second)->k);
    // Rows are tied to the matrix object and not to its values, so they are taken here from the
    // very matrix that the factorisation holds.
    ASSERT_TRUE(own_rows);
    SolveWorkspace sharing;
    sharing.share_rows(*(*second)->k, *own_rows);
    EXPECT_EQ(*solve_columns(**second, rhs, sharing), *solve_columns(**second, rhs));
    EXPECT_EQ(solve_columns(**second, huge, sharing).error(),
              SolverError(solver_error::ResidualGate{inf, 1e-10}));
}

TEST(SparseCholesky, ResidualGate) {
    // An ill-conditioned but accepted matrix whose solve cannot meet a gate of 1e-30.
    SparseCholeskySolver solver;
    // Rounding in doubles leaves relative residuals far above 1e-30, so the solve must fail
    // although the matrix is accepted.
    solver.residual_tolerance = 1e-30;
    const auto f = sparse_cholesky_factorize(solver, sparse_from_dense(dense_spd(40, 3)));
    ASSERT_TRUE(f);
    const auto x = (*f)->solve(Vector::LinSpaced(40, 1.0, 3.0));
    ASSERT_FALSE(x);
    const auto& gate = std::get<solver_error::ResidualGate>(x.error());
    EXPECT_EQ(gate.gate, 1e-30);
    EXPECT_GT(gate.relative_residual, 1e-30);
    // The residual is still below the default gate of 1e-10: only the tightened gate turns this
    // good solution into an error.
    EXPECT_LT(gate.relative_residual, 1e-10);
}

TEST(SparseCholesky, FactorisationsOnSeveralThreadsAgree) {
    // The threads share this one matrix and only read it; each makes its own factorisations.
    const SparseMatrix k = sparse_from_dense(dense_spd(150, 11));
    const Vector rhs = Vector::LinSpaced(150, -3.0, 3.0);
    const Vector reference = *(*sparse_cholesky_factorize(SparseCholeskySolver{}, k))->solve(rhs);
    // Sized before the threads start, so each can write its own slot without a lock and the vector
    // never moves.
    std::vector<Vector> results(4);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < results.size(); ++t) {
        threads.emplace_back([&, t] {
            // Running all kernels in each thread lets factorisations of different kinds overlap.
            // Only the Auto result is kept, because the reference was made with Auto and another
            // kernel may round differently.
            for (const CholeskyKernel kernel : kernels) {
                auto f = sparse_cholesky_factorize(solver_with(kernel), k);
                if (f && kernel == CholeskyKernel::Auto) results[t] = *(*f)->solve(rhs);
            }
        });
    }
    // The results may be read only after all threads have been joined.
    for (auto& thread : threads) thread.join();
    // Bit-for-bit equality with the solution computed before the threads ran: running side by side
    // must not affect the arithmetic.
    for (const Vector& x : results) EXPECT_EQ(x, reference);
}

}  // namespace
}  // namespace quillbeam::fem
