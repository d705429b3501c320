/*
 * Fixes the exact wording of the messages for FEM errors and for solver errors. Each test walks a
 * table of error values and expected texts and compares whole strings, so a change in punctuation,
 * units or number format shows up as well. A separate table covers the singular-stiffness message,
 * whose text depends on how many degrees of freedom are known and on whether the cause was
 * localized.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "fem/src/errors.hpp"

namespace quillbeam::fem {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

// Gives Uy of nodes 1 to `count`, in ascending order. The order matters, as the message lists the
// keys as they come.
std::vector<DofKey> uy_of_nodes(std::size_t count) {
    std::vector<DofKey> keys;
    for (std::size_t i = 1; i <= count; ++i) keys.push_back({i, DofKind::Uy});
    return keys;
}

// Two number formats meet here. Lengths and forces are written as plain decimals, so 1e-10 becomes
// 0.0000000001, while the convergence figures use an exponent with three decimals: 0.000123 gives
// 1.230e-4 and 314.159 gives 3.142e2. That exponent has neither padding nor a plus sign, unlike
// printf's %e. Non-finite values appear as NaN, ∞ and -∞.
TEST(FemErrorDisplay, TextOfEveryVariant) {
    using core::Entity;
    using core::EntityKind;
    struct Row {
        FemError error;
        std::string text;
    };
    // Errors with an optional place appear both with and without it: an absent member or DOF must
    // drop the whole " at …" part and leave no gap before the colon. An element failure always
    // starts with its member, and a numerical failure ends with the wording that the solver error
    // has on its own.
    const std::vector<Row> rows{
        {fem_error::MissingReference{3, Entity{EntityKind::section, 9}},
         "member 3 refers to section 9, which does not exist"},
        {fem_error::ElementFailure{4, element_error::TooShort{1e-10}},
         "member 4: element length 0.0000000001 m is not above the minimum element length"},
        {fem_error::ElementFailure{4, element_error::NonFiniteCoordinate{}},
         "member 4: a node coordinate is not finite"},
        {fem_error::ElementFailure{5, element_error::Mechanism{}},
         "member 5: the end releases make the member a mechanism by itself (FEM002)"},
        {fem_error::ElementFailure{5, element_error::NonFiniteAxialForce{std::nan("")}},
         "member 5: axial force NaN N is not finite"},
        {fem_error::ElementFailure{5, element_error::StiffnessLostUnderAxialForce{-1250.5}},
         "member 5: the released end DOFs lose their stiffness under the axial force -1250.5 N"},
        {fem_error::ElementFailure{6, element_error::InvalidProperty{"GA_s", -inf}},
         "member 6: GA_s = -∞ must be finite and positive"},
        // E·A of finite E and A past the largest double, and the axial force it gives.
        {fem_error::ElementFailure{6, element_error::InvalidProperty{"EA", inf}},
         "member 6: EA = ∞ must be finite and positive"},
        {fem_error::ElementFailure{6, element_error::NonFiniteAxialForce{-inf}},
         "member 6: axial force -∞ N is not finite"},
        {fem_error::DoesNotExist{Entity{EntityKind::load_case, 3}}, "load case 3 does not exist"},
        {fem_error::NodalLoadNotCarried{2, {4, DofKind::Rz}},
         "nodal load 2 acts on Rz of node 4, which no element provides; the load cannot be "
         "carried"},
        {fem_error::MissingDof{{7, DofKind::Ux}}, "Ux of node 7 is missing from the DOF map"},
        {fem_error::DimensionMismatch{"partition size", 10, 12}, "partition size is 10, expected 12"},
        {fem_error::NonFiniteNodalLoad{8}, "nodal load 8 has a non-finite value"},
        {fem_error::NonFiniteMemberLoad{8}, "member load 8 has a non-finite value"},
        {fem_error::MemberLoadOutside{3, 2.5},
         "member load 3 does not fit on its member (length 2.5 m): a position lies outside it or "
         "the loaded interval is empty"},
        {fem_error::ThermalLoadRejected{5, "the section has no height"},
         "thermal load 5 cannot act on its member: the section has no height"},
        {fem_error::PrescribedDisplacementNotRestrained{2, {7, DofKind::Uy}},
         "load case 2 prescribes a displacement of Uy of node 7, which is not a rigidly "
         "restrained degree of freedom of the structure"},
        {fem_error::MemberLoadOnMissingMember{4, 11},
         "member load 4 acts on member 11, which does not exist"},
        {fem_error::NonFiniteSelfWeight{12},
         "the self-weight of member 12 is not finite (check density, area and gravity)"},
        {fem_error::ModelChanged{4, 7},
         "the model changed (revision 4 -> 7) since the problem was built"},
        {fem_error::AssemblyFailed{"OutOfMemory"}, "sparse matrix assembly failed: OutOfMemory"},
        {fem_error::NoConvergence{50, 0.000123, 2e-9},
         "FEM011: second-order analysis did not converge in 50 iterations (relative displacement "
         "change 1.230e-4, out-of-balance 2.000e-9)"},
        {fem_error::NoConvergence{1, std::nan(""), 314.159},
         "FEM011: second-order analysis did not converge in 1 iterations (relative displacement "
         "change NaN, out-of-balance 3.142e2)"},
        {fem_error::BucklingLoadReached{3, 12},
         "FEM012: the tangent stiffness lost positive definiteness in second-order iteration 3 "
         "at member 12: the loads reach or exceed the elastic buckling load"},
        {fem_error::BucklingLoadReached{2, std::nullopt},
         "FEM012: the tangent stiffness lost positive definiteness in second-order iteration 2: "
         "the loads reach or exceed the elastic buckling load"},
        {fem_error::NumericalFailure{DofKey{4, DofKind::Uy}, solver_error::NonFiniteRhs{7}},
         "numerical failure at Uy of node 4: right-hand side entry 7 is not finite"},
        {fem_error::NumericalFailure{std::nullopt, solver_error::NonFiniteRhs{0}},
         "numerical failure: right-hand side entry 0 is not finite"},
    };
    // EXPECT_EQ does not end the test, so one run reports every row whose text differs.
    for (const Row& row : rows) EXPECT_EQ(fem_error_display(row.error), row.text);
}

TEST(FemErrorDisplay, SingularStiffnessListsAtMostEightDofs) {
    // The part common to all rows. The words in brackets come from the reason passed in below, so
    // this text has to change together with that constant.
    const std::string head =
        "FEM002: the stiffness matrix is singular or nearly singular (zero stiffness on a degree "
        "of freedom)";
    // The longest list the message spells out. Names are joined by commas alone, with no "and"
    // before the last.
    const std::string eight =
        "Uy of node 1, Uy of node 2, Uy of node 3, Uy of node 4, Uy of node 5, Uy of node 6, Uy "
        "of node 7, Uy of node 8";
    // This ending replaces the list of DOFs altogether; it does not follow it.
    const std::string unlocalized =
        head + ". The cause could not be localized; check supports, connectivity and possible "
               "mechanisms.";
    const std::string reason(singular_reason_zero_stiffness);
    // The list and the flag vary separately, because either one can decide which ending is used.
    struct Row {
        std::vector<DofKey> dofs;
        bool localized;
        std::string text;
    };
    // The counts sit around the limit of eight: 8 keys are listed in full with no tail, 9 give
    // "and 1 more", and 11 give 9 less than twenty, that is "and 3 more" after the first eight.
    // The last two rows reach the same ending by different routes: an empty list although
    // localized is true, and two known keys with localized false, which must not be shown.
    const std::vector<Row> rows{
        {{{1, DofKind::Ux}, {1, DofKind::Uy}},
         true,
         head + ". Likely an unrestrained or mechanism motion involving Ux of node 1, Uy of node "
                "1."},
        {uy_of_nodes(8), true, head + ". Likely an unrestrained or mechanism motion involving " +
                                   eight + "."},
        {uy_of_nodes(9), true, head + ". Likely an unrestrained or mechanism motion involving " +
                                   eight + " and 1 more."},
        {uy_of_nodes(11), true, head + ". Likely an unrestrained or mechanism motion involving " +
                                    eight + " and 3 more."},
        {{}, true, unlocalized},
        {uy_of_nodes(2), false, unlocalized},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(fem_error_display(fem_error::SingularStiffness{reason, row.dofs, row.localized}),
                  row.text);
    }
}

// Solver errors know only matrix indices, so their texts name rows and entries, never nodes,
// members or a FEM code. Such a text can be placed behind a prefix that adds the location.
TEST(SolverErrorText, TextOfEveryVariant) {
    struct Row {
        SolverError error;
        std::string text;
    };
    const std::vector<Row> rows{
        {solver_error::SizeMismatch{5, 5, 4}, "matrix is 5\u00d75 but the right-hand side has 4 entries"},
        {solver_error::NonFiniteEntry{2, 3}, "stiffness entry (2, 3) is not finite"},
        {solver_error::NonFiniteRhs{2}, "right-hand side entry 2 is not finite"},
        {solver_error::NotSymmetric{0, 1}, "stiffness matrix is not symmetric at (0, 1)"},
        {solver_error::Singular{{0, 1}, "Cholesky factorization failed", true},
         "stiffness matrix is singular or nearly singular (Cholesky factorization failed)"},
        {solver_error::NonFiniteSolution{3}, "solution entry 3 is not finite"},
        {solver_error::ResidualGate{inf, 1e-10},
         "relative residual ∞ exceeds the solver gate 0.0000000001"},
        {solver_error::ResidualGate{0.00025, 1e-10},
         "relative residual 0.00025 exceeds the solver gate 0.0000000001"},
        {solver_error::SparseFailure{"out of memory for the triangular solves"},
         "sparse solver failure: out of memory for the triangular solves"},
    };
    // Compares complete strings, since a text embedded in a longer message would carry any stray
    // space or full stop along.
    for (const Row& row : rows) EXPECT_EQ(solver_error_text(row.error), row.text);
}

}  // namespace
}  // namespace quillbeam::fem
