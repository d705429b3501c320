/*
 * Joins two members into one through merge_members and checks the refusals, the joined member and
 * the loads moved onto it. Nearly all tests start from the same chain of members, change what they
 * need and then merge. The first id passed names the member that survives; the other member and
 * the shared node disappear. Positions of loads are re-measured from the start of the joined
 * member, and the model's revision counts the single writes, so the expected revisions depend on
 * how many steps a merge takes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/src/model/merge.hpp"
#include "reshape_fixture.hpp"

namespace quillbeam::core {
namespace {

using testing::ModelBuilder;

// Members 1 (node 1 → node 2, 4 m) and 2 (node 2 → node 3, 2 m) along the x axis, and an
// unrelated member 3 (node 4 → node 5).
ModelBuilder chain() {
    ModelBuilder b;
    // Node 2 joins only members 1 and 2 and has no support, load or prescribed displacement, so
    // the untouched chain can be merged. The lengths 4 and 2 differ, so a load shifted by the
    // wrong one shows up in the numbers.
    b.node(1, 0, 0).node(2, 4, 0).node(3, 6, 0).node(4, 0, 5).node(5, 3, 5);
    b.member(1, 1, 2).member(2, 2, 3).member(3, 4, 5).load_case(1).load_case(2);
    return b;
}

TEST(MergeMembers, RefusedWithoutChange) {
    // Being constexpr, it can be read by lambdas without a capture. The setups need that, because
    // only captureless lambdas convert to function pointers.
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        void (*setup)(ModelBuilder&);
        Id first, second;
        MergeError error;
    };
    // Each setup breaks one condition of a chain that would otherwise merge. Errors carry the ids
    // in the order of the call, so merging 2 with 1 reports {2, 1}. Two members between the same
    // two nodes share both of them and count as not adjacent, just like a member paired with
    // itself. The third number in Released is the shared node.
    const Case cases[] = {
        {"first absent", [](ModelBuilder&) {}, 9, 8,
         merge_error::Model{not_found(EntityKind::member, 9)}},
        {"second absent", [](ModelBuilder&) {}, 1, 8,
         merge_error::Model{not_found(EntityKind::member, 8)}},
        {"same id twice", [](ModelBuilder&) {}, 1, 1, merge_error::NotAdjacent{1, 1}},
        {"no shared node", [](ModelBuilder&) {}, 1, 3, merge_error::NotAdjacent{1, 3}},
        {"between the same two nodes", [](ModelBuilder& b) { b.member(2, 2, 1); }, 1, 2,
         merge_error::NotAdjacent{1, 2}},
        {"third member at the node, collinear too",
         [](ModelBuilder& b) { b.node(6, 8, 0).member(4, 2, 6); }, 1, 2, merge_error::NodeInUse{2}},
        {"support at the node", [](ModelBuilder& b) { b.model.supports[2] = Support{}; }, 1, 2,
         merge_error::NodeInUse{2}},
        {"nodal load in an inactive case",
         [](ModelBuilder& b) {
             // A load in a switched-off case still blocks the merge, since removing node 2 would
             // leave that load without its node.
             b.model.load_cases[2].active = false;
             b.model.nodal_loads[1] = NodalLoad{1, 2, 2, 0, -1, 0};
         },
         1, 2, merge_error::NodeInUse{2}},
        {"prescribed displacement",
         [](ModelBuilder& b) { b.model.load_cases[1].support_displacements[2] = {}; }, 1, 2,
         merge_error::NodeInUse{2}},
        {"material", [](ModelBuilder& b) { b.member_record(2).material_id = 2; }, 1, 2,
         merge_error::PropertiesDiffer{1, 2}},
        {"section", [](ModelBuilder& b) { b.member_record(1).section_id = 2; }, 1, 2,
         merge_error::PropertiesDiffer{1, 2}},
        {"kind", [](ModelBuilder& b) { b.member_record(2).kind = MemberKind::truss; }, 1, 2,
         merge_error::PropertiesDiffer{1, 2}},
        {"one profile absent", [](ModelBuilder& b) { b.member_record(2).profile_id = 1; }, 2, 1,
         merge_error::PropertiesDiffer{2, 1}},
        {"frame theory",
         [](ModelBuilder& b) { b.member_record(2).theory = BeamTheory::timoshenko; }, 1, 2,
         merge_error::PropertiesDiffer{1, 2}},
        {"frame release at the node on the second",
         [](ModelBuilder& b) { b.member_record(2).releases.start_shear = true; }, 1, 2,
         merge_error::Released{1, 2, 2}},
        {"frame release at the node on the first",
         [](ModelBuilder& b) { b.member_record(1).releases.end_axial = true; }, 1, 2,
         merge_error::Released{1, 2, 2}},
        {"bow on the second", [](ModelBuilder& b) { b.member_record(2).bow_imperfection = 0.01; },
         1, 2, merge_error::BowImperfection{1, 2}},
        {"NaN bow", [](ModelBuilder& b) { b.member_record(1).bow_imperfection = nan; }, 1, 2,
         merge_error::BowImperfection{1, 2}},
        {"right angle",
         [](ModelBuilder& b) {
             // Node 3 moves to (4, 2), straight above node 2, so the second member stands upright
             // on the first.
             b.model.nodes[3] = Node{3, 4, 2, {}, {}};
         },
         1, 2, merge_error::NotCollinear{1, 2}},
        {"folding back",
         [](ModelBuilder& b) {
             // At x = 1 the second member runs back over the first. All three nodes are on one
             // line, but node 2 no longer lies between the outer two.
             b.model.nodes[3] = Node{3, 1, 0, {}, {}};
         },
         1, 2, merge_error::NotCollinear{1, 2}},
        {"far end 6e-9 m off the line",
         [](ModelBuilder& b) {
             // Over the 2 m of the second member this is a slope of only 3e-9, and it is still
             // refused.
             b.model.nodes[3] = Node{3, 6, 6e-9, {}, {}};
         },
         1, 2, merge_error::NotCollinear{1, 2}},
        {"second shorter than 1e-9 m",
         [](ModelBuilder& b) {
             // The direction is right, but with a length of 0.5e-9 m the second member is too
             // short to be accepted.
             b.model.nodes[3] = Node{3, 4 + 0.5e-9, 0, {}, {}};
         },
         1, 2, merge_error::NotCollinear{1, 2}},
        {"outer node missing", [](ModelBuilder& b) { b.model.nodes.erase(3); }, 1, 2,
         merge_error::Model{not_found(EntityKind::node, 3)}},
        {"thermal on one only",
         [](ModelBuilder& b) {
             // The uniform load on one member is no obstacle, as it can be limited to a part of
             // the joined member. The thermal load must have an equal partner on the other member.
             b.load(1, 1, UniformLoad{0, -1}).load(2, 1, ThermalLoad{10, 0});
         },
         1, 2, merge_error::ThermalMismatch{1, 2}},
        {"thermal on the second only",
         [](ModelBuilder& b) {
             b.load(1, 2, ThermalLoad{10, 0});
         },
         1, 2, merge_error::ThermalMismatch{1, 2}},
        {"thermal in another case",
         [](ModelBuilder& b) {
             b.load(1, 1, ThermalLoad{10, 0})
                 .load(2, 2, ThermalLoad{10, 0}, CoordinateSystem::local, 2);
         },
         1, 2, merge_error::ThermalMismatch{1, 2}},
        {"thermal in other axes",
         [](ModelBuilder& b) {
             b.load(1, 1, ThermalLoad{10, 0})
                 .load(2, 2, ThermalLoad{10, 0}, CoordinateSystem::global);
         },
         1, 2, merge_error::ThermalMismatch{1, 2}},
        {"thermal with other values, after other loads moved",
         [](ModelBuilder& b) {
             // The uniform loads 1 and 2 match and could be joined, while the thermal loads 3 and
             // 4 do not. The refusal must still leave loads 1 and 2 as they were, although they
             // have the lower ids.
             b.load(1, 1, UniformLoad{0, -1}).load(2, 2, UniformLoad{0, -1});
             b.load(3, 1, ThermalLoad{10, 1}).load(4, 2, ThermalLoad{10, 2});
         },
         1, 2, merge_error::ThermalMismatch{1, 2}},
        {"NaN thermal matches nothing",
         [](ModelBuilder& b) {
             // Both loads hold the same values, but NaN compares unequal to NaN, so they are no
             // pair.
             b.load(1, 1, ThermalLoad{nan, 0}).load(2, 2, ThermalLoad{nan, 0});
         },
         1, 2, merge_error::ThermalMismatch{1, 2}},
    };
    for (const Case& c : cases) {
        ModelBuilder b = chain();
        c.setup(b);
        // A full copy, taken after the setup, so that only changes made by the merge itself are
        // found.
        const Model before = b.model;
        const auto result = merge_members(b.model, c.first, c.second);
        ASSERT_FALSE(result.has_value()) << c.what;
        EXPECT_EQ(result.error(), c.error) << c.what << ": " << merge_error_text(result.error());
        EXPECT_EQ(b.model.revision, before.revision) << c.what;
        // False when the setup put a NaN into the model. Comparing the whole models would then
        // fail even without a change, so the revision and the number of objects have to do.
        if (before == before) {
            EXPECT_EQ(b.model, before) << c.what;
        } else {  // a NaN equals nothing, not even itself
            EXPECT_EQ(b.model.nodes.size(), before.nodes.size()) << c.what;
            EXPECT_EQ(b.model.members.size(), before.members.size()) << c.what;
            EXPECT_EQ(b.model.member_loads.size(), before.member_loads.size()) << c.what;
        }
    }
}

TEST(MergeMembers, ErrorTexts) {
    // The ids of the two members appear in the order stored in the error. A missing object gets
    // the text of the model error it wraps.
    const std::pair<MergeError, std::string_view> cases[] = {
        {merge_error::Model{not_found(EntityKind::member, 9)}, "member 9 does not exist"},
        {merge_error::NotAdjacent{3, 4}, "members 3 and 4 do not share exactly one node"},
        {merge_error::NodeInUse{7}, "node 7 is used by another member, a support or a load"},
        {merge_error::NotCollinear{3, 4}, "members 3 and 4 are not on one straight line"},
        {merge_error::PropertiesDiffer{3, 4},
         "members 3 and 4 differ in kind, material, section, profile or beam theory"},
        {merge_error::Released{3, 4, 7}, "members 3 and 4 are not rigidly connected at node 7"},
        {merge_error::BowImperfection{3, 4}, "members 3 and 4 have a bow imperfection"},
        {merge_error::ThermalMismatch{3, 4}, "members 3 and 4 carry different thermal loads"},
    };
    for (const auto& [error, text] : cases) EXPECT_EQ(merge_error_text(error), text);
}

// Second member stored from node 3 to node 2: it is reversed before it is joined.
TEST(MergeMembers, ReversesTheSecondAndShiftsItsLoads) {
    ModelBuilder b = chain();
    b.model.members.erase(2);
    b.member(2, 3, 2);
    Member& first = b.member_record(1);
    // This release sits at node 1, the outer end of the first member, so it does not prevent the
    // merge.
    first.releases.start_moment = true;
    first.label = "kept";
    // Negative zero compares equal to zero and must count as no bow.
    first.bow_imperfection = -0.0;
    Member& second = b.member_record(2);
    second.releases.start_axial = true;  // at node 3, the joined member's end
    second.label = "dropped";
    // The position 0.5 is measured from node 3, where this member starts before it is reversed.
    b.load(5, 2, ConcentratedForceLoad{0.5, 10, -20});
    const Model before = b.model;

    const auto removed = merge_members(b.model, 1, 2);
    ASSERT_TRUE(removed.has_value()) << merge_error_text(removed.error());
    EXPECT_EQ(*removed, 2u);
    EXPECT_FALSE(b.model.nodes.contains(2));
    EXPECT_FALSE(b.model.members.contains(2));
    // reversal (member, load), write-back, member removed, member replaced, node removed
    EXPECT_EQ(b.model.revision, 6u);

    const Member& joined = b.model.members.at(1);
    EXPECT_EQ(joined.start_node, 1u);
    EXPECT_EQ(joined.end_node, 3u);
    // The order is axial, shear, moment at the start, then the same at the end. The first member's
    // start moment stays in place; the second's start axial release becomes the end axial release,
    // because its start was node 3.
    EXPECT_EQ(joined.releases, (EndReleases{false, false, true, true, false, false}));
    EXPECT_EQ(joined.label, "kept");
    EXPECT_EQ(joined.bow_imperfection, 0.0);
    const MemberLoad& force = b.model.member_loads.at(5);
    EXPECT_EQ(force.member_id, 1u);
    // Reversed, the force is at 2 - 0.5 = 1.5 m from node 2, and adding the first member's 4 m
    // gives 5.5. The local axes turn with the member, so both components change sign.
    EXPECT_EQ(force.kind, MemberLoadKind(ConcentratedForceLoad{5.5, -10, 20}));
    EXPECT_EQ(b.model.members.at(3), before.members.at(3));
}

TEST(MergeMembers, EqualUniformLoadsBecomeOne) {
    ModelBuilder b = chain();
    b.load(1, 1, UniformLoad{0, -5}).load(2, 1, ThermalLoad{10, 3});
    // Loads 3 and 4 repeat loads 2 and 1 on the other member; -0.0 and 0 are equal, so load 4 is a
    // twin too.
    b.load(3, 2, ThermalLoad{10, 3}).load(4, 2, UniformLoad{-0.0, -5});
    const auto removed = merge_members(b.model, 1, 2);
    ASSERT_TRUE(removed.has_value()) << merge_error_text(removed.error());
    // two twins deleted, two loads written back, member removed and replaced, node removed
    EXPECT_EQ(b.model.revision, 7u);
    ASSERT_EQ(b.model.member_loads.size(), 2u);
    // The twin on the first member survives. It stays a UniformLoad, now acting over all 6 m,
    // instead of becoming two partial loads.
    EXPECT_EQ(b.model.member_loads.at(1),
              (MemberLoad{1, 1, 1, CoordinateSystem::local, UniformLoad{0, -5}}));
    EXPECT_EQ(b.model.member_loads.at(2),
              (MemberLoad{2, 1, 1, CoordinateSystem::local, ThermalLoad{10, 3}}));
}

TEST(MergeMembers, LoadsMeasuredAlongTheJoinedMember) {
    ModelBuilder b = chain();
    // Load 1 has no partner: load 2 differs in value and load 3 in its axes. All three must
    // therefore turn into partial loads.
    b.load(1, 1, UniformLoad{0, -5})
        .load(2, 2, UniformLoad{0, -6})
        .load(3, 2, UniformLoad{0, -5}, CoordinateSystem::global)  // other axes: no twin
        .load(4, 1, LinearlyVaryingLoad{1, 3, 1, 2, 3, 4})
        .load(5, 2, PartialUniformLoad{0.5, 1.5, 7, 8}, CoordinateSystem::local, 2)
        .load(6, 2, ConcentratedMomentLoad{1, 9});
    ASSERT_TRUE(merge_members(b.model, 1, 2).has_value());
    auto kind = [&](Id id) { return b.model.member_loads.at(id).kind; };
    // Without a twin, a uniform load may not spread over the joined member. It is limited to the
    // stretch of its old member: 0 to 4 for the first, 4 to 6 for the second.
    EXPECT_EQ(kind(1), MemberLoadKind(PartialUniformLoad{0, 4, 0, -5}));
    EXPECT_EQ(kind(2), MemberLoadKind(PartialUniformLoad{4, 6, 0, -6}));
    EXPECT_EQ(kind(3), MemberLoadKind(PartialUniformLoad{4, 6, 0, -5}));
    // Already measured from node 1, so its positions stay.
    EXPECT_EQ(kind(4), MemberLoadKind(LinearlyVaryingLoad{1, 3, 1, 2, 3, 4}));
    // Both ends of the stretch move by the first member's 4 m: 0.5 and 1.5 become 4.5 and 5.5.
    EXPECT_EQ(kind(5), MemberLoadKind(PartialUniformLoad{4.5, 5.5, 7, 8}));
    EXPECT_EQ(kind(6), MemberLoadKind(ConcentratedMomentLoad{5, 9}));
    for (const auto& [id, load] : b.model.member_loads) EXPECT_EQ(load.member_id, 1u);
    EXPECT_EQ(b.model.member_loads.at(5).load_case_id, 2u);
    EXPECT_EQ(b.model.member_loads.at(3).coordinate_system, CoordinateSystem::global);
    // Six loads are written back, load 4 included although its values stay the same; the other
    // three steps are the member removed, the member replaced and the node removed.
    EXPECT_EQ(b.model.revision, 6u + 3u);
}

// The first member (node 2 → node 3) is preceded by the second (node 1 → node 2).
TEST(MergeMembers, SecondPrecedingTheFirst) {
    ModelBuilder b = chain();
    // Both releases are at outer ends: node 3 for member 2 and node 1 for member 1.
    b.member_record(2).releases.end_moment = true;
    b.member_record(1).releases.start_shear = true;
    b.load(1, 2, UniformLoad{0, -5}).load(2, 1, ConcentratedForceLoad{1, 0, 1});
    const auto removed = merge_members(b.model, 2, 1);
    ASSERT_TRUE(removed.has_value()) << merge_error_text(removed.error());
    // This is the id of the removed node. Member 2 is the one that survives here, because it was
    // passed first.
    EXPECT_EQ(*removed, 2u);
    const Member& joined = b.model.members.at(2);
    EXPECT_EQ(joined.start_node, 1u);
    EXPECT_EQ(joined.end_node, 3u);
    EXPECT_EQ(joined.releases, (EndReleases{false, true, false, false, false, true}));
    // The surviving member's own load is the one that moves by 4 m, since the other member now
    // lies in front of it. What counts for the shift is the position along the line, not the order
    // of the arguments.
    EXPECT_EQ(b.model.member_loads.at(1).kind, MemberLoadKind(PartialUniformLoad{4, 6, 0, -5}));
    EXPECT_EQ(b.model.member_loads.at(2).kind, MemberLoadKind(ConcentratedForceLoad{1, 0, 1}));
    EXPECT_EQ(b.model.member_loads.at(2).member_id, 2u);
}

TEST(MergeMembers, TrussIgnoresTheoryAndReleases) {
    ModelBuilder b = chain();
    for (Id id : {1, 2}) b.member_record(id).kind = MemberKind::truss;
    // For frame members this release at node 2, or the differing theory below, would be enough to
    // refuse the merge.
    b.member_record(1).releases.end_moment = true;
    b.member_record(2).theory = BeamTheory::timoshenko;
    b.member_record(2).releases.start_axial = true;
    const auto removed = merge_members(b.model, 1, 2);
    ASSERT_TRUE(removed.has_value()) << merge_error_text(removed.error());
    const Member& joined = b.model.members.at(1);
    EXPECT_EQ(joined.theory, BeamTheory::euler_bernoulli);
    // The releases of both members are dropped, not carried over to the joined truss.
    EXPECT_EQ(joined.releases, EndReleases{});
    EXPECT_EQ(joined.end_node, 3u);
}

TEST(MembersCollinear, Geometry) {
    std::map<Id, Node> nodes;
    auto put = [&](Id id, double x, double y) { nodes[id] = Node{id, x, y, {}, {}}; };
    put(1, 0, 0);
    put(2, 1, 1);
    put(3, 3, 3);
    // Just 1e-8 above node 3, which is on the diagonal through nodes 1 and 2.
    put(4, 3, 3 + 1e-8);
    // The arguments are the two end nodes of the first member, those of the second, and last the
    // node they share.
    EXPECT_EQ(members_collinear(nodes, 1, 2, 2, 3, 2), true);
    EXPECT_EQ(members_collinear(nodes, 2, 1, 3, 2, 2), true);  // stored either way round
    EXPECT_EQ(members_collinear(nodes, 1, 2, 2, 4, 2), false);
    EXPECT_EQ(members_collinear(nodes, 3, 2, 2, 1, 2), true);
    EXPECT_EQ(members_collinear(nodes, 1, 2, 2, 9, 2),
              ModelResult<bool>(std::unexpected(not_found(EntityKind::node, 9))));
    // Nodes 7, 8 and 9 are all absent; the shared node 7 is reported, so it is looked up first.
    EXPECT_EQ(members_collinear(nodes, 8, 2, 2, 9, 7),
              ModelResult<bool>(std::unexpected(not_found(EntityKind::node, 7))));
}

}  // namespace
}  // namespace quillbeam::core
