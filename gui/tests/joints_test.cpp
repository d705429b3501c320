#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "gui/src/viewport3d/joints.hpp"
#include "gui/tests/non_finite.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {


// A member end with a symmetric section of half-depth `half` and length 5 m.
JointEnd end(core::Id member, core::Id node, double dx, double dy, bool at_start,
             double half = 0.15) {
    const double len = std::hypot(dx, dy);
    return JointEnd{member, node, {dx / len, dy / len}, -half, half, 5.0, at_start};
}

void expect_cut(const std::optional<JointCut>& cut, double setback, double slope) {
    ASSERT_TRUE(cut.has_value());
    EXPECT_NEAR(cut->setback, setback, 1e-12);
    EXPECT_NEAR(cut->slope, slope, 1e-12);
}

const std::map<core::Id, core::Id> automatic;

}  // namespace

TEST(JointTrimming, OverlapStyleLeavesEveryEndSquareEvenWithAThroughMember) {
    const std::vector<JointEnd> ends{end(1, 2, 1, 0, false), end(2, 2, 0, 1, true)};
    const std::map<core::Id, core::Id> through{{2, 1}};
    for (const JointTrim& t : trim_joints(ends, JointStyle::square, through)) EXPECT_EQ(t, JointTrim{});
    EXPECT_TRUE(trim_joints({}, JointStyle::miter, automatic).empty());
}

TEST(JointTrimming, ARightAngledKneeGetsOneFortyFiveDegreeCutPerEnd) {
    // Member 1 runs along +x into node 2, member 2 leaves node 2 upwards.
    const std::vector<JointEnd> ends{end(1, 1, 1, 0, true), end(1, 2, 1, 0, false),
                                     end(2, 2, 0, 1, true), end(2, 3, 0, 1, false)};
    for (const JointStyle style : {JointStyle::miter, JointStyle::automatic}) {
        SCOPED_TRACE(static_cast<int>(style));
        const std::vector<JointTrim> trims = trim_joints(ends, style, automatic);
        EXPECT_EQ(trims[0], JointTrim{});  // lone ends stay square
        EXPECT_EQ(trims[3], JointTrim{});
        expect_cut(trims[1].first, 0.0, 1.0);
        expect_cut(trims[2].first, 0.0, 1.0);
        EXPECT_FALSE(trims[1].second.has_value());
        EXPECT_FALSE(trims[2].second.has_value());
        // The cut of member 1 at s lies on the bisector through the node: (1 − s, s) from (1, 0).
        EXPECT_NEAR(trim_value_at(trims[1], 0.1), 0.1, 1e-12);
    }
}

TEST(JointTrimming, ACollinearPairIsCutSquareWhenMiteredAndRunsThroughInAuto) {
    const std::vector<JointEnd> ends{end(1, 2, 1, 0, false), end(2, 2, 1, 0, true)};
    const std::vector<JointTrim> mitered = trim_joints(ends, JointStyle::miter, automatic);
    expect_cut(mitered[0].first, 0.0, 0.0);
    expect_cut(mitered[1].first, 0.0, 0.0);
    for (const JointTrim& t : trim_joints(ends, JointStyle::automatic, automatic)) EXPECT_EQ(t, JointTrim{});
}

TEST(JointTrimming, APostMeetingAContinuousBeamStopsAtTheBeamFace) {
    // Beam 1 and 2 continue through node 2; post 3 (half-width 0.1) rises into it.
    const std::vector<JointEnd> ends{end(1, 2, 1, 0, false, 0.15), end(2, 2, 1, 0, true, 0.2),
                                     end(3, 2, 0, 1, false, 0.1)};
    const std::vector<JointTrim> trims = trim_joints(ends, JointStyle::automatic, automatic);
    EXPECT_EQ(trims[0], JointTrim{});
    EXPECT_EQ(trims[1], JointTrim{});
    expect_cut(trims[2].first, 0.2, 0.0);  // the deeper of the two beam ends' lower faces
    EXPECT_FALSE(trims[2].second.has_value());
}

TEST(JointTrimming, AKneeWithANamedThroughMemberLengthensItPastTheColumn) {
    // The beam leaves node 5 along +x with its lower face 0.2 below its axis; the column of
    // half-width 0.15 ends at node 5 from below.
    JointEnd beam = end(10, 5, 1, 0, true);
    beam.lateral_min = -0.2;
    beam.lateral_max = 0.1;
    const std::vector<JointEnd> ends{end(9, 5, 0, 1, false, 0.15), beam};
    const std::map<core::Id, core::Id> through{{5, 10}};
    for (const JointStyle style : {JointStyle::miter, JointStyle::automatic}) {
        const std::vector<JointTrim> trims = trim_joints(ends, style, through);
        expect_cut(trims[0].first, 0.2, 0.0);
        expect_cut(trims[1].first, -0.15, 0.0);
        EXPECT_FALSE(trims[0].second || trims[1].second);
    }
    // Naming a member that does not end at the node gives the ordinary miter.
    const std::vector<JointTrim> ignored =
        trim_joints(ends, JointStyle::miter, std::map<core::Id, core::Id>{{5, 77}});
    expect_cut(ignored[0].first, 0.0, -1.0);
}

