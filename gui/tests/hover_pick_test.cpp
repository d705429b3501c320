#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "gui/src/viewport3d/hover_pick.hpp"
#include "view3d_fixtures.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;
using namespace quillbeam::gui::testing_helpers;

namespace {

const ScreenPoint centre{400.0f, 300.0f};

const std::vector<Vec3> beam_axis{{-50, 0, 0}, {50, 0, 0}};
const std::vector<Vec3> thin_axis{{-50, 5, 0}, {50, 5, 0}};
const std::vector<Vec3> far_axis{{-50, 7, 0}, {50, 7, 0}};
const std::vector<Vec3> back_axis{{-50, -3, -20}, {50, -3, -20}};

HoverPick pick(const std::map<core::Id, Vec3>& nodes, const std::vector<MemberPickRecord>& members) {
    return pick_3d_object(front_camera(), view_800x600, centre, nodes, members);
}

}  // namespace

TEST(HoverPick, ANodeWinsOverAMemberUnderThePointer) {
    EXPECT_EQ(pick({{4, {10, 0, 0}}}, {{beam_axis, 1, 0.2}}), (HoverPick{HoverKind::node, 4}));
    EXPECT_EQ(pick({{4, {12, 0, 0}}}, {{beam_axis, 1, 0.2}}), (HoverPick{HoverKind::member, 1}));
}

TEST(HoverPick, AmongNodesDepthBreaksNearTiesAndTheSmallerIdWinsExactTies) {
    struct Case {
        Vec3 first, second;
        core::Id expected;
    };
    const Case cases[] = {
        {{4.0, 0, 0}, {0, 4.8, 5}, 2},   // within 1 point: the nearer in depth
        {{4.0, 0, 0}, {0, 5.5, 5}, 1},   // more than 1 point apart: the nearer on screen
        {{3, 3, 1}, {3, 3, 1}, 1},       // the same point: the smaller id
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pick({{1, c.first}, {2, c.second}}, {}), (HoverPick{HoverKind::node, c.expected}));
    }
}

TEST(HoverPick, AMemberCoveringThePointerBeatsOneThatIsOnlyNearItsAxis) {
    // The thin member's axis passes 5 points away; the deep one lies behind, but covers it.
    EXPECT_EQ(pick({}, {{thin_axis, 1, 0.5}, {back_axis, 2, 4.0}}), (HoverPick{HoverKind::member, 2}));
    EXPECT_EQ(pick({}, {{back_axis, 2, 4.0}, {thin_axis, 1, 0.5}}), (HoverPick{HoverKind::member, 2}));
    EXPECT_EQ(pick({}, {{thin_axis, 1, 0.5}}), (HoverPick{HoverKind::member, 1}));
    EXPECT_EQ(pick({}, {{far_axis, 3, 0.5}}), HoverPick{});
    // Both covering: the nearer in depth, whatever the screen distances.
    const std::vector<Vec3> front_axis{{-50, 2, 10}, {50, 2, 10}};
    EXPECT_EQ(pick({}, {{beam_axis, 1, 3.0}, {front_axis, 5, 3.0}}), (HoverPick{HoverKind::member, 5}));
}

TEST(HoverPick, NothingNearThePointerPicksNothing) {
    EXPECT_EQ(pick({{1, {20, 20, 0}}}, {{far_axis, 1, 0.5}}), HoverPick{});
    EXPECT_EQ(pick({}, {}), HoverPick{});
    EXPECT_EQ(pick({{1, {NAN, 0, 0}}}, {}), HoverPick{});
}
