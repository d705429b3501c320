/*
 * Follows a singular stiffness matrix from its numerical symptom to a message about nodes. The
 * diagnosis functions mark equations from near-zero or negative eigenmodes, or fall back to the
 * equation where the factorisation stopped. Localisation then turns positions in the reduced
 * system into equation numbers through the partition's free list, and those into node keys through
 * the map. The index-list helpers are tested separately, and the last test runs the chain from a
 * failed factorisation to the displayed text.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "fem/src/solvers/diagnosis.hpp"
#include "fem/src/solvers/sparse_factor.hpp"
#include "fem/tests/dense_to_sparse.hpp"

namespace quillbeam::fem {
namespace {

using Indices = std::vector<std::size_t>;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(DiagnoseSingularDense, MarksTheEquationsOfNearZeroModes) {
    struct Row {
        const char* what;
        DenseMatrix a;
        Indices marked;
    };
    // Eigenvalue 0 with the mode (1, −1)/√2.
    const DenseMatrix ones = DenseMatrix::Ones(2, 2);
    // A zero mode (1, 0.3, 0) up to rounding: the cut of 0.3 × the largest is inclusive, so
    // a component a hair above the cut is marked and one a hair below is not.
    auto rank_one_complement = [](double second) {
        // With v of unit length, I − v·vᵀ has eigenvalue 0 along v and 1 across it. Normalising
        // keeps the ratio of the components, so the second stays at about 0.3 of the first.
        Eigen::Vector3d v(1.0, second, 0.0);
        v.normalize();
        return DenseMatrix(Eigen::Matrix3d::Identity() - v * v.transpose());
    };
    // The definite matrix has eigenvalues 1 and 3, so nothing is marked. The −5 is large in
    // magnitude, yet its mode marks equation 1: the test is on the signed value, not on closeness
    // to zero.
    const std::vector<Row> rows{
        {"ones", ones, {0, 1}},
        {"positive definite", DenseMatrix{{2.0, -1.0}, {-1.0, 2.0}}, {}},
        {"cut inclusive", rank_one_complement(0.3 + 1e-9), {0, 1}},
        {"below the cut", rank_one_complement(0.3 - 1e-9), {0}},
        {"negative eigenvalue of any size", DenseMatrix{{5.0, 0.0, 0.0}, {0.0, -5.0, 0.0}, {0.0, 0.0, 1.0}}, {1}},
        {"empty", DenseMatrix(0, 0), {}},
    };
    for (const Row& row : rows) EXPECT_EQ(diagnose_singular_dense(row.a), row.marked) << row.what;
}

TEST(DiagnoseSingular, SparseFallsBackToTheFailingEquation) {
    const SparseMatrix ones = sparse_from_dense(DenseMatrix::Ones(2, 2));
    const std::string reason(singular_reason_cholesky_failed);
    // The mode takes precedence over the failing equation: both equations are named, although the
    // factorisation is said to have stopped at 1.
    EXPECT_EQ(diagnose_singular_sparse(ones, reason, 1500, 1),
              SolverError(solver_error::Singular{{0, 1}, reason, true}));
    // Above the size limit: the failing equation only.
    EXPECT_EQ(diagnose_singular_sparse(ones, reason, 1, 1),
              SolverError(solver_error::Singular{{1}, reason, true}));
    // No near-zero mode: the failing equation; the dense variant names none.
    const DenseMatrix definite{{2.0, -1.0}, {-1.0, 2.0}};
    EXPECT_EQ(diagnose_singular_sparse(sparse_from_dense(definite), reason, 1500, 0),
              SolverError(solver_error::Singular{{0}, reason, true}));
    // With no suspects the flag turns false; in these cases it is true when the list has entries.
    EXPECT_EQ(diagnose_singular_if_small(definite, reason),
              SolverError(solver_error::Singular{{}, reason, false}));
    // A failing equation outside the matrix is no suspect.
    EXPECT_EQ(diagnose_singular_sparse(sparse_from_dense(definite), reason, 1500, 2),
              SolverError(solver_error::Singular{{}, reason, false}));
    EXPECT_EQ(diagnose_singular_if_small(DenseMatrix::Ones(2, 2), reason),
              SolverError(solver_error::Singular{{0, 1}, reason, true}));
}

TEST(LocalizeSolverError, MapsIndicesToKeysThroughTheFreeList) {
    // Equations 0-4: node 1 Ux, Uy, Rz; node 2 Ux, Uy. Free: 1, 2, 4.
    const DofMap map = build_dof_map({{{1, DofKind::Ux}, {1, DofKind::Uy}, {1, DofKind::Rz}},
                                      {{2, DofKind::Ux}, {2, DofKind::Uy}}});
    // Solver errors count positions within the free list, not equations of the whole map. Position
    // 2 therefore means equation 4, which is Uy of node 2.
    ConstraintPartition p;
    p.free = {1, 2, 4, 9};  // 9 is beyond the map: no key
    p.constrained = {0, 3};

    // Positions 0 and 2 give equations 1 and 4. Position 3 leads to equation 9, which has no key,
    // and position 7 is past the end of the free list; both are dropped and the rest is kept.
    EXPECT_EQ(localize_solver_error(solver_error::Singular{{0, 2, 3, 7}, "r", true}, p, map),
              FemError(fem_error::SingularStiffness{"r", {{1, DofKind::Uy}, {2, DofKind::Uy}}, true}));
    struct Row {
        SolverError error;
        std::optional<DofKey> location;
    };
    // Errors with two indices are located by the first: entry (1, 0) gives position 1, equation 2,
    // Rz of node 1. The last three kinds carry no equation position, so they have no location.
    const std::vector<Row> rows{
        {solver_error::NonFiniteEntry{1, 0}, DofKey{1, DofKind::Rz}},
        {solver_error::NonFiniteRhs{2}, DofKey{2, DofKind::Uy}},
        {solver_error::NotSymmetric{0, 2}, DofKey{1, DofKind::Uy}},
        {solver_error::NonFiniteSolution{3}, std::nullopt},
        {solver_error::NonFiniteSolution{5}, std::nullopt},
        {solver_error::SizeMismatch{3, 3, 2}, std::nullopt},
        {solver_error::ResidualGate{1.0, 1e-10}, std::nullopt},
        {solver_error::SparseFailure{"x"}, std::nullopt},
    };
    for (const Row& row : rows) {
        // The solver error is kept whole inside the result, with its indices still in reduced
        // numbering.
        EXPECT_EQ(localize_solver_error(row.error, p, map),
                  FemError(fem_error::NumericalFailure{row.location, row.error}));
    }
    // The order of the input is kept, so node 2 comes before node 1; position 8 is out of range
    // and is skipped.
    EXPECT_EQ(dof_keys_of_indices({2, 0, 8}, p, map),
              (std::vector<DofKey>{{2, DofKind::Uy}, {1, DofKind::Uy}}));
}

TEST(IndexLists, EachKeepsWhatPassesItsTestInRange) {
    // A flag counts when it equals 1, so the 2 is passed over. Ranges exclude their end, and the
    // results are positions in the full list, not offsets from the start.
    const std::vector<std::uint8_t> flags{1, 0, 1, 2, 1};
    EXPECT_EQ(flagged_indices(flags, 0, 5), (Indices{0, 2, 4}));
    EXPECT_EQ(flagged_indices(flags, 1, 4), (Indices{2}));

    // Closeness to zero goes by magnitude, so −1 is not a zero, and neither is NaN.
    const std::vector<double> diagonal{0.0, -1.0, 1e-21, 1.0, nan};
    EXPECT_EQ(zero_diagonal_indices(diagonal, 1e-20, 0, 5), (Indices{0, 2}));
    const DenseMatrix dense = Eigen::Vector4d(0.0, -1.0, 5.0, 1e-30).asDiagonal();
    EXPECT_EQ(zero_diagonal_indices(dense, 1e-20, 0, 4), (Indices{0, 3}));

    // The cut scales with the last argument: for 3.0 it falls between 1e-12 and 1e-9. At 0.0 any
    // positive value passes, but zero itself does not. Negative and NaN entries are left out, and
    // a NaN scale selects nothing.
    const Vector values{{3.0, 1e-12, -2.0, 0.0, nan, 1e-9}};
    EXPECT_EQ(significant_indices(values, 0, 6, 3.0), (Indices{0, 5}));
    EXPECT_EQ(significant_indices(values, 0, 6, 0.0), (Indices{0, 1, 5}));
    EXPECT_EQ(significant_indices(values, 0, 6, nan), Indices{});
    EXPECT_EQ(significant_indices(values, 1, 5, 3.0), Indices{});

    // Over the same range the two functions split the positions between them without overlap.
    const std::array<bool, 6> released{false, false, true, false, true, true};
    EXPECT_EQ(released_end_freedoms(released, 0, 6), (Indices{2, 4, 5}));
    EXPECT_EQ(retained_end_freedoms(released, 0, 6), (Indices{0, 1, 3}));
    EXPECT_EQ(released_end_freedoms(released, 3, 6), (Indices{4, 5}));

    // Entries follow the index list, so an index given twice is copied twice.
    EXPECT_EQ(gather_entries(Vector{{1.0, 2.0, 3.0}}, {2, 0, 2}), (Vector{{3.0, 1.0, 3.0}}));
    EXPECT_EQ(gather_entries(std::array<double, 6>{1, 2, 3, 4, 5, 6}, {5, 1}),
              (std::vector<double>{6.0, 2.0}));
}

TEST(Fem002, FromAFailedFactorisationOfAFreeNode) {
    // A node with Ux and Uy, free, held by a horizontal spring only: Uy has no stiffness.
    const DofMap map = build_dof_map({{{3, DofKind::Ux}, {3, DofKind::Uy}}});
    // Both equations are free, so reduced positions and equation numbers coincide here.
    ConstraintPartition p;
    p.free = {0, 1};
    // The zero diagonal at position 1 makes the factorisation fail with the zero-stiffness reason,
    // and the free list leads from there to Uy of node 3.
    const auto f = sparse_cholesky_factorize(SparseCholeskySolver{},
                                             sparse_from_dense(DenseMatrix{{100.0, 0.0}, {0.0, 0.0}}));
    ASSERT_FALSE(f);
    EXPECT_EQ(fem_error_display(localize_solver_error(f.error(), p, map)),
              "FEM002: the stiffness matrix is singular or nearly singular (zero stiffness on a "
              "degree of freedom). Likely an unrestrained or mechanism motion involving Uy of "
              "node 3.");
}

}  // namespace
}  // namespace quillbeam::fem
