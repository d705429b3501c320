// The canvas's screen transform, its view state and the snap of a click.

#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <cmath>
#include <limits>

#include "gui/tests/canvas_models.hpp"
#include "gui/src/state/views.hpp"
#include "gui/src/viewport/snap.hpp"
#include "gui/src/viewport/view.hpp"
#include "gui/tests/non_finite.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {

// Most canvas tests share this 800 × 600 px rectangle. Its corner is not at the screen origin, so
// a transform that forgot the rectangle's offset would fail the expected pixels. At 100 px/m it
// shows 8 m by 6 m.
const CanvasRect view_screen{ImVec2(100.0f, 50.0f), ImVec2(900.0f, 650.0f)};  // centre (500, 350)

// Node ids count up from 1 in list order, so a test can name a node by its position: the fourth
// point is node 4, and ids beyond the list's length do not exist.
core::Model nodes_at(std::initializer_list<std::pair<double, double>> points) {
    core::Model model;
    core::Id id = 1;
    for (const auto& [x, y] : points) gui::testing::add_node(model, id++, x, y);
    return model;
}

}  // namespace

TEST(CanvasState, StartsWithTheDefaultsOfTheCanvas) {
    const CanvasState state = default_canvas_state();
    EXPECT_EQ(state.view, (CanvasView{4.0, 2.0, 100.0}));
    EXPECT_EQ(state.grid_spacing, 0.5);
    EXPECT_EQ(state.grid_origin, (core::Vec2{0.0, 0.0}));
    EXPECT_TRUE(state.show_grid && state.show_node_labels && state.show_member_labels &&
                state.show_dimensions && state.show_callouts && state.show_loads);
    // Both the plane view and the 3D view start with a fit still to be done.
    EXPECT_TRUE(state.fit_pending && state.view3d.fit_pending);
    EXPECT_FALSE(state.view3d_active || state.picking_grid_origin);
    EXPECT_EQ(state.snap_radius, 11.0f);
    EXPECT_TRUE(state.snap_to_nodes && state.snap_to_grid);
    // The disjunction is false only if all four are unset, so a new state carries no zoom or
    // centre request and no pointer position or snap.
    EXPECT_FALSE(state.pending_zoom || state.pending_centre || state.pointer_model || state.snap_target);
    EXPECT_EQ(state.view3d.camera.distance, 20.0);
    EXPECT_EQ(state.view3d.render_style, RenderStyle::shaded_with_edges);
    EXPECT_EQ(state.view3d.joint_style, JointStyle::automatic);
}

TEST(CanvasState, TheLabelToggleSwitchesBothFlagsTogether) {
    CanvasState state;
    struct Row {
        bool nodes, members, expected;
    };
    // One label kind showing is enough to switch both off; only with both hidden does the toggle
    // switch both on. A mixed state therefore never survives a toggle, as it would if each flag
    // were negated by itself.
    for (const Row row : {Row{true, true, false}, Row{true, false, false}, Row{false, true, false},
                          Row{false, false, true}}) {
        state.show_node_labels = row.nodes;
        state.show_member_labels = row.members;
        toggle_all_labels(state);
        EXPECT_EQ(state.show_node_labels, row.expected);
        EXPECT_EQ(state.show_member_labels, row.expected);
    }
}

