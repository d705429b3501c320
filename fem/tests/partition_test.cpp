/*
 * Checks how the equations of a DOF map are split into restrained and free ones, and how vectors
 * follow that split. A model's supports and the map go into build_constraint_partition; its result
 * then drives the rotation into support axes, the placing of prescribed displacements and the
 * splitting of a load vector. Equation numbers keep their place: at an inclined support the node's
 * Ux and Uy equations are read along the turned axes x′ and y′. A partition therefore has to be
 * used with vectors numbered by the same map.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "fem/src/constraints/partition.hpp"

namespace quillbeam::fem {
namespace {

// Node 1 with Ux, Uy, Rz (equations 0-2) and node 2 with Ux, Uy (equations 3-4).
DofMap two_nodes() {
    return build_dof_map({{{1, DofKind::Ux}, {1, DofKind::Uy}, {1, DofKind::Rz}},
                          {{2, DofKind::Ux}, {2, DofKind::Uy}}});
}

// Rz is held by a spring and not rigidly, so its equation stays free and carries a stiffness
// entry. The angle is in radians.
core::Support pinned_with_rotation_spring(double angle) {
    core::Support support;
    support.ux = true;
    support.uy = true;
    support.springs.krz = 5000.0;
    support.angle = angle;
    return support;
}

TEST(ConstraintPartition, RestraintsSpringsAndInclinedSupports) {
    core::Model model;
    model.supports[1] = pinned_with_rotation_spring(0.0);
    const DofMap map = two_nodes();

    ConstraintPartition p = build_constraint_partition(map, model);
    EXPECT_EQ(p.constrained, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(p.free, (std::vector<std::size_t>{2, 3, 4}));
    EXPECT_EQ(p.springs, (std::vector<SpringEntry>{{2, 5000.0}}));
    EXPECT_TRUE(p.inclined.empty());

    // Turning the support leaves the lists as they were, because equations 0 and 1 now stand for
    // x′ and y′. The angle shows up only as a rotation record that pairs them.
    model.supports[1] = pinned_with_rotation_spring(0.5);
    p = build_constraint_partition(map, model);
    EXPECT_EQ(p.constrained, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(p.springs, (std::vector<SpringEntry>{{2, 5000.0}}));
    EXPECT_EQ(p.inclined,
              (std::vector<SupportRotation>{{0, 1, std::cos(0.5), std::sin(0.5)}}));
}

TEST(ConstraintPartition, RulesOfRestraintsAndSprings) {
    core::Model model;
    core::Support only_rz;  // node 2 has no Rz: nothing is held
    only_rz.rz = true;
    // A NaN stiffness must reach the spring list and not be dropped as if it were zero; the zero
    // kx on node 1 below gives no entry.
    only_rz.springs.kx = std::nan("");
    model.supports[2] = only_rz;
    core::Support rigid_over_spring;
    rigid_over_spring.uy = true;
    rigid_over_spring.springs.ky = 100.0;
    rigid_over_spring.springs.kx = 0.0;
    model.supports[1] = rigid_over_spring;
    // Neither the restraints, the spring nor the angle of this support may leave a trace, since
    // the map holds no equation for node 9.
    model.supports[9] = pinned_with_rotation_spring(1.0);  // a node without DOFs

    const ConstraintPartition p = build_constraint_partition(two_nodes(), model);
    EXPECT_EQ(p.constrained, (std::vector<std::size_t>{1}));
    EXPECT_EQ(p.free, (std::vector<std::size_t>{0, 2, 3, 4}));
    ASSERT_EQ(p.springs.size(), 1u);  // the NaN spring on node 2's Ux; the rigid Uy wins
    EXPECT_EQ(p.springs[0].equation, 3u);
    EXPECT_TRUE(std::isnan(p.springs[0].stiffness));
    EXPECT_TRUE(p.inclined.empty());

    // Keys out of node order (not as a numbering makes them) still find their supports.
    DofMap unordered;
    // Equation numbers here are positions in keys: node 2's Ux is 0, node 9's Rz is 1 and node 1's
    // Uy is 2. Node 9 now has an equation, so its spring, ignored above, appears.
    unordered.keys = {{2, DofKind::Ux}, {9, DofKind::Rz}, {1, DofKind::Uy}};
    const ConstraintPartition q = build_constraint_partition(unordered, model);
    EXPECT_EQ(q.constrained, (std::vector<std::size_t>{2}));
    EXPECT_EQ(q.free, (std::vector<std::size_t>{0, 1}));
    ASSERT_EQ(q.springs.size(), 2u);  // node 2's NaN kx, node 9's rotation spring
    EXPECT_EQ(q.springs[0].equation, 0u);
    EXPECT_EQ(q.springs[1].equation, 1u);
}

TEST(ConstraintPartition, RollerAtNinetyDegreesHoldsGlobalY) {
    core::Model model;
    core::Support roller;
    roller.ux = true;
    roller.angle = std::numbers::pi / 2;
    model.supports[2] = roller;
    const ConstraintPartition p = build_constraint_partition(two_nodes(), model);
    // Equation 3 is node 2's Ux slot. The restraint on x′ stays in that slot although x′ now
    // points along global Y.
    EXPECT_EQ(p.constrained, (std::vector<std::size_t>{3}));
    ASSERT_EQ(p.inclined.size(), 1u);

    // A global displacement along +Y is all along x′ (the held direction), one along X is −y′.
    Vector v = Vector::Zero(5);
    v[4] = 1.0;
    Vector along = rotate_to_support_axes(p, v);
    // With x′ = cos·X + sin·Y the result is sin(π/2) = 1. The tolerance is needed because cos(π/2)
    // in floating point is tiny but not zero.
    EXPECT_NEAR(along[3], 1.0, 1e-15);
    EXPECT_NEAR(along[4], 0.0, 1e-15);
    v.setZero();
    v[3] = 1.0;
    along = rotate_to_support_axes(p, v);
    EXPECT_NEAR(along[3], 0.0, 1e-15);
    EXPECT_NEAR(along[4], -1.0, 1e-15);
}

TEST(ConstraintPartition, RotationsAreInverse) {
    core::Model model;
    model.supports[1] = pinned_with_rotation_spring(0.7);
    model.supports[2] = pinned_with_rotation_spring(-2.1);
    const ConstraintPartition p = build_constraint_partition(two_nodes(), model);
    ASSERT_EQ(p.inclined.size(), 2u);
    const Vector v{{1.5, -2.0, 0.25, 3.0, 4.0}};
    Vector back = rotate_to_support_axes(p, v);
    // Without this check the round trip would also pass if both rotations did nothing.
    EXPECT_NE(back, v);
    rotate_support_dofs(p, back);
    EXPECT_LT((back - v).norm(), 1e-14);
}

TEST(PrescribedDisplacements, PlacedOnRestrainedEquationsOnly) {
    core::Model model;
    core::Support support;
    support.ux = true;
    support.rz = true;
    model.supports[1] = support;
    core::LoadCase load_case;
    load_case.id = 2;
    load_case.support_displacements[1] = {0.003, 0.0, -0.01};
    model.load_cases[2] = load_case;
    const DofMap map = two_nodes();
    const ConstraintPartition p = build_constraint_partition(map, model);

    auto u_c = prescribed_displacements(p, model, 2, map);
    ASSERT_TRUE(u_c);
    // The values follow the order of p.constrained, which is {0, 2} here. The zero given for the
    // free Uy takes no slot and raises no error.
    EXPECT_EQ(*u_c, (Vector{{0.003, -0.01}}));

    struct Row {
        core::Id node;
        core::SupportDisplacement value;
        DofKey refused;
    };
    const std::vector<Row> refusals{
        {1, {0.0, -0.01, 0.0}, {1, DofKind::Uy}},                 // free equation
        {1, {std::nan(""), 0.0, 0.0}, {1, DofKind::Ux}},          // not finite
        {1, {0.0, 0.0, INFINITY}, {1, DofKind::Rz}},              // not finite
        {7, {0.0, 0.0, 0.001}, {7, DofKind::Rz}},                 // a node without DOFs
        {2, {0.0, 0.0, 0.001}, {2, DofKind::Rz}},                 // a DOF the node lacks
    };
    for (const Row& row : refusals) {
        // Each row edits its own copy, so one refused value cannot affect the next. The partition
        // can be reused because the supports stay the same.
        core::Model edited = model;
        edited.load_cases[2].support_displacements = {{row.node, row.value}};
        const auto refused = prescribed_displacements(p, edited, 2, map);
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error(),
                  FemError(fem_error::PrescribedDisplacementNotRestrained{2, row.refused}));
    }

    // Zero components are never checked.
    model.load_cases[2].support_displacements = {{7, {0.0, 0.0, 0.0}}, {1, {0.0, 0.0, 0.0}}};
    EXPECT_EQ(prescribed_displacements(p, model, 2, map), Vector::Zero(2));

    EXPECT_EQ(prescribed_displacements(p, model, 5, map).error(),
              FemError(fem_error::DoesNotExist{{core::EntityKind::load_case, 5}}));
}

TEST(PartitionLoadVector, SplitsInSupportAxes) {
    core::Model model;
    core::Support support = pinned_with_rotation_spring(std::numbers::pi / 2);
    support.uy = false;
    model.supports[1] = support;  // x′ along +Y held, y′ along −X free
    const ConstraintPartition p = build_constraint_partition(two_nodes(), model);
    ASSERT_EQ(p.constrained, (std::vector<std::size_t>{0}));

    // Node 1's pair (10, 20) becomes x′ = 20 and y′ = −10. The held x′ goes to f_c and y′ leads
    // f_f, followed by the unrotated 30, 40 and 50, which can be compared exactly.
    const Vector f{{10.0, 20.0, 30.0, 40.0, 50.0}};
    const auto split = partition_load_vector(f, p, Vector{{0.5}});
    ASSERT_TRUE(split);
    EXPECT_NEAR(split->f_c[0], 20.0, 1e-12);
    EXPECT_NEAR(split->f_f[0], -10.0, 1e-12);
    EXPECT_EQ(split->f_f.tail(3), (Vector{{30.0, 40.0, 50.0}}));
    EXPECT_EQ(split->u_c, (Vector{{0.5}}));

    // This variant takes no displacements and fills u_c with one zero for each restrained
    // equation.
    const auto unloaded = partition_load_vector_unloaded(f, p);
    ASSERT_TRUE(unloaded);
    EXPECT_EQ(unloaded->u_c, Vector::Zero(1));

    // The error carries the length received first and the length expected second: 4 against five
    // equations, then 2 against one restrained equation.
    EXPECT_EQ(partition_load_vector(Vector::Zero(4), p, Vector::Zero(1)).error(),
              FemError(fem_error::DimensionMismatch{"F length", 4, 5}));
    EXPECT_EQ(partition_load_vector(f, p, Vector::Zero(2)).error(),
              FemError(fem_error::DimensionMismatch{"u_c length", 2, 1}));
}

TEST(ExtendPartition, AppendsFreeEquationsAfterAll) {
    // Four equations exist, 0 to 3, so three new ones are numbered 4 to 6. Old numbers do not
    // shift, which keeps the spring entries valid.
    ConstraintPartition p;
    p.free = {1, 3};
    p.constrained = {0, 2};
    p.springs = {{1, 5.0}};
    const ConstraintPartition extended = extend_partition(p, 3);
    EXPECT_EQ(extended.free, (std::vector<std::size_t>{1, 3, 4, 5, 6}));
    EXPECT_EQ(extended.constrained, p.constrained);
    EXPECT_EQ(extended.springs, p.springs);
    EXPECT_EQ(extend_partition(p, 0), p);
}

}  // namespace
}  // namespace quillbeam::fem
