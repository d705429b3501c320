/*
 * Tests the system in which each released end component becomes an unknown of its own, numbered
 * after the equations of the DOF map. set_up takes a model through elements, map and partition to
 * that extended system, and the tests then assemble elastic or geometric blocks from it. Results
 * are checked against the problem's own stiffness, closed-form beam deflections and the Euler
 * load. Two numberings meet here: K_ff is indexed by position in the free list, while full
 * displacement vectors are indexed by equation number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <vector>

#include <Eigen/Cholesky>
#include <Eigen/Eigenvalues>

#include "fem/src/constraints/unreleased.hpp"
#include "fem/src/problem.hpp"
#include "fem/tests/fixtures.hpp"

namespace quillbeam::fem {
namespace {

using fixtures::ModelBuilder;

// The parts belong to one model and share its numbering. Element indices follow the order of the
// model's members, counted from 0.
struct Extended {
    std::vector<Element> elements;
    DofMap dof_map;
    ConstraintPartition partition;
    UnreleasedSystem system;
};

// Each step needs the one before: the keys come from the elements, the map from the keys, the
// partition from the map. check_partition_size both validates the partition and returns the
// extended system. Failures use EXPECT because gtest's fatal assertions cannot be used in a
// function that returns a value.
Extended set_up(const core::Model& model) {
    Extended s;
    std::vector<std::vector<DofKey>> keys;
    for (const auto& [id, member] : model.members) {
        auto e = element_from_member(model, member);
        EXPECT_TRUE(e) << id;
        s.elements.push_back(*e);
        keys.push_back(element_dof_keys(*e));
    }
    s.dof_map = build_dof_map(keys);
    s.partition = build_constraint_partition(s.dof_map, model);
    auto system = check_partition_size(s.elements, s.dof_map, s.partition);
    EXPECT_TRUE(system);
    s.system = *system;
    return s;
}

std::size_t equation(const DofMap& map, core::Id node, DofKind kind) {
    return *dof_map_get(map, DofKey{node, kind});
}

// Turns an equation number into its row in K_ff: with free = {1, 2}, equation 2 is at position 1.
// An equation that is not free records a test failure, and the 0 only lets the caller go on.
std::size_t free_position(const ConstraintPartition& p, std::size_t equation) {
    for (std::size_t i = 0; i < p.free.size(); ++i) {
        if (p.free[i] == equation) return i;
    }
    ADD_FAILURE() << "equation " << equation << " is not free";
    return 0;
}

TEST(BuildUnreleasedSystem, WithoutReleasesTheSystemIsTheProblemsOwn) {
    ModelBuilder b = fixtures::portal_frame(6.0, 4.0);
    const Extended s = set_up(b.model);
    EXPECT_TRUE(s.system.released_components.empty());
    EXPECT_EQ(s.system.partition, s.partition);
    EXPECT_EQ(s.system.equation_count, s.dof_map.size());

    // K_ff over the unknowns equals the element stiffnesses summed at the free equations.
    auto blocks = unreleased_elastic_blocks(s.system, s.elements, s.dof_map);
    ASSERT_TRUE(blocks);
    const Eigen::Index nf = static_cast<Eigen::Index>(s.partition.free.size());
    DenseMatrix expected = DenseMatrix::Zero(nf, nf);
    for (const Element& element : s.elements) {
        const Frame& frame = std::get<Frame>(element);
        const Matrix6 k = frame_global_stiffness(frame.element);
        for (std::size_t r = 0; r < 6; ++r) {
            for (std::size_t c = 0; c < 6; ++c) {
                const std::size_t er = *dof_map_get(s.dof_map, frame.dofs[r]);
                const std::size_t ec = *dof_map_get(s.dof_map, frame.dofs[c]);
                // Entries touching a supported node are skipped. This needs supports that hold all
                // their components, since a free equation at such a node would be missing from the
                // expected sum.
                if (b.model.supports.contains(frame.dofs[r].node) ||
                    b.model.supports.contains(frame.dofs[c].node)) {
                    continue;
                }
                expected(static_cast<Eigen::Index>(free_position(s.partition, er)),
                         static_cast<Eigen::Index>(free_position(s.partition, ec))) +=
                    k(static_cast<Eigen::Index>(r), static_cast<Eigen::Index>(c));
            }
        }
    }
    const DenseMatrix actual = sparse_to_dense(blocks->K_ff);
    EXPECT_LE((actual - expected).norm(), 1e-9 * expected.norm());
}

// The buckling run reads the problem's own K_ff as the elastic stiffness of a system without
// released ends instead of assembling it again, so the two assemblies must agree to the bit:
// same pattern, same values, on skewed members, trusses, springs and inclined supports.
TEST(UnreleasedElasticBlocks, WithoutReleasesTheyAreTheProblemsStiffnessToTheBit) {
    // The uneven coordinates give direction cosines that are not round numbers, so a different
    // order of operations can show in the last bits.
    const auto skewed = [](bool brace, core::Support left, core::Support right) {
        ModelBuilder b;
        const core::Id n1 = b.node(0.0, 0.0);
        const core::Id n2 = b.node(0.37, 3.11);
        const core::Id n3 = b.node(5.93, 3.73);
        const core::Id n4 = b.node(6.29, -0.41);
        const core::Id n5 = b.node(3.17, 6.83);
        b.member(n1, n2);
        b.member(n2, n3);
        b.member(n3, n4);
        b.member(n2, n5);
        b.member(n5, n3);
        if (brace) b.truss(n1, n3);
        b.support(n1, left);
        b.support(n4, right);
        return b;
    };
    const core::Support fixed{true, true, true, {}, 0.0};
    const core::Support inclined_roller{false, true, false, {}, 0.61};
    // The rotation is left free and carries the spring, so the spring adds to K_ff.
    const core::Support sprung{true, true, false, {0.0, 0.0, 3.7e7}, 0.0};
    // Here springs act at a node that is also turned, which tests the two steps together: the Y
    // spring belongs to the support axis.
    const core::Support inclined_springs{true, false, false, {0.0, 2.9e6, 1.3e7}, -0.27};
    const struct {
        const char* name;
        ModelBuilder builder;
    } cases[] = {
        {"portal frame", fixtures::portal_frame(6.0, 4.0)},
        {"grid frame", fixtures::grid_frame(3, 2).builder},
        {"skewed, fixed", skewed(false, fixed, fixed)},
        {"skewed with a truss, inclined roller", skewed(true, fixed, inclined_roller)},
        {"skewed with a truss, springs", skewed(true, sprung, inclined_springs)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto problem = build_fem_problem(c.builder.model);
        ASSERT_TRUE(problem);
        const auto system =
            check_partition_size(problem->elements, problem->dof_map, problem->partition);
        ASSERT_TRUE(system);
        // The bit comparison is only meaningful without releases, because extra unknowns would
        // enlarge the extended K_ff.
        ASSERT_TRUE(system->released_components.empty());
        const auto blocks =
            unreleased_elastic_blocks(*system, problem->elements, problem->dof_map);
        ASSERT_TRUE(blocks);
        const SparseMatrix& a = blocks->K_ff;
        const SparseMatrix& k = problem->stiffness->K_ff;
        ASSERT_EQ(a.rows(), k.rows());
        ASSERT_EQ(a.nonZeros(), k.nonZeros());
        // The raw arrays are contiguous only in compressed form, so this must hold before they are
        // read as plain ranges.
        ASSERT_TRUE(a.isCompressed() && k.isCompressed());
        const auto count = static_cast<std::size_t>(k.nonZeros());
        EXPECT_TRUE(std::equal(a.outerIndexPtr(), a.outerIndexPtr() + a.cols() + 1,
                               k.outerIndexPtr()));
        EXPECT_TRUE(std::equal(a.innerIndexPtr(), a.innerIndexPtr() + count, k.innerIndexPtr()));
        // Comparing bytes makes even 0.0 against −0.0 a difference, which a numeric comparison
        // would accept.
        EXPECT_EQ(std::memcmp(a.valuePtr(), k.valuePtr(), count * sizeof(double)), 0);
    }
}

TEST(BuildUnreleasedSystem, PartitionThatDoesNotCoverTheMap) {
    ModelBuilder b = fixtures::cantilever(3.0);
    Extended s = set_up(b.model);
    // The cantilever has two nodes and six equations; dropping one from the free list leaves five
    // accounted for.
    s.partition.free.pop_back();
    auto r = check_partition_size(s.elements, s.dof_map, s.partition);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), FemError(fem_error::DimensionMismatch{"partition size", 5, 6}));
}

TEST(BuildUnreleasedSystem, ReleasedComponentsInElementAndLocalOrder) {
    ModelBuilder b;
    const core::Id n1 = b.node(0.0, 0.0);
    const core::Id n2 = b.node(4.0, 0.0);
    const core::Id n3 = b.node(8.0, 0.0);
    b.truss(n1, n2);
    // The flags run over the local components: axial, shear and moment at the start, then at the
    // end. Those set are 0, 2 and 4.
    b.member(n2, n3, {true, false, true, false, true, false});
    b.fix(n1);
    b.fix(n3);
    const Extended s = set_up(b.model);
    // Each pair is an element index and a local component. The frame is element 1 because the
    // truss comes before it.
    const std::vector<ReleasedComponent> expected{{1, 0}, {1, 2}, {1, 4}};
    EXPECT_EQ(s.system.released_components, expected);
    const std::size_t n = s.dof_map.size();
    // The new unknowns are always free, even though node 3 is fixed: a support holds the node, not
    // the released end of the member.
    ASSERT_EQ(s.system.partition.free.size(), s.partition.free.size() + 3);
    EXPECT_EQ(s.system.partition.free.back(), n + 2);

    auto t = extended_transformation(s.system, s.elements[1], 1, s.dof_map);
    ASSERT_TRUE(t);
    ASSERT_EQ(t->equations.size(), t->a.cols());
    // The extended unknowns take the last columns, in the order of the released components.
    const std::vector<std::size_t> tail(t->equations.end() - 3, t->equations.end());
    EXPECT_EQ(tail, (std::vector<std::size_t>{n, n + 1, n + 2}));
    for (std::size_t j = 0; j < 3; ++j) {
        const Eigen::Index column = t->a.cols() - 3 + static_cast<Eigen::Index>(j);
        // A sum of 1 together with a 1 in the component's own row shows that the unknown is the
        // local displacement itself, without any rotation.
        EXPECT_EQ(t->a.col(column).sum(), 1.0);
        EXPECT_EQ(t->a(static_cast<Eigen::Index>(expected[j].local_dof), column), 1.0);
    }
}

TEST(ExtendedTransformation, ConnectionsThroughUnreleasedRowsOnly) {
    struct Row {
        double end_x, end_y;
        core::EndReleases releases;
        std::vector<DofKey> connected;  // node keys in column order
    };
    // A node DOF gets a column only if some unreleased row uses it. For the inclined member the
    // sine is 0.8, so v₁ = −0.8·Ux + 0.6·Uy keeps the start Ux; for the horizontal one the sine is
    // 0 and Ux drops out.
    const std::vector<Row> rows{
        // Both moments released: no rotation of either node is connected or looked up.
        {4.0, 0.0, {false, false, true, false, false, true},
         {{1, DofKind::Ux}, {1, DofKind::Uy}, {2, DofKind::Ux}, {2, DofKind::Uy}}},
        // Horizontal member, start axial release: the start Ux reaches it only through u₁.
        {4.0, 0.0, {true, false, false, false, false, false},
         {{1, DofKind::Uy}, {1, DofKind::Rz}, {2, DofKind::Ux}, {2, DofKind::Uy},
          {2, DofKind::Rz}}},
        // Inclined member, same release: the start Ux stays connected through v₁.
        {3.0, 4.0, {true, false, false, false, false, false},
         {{1, DofKind::Ux}, {1, DofKind::Uy}, {1, DofKind::Rz}, {2, DofKind::Ux},
          {2, DofKind::Uy}, {2, DofKind::Rz}}},
    };
    for (const Row& row : rows) {
        ModelBuilder b;
        const core::Id start = b.node(0.0, 0.0);
        b.member(start, b.node(row.end_x, row.end_y), row.releases);
        Extended s = set_up(b.model);
        auto t = extended_transformation(s.system, s.elements[0], 0, s.dof_map);
        ASSERT_TRUE(t);
        const std::size_t extra = s.system.released_components.size();
        ASSERT_EQ(t->equations.size(), row.connected.size() + extra);
        for (std::size_t j = 0; j < row.connected.size(); ++j) {
            EXPECT_EQ(t->equations[j], *dof_map_get(s.dof_map, row.connected[j]));
        }
        // Local displacements of a rigid translation along X: released rows come from the
        // extended unknowns alone.
        Vector x = Vector::Zero(t->a.cols());
        // The extended unknowns stay at zero, so any motion in a released row could only leak in
        // from a node column. That is why the check below is for exactly 0.
        for (std::size_t j = 0; j < row.connected.size(); ++j) {
            if (row.connected[j].kind == DofKind::Ux) x(static_cast<Eigen::Index>(j)) = 1.0;
        }
        const Vector d = t->a * x;
        const auto flags = release_flags(row.releases);
        for (Eigen::Index i = 0; i < 6; ++i) {
            if (flags[static_cast<std::size_t>(i)]) {
                EXPECT_EQ(d(i), 0.0);
            }
        }
    }
}

TEST(ExtendedTransformation, MissingKeyIsReported) {
    ModelBuilder b = fixtures::cantilever(2.0);
    Extended s = set_up(b.model);
    // The system was built with the full map, but the lookup uses this one, which knows only node
    // 1. The first key of node 2 is the one reported.
    DofMap shorter = build_dof_map({{DofKey{1, DofKind::Ux}, DofKey{1, DofKind::Uy},
                                     DofKey{1, DofKind::Rz}}});
    auto t = extended_transformation(s.system, s.elements[0], 0, shorter);
    ASSERT_FALSE(t);
    EXPECT_EQ(t.error(), FemError(fem_error::MissingDof{DofKey{2, DofKind::Ux}}));
}

// Fixed-fixed beam of span 2a with a moment hinge at midspan and a load P there: each half is a
// cantilever carrying P/2, so δ = (P/2)·a³/(3EI) and each hinge end turns by (P/2)·a²/(2EI).
TEST(UnreleasedElasticBlocks, HingeRotationsOfAFixedFixedBeamWithAMidspanHinge) {
    const double a = 3.0;
    const double p = 50e3;
    ModelBuilder b;
    const core::Id n1 = b.node(0.0, 0.0);
    const core::Id n2 = b.node(a, 0.0);
    const core::Id n3 = b.node(2.0 * a, 0.0);
    b.member(n1, n2, {false, false, false, false, false, true});
    b.member(n2, n3, {false, false, true, false, false, false});
    b.fix(n1);
    b.fix(n3);
    const Extended s = set_up(b.model);
    // Both members release their moment at the hinge, so the node has no rotation of its own, and
    // the two end rotations exist only as extended unknowns.
    EXPECT_FALSE(dof_map_get(s.dof_map, DofKey{n2, DofKind::Rz}));
    ASSERT_EQ(s.system.released_components.size(), 2u);

    auto blocks = unreleased_elastic_blocks(s.system, s.elements, s.dof_map);
    ASSERT_TRUE(blocks);
    const DenseMatrix k = sparse_to_dense(blocks->K_ff);
    Vector f = Vector::Zero(k.rows());
    const std::size_t uy = equation(s.dof_map, n2, DofKind::Uy);
    f(static_cast<Eigen::Index>(free_position(s.system.partition, uy))) = -p;
    // The fixed ends rule out rigid motion and make K_ff positive definite, as the Cholesky solve
    // requires.
    const Vector u_f = k.llt().solve(f);

    // x is indexed by equation number and covers held equations too, which stay at zero. The
    // solved values are therefore scattered through the free list, not copied in order.
    Vector x = Vector::Zero(static_cast<Eigen::Index>(s.system.partition.free.size() +
                                                      s.system.partition.constrained.size()));
    for (std::size_t i = 0; i < s.system.partition.free.size(); ++i) {
        x(static_cast<Eigen::Index>(s.system.partition.free[i])) = u_f(static_cast<Eigen::Index>(i));
    }
    const double ei = std::get<Frame>(s.elements[0]).element.ei;
    // With P/2 = 25e3 and a = 3 these are 225000/EI and 112500/EI.
    const double sway = p / 2.0 * a * a * a / (3.0 * ei);
    const double turn = p / 2.0 * a * a / (2.0 * ei);
    auto left = extended_element_displacements(s.system, s.elements, s.dof_map, 0, x);
    auto right = extended_element_displacements(s.system, s.elements, s.dof_map, 1, x);
    ASSERT_TRUE(left);
    ASSERT_TRUE(right);
    // Both members run along +X, so local and global directions agree: index 4 is the left
    // member's end deflection and index 1 the right member's start deflection, at the same node.
    EXPECT_NEAR((*left)[4], -sway, 1e-9 * sway);
    EXPECT_NEAR((*right)[1], -sway, 1e-9 * sway);
    // The beam falls towards the hinge and rises after it, so the two ends turn by equal amounts
    // in opposite senses.
    EXPECT_NEAR((*left)[5], -turn, 1e-9 * turn);
    EXPECT_NEAR((*right)[2], turn, 1e-9 * turn);
    EXPECT_EQ((*left)[2], 0.0);
}

// Pinned column with its end rotations as hinge unknowns: the smallest λ of K_e·x = λ·(−K_g)·x
// under N = −1 N is the Euler load π²EI/L² (four cubic elements reach it within 0.1 %).
TEST(GeometricConstraintBlocks, GeometricStiffnessGivesTheEulerLoad) {
    const double length = 8.0;
    ModelBuilder b;
    std::vector<core::Id> nodes;
    // Five nodes at heights 0, 2, 4, 6 and 8 bound the four elements.
    for (int i = 0; i <= 4; ++i) nodes.push_back(b.node(0.0, length * i / 4.0));
    for (int i = 0; i < 4; ++i) {
        core::EndReleases r;
        // Only the outer ends of the column are released. The inner nodes stay continuous; a
        // release there would turn the column into a mechanism.
        r.start_moment = i == 0;
        r.end_moment = i == 3;
        b.member(nodes[i], nodes[i + 1], r);
    }
    b.pin(nodes.front());
    // The top is held sideways but may move along the axis, as a column under load must.
    b.support(nodes.back(), {true, false, false, {}, 0.0});
    const Extended s = set_up(b.model);
    auto elastic = unreleased_elastic_blocks(s.system, s.elements, s.dof_map);
    // A force of −1 in each element is unit compression, so the eigenvalue reads directly as the
    // critical load. The call assembles the geometric blocks as well as checking the count.
    auto geometric =
        check_axial_force_count(s.system, s.elements, s.dof_map, std::vector<double>(4, -1.0));
    ASSERT_TRUE(elastic);
    ASSERT_TRUE(geometric);
    const DenseMatrix ke = sparse_to_dense(elastic->K_ff);
    const DenseMatrix kg = -sparse_to_dense(geometric->K_ff);
    // The solver needs a positive definite second matrix, which K_e is and −K_g need not be. The
    // problem is therefore posed as −K_g·x = μ·K_e·x with μ = 1/λ, and the smallest λ comes from
    // the largest μ.
    Eigen::GeneralizedSelfAdjointEigenSolver<DenseMatrix> eigen(kg, ke);
    ASSERT_EQ(eigen.info(), Eigen::Success);
    const double critical = 1.0 / eigen.eigenvalues().maxCoeff();
    const double ei = std::get<Frame>(s.elements[0]).element.ei;
    const double euler = std::numbers::pi * std::numbers::pi * ei / (length * length);
    EXPECT_NEAR(critical / euler, 1.0, 1e-3);
    // Cubic shapes restrict how the column can bend, so the discrete load approaches the Euler
    // value from above.
    EXPECT_GT(critical, euler);
}

TEST(GeometricConstraintBlocks, CountBeforeForcesThenTheFirstNonFiniteForce) {
    ModelBuilder b;
    const core::Id n1 = b.node(0.0, 0.0);
    const core::Id n2 = b.node(2.0, 0.0);
    const core::Id n3 = b.node(4.0, 0.0);
    const core::Id n4 = b.node(6.0, 0.0);
    b.member(n1, n2);
    b.member(n2, n3);
    b.member(n3, n4);
    b.fix(n1);
    const Extended s = set_up(b.model);
    const double nan = std::numeric_limits<double>::quiet_NaN();

    // This list has both a wrong length and a NaN; the length must win, so values are looked at
    // only once the count fits.
    auto too_many = check_axial_force_count(s.system, s.elements, s.dof_map, {nan, 0, 0, 0});
    ASSERT_FALSE(too_many);
    EXPECT_EQ(too_many.error(), FemError(fem_error::DimensionMismatch{"axial force count", 4, 3}));

    auto third = check_axial_force_count(s.system, s.elements, s.dof_map, {1.0, 2.0, nan});
    ASSERT_FALSE(third);
    const auto* failure = std::get_if<fem_error::ElementFailure>(&third.error());
    ASSERT_NE(failure, nullptr);
    // The error names the member id, which starts at 1, and not the element index, which is 2 for
    // this force.
    EXPECT_EQ(failure->member, 3u);
    EXPECT_TRUE(std::holds_alternative<element_error::NonFiniteAxialForce>(failure->error));
}

TEST(ExtendedElementDisplacements, TrussHasZeroRotationsAndSizesAreChecked) {
    ModelBuilder b;
    const core::Id n1 = b.node(0.0, 0.0);
    const core::Id n2 = b.node(3.0, 4.0);
    b.truss(n1, n2);
    const Extended s = set_up(b.model);
    // The truss has no rotations and the model no supports, so x holds Ux and Uy of node 1, then
    // of node 2.
    Vector x(4);
    x << 0.1, 0.2, 0.3, 0.4;
    auto d = extended_element_displacements(s.system, s.elements, s.dof_map, 0, x);
    ASSERT_TRUE(d);
    // The member rises 4 over a length of 5, so cosine and sine are 0.6 and 0.8. The first local
    // values are 0.06 + 0.16 = 0.22 and −0.08 + 0.12 = 0.04.
    const double c = 0.6;
    const double sn = 0.8;
    EXPECT_NEAR((*d)[0], c * 0.1 + sn * 0.2, 1e-15);
    EXPECT_NEAR((*d)[1], -sn * 0.1 + c * 0.2, 1e-15);
    // No equation feeds the rotation slots of a truss, so they are exactly zero and not merely
    // small.
    EXPECT_EQ((*d)[2], 0.0);
    EXPECT_NEAR((*d)[3], c * 0.3 + sn * 0.4, 1e-15);
    EXPECT_EQ((*d)[5], 0.0);

    // Eigen leaves the entries of Vector(3) unset, so the refusal must rest on the size alone.
    auto short_x = extended_element_displacements(s.system, s.elements, s.dof_map, 0, Vector(3));
    ASSERT_FALSE(short_x);
    EXPECT_EQ(short_x.error(),
              FemError(fem_error::DimensionMismatch{"extended displacement vector", 3, 4}));
    // With one element the only valid index is 0. The error pairs the index asked for with the
    // element count, so both numbers are 1.
    auto index = extended_element_displacements(s.system, s.elements, s.dof_map, 1, x);
    ASSERT_FALSE(index);
    EXPECT_EQ(index.error(), FemError(fem_error::DimensionMismatch{"element index", 1, 1}));
}

}  // namespace
}  // namespace quillbeam::fem