TEST(CanvasView, ModelAndScreenPointsMapBothWaysWithYUp) {
    const CanvasView view{4.0, 2.0, 100.0};
    const ImVec2 centre = model_to_screen(view, view_screen, 4.0, 2.0);
    EXPECT_EQ(centre.x, 500.0f);
    EXPECT_EQ(centre.y, 350.0f);
    // One metre right and up of the centre at 100 px/m: x = 500 + 100 and y = 350 - 100.
    const ImVec2 up_right = model_to_screen(view, view_screen, 5.0, 3.0);
    EXPECT_EQ(up_right.x, 600.0f);
    EXPECT_EQ(up_right.y, 250.0f);  // y up in the model is up on screen
    const core::Vec2 back = screen_to_model(view, view_screen, ImVec2(600.0f, 250.0f));
    EXPECT_DOUBLE_EQ(back.x, 5.0);
    EXPECT_DOUBLE_EQ(back.y, 3.0);
    // Points beyond single precision are not usable.
    EXPECT_FALSE(usable(model_to_screen(view, view_screen, 1e300, 0.0)));
    // NaN must stay recognisable after the conversion to float, so that callers can reject the
    // point with usable().
    EXPECT_FALSE(usable(model_to_screen(view, view_screen, nan_value, 0.0)));
}

TEST(CanvasView, ZoomKeepsThePointUnderThePointerAndClampsTheScale) {
    struct Row {
        double factor;
        double scale;  // expected
    };
    // The first two factors multiply the scale of 100, the next two run into its limits. Zero,
    // negative and non-finite factors leave the view as it was.
    const Row rows[] = {
        {2.0, 200.0}, {0.5, 50.0}, {1e9, max_canvas_scale}, {1e-9, min_canvas_scale},
        {0.0, 100.0}, {-2.0, 100.0}, {nan_value, 100.0}, {inf, 100.0},
    };
    const ImVec2 pointer(730.0f, 180.0f);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.factor);
        CanvasView view{4.0, 2.0, 100.0};
        const core::Vec2 before = screen_to_model(view, view_screen, pointer);
        // The centre has to move with the scale. The pointer is 230 px right of and 170 px above
        // the canvas centre, thus over (6.3, 3.7); at 200 px/m the centre becomes (6.3 - 1.15, 3.7
        // - 0.85) = (5.15, 2.85). On the clamped rows the shift must use the clamped scale, or the
        // point would drift.
        zoom_about_point(view, row.factor, pointer, view_screen);
        EXPECT_DOUBLE_EQ(view.scale, row.scale);
        const core::Vec2 after = screen_to_model(view, view_screen, pointer);
        EXPECT_NEAR(after.x, before.x, 1e-9);
        EXPECT_NEAR(after.y, before.y, 1e-9);
    }
}

