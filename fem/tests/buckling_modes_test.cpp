/*
 * Runs solve_buckling_modes on whole column models and compares the result with Euler loads, then
 * tests expand_mode_vector and normalize_mode on vectors set by hand. column() builds the model
 * with its supports and load, and solve() turns it into a problem and a reference solution, whose
 * element forces decide what can buckle. The model has to be complete before the problem is built,
 * and the reference has to belong to that same problem. Failures are expected as error values that
 * name the cause or the member.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "fem/src/buckling/mod.hpp"
#include "fem/src/problem.hpp"
#include "fem/tests/fixtures.hpp"

namespace quillbeam::fem {
namespace {

using fixtures::ModelBuilder;

constexpr double pi2 = std::numbers::pi * std::numbers::pi;
// The expected loads use this product, so they hold only while the members of ModelBuilder keep
// the same steel and rectangular section.
constexpr double ei = fixtures::steel_e * fixtures::rect_inertia;

// A vertical column from node 1 (0, 0) to node n + 1 (0, height) in n members, compressed by
// `load` (N) at its top.
struct Column {
    ModelBuilder b;
    // Equals members + 1, as node ids count up from 1; loops over all nodes run from 1 to this id.
    core::Id top = 0;
    core::Id load_case = 0;
};

// Nodes and members are created from the bottom up and get ids from 1, so member i joins nodes i
// and i + 1 and sits at index i − 1 of the per-element results. The tests rely on this when they
// expect member 4 at index 3.
Column column(std::size_t members, double height, double load, core::Support base,
              core::Support top) {
    Column c;
    core::Id previous = c.b.node(0.0, 0.0);
    for (std::size_t i = 1; i <= members; ++i) {
        const core::Id next =
            c.b.node(0.0, height * static_cast<double>(i) / static_cast<double>(members));
        c.b.member(previous, next);
        previous = next;
    }
    c.top = previous;
    c.b.support(1, base);
    c.b.support(c.top, top);
    c.load_case = c.b.load_case();
    // Positive `load` acts downwards and compresses the column; a negative one pulls the top up
    // and puts every member in tension.
    c.b.nodal_load(c.load_case, c.top, 0.0, -load);
    return c;
}

// The three flags hold Ux, Uy and Rz in that order, and the last value is the angle in radians by
// which the support's axes are turned.
const core::Support pinned{true, true, false, {}, 0.0};
const core::Support fixed{true, true, true, {}, 0.0};
const core::Support sway_held{true, false, false, {}, 0.0};  // Ux only
const core::Support free_end{};

// Keeps a problem beside the solution made from it, because the buckling solve reads both and
// rejects a reference whose DOF map differs.
struct Solved {
    FemProblem problem;
    CaseSolution reference;
};

Solved solve(const core::Model& model, core::Id load_case) {
    auto problem = build_fem_problem(model);
    // EXPECT and not ASSERT: the ASSERT macros return without a value, which a function with a
    // result cannot do.
    EXPECT_TRUE(problem) << (problem ? "" : fem_error_display(problem.error()));
    auto reference = solve_load_case(*problem, model, load_case);
    EXPECT_TRUE(reference) << (reference ? "" : fem_error_display(reference.error()));
    return {std::move(*problem), std::move(*reference)};
}

// Reads one DOF from a full vector, held DOFs included. A key without an equation also reads as
// 0.0, so a zero alone does not prove that the DOF is in the map.
double value(const Vector& displacements, const DofMap& map, core::Id node, DofKind kind) {
    const auto equation = dof_map_get(map, DofKey{node, kind});
    return equation ? displacements(static_cast<Eigen::Index>(*equation)) : 0.0;
}

TEST(SolveBucklingModes, EulerColumnsWithEightElements) {
    struct Case {
        const char* name;
        core::Support base;
        core::Support top;
        // Multiplies the height in Euler's formula. For the fixed-free column kl is 2 · 5 = 10, so
        // its expected load is a quarter of the pinned one.
        double effective_length_factor;
    };
    const Case cases[] = {
        {"pinned-pinned", pinned, sway_held, 1.0},
        {"fixed-free", fixed, free_end, 2.0},
    };
    const double height = 5.0;
    const double load = 1e6;
    for (const Case& c : cases) {
        Column col = column(8, height, load, c.base, c.top);
        const Solved s = solve(col.b.model, col.load_case);
        auto buckling = solve_buckling_modes(s.problem, s.reference, 3);
        // GoogleTest evaluates the streamed text only when the check fails, so error() is not
        // called on a successful result.
        ASSERT_TRUE(buckling) << c.name << ": " << fem_error_display(buckling.error());
        ASSERT_EQ(buckling->modes.size(), 3u) << c.name;
        const double kl = c.effective_length_factor * height;
        // The factor is relative to the reference load: the Euler load π²·EI/kl² is divided by the
        // 1e6 that the column already carries.
        const double expected = pi2 * ei / (kl * kl) / load;
        EXPECT_NEAR(buckling->modes[0].alpha_cr, expected, 1e-3 * expected) << c.name;
        // Modes come in ascending order of load factor; equal neighbours are allowed.
        for (std::size_t i = 1; i < buckling->modes.size(); ++i) {
            EXPECT_LE(buckling->modes[i - 1].alpha_cr, buckling->modes[i].alpha_cr) << c.name;
        }
        EXPECT_EQ(buckling->dof_map, s.problem.dof_map);
        ASSERT_EQ(buckling->element_forces.size(), 8u);
        for (const ElementAxialForce& f : buckling->element_forces) {
            // Compression is negative, and with the load applied only at the top every element
            // carries all of it.
            EXPECT_NEAR(f.axial_force, -load, 1e-6 * load) << c.name;
        }
        for (const ModeSolution& mode : buckling->modes) {
            EXPECT_LT(mode.relative_residual, 1e-8) << c.name;
            ASSERT_EQ(static_cast<std::size_t>(mode.displacements.size()),
                      s.problem.dof_map.size());
            // Largest translation 1, its dominant component positive; held DOFs exactly 0.
            double largest = 0.0;
            double dominant = 0.0;
            for (core::Id node = 1; node <= col.top; ++node) {
                const double ux = value(mode.displacements, s.problem.dof_map, node, DofKind::Ux);
                const double uy = value(mode.displacements, s.problem.dof_map, node, DofKind::Uy);
                // The size of a translation is the length of (ux, uy), but its sign is that of the
                // larger component, with ux taken when both are equal.
                if (std::hypot(ux, uy) > largest) {
                    largest = std::hypot(ux, uy);
                    dominant = std::abs(uy) <= std::abs(ux) ? ux : uy;
                }
            }
            EXPECT_NEAR(largest, 1.0, 1e-12) << c.name;
            EXPECT_GT(dominant, 0.0) << c.name;
            // Exact comparison, because held entries are to be set to zero and not computed. Rz of
            // node 1 is left out, as the pinned base leaves it free.
            EXPECT_EQ(value(mode.displacements, s.problem.dof_map, 1, DofKind::Ux), 0.0);
            EXPECT_EQ(value(mode.displacements, s.problem.dof_map, 1, DofKind::Uy), 0.0);
            ASSERT_EQ(mode.element_end_displacements.size(), 8u);
            EXPECT_EQ(mode.element_end_displacements[3].member_id, 4u);
        }
    }
}

TEST(SolveBucklingModes, NothingInCompressionGivesNoModes) {
    for (const double load : {-1e6, 0.0}) {  // tension, then unloaded
        Column col = column(4, 5.0, load, pinned, sway_held);
        const Solved s = solve(col.b.model, col.load_case);
        // Asking for no modes and asking for four must look the same here: no modes, but the
        // element forces and DOF map still filled in.
        for (const std::size_t modes : {std::size_t{0}, std::size_t{4}}) {
            auto buckling = solve_buckling_modes(s.problem, s.reference, modes);
            ASSERT_TRUE(buckling);
            EXPECT_TRUE(buckling->modes.empty());
            ASSERT_EQ(buckling->element_forces.size(), 4u);
            EXPECT_EQ(buckling->element_forces[2].member_id, 3u);
            // Covers both loads of the outer loop: tension gives a positive force, the unloaded
            // column a zero one.
            EXPECT_GE(buckling->element_forces[2].axial_force, 0.0);
            EXPECT_EQ(buckling->dof_map, s.problem.dof_map);
        }
    }
}

// Differs from the tension case in that modes do exist here; only the requested count of zero
// leaves the list empty, and the forces are still reported.
TEST(SolveBucklingModes, ZeroModesWithCompressionGivesNoModes) {
    Column col = column(4, 5.0, 1e6, pinned, sway_held);
    const Solved s = solve(col.b.model, col.load_case);
    auto buckling = solve_buckling_modes(s.problem, s.reference, 0);
    ASSERT_TRUE(buckling);
    EXPECT_TRUE(buckling->modes.empty());
    EXPECT_EQ(buckling->element_forces.size(), 4u);
}

TEST(SolveBucklingModes, ReferenceOfAnotherProblemAndNonFiniteForces) {
    Column col = column(4, 5.0, 1e6, pinned, sway_held);
    const Solved s = solve(col.b.model, col.load_case);
    // Three DOFs per node: 3 members have 4 nodes and 12 DOFs, 4 members have 5 nodes and 15, the
    // two numbers in the expected message.
    Column other = column(3, 5.0, 1e6, pinned, sway_held);
    const Solved t = solve(other.b.model, other.load_case);
    auto mismatch = solve_buckling_modes(s.problem, t.reference, 2);
    ASSERT_FALSE(mismatch);
    EXPECT_EQ(fem_error_display(mismatch.error()),
              "DOF map of the reference solution is 12, expected 15");

    CaseSolution broken = s.reference;
    // Index 2 belongs to member 3, the id that the error has to carry. The change is made on a
    // copy, so the reference in `s` keeps its finite forces.
    broken.element_forces[2].end_forces[0] = std::numeric_limits<double>::quiet_NaN();
    auto nan = solve_buckling_modes(s.problem, broken, 2);
    ASSERT_FALSE(nan);
    const auto* failure = std::get_if<fem_error::ElementFailure>(&nan.error());
    ASSERT_NE(failure, nullptr) << fem_error_display(nan.error());
    EXPECT_EQ(failure->member, 3u);
    EXPECT_TRUE(std::holds_alternative<element_error::NonFiniteAxialForce>(failure->error));
}

TEST(SolveBucklingModes, SingularStructureFailsWithItsOwnFactorisation) {
    Column col = column(2, 5.0, 1e6, pinned, free_end);  // the top can sway freely
    auto problem = build_fem_problem(col.b.model);
    ASSERT_TRUE(problem);
    // A column that can turn about its base has no solved reference, so solve() is not used. The
    // DOF map alone is filled in, enough to match the problem, and the singular stiffness must be
    // what is reported although there are no element forces.
    CaseSolution reference;
    reference.dof_map = problem->dof_map;
    auto buckling = solve_buckling_modes(*problem, reference, 2);
    ASSERT_FALSE(buckling);
    EXPECT_TRUE(std::holds_alternative<fem_error::SingularStiffness>(buckling.error()));
    auto own = factorization_once(*problem);
    ASSERT_FALSE(own);
    // The whole error is compared, details included, not just its kind.
    EXPECT_EQ(buckling.error(), own.error());
}

// Fixed base, a hinge at mid-height (member 2 released at its start, node 2) and the top held
// sideways: the hinge is an unknown of its own, so member 2's start rotation in the mode is the
// hinge rotation, not the rotation of node 2 (which belongs to member 1).
TEST(SolveBucklingModes, HingeRotationIsAnUnknownOfItsOwn) {
    const ModelBuilder b = fixtures::hinged_column(5.0, 1e6);
    const core::Id n2 = 2;
    const Solved s = solve(b.model, 1);
    auto buckling = solve_buckling_modes(s.problem, s.reference, 1);
    ASSERT_TRUE(buckling) << fem_error_display(buckling.error());
    ASSERT_EQ(buckling->modes.size(), 1u);
    const ModeSolution& mode = buckling->modes[0];
    const double node_rotation = value(mode.displacements, s.problem.dof_map, n2, DofKind::Rz);
    // The six values are ordered by end: 0 to 2 at the start, 3 to 5 at the end, with the rotation
    // last in each group. Index 2 is thus a start rotation and 5 an end rotation.
    const ElementEndDisplacements& lower = mode.element_end_displacements[0];
    const ElementEndDisplacements& upper = mode.element_end_displacements[1];
    EXPECT_EQ(upper.member_id, 2u);
    EXPECT_NEAR(lower.values[5], node_rotation, 1e-12);  // member 1's end is rigid
    // The largest translation of a mode is 1, so a gap above 1e-3 is a real kink at the hinge and
    // not rounding.
    EXPECT_GT(std::abs(upper.values[2] - node_rotation), 1e-3);
    // The hinge passes the translation: both ends meet at node 2.
    EXPECT_NEAR(upper.values[1], lower.values[4], 1e-12);
}

// A free value on the x′ equation of a roller turned by 30° is a global motion along x′; a
// rigidly held equation stays 0.
TEST(ExpandModeVector, InclinedSupportsAreTurnedIntoGlobalAxes) {
    const double angle = std::numbers::pi / 6.0;
    ModelBuilder b = fixtures::simply_supported(4.0);
    // Replaces the support at node 2 by one that holds only the turned y′ direction, which leaves
    // x′ free.
    b.support(2, core::Support{false, true, false, {}, angle});
    auto problem = build_fem_problem(b.model);
    ASSERT_TRUE(problem);
    auto system = check_partition_size(problem->elements, problem->dof_map, problem->partition);
    ASSERT_TRUE(system);
    const std::size_t ux = *dof_map_get(problem->dof_map, DofKey{2, DofKind::Ux});
    const std::size_t uy = *dof_map_get(problem->dof_map, DofKey{2, DofKind::Uy});
    Vector x = Vector::Zero(static_cast<Eigen::Index>(system->partition.free.size()));
    // Position i of the reduced vector belongs to equation free[i] of the DOF map. Only the x′
    // equation gets a value, so no other motion mixes into the result.
    for (std::size_t i = 0; i < system->partition.free.size(); ++i) {
        if (system->partition.free[i] == ux) x(static_cast<Eigen::Index>(i)) = 2.0;
    }
    const Vector f = expand_mode_vector(*system, x);
    ASSERT_EQ(static_cast<std::size_t>(f.size()), problem->dof_map.size());
    // A motion of 2 along x′ at 30° gives 2 · cos 30° = 1.732 in Ux and 2 · sin 30° = 1 in Uy.
    EXPECT_NEAR(f(static_cast<Eigen::Index>(ux)), 2.0 * std::cos(angle), 1e-15);
    EXPECT_NEAR(f(static_cast<Eigen::Index>(uy)), 2.0 * std::sin(angle), 1e-15);
    EXPECT_EQ(f(static_cast<Eigen::Index>(*dof_map_get(problem->dof_map, DofKey{1, DofKind::Ux}))),
              0.0);
}

TEST(NormalizeMode, TranslationFirstThenRotationThenUnchanged) {
    ModelBuilder b = fixtures::simply_supported(4.0);
    auto problem = build_fem_problem(b.model);
    ASSERT_TRUE(problem);
    auto system = check_partition_size(problem->elements, problem->dof_map, problem->partition);
    ASSERT_TRUE(system);
    // Finds the position in the reduced vector of a node's DOF, the reverse of reading
    // partition.free.
    const auto free_index = [&](core::Id node, DofKind kind) {
        const std::size_t equation = *dof_map_get(problem->dof_map, DofKey{node, kind});
        for (std::size_t i = 0; i < system->partition.free.size(); ++i) {
            if (system->partition.free[i] == equation) return static_cast<Eigen::Index>(i);
        }
        // Reached only for a held DOF; the lambda still has to return an index, so the test is
        // marked as failed and goes on with 0.
        ADD_FAILURE() << "not free";
        return Eigen::Index{0};
    };
    const auto n = static_cast<Eigen::Index>(system->partition.free.size());
    struct Case {
        const char* name;
        double ux2, rz1, rz2;
        double scale;  // the expected divisor
    };
    // In the first case the rotation 3 is larger than the translation, yet it does not set the
    // scale and becomes 3 / −0.5 = −6. In the second the limit is 1e-9 · 3 = 3e-9, so 1e-12 counts
    // as no translation. The zero vector is not divided at all, which avoids 0/0.
    const Case cases[] = {
        // Translation −0.5 at node 2 dominates: divided by −0.5.
        {"translation", -0.5, 3.0, 0.0, -0.5},
        // 1e-12 is not above 1e-9 of the largest entry: the largest rotation −3 becomes +1.
        {"rotation", 1e-12, 1.0, -3.0, -3.0},
        {"zero", 0.0, 0.0, 0.0, 1.0},
    };
    for (const Case& c : cases) {
        Vector x = Vector::Zero(n);
        x(free_index(2, DofKind::Ux)) = c.ux2;
        x(free_index(1, DofKind::Rz)) = c.rz1;
        x(free_index(2, DofKind::Rz)) = c.rz2;
        const Vector y = normalize_mode(*system, problem->dof_map, x);
        for (Eigen::Index i = 0; i < n; ++i) EXPECT_DOUBLE_EQ(y(i), x(i) / c.scale) << c.name;
    }
}

}  // namespace
}  // namespace quillbeam::fem