TEST(JointTrimming, AnEndNearlyAlongTheThroughMemberIsNotCutButStillLengthensIt) {
    // 3° off the through member's axis: q = sin 3° < 0.1.
    const double a = 3.0 * M_PI / 180.0;
    const std::vector<JointEnd> ends{end(1, 1, 1, 0, true), end(2, 1, std::cos(a), std::sin(a), true, 0.1)};
    const std::vector<JointTrim> trims =
        trim_joints(ends, JointStyle::miter, std::map<core::Id, core::Id>{{1, 1}});
    EXPECT_EQ(trims[1], JointTrim{});
    // Its uncut corner at s = −0.1 lies 0.1·sin 3° behind the node along the through axis.
    expect_cut(trims[0].first, -0.1 * std::sin(a), 0.0);
}

TEST(JointTrimming, ACutReachingPastFortyFivePercentOfTheLengthIsDropped) {
    // Two ends 10° apart: each mitered edge reaches s / tan 5° ≈ 11.4·s along the member.
    const double a = 10.0 * M_PI / 180.0;
    for (const auto& [length, cut] : {std::pair{5.0, true}, std::pair{0.2, false}}) {
        SCOPED_TRACE(length);
        std::vector<JointEnd> ends{end(1, 1, 1, 0, true, 0.05),
                                   end(2, 1, std::cos(a), std::sin(a), true, 0.05)};
        ends[0].length = ends[1].length = length;
        const std::vector<JointTrim> trims = trim_joints(ends, JointStyle::miter, automatic);
        EXPECT_EQ(trims[0].first.has_value(), cut);
        EXPECT_EQ(trims[1].first.has_value(), cut);
    }
}

TEST(JointTrimming, ThreeEndsAreCutAgainstBothNeighboursAndOverlappingEndsNotAgainstEachOther) {
    const std::vector<JointEnd> ends{end(1, 1, 1, 0, true), end(2, 1, 0, 1, true),
                                     end(3, 1, -1, 0, true)};
    const std::vector<JointTrim> trims = trim_joints(ends, JointStyle::miter, automatic);
    // End 2 (+y) has end 3 (−x) next and end 1 (+x) before it in angle order.
    expect_cut(trims[1].first, 0.0, 1.0);
    expect_cut(trims[1].second, 0.0, -1.0);
    EXPECT_NEAR(trim_value_at(trims[1], 0.1), 0.1, 1e-12);
    EXPECT_NEAR(trim_value_at(trims[1], -0.1), 0.1, 1e-12);

    const std::vector<JointEnd> overlapping{end(1, 1, 1, 0, true), end(2, 1, 1, 0, true),
                                            end(3, 1, 0, 1, true)};
    const std::vector<JointTrim> o = trim_joints(overlapping, JointStyle::miter, automatic);
    // 1 and 2 share an angle: 1's next is 2 (no cut), its previous is 3.
    EXPECT_FALSE(o[0].first.has_value());
    expect_cut(o[0].second, 0.0, 1.0);
}

TEST(JointTrimming, NodesAreTrimmedIndependentlyOfHowTheirEndsInterleave) {
    const std::vector<JointEnd> ends{end(1, 1, 1, 0, true), end(1, 2, 1, 0, false),
                                     end(2, 2, 0, 1, true), end(2, 1, 0, 1, false),
                                     end(3, 1, -1, 1, false)};
    const std::vector<JointTrim> all = trim_joints(ends, JointStyle::miter, automatic);
    const std::vector<JointTrim> node2 =
        trim_joints(std::vector<JointEnd>{ends[1], ends[2]}, JointStyle::miter, automatic);
    EXPECT_EQ(all[1], node2[0]);
    EXPECT_EQ(all[2], node2[1]);
    const std::vector<JointTrim> node1 = trim_joints(
        std::vector<JointEnd>{ends[0], ends[3], ends[4]}, JointStyle::miter, automatic);
    EXPECT_EQ(all[0], node1[0]);
    EXPECT_EQ(all[3], node1[1]);
    EXPECT_EQ(all[4], node1[2]);
}

TEST(JointTrimming, NonFiniteDirectionsOrExtentsLeaveTheEndsUncut) {
    JointEnd bad = end(2, 1, 0, 1, true);
    bad.lateral_max = inf;
    const std::vector<JointEnd> ends{end(1, 1, 1, 0, true), bad};
    EXPECT_EQ(trim_joints(ends, JointStyle::miter, automatic)[1], JointTrim{});
    JointEnd nan_dir = end(2, 1, 0, 1, true);
    nan_dir.direction = {NAN, NAN};
    const std::vector<JointEnd> nan_ends{end(1, 1, 1, 0, true), nan_dir};
    for (const JointTrim& t : trim_joints(nan_ends, JointStyle::automatic, automatic)) {
        EXPECT_EQ(t, JointTrim{});
    }
}

TEST(JointTrimming, TrimValueTakesTheLargerCutAndIgnoresANanSecond) {
    EXPECT_EQ(trim_value_at({}, 3.0), 0.0);
    EXPECT_EQ(trim_value_at({JointCut{1, 1}, JointCut{0, -1}}, 0.5), 1.5);
    EXPECT_EQ(trim_value_at({JointCut{1, 1}, JointCut{0, -1}}, -2.0), 2.0);
    EXPECT_EQ(trim_value_at({JointCut{1, 0}, JointCut{NAN, 0}}, 0.0), 1.0);
    EXPECT_EQ(trim_value_at({std::nullopt, JointCut{2, 0}}, 0.0), 2.0);
}
