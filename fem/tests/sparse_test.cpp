/*
 * Tests sparse stiffness assembly from the bottom up. Triplet lists with known answers come first,
 * then the split of a stiffness into free and constrained blocks fed by small hand-written
 * visitors, so the expected numbers can be worked out on paper. The later tests build elements and
 * a DOF map from a model and pass both to the same assembly code. There the blocks written
 * straight into columns are compared with the triplet blocks, so that comparison leans on what the
 * earlier tests establish.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "fem/src/assembly/sparse.hpp"
#include "fem/src/assembly/element_stiffness.hpp"
#include "fem/src/constraints/blocks.hpp"
#include "fem/src/problem.hpp"
#include "fem/tests/fixtures.hpp"

namespace quillbeam::fem {
namespace {

TEST(SparseFromTriplets, SumsDuplicatesAndSortsRows) {
    const auto a = sparse_from_triplets(
        3, 2, {{2, 0, 1.0}, {0, 0, 2.0}, {2, 0, 0.5}, {1, 1, -4.0}, {0, 1, 3.0}});
    ASSERT_TRUE(a);
    // Five triplets leave four stored entries, because the two at (2, 0) merge into 1.0 + 0.5 =
    // 1.5.
    EXPECT_EQ(a->nonZeros(), 4);
    // Storage is by column: column 0 must list rows 0 and 2 in that order, although (2, 0) comes
    // first in the input.
    EXPECT_EQ(a->innerIndexPtr()[0], 0);
    EXPECT_EQ(a->innerIndexPtr()[1], 2);
    EXPECT_EQ(sparse_entry(*a, 2, 0), 1.5);
    EXPECT_EQ(sparse_entry(*a, 1, 0), 0.0);  // inside, not stored
    EXPECT_EQ(sparse_entry(*a, 1, 1), -4.0);
    EXPECT_DOUBLE_EQ(sparse_frobenius_norm(*a), std::sqrt(4.0 + 2.25 + 16.0 + 9.0));
    EXPECT_EQ(sparse_to_dense(*a), (DenseMatrix{{2.0, 3.0}, {0.0, -4.0}, {1.5, 0.0}}));

    // A matrix without rows is a valid result, not an error, and its norm is an empty sum.
    const auto empty = sparse_from_triplets(0, 4, {});
    ASSERT_TRUE(empty);
    EXPECT_EQ(sparse_frobenius_norm(*empty), 0.0);
}

TEST(SparseFromTriplets, RefusesEntriesOutsideTheMatrix) {
    // Each bad triplet lies one past the end, row 3 of 3 or column 2 of 2, and follows a valid
    // entry, so one stray entry must refuse the whole matrix.
    for (const Triplet& t : {Triplet{3, 0, 1.0}, Triplet{0, 2, 1.0}}) {
        const auto a = sparse_from_triplets(3, 2, {{0, 0, 1.0}, t});
        ASSERT_FALSE(a);
        EXPECT_EQ(a.error(), FemError(fem_error::AssemblyFailed{fmt::format(
                                 "entry ({}, {}) is outside the 3\u00d72 matrix", t.row,
                                 t.column)}));
    }
}

TEST(SparseMatVec, ProductAndSizeCheck) {
    // The rows are (1, 0, −1) and (0, 0, 2), so the product is 1 − 3 = −2 and 2·3 = 6. Column 1 is
    // empty, and the 5 in the vector must have no effect.
    const SparseMatrix a = *sparse_from_triplets(2, 3, {{0, 0, 1.0}, {1, 2, 2.0}, {0, 2, -1.0}});
    EXPECT_EQ(*sparse_mat_vec(a, Vector{{1.0, 5.0, 3.0}}), (Vector{{-2.0, 6.0}}));
    // The error carries the given size first, then the required one: 4 entries for 3 columns.
    EXPECT_EQ(sparse_mat_vec(a, Vector::Zero(4)).error(),
              FemError(fem_error::DimensionMismatch{"vector multiplied by a sparse matrix", 4, 3}));
}

// Entries of a hand-written element list: a bar of stiffness k between equations a and b.
ElementVisitor bars(std::vector<std::array<std::size_t, 2>> pairs, double k) {
    // The pairs and k are captured by value, so the visitor stays valid after bars has returned.
    return [pairs, k](const StiffnessSink& sink) -> FemResult<void> {
        for (const auto& [a, b] : pairs) {
            sink(a, a, k);
            sink(a, b, -k);
            sink(b, a, -k);
            sink(b, b, k);
        }
        return {};
    };
}

// Equations 1 and 2 each touch two bars, which gives 10 + 10 = 20 on the diagonal, and the spring
// raises equation 2 to 2020. Block positions follow the order of the partition lists, so K_fc(0,
// 0) couples equation 1 with 0 and K_fc(1, 1) couples 2 with 3. K_cc stays at 10, which shows that
// the spring of 7 was dropped.
TEST(ConstraintBlocks, EntriesGoToTheirBlocksAndSpringsToKff) {
    ConstraintPartition p;
    p.free = {1, 2};
    p.constrained = {0, 3};
    p.springs = {{2, 2000.0}, {0, 7.0}};  // the second is on a constrained equation: ignored
    const auto blocks = assemble_constraint_blocks(p, bars({{0, 1}, {1, 2}, {2, 3}}, 10.0), true);
    ASSERT_TRUE(blocks);
    EXPECT_EQ(sparse_to_dense(blocks->K_ff), (DenseMatrix{{20.0, -10.0}, {-10.0, 2020.0}}));
    EXPECT_EQ(sparse_to_dense(blocks->K_fc), (DenseMatrix{{-10.0, 0.0}, {0.0, -10.0}}));
    EXPECT_EQ(sparse_to_dense(blocks->K_cf), sparse_to_dense(blocks->K_fc).transpose());
    EXPECT_EQ(sparse_to_dense(blocks->K_cc), (DenseMatrix{{10.0, 0.0}, {0.0, 10.0}}));

    // With the flag false the springs are left out, and the same diagonal entry falls from 2020 to
    // 20.
    const auto without = assemble_constraint_blocks(p, bars({{0, 1}, {1, 2}, {2, 3}}, 10.0), false);
    EXPECT_EQ(sparse_entry(without->K_ff, 1, 1), 20.0);

    // The result is F_f − K_fc·u_c. Here K_fc·u_c = (−1, 2), so (1, 2) becomes (2, 0).
    const auto rhs = free_right_hand_side(*blocks, Vector{{1.0, 2.0}}, Vector{{0.1, -0.2}});
    EXPECT_EQ(*rhs, (Vector{{2.0, 0.0}}));
    EXPECT_EQ(free_right_hand_side(*blocks, Vector::Zero(3), Vector::Zero(2)).error(),
              FemError(fem_error::DimensionMismatch{"free load vector F_f", 3, 2}));
    // A prescribed vector of the wrong length is caught by the matrix product, hence the different
    // wording from the load vector's error.
    EXPECT_EQ(free_right_hand_side(*blocks, Vector::Zero(2), Vector::Zero(3)).error(),
              FemError(fem_error::DimensionMismatch{"vector multiplied by a sparse matrix", 3, 2}));
}

// With no free equation the blocks keep their shapes, 0×0 and 0×2, rather than failing. Errors
// from the visitor and from the triplet build both reach the caller unchanged.
TEST(ConstraintBlocks, AllRestrainedAndFailures) {
    ConstraintPartition p;
    p.constrained = {0, 1};
    const auto blocks = assemble_constraint_blocks(p, bars({{0, 1}}, 1.0), true);
    ASSERT_TRUE(blocks);
    EXPECT_EQ(blocks->K_ff.rows(), 0);
    EXPECT_EQ(blocks->K_fc.rows(), 0);
    EXPECT_EQ(blocks->K_fc.cols(), 2);

    const ElementVisitor failing = [](const StiffnessSink&) -> FemResult<void> {
        return std::unexpected(fem_error::MissingDof{{4, DofKind::Rz}});
    };
    EXPECT_EQ(assemble_constraint_blocks(p, failing, true).error(),
              FemError(fem_error::MissingDof{{4, DofKind::Rz}}));
    // The partition covers two equations, so (1, 1) still fits and (1, 2) is the first entry
    // refused.
    EXPECT_EQ(assemble_constraint_blocks(p, bars({{1, 2}}, 1.0), true).error(),
              FemError(fem_error::AssemblyFailed{"entry (1, 2) is outside the 2\u00d72 matrix"}));
}

TEST(ConstraintBlocks, InclinedSupportTurnsTheNodeIntoSupportAxes) {
    // A truss along X from node 1 (equations 0, 1, inclined at θ) to node 2 (2, 3, held).
    const double theta = 0.6, ea_l = 1000.0;
    ConstraintPartition p;
    p.free = {0, 1};
    p.constrained = {2, 3};
    // The fields are the node's two translation equations, then the cosine and sine of the support
    // angle.
    p.inclined = {{0, 1, std::cos(theta), std::sin(theta)}};
    p.springs = {{1, 50.0}};
    // Only X equations receive entries, so the terms in row and column 1 of K_ff come from the
    // rotation, apart from the spring. Before the spring, K_ff is about (681.2, −466.0; −466.0,
    // 318.8).
    const ElementVisitor truss = [&](const StiffnessSink& sink) -> FemResult<void> {
        sink(0, 0, ea_l);
        sink(0, 2, -ea_l);
        sink(2, 0, -ea_l);
        sink(2, 2, ea_l);
        return {};
    };
    const auto blocks = assemble_constraint_blocks(p, truss, true);
    ASSERT_TRUE(blocks);
    Eigen::Matrix2d r;
    // The columns of r are the support axes in global coordinates, so rᵀ·K·r expresses K in those
    // axes.
    r << std::cos(theta), -std::sin(theta), std::sin(theta), std::cos(theta);
    Eigen::Matrix2d expected = r.transpose() * Eigen::Matrix2d{{ea_l, 0.0}, {0.0, 0.0}} * r;
    expected(1, 1) += 50.0;  // the spring acts along y′, unrotated
    EXPECT_LT((sparse_to_dense(blocks->K_ff) - expected).norm(), 1e-12);
    // The coupling to the held node: −EA/L along X, seen from support axes: −EA/L·(cos, −sin).
    EXPECT_NEAR(sparse_entry(blocks->K_fc, 0, 0), -ea_l * std::cos(theta), 1e-12);
    EXPECT_NEAR(sparse_entry(blocks->K_fc, 1, 0), ea_l * std::sin(theta), 1e-12);
    // The held node is not inclined, so its block is untouched by the rotation and can be compared
    // exactly.
    EXPECT_EQ(sparse_entry(blocks->K_cc, 0, 0), ea_l);
    EXPECT_LT((sparse_to_dense(blocks->K_cf) - sparse_to_dense(blocks->K_fc).transpose()).norm(),
              1e-12);
}

}  // namespace
}  // namespace quillbeam::fem

namespace quillbeam::fem {
namespace {

// The map numbers the DOFs of these very elements, so the two must be rebuilt together when the
// model changes.
struct Structure {
    std::vector<Element> elements;
    DofMap dof_map;
};

Structure elements_of(const core::Model& model) {
    Structure s;
    s.elements = *build_elements(model);
    s.dof_map = number_elements(s.elements);
    return s;
}

// The key must be present in the map, because the lookup result is dereferenced at once.
std::size_t eq(const DofMap& map, core::Id node, DofKind kind) { return *dof_map_get(map, {node, kind}); }

TEST(ElementStiffness, SharedNodesSumAndReleasedRotationsAreSkipped) {
    fixtures::ModelBuilder b;
    const core::Id n1 = b.node(0.0, 0.0), n2 = b.node(4.0, 0.0), n3 = b.node(4.0, 3.0);
    b.member(n1, n2);
    b.member(n2, n3);
    const Structure s = elements_of(b.model);
    const auto k = global_dense_stiffness(s.elements, s.dof_map);
    ASSERT_TRUE(k);
    const Matrix6 k1 = frame_global_stiffness(std::get<Frame>(s.elements[0]).element);
    const Matrix6 k2 = frame_global_stiffness(std::get<Frame>(s.elements[1]).element);
    const std::size_t ux2 = eq(s.dof_map, n2, DofKind::Ux), rz2 = eq(s.dof_map, n2, DofKind::Rz);
    // Local order is Ux, Uy, Rz at the start and then at the end. Node 2 ends the first member (3
    // to 5) and starts the second (0 to 2), so both contribute here.
    EXPECT_DOUBLE_EQ((*k)(ux2, ux2), k1(3, 3) + k2(0, 0));
    EXPECT_DOUBLE_EQ((*k)(rz2, ux2), k1(5, 3) + k2(2, 0));
    // Nodes 1 and 3 share no member, so nothing is ever added at this position and it is exactly
    // zero.
    EXPECT_EQ((*k)(eq(s.dof_map, n1, DofKind::Ux), eq(s.dof_map, n3, DofKind::Ux)), 0.0);
    const auto sparse = global_sparse_stiffness(s.elements, s.dof_map);
    ASSERT_TRUE(sparse);
    EXPECT_LT((sparse_to_dense(*sparse) - *k).norm(), 1e-6);

    // Hinged at node 2 on both sides: node 2 has no Rz, and the condensed matrices are used.
    core::EndReleases end_moment, start_moment;
    end_moment.end_moment = true;
    start_moment.start_moment = true;
    b.model.members[1].releases = end_moment;
    b.model.members[2].releases = start_moment;
    // Releases change both the element matrices and the set of numbered DOFs, so the structure is
    // built again.
    const Structure hinged = elements_of(b.model);
    EXPECT_FALSE(dof_map_get(hinged.dof_map, {n2, DofKind::Rz}));
    const auto kh = global_dense_stiffness(hinged.elements, hinged.dof_map);
    ASSERT_TRUE(kh);
    // Three nodes would give nine equations; the missing rotation at node 2 leaves eight.
    EXPECT_EQ(kh->rows(), 8);
    const Matrix6 c1 = frame_global_stiffness(std::get<Frame>(hinged.elements[0]).element);
    const std::size_t rz1 = eq(hinged.dof_map, n1, DofKind::Rz);
    // Only the first member reaches the rotation of node 1, so these entries equal that member's
    // condensed terms with no second summand.
    EXPECT_DOUBLE_EQ((*kh)(rz1, rz1), c1(2, 2));
    EXPECT_DOUBLE_EQ((*kh)(eq(hinged.dof_map, n2, DofKind::Uy), rz1), c1(4, 2));
}

TEST(ElementStiffness, MissingKeysAndPartitionSize) {
    fixtures::ModelBuilder b;
    b.member(b.node(0.0, 0.0), b.node(2.0, 0.0));
    const Structure s = elements_of(b.model);
    // The map lacks the last of the member's six keys, and the error must name that key.
    const DofMap short_map = build_dof_map({{{1, DofKind::Ux}, {1, DofKind::Uy}, {1, DofKind::Rz},
                                             {2, DofKind::Ux}, {2, DofKind::Uy}}});
    EXPECT_EQ(global_sparse_stiffness(s.elements, short_map).error(),
              FemError(fem_error::MissingDof{{2, DofKind::Rz}}));

    ConstraintPartition p;
    // Five equations for a map of six: the partition must account for each numbered equation.
    p.free = {0, 1, 2, 3, 4};
    EXPECT_EQ(build_partitioned_stiffness(s.elements, s.dof_map, p).error(),
              FemError(fem_error::DimensionMismatch{"partition size", 5, 6}));
}

// Compares the raw compressed arrays. memcmp on the values also tells 0.0 from −0.0, which ==
// would not. Sizes and entry counts are tested first, and the short-circuit keeps the pointer
// ranges within both matrices.
bool same_bits(const SparseMatrix& a, const SparseMatrix& b) {
    const auto bytes = [](const SparseMatrix& m) {
        return sizeof(double) * static_cast<std::size_t>(m.nonZeros());
    };
    return a.rows() == b.rows() && a.cols() == b.cols() && a.nonZeros() == b.nonZeros() &&
           std::equal(a.outerIndexPtr(), a.outerIndexPtr() + a.cols() + 1, b.outerIndexPtr()) &&
           std::equal(a.innerIndexPtr(), a.innerIndexPtr() + a.nonZeros(), b.innerIndexPtr()) &&
           std::memcmp(a.valuePtr(), b.valuePtr(), bytes(a)) == 0;
}

// The problem's blocks are built straight into compressed columns; they must equal, bit for
// bit and position for position, the blocks the triplet assembly gives for the same entries:
// frames, trusses, released ends, springs on free and on held equations, a node held in one
// direction only.
TEST(PartitionedStiffness, DirectColumnsEqualTheTripletAssembly) {
    fixtures::GridFrame g = fixtures::grid_frame(4, 3);
    fixtures::ModelBuilder& b = g.builder;
    b.pin(1);
    b.roller(2);
    // The X and rotation springs sit on held equations and the Y spring on a free one, so one node
    // covers both cases.
    b.support(3, {true, false, true, {1e6, 2e5, 3e5}, 0.0});
    b.support(7, {false, false, false, {2e7, 0.0, 0.0}, 0.0});
    std::size_t k = 0;
    // The three strides pick different members, such as positions 2, 4 and 6, which mixes end
    // releases, start releases and trusses within one frame.
    for (auto& [id, member] : b.model.members) {
        if (k % 5 == 2) member.releases.end_moment = true;
        if (k % 7 == 4) member.releases.start_moment = true;
        if (k % 9 == 6) member.kind = core::MemberKind::truss;
        ++k;
    }
    const Structure s = elements_of(b.model);
    const ConstraintPartition p = build_constraint_partition(s.dof_map, b.model);
    // Without springs the comparison would still pass but would leave the spring handling
    // untested.
    ASSERT_FALSE(p.springs.empty());
    const auto direct = build_partitioned_stiffness(s.elements, s.dof_map, p);
    const auto triplets = assemble_constraint_blocks(
        p,
        [&](const StiffnessSink& sink) {
            return visit_element_stiffness(s.elements, s.dof_map, sink);
        },
        true);
    ASSERT_TRUE(direct);
    ASSERT_TRUE(triplets);
    EXPECT_TRUE(same_bits(direct->K_ff, triplets->K_ff));
    EXPECT_TRUE(same_bits(direct->K_fc, triplets->K_fc));
    EXPECT_TRUE(same_bits(direct->K_cf, triplets->K_cf));
    EXPECT_TRUE(same_bits(direct->K_cc, triplets->K_cc));

    // A key the map does not number is reported as the triplet assembly reports it.
    const DofMap short_map = dof_map_of_keys({s.dof_map.keys.begin(), s.dof_map.keys.end() - 1});
    ConstraintPartition all_free;
    // The partition is sized to the shortened map, so the sizes agree and the missing key itself
    // is what gets reported.
    for (std::size_t i = 0; i < short_map.size(); ++i) all_free.free.push_back(i);
    EXPECT_EQ(build_partitioned_stiffness(s.elements, short_map, all_free).error(),
              FemError(fem_error::MissingDof{s.dof_map.keys.back()}));
}

// The hand-written inclined case again, this time with the angle coming from a model support
// through the partition.
TEST(PartitionedStiffness, InclinedSupportUnderATrussAlongX) {
    fixtures::ModelBuilder b;
    const core::Id n1 = b.node(0.0, 0.0), n2 = b.node(5.0, 0.0);
    b.truss(n1, n2);
    const double theta = 0.4;
    core::Support inclined;
    inclined.angle = theta;  // holds nothing, but turns the node into support axes
    b.support(n1, inclined);
    b.pin(n2);
    const Structure s = elements_of(b.model);
    const ConstraintPartition p = build_constraint_partition(s.dof_map, b.model);
    const auto blocks = build_partitioned_stiffness(s.elements, s.dof_map, p);
    ASSERT_TRUE(blocks);
    const double ea_l = fixtures::steel_e * fixtures::rect_area / 5.0;
    Eigen::Matrix2d r;
    r << std::cos(theta), -std::sin(theta), std::sin(theta), std::cos(theta);
    const Eigen::Matrix2d expected = r.transpose() * Eigen::Matrix2d{{ea_l, 0.0}, {0.0, 0.0}} * r;
    // Rounding grows with the stiffness, so the tolerance is scaled by EA/L.
    EXPECT_LT((sparse_to_dense(blocks->K_ff) - expected).norm(), 1e-9 * ea_l);
    // A truss numbers no rotations, so the pin holds just two equations.
    EXPECT_EQ(blocks->K_cc.rows(), 2);
}

}  // namespace
}  // namespace quillbeam::fem
