// The 3D view's decor and layers, painted in a headless frame and read back from the recorded
// shapes: the ground grid, the axis triad, the badges, dashed centre lines, release markers,
// nodes and member labels.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "gui/tests/headless_fixture.hpp"
#include "gui/src/viewport3d/decor.hpp"
#include "gui/src/viewport3d/layers.hpp"
#include "gui/tests/view3d_layers_fixture.hpp"

namespace quillbeam::gui {
namespace {

using testing_helpers::front_camera;
using testing_helpers::view_800x600;

using testing_helpers::View3dPaint;

TEST(GroundGrid, StepsFollowTheOneTwoFiveSeriesAndMajorsFallOnFiveSteps) {
    struct Row {
        Bounds3 box;
        double step;
    };
    const Row rows[] = {
        {{{0, 0, 0}, {0.3, 0.2, 0}}, 0.02},
        {{{0, 0, 0}, {30, 4, 0}}, 2.0},
        {{{-5, -1, 0}, {11, 1, 0}}, 1.0},
    };
    for (const Row& row : rows) {
        const auto grid = ground_grid(row.box);
        ASSERT_TRUE(grid);
        EXPECT_NEAR(grid->step, row.step, 1e-12);
        EXPECT_LE(grid->count, 42u);
    }
    const auto grid = ground_grid({{0, 0, 0}, {30, 4, 0}});
    for (std::size_t i = 0; i < grid->count; ++i) {
        const GroundLine& l = grid->lines[i];
        const double at = l.a.x == l.b.x ? l.a.x : l.a.y;
        EXPECT_EQ(l.major, std::abs(std::remainder(at, 10.0)) < 1e-9) << at;
    }
    // x lines from −2 to 32 every 2 m, then y lines from −2 to 6.
    EXPECT_EQ(grid->lines[0].a.x, -2.0);
    EXPECT_EQ(grid->count, 18u + 5u);
    EXPECT_FALSE(ground_grid({{0, 0, 0}, {0, 0, 0}}));
    EXPECT_FALSE(ground_grid({{0, 0, 0}, {std::nan(""), std::nan(""), 0}}));
}

TEST_F(View3dPaint, TheFrontTriadHasNoZLetterAndTheIsoTriadDrawsTheNearestAxisLast) {
    paint([&](const Painter& p) {
        draw_axis_triad(p, front_camera(), view_800x600, palette.axis_x, palette.axis_y, false);
    });
    std::vector<std::string> letters;
    for (const TextShape& t : all<TextShape>()) letters.push_back(t.text);
    EXPECT_EQ(letters, (std::vector<std::string>{"X", "Y"}));
    ASSERT_EQ(all<LineShape>().size(), 3u);
    const LineShape x = all<LineShape>()[0];  // X and Z tie towards the viewer; X first
    EXPECT_EQ(x.from.x, 46.0f);
    EXPECT_EQ(x.from.y, 554.0f);
    EXPECT_NEAR(x.to.x, 80.0f, 1e-4);

    Camera3d turned = front_camera();
    turned.yaw = 0.3;
    turned.pitch = 0.2;  // Z (cos ψ cos θ) nearest, Y (sin θ) farthest
    paint([&](const Painter& p) { draw_axis_triad(p, turned, view_800x600, palette.axis_x, palette.axis_y, true); });
    letters.clear();
    for (const TextShape& t : all<TextShape>()) letters.push_back(t.text);
    EXPECT_EQ(letters, (std::vector<std::string>{"Y", "X", "Z"}));
    EXPECT_EQ(all<LineShape>().back().color, rgb(110, 160, 255));
}

TEST_F(View3dPaint, BadgesStackUpwardsFromTheBottomCentre) {
    paint([&](const Painter& p) {
        draw_badge(p, view_800x600, 0, "first", rgb(180, 83, 9), rgb(248, 250, 252));
        draw_badge(p, view_800x600, 1, "second badge", rgb(180, 83, 9), rgb(248, 250, 252));
        draw_badge(p, view_800x600, 2, "", rgb(180, 83, 9), rgb(248, 250, 252));
    });
    const auto chips = all<RectShape>();
    ASSERT_EQ(chips.size(), 3u);
    EXPECT_EQ(chips[0].max.y, 588.0f);
    EXPECT_NEAR(chips[1].max.y, chips[0].min.y - 6.0f, 1e-4);
    EXPECT_NEAR((chips[1].min.x + chips[1].max.x) / 2.0f, 400.0f, 1e-4);
    EXPECT_EQ(chips[0].rounding, std::round((chips[0].max.y - chips[0].min.y) / 2.0f));
    EXPECT_EQ(all<TextShape>().size(), 2u);  // the empty badge is a pill alone
    EXPECT_EQ(all<TextShape>()[0].origin.x, chips[0].min.x + 9.0f);
    EXPECT_EQ(all<TextShape>()[0].origin.y, chips[0].min.y + 4.0f);
}

TEST(ReleaseAnchors, MarkersSitAtTheirDistanceAlongTheMemberFromEachEnd) {
    const std::vector<Vec3> line{{0, 0, 0}, {0, 0, 0}, {2, 0, 0}, {10, 0, 0}};
    const ReleaseAnchors a = release_marker_anchors({false, false, true}, {true, false, false}, line, 3.0);
    ASSERT_EQ(a.count, 2u);
    EXPECT_EQ(a.items[0].point, (Vec3{3, 0, 0}));
    EXPECT_TRUE(a.items[0].flags.moment);
    EXPECT_EQ(a.items[1].point, (Vec3{7, 0, 0}));
    EXPECT_EQ(release_marker_anchors({}, {}, line, 3.0).count, 0u);
    EXPECT_EQ(release_anchor({false, true, false}, line, false, 50.0)->point, (Vec3{10, 0, 0}));
    EXPECT_EQ(release_anchor({false, true, false}, line, false, -1.0)->point, (Vec3{0, 0, 0}));
    EXPECT_FALSE(release_anchor({true, true, true}, std::span(line).first(1), false, 1.0));
    // d = min(max(1.6 r, 0.025 D), 0.2 L), a NaN giving way.
    EXPECT_DOUBLE_EQ(release_marker_distance(0.1, 100.0, 10.0), 2.0);
    EXPECT_DOUBLE_EQ(release_marker_distance(0.1, 10.0, 10.0), 0.25);
    EXPECT_DOUBLE_EQ(release_marker_distance(std::nan(""), 10.0, std::nan("")), 0.25);
}

// Two members of 10 m along x, one generic (a centre line) and one solid, seen from the front.
class View3dLayers : public View3dPaint, protected testing_helpers::LayersScene {
protected:
    void SetUp() override {
        View3dPaint::SetUp();
        b.node(1, -100, 0).node(2, 100, 0).node(3, -100, 100).node(4, 100, 100);
        b.section(1, core::GenericShape{}).section(2, core::RectangularShape{0.2, 0.3});
        b.member(1, 1, 2, 1).member(2, 3, 4, 2);
        b.model.sections[2].name = "R200";
        build_layers(palette, 200.0);
    }
};

TEST_F(View3dLayers, GenericMembersAreDashedInTheirColourAndSplitWhereTheEyeClipsThem) {
    paint([&](const Painter& p) { draw_centrelines(p, in); });
    auto dashes = all<LineShape>();
    ASSERT_FALSE(dashes.empty());
    EXPECT_EQ(dashes.front().color, palette.trusses);
    EXPECT_EQ(dashes.front().width, 2.0f);
    EXPECT_NEAR(dashes.front().to.x - dashes.front().from.x, 9.0f, 1e-3);  // a 9-point dash first
    EXPECT_NEAR(dashes[1].from.x - dashes.front().to.x, 5.0f, 1e-3);       // then a 5-point gap

    colours[1] = core::Rgb{1, 2, 3};
    paint([&](const Painter& p) { draw_centrelines(p, in); });
    EXPECT_EQ(all<LineShape>().front().color, rgb(1, 2, 3));
    selection.items.insert({SelectionKind::member, 1});
    paint([&](const Painter& p) { draw_centrelines(p, in); });
    EXPECT_EQ(all<LineShape>().front().color, palette.selection);

    // In perspective, a centre line through the eye: two pieces, each starting with a dash.
    const std::vector<Vec3> through_eye{{-50, 0, 0}, {0, 0, 2 * in.camera.distance}, {50, 0, 0}};
    scene.members[0].centre_line = through_eye;
    in.camera.perspective = true;
    paint([&](const Painter& p) { draw_centrelines(p, in); });
    dashes = all<LineShape>();
    ASSERT_GE(dashes.size(), 2u);
    const auto gap = std::adjacent_find(dashes.begin(), dashes.end(), [](const LineShape& a, const LineShape& b) {
        return std::hypot(b.from.x - a.to.x, b.from.y - a.to.y) > 100.0f;
    });
    EXPECT_NE(gap, dashes.end());
}

TEST_F(View3dLayers, ReleasedEndsShowHollowMarkersAndTrussesHingesAtBothEnds) {
    b.model.members[2].releases.start_moment = true;
    b.model.members[2].releases.start_axial = true;
    b.model.members[1].kind = core::MemberKind::truss;
    paint([&](const Painter& p) { draw_release_markers(p, in); });
    const auto circles = all<CircleShape>();
    const auto squares = all<RectShape>();
    // Member 1: hinges at both ends (disc and outline each); member 2: circle and square.
    ASSERT_EQ(circles.size(), 6u);
    ASSERT_EQ(squares.size(), 1u);
    EXPECT_EQ(squares[0].fill, palette.background);
    EXPECT_EQ(squares[0].width, 1.5f);
    const CircleShape& start = circles[4];
    EXPECT_NEAR((squares[0].min.y + squares[0].max.y) / 2.0f, start.centre.y - 9.0f, 1e-3);
    EXPECT_NEAR(squares[0].max.x - squares[0].min.x, 7.0f, 1e-4);
    EXPECT_EQ(circles[5].radius, 5.0f);
    EXPECT_EQ(circles[5].color, palette.frames);
}

TEST_F(View3dLayers, SelectedNodesGetAHaloAndLabelsSitAtTheMiddleStation) {
    selection.items.insert({SelectionKind::node, 2});
    in.hover = {HoverKind::node, 2};
    paint([&](const Painter& p) { draw_nodes(p, in); });
    const auto discs = all<CircleShape>();
    ASSERT_EQ(discs.size(), 5u);  // three plain dots, halo and dot
    EXPECT_EQ(discs[1].radius, 11.0f);
    EXPECT_EQ(discs[1].color.a, 36);
    EXPECT_EQ(discs[2].color, palette.selection);
    EXPECT_EQ(discs[0].radius, 3.0f);

    const std::vector<Vec3> four_stations{{-100, 0, 0}, {-60, 0, 0}, {20, 0, 0}, {100, 0, 0}};
    scene.members[0].centre_line = four_stations;
    paint([&](const Painter& p) { draw_member_labels(p, in); });
    auto texts = all<TextShape>();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "M1 · S");
    // Between stations 2 and 3, above the member.
    EXPECT_NEAR(texts[0].origin.x + texts[0].extent.x / 2.0f, 380.0f, 1e-3);
    EXPECT_LT(texts[0].origin.y + texts[0].extent.y, 300.0f);
    EXPECT_EQ(texts[1].text, "M2 · R200");

    // A member a few pixels long on screen gets no label.
    const std::vector<Vec3> short_line{{3, 0, 0}, {3.002, 0, 0}};
    scene.members[0].centre_line = short_line;
    paint([&](const Painter& p) { draw_member_labels(p, in); });
    texts = all<TextShape>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "M2 · R200");

    // Plain dots whose centres fall into one pixel are painted once when the pixels are kept.
    PixelMarks marks;
    in.dot_marks = &marks;
    selection.items.clear();
    in.hover = {};
    nodes[3] = nodes[1];
    nodes[4] = nodes[2] + Vec3{1e-3, 0, 0};
    paint([&](const Painter& p) { draw_nodes(p, in); });
    EXPECT_EQ(all<CircleShape>().size(), 2u);
    in.dot_marks = nullptr;

    b.model.sections.erase(2);
    const std::vector<Vec3> left_of_view{{-401, 0, 0}, {-401, 0, 0}, {-401, 0, 0}};  // one point left of the view
    scene.members[0].centre_line = left_of_view;
    paint([&](const Painter& p) { draw_member_labels(p, in); });
    texts = all<TextShape>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "M2");
}

}  // namespace
}  // namespace quillbeam::gui