TEST(CanvasView, FittingCentresTheBoxWithAtLeastAMetreAndAPixel) {
    struct Row {
        const char* what;
        core::Bounds box;
        CanvasRect rect;
        float margin;
        CanvasView expected;
    };
    // In the last row the width, 2e308, is itself beyond the range of a double. The expected scale
    // is therefore written as half of 600 / 1e308, and a fit that simply subtracted the box's
    // edges would get infinity and a scale of zero.
    const Row rows[] = {
        // 800 × 600 less 2 × 100 px: 600 / 24 m and 400 / 6 m; the narrower ratio wins.
        {"a wide box", {0.0, 0.0, 24.0, 6.0}, view_screen, 100.0f, {12.0, 3.0, 25.0}},
        // A single node has no extent: 1 m per axis.
        {"a single node", {3.0, 7.0, 3.0, 7.0}, view_screen, 100.0f, {3.0, 7.0, 400.0}},
        // A canvas smaller than twice the margin has 1 px of free size.
        {"a tiny canvas", {0.0, 0.0, 20.0, 20.0}, {ImVec2(0, 0), ImVec2(100, 100)}, 124.0f, {10.0, 10.0, 0.1}},
        // A box of 2e308 m is framed too, below the zoom's lowest scale: 600 px for 2e308 m.
        {"a huge box", {-1e308, 0.0, 1e308, 1.0}, view_screen, 100.0f, {0.0, 0.5, 0.5 * 600.0 / 1e308}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CanvasView view;
        fit_rect(view, row.box, row.rect, row.margin);
        EXPECT_DOUBLE_EQ(view.centre_x, row.expected.centre_x);
        EXPECT_DOUBLE_EQ(view.centre_y, row.expected.centre_y);
        EXPECT_DOUBLE_EQ(view.scale, row.expected.scale);
    }
    EXPECT_EQ(fit_margin(view_screen), 120.0f);  // 0.2 × 600
    // A fifth of the shorter side would be 200 px here, so this row checks the upper limit of the
    // margin.
    EXPECT_EQ(fit_margin({ImVec2(0, 0), ImVec2(2000, 1000)}), 124.0f);
}

TEST(CanvasView, TheVisibleRectangleIsTheViewSeenThroughTheCanvas) {
    const auto seen = visible_model_rect({4.0, 2.0, 100.0}, view_screen);
    ASSERT_TRUE(seen.has_value());
    // 800 px at 100 px/m is 8 m about x = 4, and 600 px is 6 m about y = 2. The lower model y
    // comes first although it lies at the bottom of the screen.
    EXPECT_EQ(*seen, (core::Bounds{0.0, -1.0, 8.0, 5.0}));
    EXPECT_FALSE(visible_model_rect({nan_value, 2.0, 100.0}, view_screen).has_value());
}

TEST(CanvasView, DirectionsFromANodeAlongItsMember) {
    core::Model model = nodes_at({{0.0, 0.0}, {3.0, 4.0}, {0.001, 0.0}, {nan_value, 0.0}});
    gui::testing::add_member(model, 1, 1, 2);
    gui::testing::add_member(model, 2, 1, 3);  // 0.1 px long at 100 px/m
    gui::testing::add_member(model, 3, 1, 4);
    gui::testing::add_member(model, 4, 1, 9);  // its end node does not exist
    const CanvasView view{0.0, 0.0, 100.0};
    const ImVec2 at = *node_screen_point(model, view, view_screen, 1);
    // The member runs 3 m right and 4 m up, 5 m in all, so the unit vector is (0.6, 0.8) with y
    // negated for the screen.
    const auto from_start = member_direction_from_node(model, view, view_screen, 1, 1, at);
    ASSERT_TRUE(from_start.has_value());
    EXPECT_FLOAT_EQ(from_start->x, 0.6f);
    EXPECT_FLOAT_EQ(from_start->y, -0.8f);  // up on screen
    const ImVec2 end = *node_screen_point(model, view, view_screen, 2);
    // Asked from its other end, the same member points back towards node 1, so the sign depends on
    // the node passed in.
    const auto from_end = member_direction_from_node(model, view, view_screen, 1, 2, end);
    ASSERT_TRUE(from_end.has_value());
    EXPECT_FLOAT_EQ(from_end->x, -0.6f);
    EXPECT_FALSE(member_direction_from_node(model, view, view_screen, 2, 1, at));  // ends 0.5 px or closer
    EXPECT_FALSE(member_direction_from_node(model, view, view_screen, 3, 1, at));
    EXPECT_FALSE(member_direction_from_node(model, view, view_screen, 4, 1, at));
    EXPECT_FALSE(member_direction_from_node(model, view, view_screen, 99, 1, at));
    // Node 4 exists but has a NaN coordinate; like the missing node 42 it yields no point, so
    // callers need only one check.
    EXPECT_FALSE(node_screen_point(model, view, view_screen, 4));
    EXPECT_FALSE(node_screen_point(model, view, view_screen, 42));
}

TEST(CanvasSnap, NodesThenTheDrawnGridThenThePointer) {
    const core::Model model = nodes_at({{1.0, 1.0}});
    const CanvasView view{0.0, 0.0, 100.0};
    NodeScreenPoints points;
    // snap_pointer is given no view, so the points must be built for the current one first and
    // rebuilt after the view changes.
    points.build(model, view, view_screen);
    const auto at = [&](double x, double y) { return model_to_screen(view, view_screen, x, y); };
    SnapSettings settings{0.5, {0.0, 0.0}, 11.0f, true, true};

    // The pointer is over (1.06, 0.92), whose nearest grid point is also (1, 1). Only the SnapNode
    // alternative shows that the node won, being within the 11 px radius.
    const ImVec2 near_node = at(1.0, 1.0) + ImVec2(6.0f, 8.0f);  // 10 px away
    EXPECT_EQ(snap_pointer(model, points, view_screen, near_node, settings), SnapTarget(SnapNode{1, 1.0, 1.0}));
    // 0.74 / 0.5 = 1.48 rounds to 1 step and 1.3 / 0.5 = 2.6 to 3 steps, giving (0.5, 1.5).
    EXPECT_EQ(snap_pointer(model, points, view_screen, at(0.74, 1.3), settings), SnapTarget(SnapGrid{0.5, 1.5}));

    // A grid origin at (0.2, 0) shifts the grid points by 0.2 m along x.
    settings.grid_origin = {0.2, 0.0};
    // Steps count from the origin: (0.74 - 0.2) / 0.5 = 1.08 rounds to 1, and 0.2 + 0.5 = 0.7.
    EXPECT_EQ(snap_pointer(model, points, view_screen, at(0.74, 1.3), settings), SnapTarget(SnapGrid{0.7, 1.5}));

    // A point that rounds to zero from below snaps to +0.
    settings.grid_origin = {0.0, 0.0};
    const SnapTarget zero = snap_pointer(model, points, view_screen, at(-0.1, -0.1), settings);
    ASSERT_TRUE(std::holds_alternative<SnapGrid>(zero));
    // -0.0 compares equal to 0.0, so only the sign bit can tell them apart.
    EXPECT_FALSE(std::signbit(std::get<SnapGrid>(zero).x));
    EXPECT_FALSE(std::signbit(std::get<SnapGrid>(zero).y));

    settings.to_nodes = false;
    EXPECT_TRUE(std::holds_alternative<SnapGrid>(snap_pointer(model, points, view_screen, near_node, settings)));
    // No grid, a zero spacing and a NaN spacing all fall through to the free pointer, although
    // to_grid is still on.
    for (const std::optional<double> grid : {std::optional<double>{}, std::optional<double>{0.0},
                                             std::optional<double>{nan_value}}) {
        settings.drawn_grid = grid;
        EXPECT_TRUE(std::holds_alternative<SnapFree>(snap_pointer(model, points, view_screen, near_node, settings)));
    }
    // The valid spacing is restored so that the NaN origin alone causes the next result. One bad
    // coordinate turns grid snapping off for both axes.
    settings.drawn_grid = 0.5;
    settings.grid_origin = {nan_value, 0.0};
    EXPECT_TRUE(std::holds_alternative<SnapFree>(snap_pointer(model, points, view_screen, near_node, settings)));
    settings.grid_origin = {0.0, 0.0};
    settings.to_grid = false;
    const SnapTarget free = snap_pointer(model, points, view_screen, at(0.74, 1.3), settings);
    ASSERT_TRUE(std::holds_alternative<SnapFree>(free));
    // The position went through single-precision pixels and back, so it is compared with a
    // tolerance.
    EXPECT_NEAR(std::get<SnapFree>(free).x, 0.74, 1e-5);
}

TEST(CanvasSnap, GridCoordinatesAreRoundedToANanometre) {
    // Three steps of 0.1 give 0.30000000000000004 in binary; rounding to nine decimals restores
    // the double nearest 0.3, which makes exact comparison possible.
    EXPECT_EQ(snap_to_grid_line(0.30000000000000004, 0.1, 0.0), 0.3);
    EXPECT_EQ(snap_to_grid_line(0.74, 0.5, 0.2), 0.7);
    EXPECT_FALSE(std::signbit(snap_to_grid_line(-0.2, 1.0, 0.0)));
    // The overflow is passed on as a non-finite result, so a caller has to test for it before
    // using the coordinate.
    EXPECT_FALSE(std::isfinite(snap_to_grid_line(1e300, 1.0, 0.0)));  // c × 1e9 overflows
}
