/*
 * Pins down how one member is divided into equal parts inside a model: which requests are refused,
 * how ids are given out, and what each part and load piece inherits. The split_members tests
 * compare the model with a copy taken just before the call, so both unwanted changes and missing
 * ones show up. The last test calls divide_member_load directly, which needs no model, to cover
 * the tolerance, clamping and NaN cases of cutting a load at part boundaries.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/src/model/split.hpp"
#include "reshape_fixture.hpp"

namespace quillbeam::core {
namespace {

using testing::ModelBuilder;

// Used as a load position. The expected pieces hold no NaN, which could not be matched anyway
// because NaN never compares equal to itself.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Each case starts from the same 6 m member and lets setup spoil one thing. A refused split must
// return the exact error and text and leave the whole model, revision included, as it was.
TEST(SplitMembers, ChecksFailWithoutChange) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*setup)(ModelBuilder&);
        Id member;
        unsigned count;
        SplitError error;
        std::string_view text;
    };
    // With count 3 the split points are x = 2 and x = 4. A node 0.9e-9 m away still blocks the
    // split, and when two nodes block it the lowest id is reported: 6 wins over 8, although 8 lies
    // exactly on the point and was added first. The length limit is inclusive, so 3e-9 m in 3
    // parts of 1e-9 m is refused. In the last case the largest node id is already the largest Id,
    // so no higher one is left for the new node.
    const Case cases[] = {
        {"count 1", [](ModelBuilder&) {}, 1, 1, split_error::CountOutOfRange{1},
         "a member can be split into 2 to 100 parts, not 1"},
        {"count 0", [](ModelBuilder&) {}, 1, 0, split_error::CountOutOfRange{0},
         "a member can be split into 2 to 100 parts, not 0"},
        {"count 101", [](ModelBuilder&) {}, 1, 101, split_error::CountOutOfRange{101},
         "a member can be split into 2 to 100 parts, not 101"},
        {"count checked before the member", [](ModelBuilder&) {}, 5, 101,
         split_error::CountOutOfRange{101}, "a member can be split into 2 to 100 parts, not 101"},
        {"absent member", [](ModelBuilder&) {}, 5, 2,
         split_error::Model{not_found(EntityKind::member, 5)}, "member 5 does not exist"},
        {"missing end node", [](ModelBuilder& b) { b.model.nodes.erase(2); }, 1, 2,
         split_error::Model{not_found(EntityKind::node, 2)}, "node 2 does not exist"},
        {"infinite length",
         [](ModelBuilder& b) { b.model.nodes[2].y = std::numeric_limits<double>::infinity(); }, 1,
         2, split_error::Model{model_error::Degenerate{1}},
         "member 1 has zero or non-finite length"},
        {"zero length", [](ModelBuilder& b) { b.model.nodes[2].x = 0; }, 1, 2,
         split_error::PartsTooShort{1, 0.0},
         "member 1 would be split into parts of 0 m, too short"},
        {"parts of 5e-10 m", [](ModelBuilder& b) { b.model.nodes[2].x = 1e-9; }, 1, 2,
         split_error::PartsTooShort{1, 5e-10},
         "member 1 would be split into parts of 0.0000000005 m, too short"},
        {"parts of exactly 1e-9 m", [](ModelBuilder& b) { b.model.nodes[2].x = 3e-9; }, 1, 3,
         split_error::PartsTooShort{1, 1e-9},
         "member 1 would be split into parts of 0.000000001 m, too short"},
        {"unconnected node at a split point", [](ModelBuilder& b) { b.node(4, 2.0, 0.5e-9); }, 1, 3,
         split_error::NodeAtSplitPoint{1, 4}, "node 4 already lies where member 1 would be split"},
        {"lowest such node, second point",
         [](ModelBuilder& b) { b.node(8, 4.0, 0.0).node(6, 4.0, 0.9e-9); }, 1, 3,
         split_error::NodeAtSplitPoint{1, 6}, "node 6 already lies where member 1 would be split"},
        {"ids exhausted", [](ModelBuilder& b) { b.node(std::numeric_limits<Id>::max(), 50, 50); },
         1, 2,
         split_error::Model{
             model_error::Duplicate{Entity{EntityKind::node, std::numeric_limits<Id>::max()}}},
         "node 18446744073709551615 already exists"},
    };
    for (const Case& c : cases) {
        ModelBuilder b;
        b.node(1, 0, 0).node(2, 6, 0).member(1, 1, 2).load(1, 1, UniformLoad{0, -1});
        c.setup(b);
        // Copied after setup, so the comparison covers only what split_members does.
        const Model before = b.model;
        const auto result = split_members(b.model, c.member, c.count);
        // The assertion has to stop here, because error() may only be read when there is no value.
        // It ends the whole test, so later cases do not run.
        ASSERT_FALSE(result.has_value()) << c.what;
        EXPECT_EQ(result.error(), c.error) << c.what;
        EXPECT_EQ(split_error_text(result.error()), c.text) << c.what;
        EXPECT_EQ(b.model, before) << c.what;
    }
}

// Member 7 of 6 m from node 1 to node 2, split in 3, in a model whose largest node id is 4,
// largest member id 9 and largest member-load id 8.
TEST(SplitMembers, PartsNodesAndLoads) {
    ModelBuilder b;
    // Nodes 3 and 4 and member 9 take no part in the split. They raise the largest ids, so new
    // nodes start at 5 and new members at 10, and they show that other records stay untouched.
    b.node(1, 0, 0).node(2, 6, 0).node(3, 0, 5).node(4, 9, 9);
    b.member(7, 1, 2).member(9, 3, 4);
    Member& m = b.member_record(7);
    m.kind = MemberKind::frame;
    // The first three flags belong to the start and the last three to the end, as the checks on
    // the parts show. Mixed values reveal a swap or a copy to an inner joint.
    m.releases = EndReleases{true, false, true, false, true, true};
    m.bow_imperfection = 0.02;
    m.profile_id = 3;
    m.label = "girder";
    m.theory = BeamTheory::timoshenko;
    // The parts are 2 m long with boundaries at 2 and 4, and the loads cover each way of being
    // cut. Load 5 is only 5e-10 m long, within the tolerance, so no piece of it remains. Load 8
    // sits on the other member and must survive unchanged.
    b.load(1, 7, ConcentratedForceLoad{2.0, 1, 2})
        .load(2, 7, ConcentratedForceLoad{6.0, 3, 4}, CoordinateSystem::global, 2)
        .load(3, 7, PartialUniformLoad{1, 5, 0, -10})
        .load(4, 7, LinearlyVaryingLoad{0, 6, 0, 0, 0, 6000})
        .load(5, 7, PartialUniformLoad{6.0, 6.0000000005, 0, -1})
        .load(6, 7, UniformLoad{0, -3}, CoordinateSystem::global_projected)
        .load(7, 7, ThermalLoad{10, 2})
        .load(8, 9, UniformLoad{0, -9});
    const Model before = b.model;

    const auto outcome = split_members(b.model, 7, 3);
    ASSERT_TRUE(outcome.has_value()) << split_error_text(outcome.error());
    // The first part keeps the id of the split member, so references to member 7 stay valid; only
    // the later parts get new ids.
    EXPECT_EQ(*outcome, (SplitOutcome{{5, 6}, {7, 10, 11}}));
    // 2 nodes, 1 replaced and 2 added members; loads: 2 replaced, 3 + 3 + 3 + 3 pieces, 1 removed
    EXPECT_EQ(b.model.revision, 2u + 3u + 2u + 12u + 1u);

    EXPECT_EQ(b.model.nodes.at(5), (Node{5, 2, 0, std::nullopt, {}}));
    EXPECT_EQ(b.model.nodes.at(6), (Node{6, 4, 0, std::nullopt, {}}));
    const Id chain[] = {1, 5, 6, 2};
    const Id ids[] = {7, 10, 11};
    for (int i = 0; i < 3; ++i) {
        const Member& part = b.model.members.at(ids[i]);
        EXPECT_EQ(part.start_node, chain[i]);
        EXPECT_EQ(part.end_node, chain[i + 1]);
        // The bow is the one copied property that is reset: the parts do not inherit the 0.02 of
        // the whole member.
        EXPECT_EQ(part.bow_imperfection, 0.0);
        EXPECT_EQ(part.label, "girder");
        EXPECT_EQ(part.profile_id, std::optional<Id>(3));
        EXPECT_EQ(part.theory, BeamTheory::timoshenko);
        EXPECT_EQ(part.material_id, 1u);
    }
    // Releases stay at the outer ends only. The new joints are rigid, so the first part keeps its
    // start flags, the last its end flags, and the middle part has none.
    EXPECT_EQ(b.model.members.at(7).releases,
              (EndReleases{true, false, true, false, false, false}));
    EXPECT_EQ(b.model.members.at(10).releases, EndReleases{});
    EXPECT_EQ(b.model.members.at(11).releases,
              (EndReleases{false, false, false, false, true, true}));
    EXPECT_EQ(b.model.members.at(9), before.members.at(9));

    // Checks one load piece against its source in the copy, from which it must inherit load case
    // and coordinate system. A failed ASSERT leaves only this lambda, so the following calls still
    // run.
    auto expect_load = [&](Id id, Id member, MemberLoadKind kind) {
        ASSERT_TRUE(b.model.member_loads.contains(id)) << id;
        const MemberLoad& load = b.model.member_loads.at(id);
        // The first piece keeps the source id and further pieces take new ids from 9 on, two for
        // each divided load in id order: 9 and 10 come from load 3, 11 and 12 from 4, 13 and 14
        // from 6, 15 and 16 from 7.
        const Id source = id <= 8 ? id : (id <= 10 ? 3 : id <= 12 ? 4 : id <= 14 ? 6 : 7);
        EXPECT_EQ(load.member_id, member) << id;
        EXPECT_EQ(load.kind, kind) << id;
        EXPECT_EQ(load.load_case_id, before.member_loads.at(source).load_case_id) << id;
        EXPECT_EQ(load.coordinate_system, before.member_loads.at(source).coordinate_system) << id;
    };
    expect_load(1, 10, ConcentratedForceLoad{0, 1, 2});  // on a boundary: the later part
    expect_load(2, 11, ConcentratedForceLoad{2, 3, 4});  // at the end: the last part
    // The range 1 to 5 becomes 1 to 2 on the first part, all of the second and 0 to 1 on the
    // third. A piece that fills its part turns into a plain uniform load.
    expect_load(3, 7, PartialUniformLoad{1, 2, 0, -10});
    expect_load(9, 10, UniformLoad{0, -10});
    expect_load(10, 11, PartialUniformLoad{0, 1, 0, -10});
    // The load grows by 1000 per metre, giving 2000 and 4000 at the cuts. Neighbouring pieces must
    // share these values, or the load would jump at a joint.
    expect_load(4, 7, LinearlyVaryingLoad{0, 2, 0, 0, 0, 2000});
    expect_load(11, 10, LinearlyVaryingLoad{0, 2, 0, 2000, 0, 4000});
    expect_load(12, 11, LinearlyVaryingLoad{0, 2, 0, 4000, 0, 6000});
    EXPECT_FALSE(b.model.member_loads.contains(5));
    expect_load(6, 7, UniformLoad{0, -3});
    expect_load(13, 10, UniformLoad{0, -3});
    expect_load(14, 11, UniformLoad{0, -3});
    expect_load(7, 7, ThermalLoad{10, 2});
    expect_load(15, 10, ThermalLoad{10, 2});
    expect_load(16, 11, ThermalLoad{10, 2});
    expect_load(8, 9, UniformLoad{0, -9});
    // Eight loads, less the removed one, plus eight new pieces.
    EXPECT_EQ(b.model.member_loads.size(), 15u);
}

TEST(SplitMembers, SlantedMemberPoints) {
    ModelBuilder b;
    // The member runs against the node order, so points must be counted from its start node: each
    // step is (-0.75, -1), and the first point is (3.25, 5).
    b.node(1, 1, 2).node(2, 4, 6).member(1, 2, 1);  // from (4, 6) to (1, 2)
    const auto outcome = split_members(b.model, 1, 4);
    ASSERT_TRUE(outcome.has_value());
    const double expected[][2] = {{3.25, 5}, {2.5, 4}, {1.75, 3}};
    for (std::size_t i = 0; i < 3; ++i) {
        const Node& n = b.model.nodes.at(outcome->node_ids[i]);
        EXPECT_DOUBLE_EQ(n.x, expected[i][0]);
        EXPECT_DOUBLE_EQ(n.y, expected[i][1]);
    }
    EXPECT_EQ(outcome->member_ids, (std::vector<Id>{1, 2, 3, 4}));
    EXPECT_EQ(b.model.revision, 3u + 4u);
}

// Here x is the length of one part and n the number of parts; each piece names its part by index
// from 0 and measures positions from that part's start.
TEST(DivideMemberLoad, PiecesByKind) {
    using P = std::vector<LoadDivisionPiece>;
    struct Case {
        const char* what;
        MemberLoadKind kind;
        double x;
        std::size_t n;
        P pieces;
    };
    // Point loads are pulled onto the member: a negative or NaN position goes to 0 and one beyond
    // the end to the end of the last part. Distributed loads are clipped instead, so one wholly
    // off the member gives no pieces. In the case across a boundary, the cut at 1 lies halfway
    // between 0.5 and 1.5, so the values there are halfway too: 2 and 50.
    const Case cases[] = {
        {"force just short of a boundary, within 1e-9", ConcentratedForceLoad{1.9999999995, 1, 2},
         1.0, 3, P{{2, ConcentratedForceLoad{0, 1, 2}}}},
        {"force before a boundary", ConcentratedForceLoad{1.99, 1, 2}, 1.0, 3,
         P{{1, ConcentratedForceLoad{0.99, 1, 2}}}},
        {"negative position", ConcentratedMomentLoad{-0.5, 7}, 1.0, 3,
         P{{0, ConcentratedMomentLoad{0, 7}}}},
        {"NaN position", ConcentratedMomentLoad{nan, 7}, 1.0, 3,
         P{{0, ConcentratedMomentLoad{0, 7}}}},
        {"beyond the end", ConcentratedForceLoad{9, 1, 1}, 1.0, 3,
         P{{2, ConcentratedForceLoad{1, 1, 1}}}},
        {"one part", PartialUniformLoad{0, 2, 3, 4}, 2.0, 1, P{{0, UniformLoad{3, 4}}}},
        {"whole part within the tolerance", PartialUniformLoad{0.5e-9, 2, 3, 4}, 1.0, 2,
         P{{0, UniformLoad{3, 4}}, {1, UniformLoad{3, 4}}}},
        {"overlap within 1e-9 gives none", PartialUniformLoad{0, 1 + 0.9e-9, 3, 4}, 1.0, 2,
         P{{0, UniformLoad{3, 4}}}},
        {"clipped to the member", PartialUniformLoad{-1, 5, 3, 4}, 1.0, 2,
         P{{0, UniformLoad{3, 4}}, {1, UniformLoad{3, 4}}}},
        {"NaN start reads as the part's start", PartialUniformLoad{nan, 1.5, 3, 4}, 1.0, 2,
         P{{0, UniformLoad{3, 4}}, {1, PartialUniformLoad{0, 0.5, 3, 4}}}},
        {"linear piece inside one part", LinearlyVaryingLoad{0.25, 0.75, 0, 10, 2, 30}, 1.0, 2,
         P{{0, LinearlyVaryingLoad{0.25, 0.75, 0, 10, 2, 30}}}},
        {"linear across a boundary", LinearlyVaryingLoad{0.5, 1.5, 1, 0, 3, 100}, 1.0, 2,
         P{{0, LinearlyVaryingLoad{0.5, 1, 1, 0, 2, 50}},
           {1, LinearlyVaryingLoad{0, 0.5, 2, 50, 3, 100}}}},
        {"off the member", LinearlyVaryingLoad{3, 4, 1, 1, 1, 1}, 1.0, 2, P{}},
    };
    for (const Case& c : cases) EXPECT_EQ(divide_member_load(c.kind, c.x, c.n), c.pieces) << c.what;
}

}  // namespace
}  // namespace quillbeam::core
