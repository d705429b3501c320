// The chains the 3D view walks its members in: through nodes with two member ends whatever
// their angle, through straight pairs at nodes with more, each member once, and each member
// starting where the one before it in its chain ended.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "gui/src/viewport3d/member_chains.hpp"
#include "view3d_fixtures.hpp"

namespace quillbeam::gui {
namespace {

using testing_helpers::ModelBuilder;

const std::map<core::Id, core::Id> no_through;

// The chains as member ids, a negative id for a member walked backwards.
std::vector<std::vector<long>> chain_ids(const Scene3d& scene, const std::vector<ChainLink>& links) {
    std::vector<std::vector<long>> chains;
    for (const ChainLink& l : links) {
        if (l.starts) chains.emplace_back();
        const auto id = static_cast<long>(scene.members[l.member].member_id);
        chains.back().push_back(l.reversed ? -id : id);
    }
    return chains;
}

// Every member once, and every link's first centre-line point the last one's last.
void expect_walkable(const Scene3d& scene, const std::vector<ChainLink>& links) {
    ASSERT_EQ(links.size(), scene.members.size());
    std::vector<int> seen(scene.members.size(), 0);
    for (std::size_t k = 0; k < links.size(); ++k) {
        ++seen[links[k].member];
        if (k == 0 || links[k].starts) continue;
        const auto& before = scene.members[links[k - 1].member].centre_line;
        const auto& now = scene.members[links[k].member].centre_line;
        const Vec3 end = links[k - 1].reversed ? before.front() : before.back();
        const Vec3 start = links[k].reversed ? now.back() : now.front();
        EXPECT_EQ(end, start) << "link " << k;
    }
    for (const int n : seen) EXPECT_EQ(n, 1);
    ASSERT_FALSE(links.empty());
    EXPECT_TRUE(links.front().starts);
}

// Two bays, two storeys: columns 1–3 and 6–8, floor beams 4–5 and 9–10, beam 10 drawn from
// right to left.
ModelBuilder two_by_two() {
    ModelBuilder b;
    for (int j = 0; j <= 2; ++j)
        for (int i = 0; i <= 2; ++i) b.node(static_cast<core::Id>(3 * j + i + 1), 6.0 * i, 3.5 * j);
    b.section(1, core::RectangularShape{0.2, 0.3});
    b.member(1, 1, 4, 1).member(2, 2, 5, 1).member(3, 3, 6, 1);
    b.member(4, 4, 5, 1).member(5, 5, 6, 1);
    b.member(6, 4, 7, 1).member(7, 5, 8, 1).member(8, 6, 9, 1);
    b.member(9, 7, 8, 1).member(10, 9, 8, 1);
    return b;
}

TEST(MemberChains, RunThroughStraightPairsAndRoundCornersWithTwoEnds) {
    const ModelBuilder b = two_by_two();
    const Scene3d scene = build_scene(b.model, 1.0, no_through, JointStyle::automatic);
    std::vector<ChainLink> links;
    member_chains(b.model, scene, links);
    expect_walkable(scene, links);
    // Up the left column line, round the top corners (two ends each), along the top floor and
    // down the right column line; the middle column line stops under the top floor's straight
    // beams; the first floor runs through from side to side.
    const std::vector<std::vector<long>> expected{{1, 6, 9, -10, -8, -3}, {2, 7}, {4, 5}};
    EXPECT_EQ(chain_ids(scene, links), expected);
}

TEST(MemberChains, AClosedRingStartsAtItsFirstMemberAndAMemberOfNoneStandsAlone) {
    ModelBuilder b;
    b.node(1, 0, 0).node(2, 4, 0).node(3, 4, 3).node(4, 0, 3).node(5, 9, 9).node(6, 9, 12);
    b.section(1, core::RectangularShape{0.2, 0.3});
    // The ring, entered in no particular direction, and a lone post.
    b.member(1, 2, 3, 1).member(2, 4, 3, 1).member(3, 1, 4, 1).member(4, 1, 2, 1).member(5, 5, 6, 1);
    const Scene3d scene = build_scene(b.model, 1.0, no_through, JointStyle::automatic);
    std::vector<ChainLink> links;
    member_chains(b.model, scene, links);
    expect_walkable(scene, links);
    const std::vector<std::vector<long>> expected{{1, -2, -3, 4}, {5}};
    EXPECT_EQ(chain_ids(scene, links), expected);

    // A scene member the model no longer holds takes part in no chain.
    b.model.members.erase(4);
    member_chains(b.model, scene, links);
    ASSERT_EQ(links.size(), scene.members.size());
    const std::vector<std::vector<long>> without{{1, -2, -3}, {4}, {5}};
    EXPECT_EQ(chain_ids(scene, links), without);
}

}  // namespace
}  // namespace quillbeam::gui
