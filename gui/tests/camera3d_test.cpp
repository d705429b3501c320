/*
 * Checks how the 3D view turns its camera into screen points, how it frames a model, and how it
 * picks nodes and members under the pointer. The camera is plain state that orbit, zoom, pan and
 * fit change in place; a projection is derived from it and the view, so the tests project again
 * after a change. The hit tests go through the same camera and view. Most expected numbers are
 * worked out by hand for a view of 800 × 600 with its centre at (400, 300), and with the front
 * camera 1 m at the target is 1 point. The last test covers the boxes of the scene and the nodes
 * from which a view is fitted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/src/model/section.hpp"
#include "gui/src/viewport3d/camera.hpp"
#include "gui/src/viewport3d/hit_test.hpp"
#include "gui/src/viewport3d/scene.hpp"
#include "gui/src/viewport3d/scene_bounds.hpp"
#include "view3d_fixtures.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;
using namespace quillbeam::gui::testing_helpers;

namespace {

constexpr double pi = std::numbers::pi;
const ViewRect view = view_800x600;

void expect_vec(Vec3 actual, Vec3 expected, double tol = 1e-12) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

}  // namespace

TEST(OrbitCamera, DefaultsAndPresets) {
    const Camera3d c = default_camera();
    EXPECT_EQ(c.yaw, 0.7853981633974483);
    // This pitch is atan(1/√2), about 35.26°. With a yaw of 45° it shortens the three axes
    // equally, as an isometric view does.
    EXPECT_EQ(c.pitch, 0.6154797086703875);
    EXPECT_EQ(c.distance, 20.0);
    EXPECT_FALSE(c.perspective);
    EXPECT_EQ(preset_angles(ViewPreset::iso), (std::pair{pi / 4, 0.6154797086703875}));
    EXPECT_EQ(preset_angles(ViewPreset::front), (std::pair{0.0, 0.0}));
    EXPECT_EQ(preset_angles(ViewPreset::top), (std::pair{0.0, pi / 2}));
    EXPECT_EQ(preset_angles(ViewPreset::side), (std::pair{pi / 2, 0.0}));
}

TEST(OrbitCamera, OrbitWrapsTheYawAndClampsThePitch) {
    Camera3d c;
    c.yaw = 0.001;
    c.pitch = 0.0;
    orbit_camera(c, 1.0f, 0.0f);
    // One point to the right lowers the yaw by 0.008 rad: 0.001 - 0.008 = -0.007, which wraps to
    // 2π - 0.007.
    EXPECT_NEAR(c.yaw, 2 * pi - 0.007, 1e-15);
    orbit_camera(c, 0.0f, 400.0f);
    // 400 points would add 3.2 rad, so the pitch stops at a quarter turn, looking straight down.
    EXPECT_EQ(c.pitch, pi / 2);
    orbit_camera(c, 0.0f, -1000.0f);
    EXPECT_EQ(c.pitch, -pi / 2);
    // This adds 16 rad in one call, more than two full turns, so adding or subtracting 2π once
    // would not bring the yaw back into [0, 2π).
    orbit_camera(c, -2000.0f, 0.0f);
    EXPECT_GE(c.yaw, 0.0);
    EXPECT_LT(c.yaw, 2 * pi);
    // A remainder too small to show after adding 2π wraps to 0, not to 2π itself.
    c.yaw = 0.0;
    orbit_camera(c, 1e-16f, 0.0f);
    EXPECT_EQ(c.yaw, 0.0);
}

TEST(OrbitCamera, TheFrameIsOrthonormalAndTheTopViewStillProjects) {
    Camera3d c;
    c.yaw = 0.3;
    // Looking straight down, the view direction is parallel to the model's y axis, so a frame
    // built from that axis would collapse. The expected right and up vectors depend on the yaw
    // alone and stay defined.
    c.pitch = pi / 2;
    const CameraProjection p = camera_projection(c, view);
    expect_vec(p.right, {std::cos(0.3), 0.0, -std::sin(0.3)});
    expect_vec(p.up, {-std::sin(0.3), 0.0, -std::cos(0.3)});
    EXPECT_NEAR(dot(p.right, p.up), 0.0, 1e-15);
    EXPECT_NEAR(dot(p.right, p.back), 0.0, 1e-15);
    EXPECT_NEAR(dot(p.up, p.back), 0.0, 1e-15);
    EXPECT_TRUE(project_point(c, {1, 2, 3}, view).has_value());
    // The front view shows the model plane as the 2D editor does.
    const auto axes = screen_axes(front_camera());
    // The model's x runs right and its y up, which is negative on a screen whose y grows
    // downwards; z points at the viewer and has no length on screen.
    EXPECT_EQ(axes[0], (ScreenPoint{1.0f, 0.0f}));
    EXPECT_EQ(axes[1], (ScreenPoint{0.0f, -1.0f}));
    EXPECT_EQ(axes[2], (ScreenPoint{0.0f, 0.0f}));
}

TEST(OrbitCamera, ZoomAboutThePointerKeepsTheTargetPlanePointUnderIt) {
    // The two extreme factors run into the limits of the distance: 20 / 1e12 stops at 0.001 and 20
    // / 1e-12 at 1e7. The point under the pointer must stay there even when the zoom is cut short.
    for (const double factor : {2.0, 1e12, 1e-12}) {
        SCOPED_TRACE(factor);
        Camera3d c;
        c.target = {1.0, 2.0, 3.0};
        const ScreenPoint pointer{600.0f, 150.0f};
        const CameraProjection before = camera_projection(c, view);
        const double hx = pointer.x - 400.0, hy = pointer.y - 300.0;
        // The point of the target plane under the pointer, 200 points right of the centre and 150
        // above it. It is worked out from the scale before the zoom, as the zoom changes both
        // scale and target.
        const Vec3 under = c.target + (hx / before.scale) * before.right - (hy / before.scale) * before.up;
        zoom_camera(c, factor, pointer, view);
        EXPECT_DOUBLE_EQ(c.distance, std::clamp(20.0 / factor, 0.001, 1e7));
        const ProjectedPoint after = *project_point(c, under, view);
        EXPECT_NEAR(after.x, pointer.x, 1e-3);
        EXPECT_NEAR(after.y, pointer.y, 1e-3);
    }
    Camera3d c;
    // Zero, negative, NaN and infinite factors leave the whole camera as it was.
    for (const double bad : {0.0, -2.0, std::nan(""), HUGE_VAL}) {
        zoom_camera(c, bad, ScreenPoint{1, 1}, view);
        EXPECT_EQ(c, default_camera());
    }
    // Without a pointer the zoom is about the target, which stays put, and only the distance
    // changes: 20 / 4 = 5.
    zoom_camera(c, 4.0, std::nullopt, view);
    EXPECT_EQ(c.target, Vec3{});
    EXPECT_EQ(c.distance, 5.0);
}

TEST(OrbitCamera, PanMovesTheSceneWithThePointer) {
    Camera3d c = front_camera();
    const ProjectedPoint before = *project_point(c, {5, 5, 0}, view);
    pan_camera(c, 30.0f, -20.0f, view);
    const ProjectedPoint after = *project_point(c, {5, 5, 0}, view);
    EXPECT_NEAR(after.x - before.x, 30.0f, 1e-3);
    EXPECT_NEAR(after.y - before.y, -20.0f, 1e-3);
}

TEST(OrbitCamera, FitTakesTheNarrowerDirectionOfTheView) {
    Camera3d c;
    fit_camera(c, {2, 3, 0}, {2, 3, 0}, view);
    EXPECT_EQ(c.target, (Vec3{2, 3, 0}));
    // A box without size is framed as if its radius were 1 m. The angle is 20°, half the view's
    // height, and 1.1 leaves a margin: 1.1 / sin 20° = 3.2162.
    EXPECT_NEAR(c.distance, 1.1 / std::sin(0.3490658503988659), 1e-12);
    EXPECT_NEAR(c.distance, 3.2162, 1e-4);
    const ViewRect tall{0.0f, 0.0f, 300.0f, 600.0f};
    fit_camera(c, {0, 0, 0}, {3, 4, 0}, tall);
    // The view is half as wide as it is high, so the width decides: its half angle is atan(0.5 *
    // tan 20°). The 3 × 4 box has a radius of 5 / 2 = 2.5, which gives a distance of about 15.36.
    EXPECT_NEAR(c.distance, 1.1 * 2.5 / std::sin(std::atan(0.5 * 0.36397023426620234)), 1e-12);
    const Camera3d before = c;
    // A corner that is not finite leaves the camera unchanged.
    fit_camera(c, {0, 0, 0}, {std::nan(""), 1, 1}, view);
    EXPECT_EQ(c, before);
}

// A frame 20 m wide and 6 m high, 0.3 m deep, with a support block hanging 1.5 m below its left
// foot and reaching 0.8 m in front: fitted into a free part below a caption and above a badge,
// every point projects inside that part, kept a twentieth of it clear, and fills it across or
// down, whatever the angles and the projection.
TEST(FrameFit, EveryPointTakenProjectsIntoTheFreePartAndFillsIt) {
    std::vector<Vec3> points;
    for (const double x : {0.0, 20.0})
        for (const double y : {0.0, 6.0})
            for (const double z : {-0.15, 0.15}) points.push_back({x, y, z});
    for (const double x : {-0.5, 0.5})
        for (const double z : {-0.8, 0.8}) points.push_back({x, -1.5, z});
    const ViewRect whole{0.0f, 0.0f, 1024.0f, 700.0f};
    struct Row {
        const char* what;
        double yaw, pitch;
        bool perspective;
        ViewRect free;
    };
    const ViewRect below_caption{0.0f, 140.0f, 1024.0f, 640.0f};
    const Row rows[] = {
        {"front, orthographic", 0.0, 0.0, false, below_caption},
        {"iso, orthographic", pi / 4, 0.6154797086703875, false, below_caption},
        {"iso, perspective", pi / 4, 0.6154797086703875, true, below_caption},
        {"orbited low from the left, perspective", 5.5, -0.35, true, below_caption},
        {"orbited high, perspective", 0.9, 1.3, true, below_caption},
        {"front, perspective, a narrow free part", 0.0, 0.0, true, ViewRect{600.0f, 300.0f, 1000.0f, 690.0f}},
        {"a free part outside the view: the whole view", pi / 4, 0.6, true, ViewRect{0.0f, 0.0f, 2000.0f, 700.0f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Camera3d c;
        c.yaw = row.yaw;
        c.pitch = row.pitch;
        c.perspective = row.perspective;
        // The camera starts far from the frame and close to its target, so the result has to come
        // from the points taken and not from where the camera was.
        c.target = {100.0, -40.0, 7.0};
        c.distance = 3.0;
        // The angles and the projection are set before the fit is built from the camera. Then the
        // points are taken, and only fit() writes to the camera.
        FrameFit fit(c, whole, row.free);
        for (const Vec3& p : points) fit.take(p);
        fit.take({std::nan(""), 0.0, 0.0});  // not taken
        EXPECT_EQ(fit.taken(), points.size());
        ASSERT_TRUE(fit.fit(c));
        EXPECT_EQ(c.yaw, row.yaw);
        EXPECT_EQ(c.perspective, row.perspective);
        // The last row's free part reaches x = 2000, past the view's 1024, so the whole view is
        // expected in its place.
        const ViewRect free = row.free.max_x > whole.max_x ? whole : row.free;
        const float w = free.max_x - free.min_x, h = free.max_y - free.min_y;
        float lo_x = INFINITY, hi_x = -INFINITY, lo_y = INFINITY, hi_y = -INFINITY;
        for (const Vec3& p : points) {
            const auto q = project_point(c, p, whole);
            ASSERT_TRUE(q);
            lo_x = std::min(lo_x, q->x), hi_x = std::max(hi_x, q->x);
            lo_y = std::min(lo_y, q->y), hi_y = std::max(hi_y, q->y);
        }
        // A twentieth on each side: for a part 1024 points wide the drawing stays 51.2 points
        // clear of the left and right edges. The 0.01 absorbs rounding in float.
        EXPECT_GE(lo_x, free.min_x + 0.05f * w - 0.01f);
        EXPECT_LE(hi_x, free.max_x - 0.05f * w + 0.01f);
        EXPECT_GE(lo_y, free.min_y + 0.05f * h - 0.01f);
        EXPECT_LE(hi_y, free.max_y - 0.05f * h + 0.01f);
        // One direction is enough, as the drawing keeps its proportions: when it fills nine tenths
        // of the width it may be much lower than the part, and the other way round.
        EXPECT_TRUE(hi_x - lo_x >= 0.9f * w - 0.1f || hi_y - lo_y >= 0.9f * h - 0.1f)
            << hi_x - lo_x << " × " << hi_y - lo_y;
        // The target lies amid the points' depths, so that an orbit turns about the model.
        const CameraProjection proj = camera_projection(c, whole);
        double near = INFINITY, far = -INFINITY;
        for (const Vec3& p : points) near = std::min(near, proj.depth_of(p)), far = std::max(far, proj.depth_of(p));
        // The target's depth is the camera's distance, so this puts it midway between the nearest
        // and the farthest point. The tolerance grows with the depth.
        EXPECT_NEAR(c.distance, (near + far) / 2, 1e-6 * far);
    }

    // Nothing taken: no fit. A single point: framed as a box fit frames one.
    Camera3d c;
    const Camera3d before = c;
    EXPECT_FALSE(FrameFit(c, view, view).fit(c));
    EXPECT_EQ(c, before);
    FrameFit single(c, view, view);
    single.take({2.0, 3.0, 0.0});
    // The same point twice still spans no size, so it must be framed like a single one.
    single.take({2.0, 3.0, 0.0});
    ASSERT_TRUE(single.fit(c));
    Camera3d box = before;
    fit_camera_in(box, {2, 3, 0}, {2, 3, 0}, view, view);
    EXPECT_EQ(c, box);
}

TEST(OrbitCamera, PerspectiveDropsWhatIsNearerThanTheNearDepthAndCutsSegments) {
    Camera3d c = front_camera();
    c.distance = 10.0;
    c.perspective = true;
    // The eye is at z = 10, so these depths are -10, 0.0005 and 10. The second lies in front of
    // the eye but nearer than the near depth of 0.01, and is dropped too.
    const Vec3 behind{0, 0, 20}, near{0, 0, 9.9995}, ahead{1, 0, 0};
    EXPECT_FALSE(project_point(c, behind, view).has_value());
    EXPECT_FALSE(project_point(c, near, view).has_value());
    EXPECT_TRUE(project_point(c, ahead, view).has_value());
    c.perspective = false;
    // An orthographic view has no eye to be behind, so the same point projects.
    EXPECT_TRUE(project_point(c, behind, view).has_value());
    c.perspective = true;

    // The segment runs from depth 10 to depth -10. The end behind the eye is moved along it to z =
    // 9.99, and the other end is kept.
    const auto cut = project_segment(c, ahead, {1, 0, 20}, view);
    ASSERT_TRUE(cut.has_value());
    EXPECT_NEAR(cut->first.depth, 10.0, 1e-12);
    EXPECT_NEAR(cut->second.depth, 0.01, 1e-12);  // moved to the near depth
    // With both ends behind the eye nothing is left to cut, and an end that is not a number drops
    // the segment as well.
    EXPECT_FALSE(project_segment(c, behind, {1, 1, 30}, view).has_value());
    EXPECT_FALSE(project_segment(c, ahead, {NAN, 0, 0}, view).has_value());
}

TEST(OrbitCamera, FacingTest) {
    Camera3d c = front_camera();
    EXPECT_TRUE(faces_camera(c, {0, 0, 0}, {0, 0, 1}));
    EXPECT_FALSE(faces_camera(c, {0, 0, 0}, {0, 0, -1}));
    EXPECT_FALSE(faces_camera(c, {0, 0, 0}, {1, 0, 0}));  // edge-on
    c.perspective = true;
    c.distance = 10.0;
    // Seen from the eye at z = 10 a face at x = 5 looking along +x is visible.
    EXPECT_FALSE(faces_camera(c, {5, 0, 0}, {1, 0, 0}));
    // The direction from the face to the eye is (-5, 0, 10). Against a normal of -x it gives +5,
    // so the face is visible; against +x it gives -5 and the face is hidden. Without perspective
    // both would be edge-on.
    EXPECT_TRUE(faces_camera(c, {5, 0, 0}, {-1, 0, 0}));
}

TEST(HitTests, ANodeIsHitWithinElevenPoints) {
    const Camera3d c = front_camera();
    const ScreenPoint centre{400.0f, 300.0f};
    // The node projects to (411, 300), exactly 11 points from the pointer, and the limit itself
    // still counts as a hit.
    const auto hit = pick_point(c, view, centre, 7, {11.0, 0.0, 0.0});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->node_id, 7u);
    EXPECT_NEAR(hit->distance, 11.0f, 1e-4);
    EXPECT_FALSE(pick_point(c, view, centre, 7, {11.01, 0.0, 0.0}).has_value());
    EXPECT_FALSE(pick_point(c, view, centre, 7, {NAN, 0.0, 0.0}).has_value());
}

TEST(HitTests, AMemberIsHitInsideItsSectionOrNearItsAxis) {
    const Camera3d c = front_camera();
    const std::vector<Vec3> axis{{-50, 0, 0}, {50, 0, 0}};
    struct Case {
        double radius;
        float offset;
        bool hit, inside;
    };
    // At 1 point per metre the radius reads as points. An offset of 8 lies inside a radius of 10;
    // an offset of 5 lies outside a radius of 2 but close enough to the axis to count; 7 is too
    // far.
    const Case cases[] = {{10.0, 8.0f, true, true}, {2.0, 5.0f, true, false}, {2.0, 7.0f, false, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.radius << " m, " << k.offset << " points");
        const auto hit = member_hit(c, view, {400.0f, 300.0f + k.offset}, {axis, 3, k.radius});
        ASSERT_EQ(hit.has_value(), k.hit);
        if (!hit) continue;
        EXPECT_EQ(hit->member_id, 3u);
        EXPECT_EQ(hit->inside, k.inside);
        EXPECT_NEAR(hit->distance, k.offset, 1e-4);
    }
    // A line of one point has no segment, so nothing is hit even with the pointer right on it.
    EXPECT_FALSE(member_hit(c, view, {400.0f, 300.0f}, {std::span(axis).first(1), 3, 10.0}));
}

TEST(HitTests, InPerspectiveTheSectionWidensTowardsTheEye) {
    Camera3d c = front_camera();
    c.perspective = true;
    // At the target's depth 1 m is 1 point; at half that depth it is 2 points.
    const std::vector<Vec3> at_target{{-50, 0, 0}, {50, 0, 0}};
    const std::vector<Vec3> halfway{{-1, 0, c.distance / 2}, {1, 0, c.distance / 2}};
    // The pointer is 7 points below both axes. A radius of 4 m covers 4 points at the target, and
    // with no hit there the axis is too far as well; at half the depth it covers 8, so the pointer
    // is inside.
    const ScreenPoint pointer{400.0f, 307.0f};
    EXPECT_FALSE(member_hit(c, view, pointer, {at_target, 1, 4.0}).has_value());
    const auto near = member_hit(c, view, {400.0f, 307.0f}, {halfway, 2, 4.0});
    ASSERT_TRUE(near.has_value());
    EXPECT_TRUE(near->inside);
    EXPECT_NEAR(near->depth, c.distance / 2, 1e-9);
    // A segment reaching behind the eye is cut at the near depth and still hit.
    const std::vector<Vec3> through_eye{{0, 0, 0}, {0, 0, 2 * c.distance}};
    EXPECT_TRUE(member_hit(c, view, {400.0f, 300.0f}, {through_eye, 3, 0.1}).has_value());
}

TEST(HitTests, AlongAMemberTheNearerSegmentWinsAndDepthBreaksNearTies) {
    const Camera3d c = front_camera();
    // Two segments folded back over each other on screen: the second lies in front (z 1).
    const std::vector<Vec3> folded{{-20, 0, 0}, {20, 0, 0}, {20, 0.5, 1}, {-20, 0.5, 1}};
    const auto hit = member_hit(c, view, {400.0f, 300.0f}, {folded, 1, 0.1});
    ASSERT_TRUE(hit.has_value());
    // The first segment passes right under the pointer and the second half a point away. That is
    // within the 1 point that counts as a tie, so the one nearer to the eye wins and its depth is
    // reported.
    EXPECT_NEAR(hit->depth, c.distance - 1.0, 1e-9);
    // Equal distances and depths keep the earlier segment; a segment over 1 point nearer wins.
    const std::vector<Vec3> twice{{-20, 2, 0}, {20, 2, 0}, {-20, 2, 0}};
    EXPECT_NEAR(member_hit(c, view, {400.0f, 300.0f}, {twice, 1, 0.1})->distance, 2.0f, 1e-4);
    const std::vector<Vec3> nearer{{-20, 4, 5}, {20, 4, 5}, {20, 1, 0}, {-20, 1, 0}};
    // The first segment is nearer to the eye but 4 points off, the second only 1. A difference of
    // 3 points is no tie, so depth has no say.
    EXPECT_NEAR(member_hit(c, view, {400.0f, 300.0f}, {nearer, 1, 0.1})->distance, 1.0f, 1e-4);
}

TEST(SceneBox, PointsOfCentreLinesAndEdgesWithTheFitRule) {
    ModelBuilder b;
    // Node 3 belongs to no member, so it is missing from the scene's box but widens the fit box.
    // Node 4 has no valid x, and its y of 100 must not reach either box.
    b.node(1, 0, 0).node(2, 4, 0).node(3, -3, 7).node(4, NAN, 100);
    b.section(1, core::RectangularShape{0.2, 0.3}).member(1, 1, 2, 1);
    const core::Model& model = b.model;
    const Scene3d scene = build_scene(model, 1.0, {}, JointStyle::automatic);
    const Bounds3 box = *scene_bounds(scene.members);
    // The 0.2 × 0.3 section adds 0.15 to either side in y and 0.1 in z around the member's line
    // from x = 0 to 4.
    expect_vec(box.min, {0.0, -0.15, -0.1});
    expect_vec(box.max, {4.0, 0.15, 0.1});
    const Bounds3 fit = view_fit_box(box, model);
    expect_vec(fit.min, {-3.0, -0.15, -0.1});
    expect_vec(fit.max, {4.0, 7.0, 0.1});

    EXPECT_FALSE(scene_bounds({}).has_value());
    SceneMember broken;
    const std::vector<Vec3> broken_line{{NAN, 0, 0}, {1, 2, 3}};
    broken.centre_line = broken_line;
    broken.body = member_body::Centreline{true};
    // The point that is not a number is skipped, and the one left gives a box without size instead
    // of no box.
    EXPECT_EQ(*scene_bounds(std::vector{broken}), (Bounds3{{1, 2, 3}, {1, 2, 3}}));
    // With neither a scene box nor nodes, a fixed box around the origin is used, so there is
    // something to fit.
    EXPECT_EQ(view_fit_box(std::nullopt, core::Model{}), (Bounds3{{-1, -1, 0}, {10, 6, 0}}));
    EXPECT_EQ(view_fit_box(std::nullopt, model), (Bounds3{{-3, 0, 0}, {4, 7, 0}}));
    // A scene box off the model plane is widened to take in z = 0.
    EXPECT_EQ(view_fit_box(Bounds3{{0, 0, 1}, {1, 1, 2}}, core::Model{}),
              (Bounds3{{0, 0, 1}, {1, 1, 2}}));
    // The nodes lie in the plane z = 0 and draw the box down to it. The model without nodes, just
    // above, leaves the same box at z = 1.
    EXPECT_EQ(view_fit_box(Bounds3{{0, 0, 1}, {1, 1, 2}}, model).min.z, 0.0);
}
