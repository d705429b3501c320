/*
 * Checks that a member can be turned end for end in place and that its loads resolve into global
 * shapes. The reversal tests build a member with the fixture, copy the model, reverse, and compare
 * the result with the copy. What a load does on reversal depends on its kind and axes: positions
 * are mirrored, local components change sign and global ones stay. The last test needs no model,
 * as member_load_local gets the length and direction directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/src/model/reverse.hpp"
#include "reshape_fixture.hpp"

namespace quillbeam::core {
namespace {

using testing::ModelBuilder;
namespace g = member_load_geometry;

// Member 1 from node 1 (0, 0) to node 2 (3, 4): 5 m long.
ModelBuilder five_metre_member() {
    // The 3-4-5 triangle makes the length exactly 5, so mirrored positions such as 5 − 1 = 4 can
    // be compared with ==.
    ModelBuilder b;
    b.node(1, 0, 0).node(2, 3, 4).member(1, 1, 2).load_case(1);
    return b;
}

// A load is present in each case so that a reversal that stops halfway would show in the
// comparison. The start node is looked up before the end node, so with both gone the error names
// node 1.
TEST(ReverseMember, ErrorsLeaveTheModelUnchanged) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*spoil)(Model&);
        Id member;
        ModelError error;
    };
    const Case cases[] = {
        {"absent member", [](Model&) {}, 9, not_found(EntityKind::member, 9)},
        {"missing end node", [](Model& m) { m.nodes.erase(2); }, 1, not_found(EntityKind::node, 2)},
        {"both nodes missing", [](Model& m) { m.nodes.clear(); }, 1,
         not_found(EntityKind::node, 1)},
        {"infinite coordinate",
         [](Model& m) { m.nodes[2].x = std::numeric_limits<double>::infinity(); }, 1,
         model_error::Degenerate{1}},
    };
    for (const Case& c : cases) {
        ModelBuilder b = five_metre_member();
        b.load(1, 1, ConcentratedForceLoad{1, 10, -20});
        c.spoil(b.model);
        // Copied after the damage is done, so that any difference found later comes from
        // reverse_member.
        const Model before = b.model;
        const ModelResult<void> result = reverse_member(b.model, c.member);
        ASSERT_FALSE(result.has_value()) << c.what;
        EXPECT_EQ(result.error(), c.error) << c.what;
        EXPECT_EQ(b.model, before) << c.what;
    }
}

TEST(ReverseMember, TurnsMemberAndLoads) {
    ModelBuilder b = five_metre_member();
    Member& m = b.member_record(1);
    m.releases.start_moment = true;
    m.releases.end_axial = true;
    m.releases.end_shear = true;
    m.bow_imperfection = 0.01;
    m.label = "beam";
    // The same force appears in local and global axes to set the two sign rules side by side.
    b.load(1, 1, ConcentratedForceLoad{1, 10, -20})
        .load(2, 1, ConcentratedForceLoad{1, 10, -20}, CoordinateSystem::global)
        .load(3, 1, LinearlyVaryingLoad{1, 3, 0, -1000, 0, -3000}, CoordinateSystem::global)
        .load(4, 1, ThermalLoad{20, 5}, CoordinateSystem::global)
        .load(5, 1, ConcentratedMomentLoad{2, 300})
        .load(6, 1, UniformLoad{1, -2}, CoordinateSystem::global_projected)
        .load(7, 1, PartialUniformLoad{0.5, 6, 0, -7})  // reaching beyond the end
        .load(8, 2, UniformLoad{1, 1});                 // another member's load
    // Member 2 joins the same two nodes. Its load 8 must stay untouched, which shows that loads
    // are picked by member and not by position.
    b.member(2, 2, 1);
    const Model before = b.model;

    ASSERT_TRUE(reverse_member(b.model, 1).has_value());
    // One step for the member and one for each of its seven loads; load 8 adds none.
    EXPECT_EQ(b.model.revision, 1u + 7u);

    const Member& r = b.model.members.at(1);
    EXPECT_EQ(r.start_node, 2u);
    EXPECT_EQ(r.end_node, 1u);
    // Releases move with their physical end: the axial and shear releases of the old end are now
    // at the start, and the start moment is now at the end.
    EXPECT_EQ(r.releases, (EndReleases{true, true, false, false, false, true}));
    // Turning the member flips its local y axis, so the same bow has the opposite sign.
    EXPECT_EQ(r.bow_imperfection, -0.01);
    EXPECT_EQ(r.label, "beam");
    EXPECT_EQ(r.kind, before.members.at(1).kind);

    auto kind = [&](Id id) { return b.model.member_loads.at(id).kind; };
    // The position becomes 5 − 1 = 4 in both systems. Only the local force changes sign, because
    // its axes turn with the member.
    EXPECT_EQ(kind(1), MemberLoadKind(ConcentratedForceLoad{4, -10, 20}));
    EXPECT_EQ(kind(2), MemberLoadKind(ConcentratedForceLoad{4, 10, -20}));
    // The range 1 to 3 becomes 5 − 3 = 2 to 5 − 1 = 4, and the two end values trade places.
    EXPECT_EQ(kind(3), MemberLoadKind(LinearlyVaryingLoad{2, 4, 0, -3000, 0, -1000}));
    // The gradient runs across the member's depth, so it flips even though the load is marked
    // global; the uniform part has no direction. The moment in the next check keeps its sign,
    // since turning within the plane leaves the z axis alone.
    EXPECT_EQ(kind(4), MemberLoadKind(ThermalLoad{20, -5}));
    EXPECT_EQ(kind(5), MemberLoadKind(ConcentratedMomentLoad{3, 300}));
    EXPECT_EQ(kind(6), MemberLoadKind(UniformLoad{1, -2}));
    // the start is held at 0, the new end L − 0.5 is not limited
    EXPECT_EQ(kind(7), MemberLoadKind(PartialUniformLoad{0, 4.5, 0, 7}));
    EXPECT_EQ(b.model.member_loads.at(8), before.member_loads.at(8));
    for (const auto& [id, load] : b.model.member_loads) {
        EXPECT_EQ(load.load_case_id, before.member_loads.at(id).load_case_id);
        EXPECT_EQ(load.member_id, before.member_loads.at(id).member_id);
        EXPECT_EQ(load.coordinate_system, before.member_loads.at(id).coordinate_system);
    }
}

// Negating twice would bring back the -0.0 that went in. Since -0.0 == 0.0, comparing values
// cannot tell them apart, so signbit is asked.
TEST(ReverseMember, TwiceRestoresWithPositiveZeros) {
    ModelBuilder b = five_metre_member();
    b.member_record(1).bow_imperfection = -0.0;
    b.member_record(1).releases.start_shear = true;
    b.load(1, 1, UniformLoad{-0.0, 3})
        .load(2, 1, ThermalLoad{0, -0.0}, CoordinateSystem::global)
        .load(3, 1, LinearlyVaryingLoad{1.25, 3.5, 1, 2, 3, 4})
        .load(4, 1, ConcentratedForceLoad{0.7, -0.0, 8});
    const Model before = b.model;
    ASSERT_TRUE(reverse_member(b.model, 1).has_value());
    ASSERT_TRUE(reverse_member(b.model, 1).has_value());
    // Two reversals, each counting the member and its four loads: 2 × (1 + 4).
    EXPECT_EQ(b.model.revision, 10u);

    const Member& m = b.model.members.at(1);
    EXPECT_EQ(m.start_node, 1u);
    EXPECT_EQ(m.releases, before.members.at(1).releases);
    EXPECT_FALSE(std::signbit(m.bow_imperfection));
    const auto& uniform = std::get<UniformLoad>(b.model.member_loads.at(1).kind);
    EXPECT_FALSE(std::signbit(uniform.qx));
    EXPECT_EQ(uniform.qy, 3);
    EXPECT_FALSE(
        std::signbit(std::get<ThermalLoad>(b.model.member_loads.at(2).kind).delta_t_gradient));
    const auto& linear = std::get<LinearlyVaryingLoad>(b.model.member_loads.at(3).kind);
    EXPECT_DOUBLE_EQ(linear.start, 1.25);
    EXPECT_DOUBLE_EQ(linear.end, 3.5);
    EXPECT_EQ((std::array{linear.qx_start, linear.qy_start, linear.qx_end, linear.qy_end}),
              (std::array{1.0, 2.0, 3.0, 4.0}));
    // 5 − (5 − 0.7) picks up rounding, so the restored position is only required to be within a
    // few units in the last place.
    EXPECT_DOUBLE_EQ(std::get<ConcentratedForceLoad>(b.model.member_loads.at(4).kind).position,
                     0.7);
}

TEST(MemberLoadLocal, ShapesInGlobalAxes) {
    struct Case {
        const char* what;
        MemberLoad load;
        double cos, sin;
        MemberLoadGeometry expected;
    };
    using CS = CoordinateSystem;
    auto load = [](MemberLoadKind kind, CS system) { return MemberLoad{1, 1, 1, system, kind}; };
    // All rows use length 4, so a position of 1 becomes 0.25. Local components are rotated: on a
    // vertical member qy = -1000 becomes (1000, 0). Projected loads are scaled by the size of the
    // direction's other component, sign ignored: with (0.6, -0.8), 10 × 0.8 = 8 and 20 × 0.6 = 12.
    const Case cases[] = {
        {"local uniform, vertical member", load(UniformLoad{0, -1000}, CS::local), 0, 1,
         g::Distributed{0, 1, {1000, 0}, {1000, 0}}},
        {"projected qy, vertical member", load(UniformLoad{0, -1000}, CS::global_projected), 0, 1,
         g::Distributed{0, 1, {0, 0}, {0, 0}}},
        {"projected qx, vertical member", load(UniformLoad{500, 0}, CS::global_projected), 0, 1,
         g::Distributed{0, 1, {500, 0}, {500, 0}}},
        {"projected, descending diagonal", load(UniformLoad{10, 20}, CS::global_projected), 0.6,
         -0.8, g::Distributed{0, 1, {8, 12}, {8, 12}}},
        {"global partial", load(PartialUniformLoad{1, 3, 5, 6}, CS::global), 0.6, 0.8,
         g::Distributed{0.25, 0.75, {5, 6}, {5, 6}}},
        {"local linear", load(LinearlyVaryingLoad{0, 2, 0, 1, 0, 2}, CS::local), 0.6, 0.8,
         g::Distributed{0, 0.5, {-0.8, 0.6}, {-1.6, 1.2}}},
        {"local force", load(ConcentratedForceLoad{2, 1, 0}, CS::local), 0.6, 0.8,
         g::Force{0.5, 0.6, 0.8}},
        {"projected force is not projected",
         load(ConcentratedForceLoad{1, 3, 4}, CS::global_projected), 0, 1, g::Force{0.25, 3, 4}},
        {"thermal", load(ThermalLoad{10, -4}, CS::local), 0, 1, g::Thermal{10, -4}},
        {"moment", load(ConcentratedMomentLoad{3, 7}, CS::local), 0, 1, g::Moment{0.75, 7}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(member_load_local(c.load, 4.0, c.cos, c.sin), c.expected) << c.what;
}

}  // namespace
}  // namespace quillbeam::core
