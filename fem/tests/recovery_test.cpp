/*
 * Runs the recovery step that turns solved displacements into reactions and a residual, and checks
 * it against hand-computed numbers. The first tests feed single functions with a small equation
 * map or a 1 × 1 stiffness, so each expected value can be followed by hand. The later ones build a
 * cantilever, number its degrees of freedom, partition its stiffness and recover a full solution.
 * Size and finiteness errors are compared with their index or node, since those locate the fault
 * for the caller.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fem/src/problem.hpp"
#include "fem/src/recovery.hpp"
#include "fem/src/recovery_with_norm.hpp"
#include "fem/tests/fixtures.hpp"

namespace quillbeam::fem {
namespace {

using fixtures::ModelBuilder;

// Equations are numbered 0 to 3 in key order, so node 2 owns 2 (Ux) and 3 (Uy), the pair named in
// the support rotation below.
DofMap two_node_map() {
    return build_dof_map({{{1, DofKind::Ux}, {1, DofKind::Uy}, {2, DofKind::Ux}, {2, DofKind::Uy}}});
}

TEST(Recovery, InclinedReactionsBecomeGlobalComponentsSortedByEquation) {
    const DofMap map = two_node_map();
    // Node 2 has an inclined support at 90° holding only its x′ (= global Y) direction.
    const std::vector<SupportRotation> inclined{{2, 3, 0.0, 1.0}};
    // The entries are deliberately out of equation order, and node 2 has no Uy entry.
    const std::vector<ReactionEntry> before{{5.0, 2, DofKind::Ux}, {7.0, 1, DofKind::Uy},
                                            {1.0, 9, DofKind::Ux}};  // key not numbered
    auto after = rotate_inclined_reactions(map, inclined, before);
    ASSERT_TRUE(after);
    // The absent y′ reaction counts as 0, so node 2 yields Ux = 5·0 − 0·1 = 0 and Uy = 5·1 + 0·0 =
    // 5. Three entries therefore become four.
    const std::vector<ReactionEntry> expected{{7.0, 1, DofKind::Uy},
                                              {0.0, 2, DofKind::Ux},  // 5·cos 90° − 0·sin 90°
                                              {5.0, 2, DofKind::Uy},
                                              {1.0, 9, DofKind::Ux}};  // without index: last
    ASSERT_EQ(after->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR((*after)[i].value, expected[i].value, 1e-15) << i;
        EXPECT_EQ((*after)[i].node_id, expected[i].node_id) << i;
        EXPECT_EQ((*after)[i].kind, expected[i].kind) << i;
    }
    // Equation index 7 lies outside the map's 4 equations, and the error reports both numbers.
    EXPECT_EQ(rotate_inclined_reactions(map, {{2, 7, 1.0, 0.0}}, before).error(),
              FemError{(fem_error::DimensionMismatch{"rotated reaction equation index", 7, 4})});
}

TEST(Recovery, ResidualFloorAndSizes) {
    // One free and no constrained equation. The empty blocks still need matching shapes, or their
    // products with the zero-length vectors would be undefined.
    PartitionedStiffness k;
    k.K_ff = *sparse_from_triplets(1, 1, {{0, 0, 2.0}});
    k.K_fc = SparseMatrix(1, 0);
    k.K_cf = SparseMatrix(0, 1);
    k.K_cc = SparseMatrix(0, 0);
    const Vector none(0);
    Vector f(1), u(1);
    f << 4.0;
    u << 2.0;
    // K·u = 2·2 equals the load 4, so the residual is exactly zero.
    EXPECT_EQ(*free_system_residual(k, f, none, u, 0.0), 0.0);
    u << 1.0;  // residual 2, denominator 4 + 2·1
    EXPECT_DOUBLE_EQ(*free_system_residual(k, f, none, u, 0.0), 2.0 / 6.0);
    // A NaN floor is ignored and gives the same result as a floor of 0.
    EXPECT_DOUBLE_EQ(*free_system_residual(k, f, none, u, std::nan("")), 2.0 / 6.0);
    // The floor 20 exceeds the denominator 6 and replaces it.
    EXPECT_DOUBLE_EQ(*free_system_residual(k, f, none, u, 20.0), 2.0 / 20.0);
    const Vector zero = Vector::Zero(1);
    PartitionedStiffness empty = k;
    empty.K_ff = *sparse_from_triplets(1, 1, {});
    // Matrix, load and displacement are all zero here; the result must be 0, not the NaN of 0/0.
    EXPECT_EQ(*free_system_residual(empty, zero, none, zero, 0.0), 0.0);
    // Products handed over are read as they stand (here K·u = 5, b = 4: residual 1 of 4 + 2·1);
    // products of another size are not this system's and are computed again.
    Vector k_u(1), b(1);
    k_u << 5.0;
    b << 4.0;
    const FreeSystemProducts handed{k_u, b};
    // The true K·u is 2, so a result of 1/6 instead of 2/6 shows that the handed product was used.
    EXPECT_DOUBLE_EQ(*free_system_residual(k, f, none, u, 0.0, 2.0, &handed), 1.0 / 6.0);
    const Vector two = Vector::Zero(2);
    const FreeSystemProducts other{two, two};
    EXPECT_DOUBLE_EQ(*free_system_residual(k, f, none, u, 0.0, 2.0, &other), 2.0 / 6.0);

    const DofMap map = build_dof_map({{{1, DofKind::Ux}}});
    ConstraintPartition partition;
    partition.free = {0};
    // One equation is free but u_f has two entries. Their values are never set; the length alone
    // decides the outcome.
    EXPECT_EQ(recover_case_solution(map, {}, {}, partition, k, f, none, none, Vector(2)).error(),
              FemError{(fem_error::DimensionMismatch{"free displacement vector u_f", 2, 1})});
}

TEST(Recovery, EveryDegreeOfFreedomConstrained) {
    ModelBuilder b = fixtures::cantilever(3.0);
    b.fix(2);
    const core::Id c = b.load_case();
    b.member_load(c, 1, core::UniformLoad{0.0, -1000.0});
    // The settlement is prescribed at a fixed node, so it enters the solution as a known value and
    // not as an unknown.
    b.model.load_cases[c].support_displacements[2] = core::SupportDisplacement{0.0, -0.001, 0.0};
    auto problem = build_fem_problem(b.model);
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->partition.free.empty());
    auto s = solve_load_case(*problem, b.model, c);
    ASSERT_TRUE(s) << fem_error_display(s.error());
    EXPECT_EQ(s->reactions.size(), 6u);
    // Entry 4 is Uy of node 2, after the three equations of node 1 and Ux of node 2.
    EXPECT_EQ(s->displacements[4], -0.001);
    EXPECT_EQ(s->algebraic_residual, 0.0);
    double vertical = 0.0;
    for (const ReactionEntry& r : s->reactions) {
        if (r.kind == DofKind::Uy) vertical += r.value;
    }
    // The load gives 1000·3 = 3000 upwards. The settlement adds equal and opposite shears at the
    // two ends, which cancel in the sum.
    EXPECT_NEAR(vertical, 3000.0, 1e-6);
}

TEST(Recovery, NonFiniteDisplacementIsLocated) {
    ModelBuilder b = fixtures::cantilever(3.0);
    const std::vector<Element> elements = *build_elements(b.model);
    const DofMap map = build_dof_map({element_dof_keys(elements[0])});
    const ConstraintPartition partition = build_constraint_partition(map, b.model);
    const PartitionedStiffness k = *build_partitioned_stiffness(elements, map, partition);
    Vector u_f = Vector::Zero(3);
    // Node 1 is fixed, so the free equations are 3, 4 and 5. Free index 1 maps to solution entry
    // 4, the one the message must name.
    u_f[1] = std::numeric_limits<double>::infinity();
    const Vector f_f = Vector::Zero(3), f_c = Vector::Zero(3), u_c = Vector::Zero(3);
    const auto r = recover_case_solution(map, elements, {}, partition, k, f_f, f_c, u_c, u_f);
    EXPECT_EQ(fem_error_display(r.error()),
              "numerical failure at Uy of node 2: solution entry 4 is not finite");
}

}  // namespace
}  // namespace quillbeam::fem
