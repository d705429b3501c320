// Where things go so that they stay whole: a drop-down's pop-up on the screen, and the 3D view
// fitted into the part of the view that its controls leave free.

#include <gtest/gtest.h>

#include <cmath>

#include "gui/src/viewport3d/camera.hpp"
#include "gui/src/widgets/drop_down.hpp"

using namespace quillbeam::gui;

namespace {

TEST(DropDownPlace, ThePopupStaysOnTheScreenBelowOrAboveItsButton) {
    // A 1280 × 776 work area below a 24 px menu bar; 4 px kept free at its edges.
    const ImVec2 screen_min(0.0f, 24.0f), screen_max(1280.0f, 800.0f);
    struct Case {
        const char* what;
        ImVec2 button_min, button_max, size;
        ImVec2 pos, max_size;
    };
    const Case cases[] = {
        {"fits below", {100, 70}, {180, 94}, {360, 300}, {100, 94}, {1272, 702}},
        {"shifted left at the right edge", {1200, 70}, {1270, 94}, {360, 300}, {1276 - 360, 94}, {1272, 702}},
        {"wider than the screen: at its left edge", {600, 70}, {680, 94}, {1400, 300}, {4, 94}, {1272, 702}},
        {"above where the room below is short", {100, 600}, {180, 624}, {360, 300}, {100, 300}, {1272, 300}},
        // Taller than either side: below when that side is larger, limited to its room (it scrolls).
        {"taller than the screen", {100, 70}, {180, 94}, {360, 900}, {100, 94}, {1272, 702}},
        // Above never covers the menu bar: the room above ends 4 px below it.
        {"above, limited by the menu bar", {100, 700}, {180, 724}, {360, 800}, {100, 28}, {1272, 672}},
    };
    for (const Case& c : cases) {
        const PopupPlace place = drop_down_place(c.button_min, c.button_max, c.size, screen_min, screen_max);
        EXPECT_FLOAT_EQ(place.pos.x, c.pos.x) << c.what;
        EXPECT_FLOAT_EQ(place.pos.y, c.pos.y) << c.what;
        EXPECT_FLOAT_EQ(place.max_size.x, c.max_size.x) << c.what;
        EXPECT_FLOAT_EQ(place.max_size.y, c.max_size.y) << c.what;
    }
}

// The screen point of the box's centre and the box's projected radius for a camera.
struct Seen {
    double x, y;
};
Seen centre_seen(const Camera3d& camera, const ViewRect& rect, Vec3 lo, Vec3 hi) {
    const auto p = project_point(camera, 0.5 * (lo + hi), rect);
    EXPECT_TRUE(p.has_value());
    return {p->x, p->y};
}

TEST(FitCameraIn, TheModelIsCentredAndWholeInTheFreePart) {
    const ViewRect view{240.0f, 100.0f, 900.0f, 560.0f};
    const Vec3 lo{0.0, 0.0, -0.3}, hi{26.0, 9.0, 0.3};
    for (const bool perspective : {false, true}) {
        Camera3d camera = default_camera();
        camera.perspective = perspective;
        // The whole view: the same as the plain fit.
        Camera3d plain = camera;
        fit_camera(plain, lo, hi, view);
        Camera3d whole = camera;
        fit_camera_in(whole, lo, hi, view, view);
        EXPECT_NEAR(whole.distance, plain.distance, 1e-9 * plain.distance);
        EXPECT_NEAR(length(whole.target - plain.target), 0.0, 1e-9);
        // Below a strip of controls 120 px high: the centre at the free part's centre, and the
        // sphere about the box (10 % larger) inside the free part's height.
        const ViewRect free{view.min_x, view.min_y + 120.0f, view.max_x, view.max_y};
        fit_camera_in(camera, lo, hi, view, free);
        const Seen seen = centre_seen(camera, view, lo, hi);
        EXPECT_NEAR(seen.x, (free.min_x + free.max_x) / 2.0, 0.01);
        EXPECT_NEAR(seen.y, (free.min_y + free.max_y) / 2.0, 0.01);
        EXPECT_GT(camera.distance, plain.distance);  // a smaller part: farther away
        const CameraProjection projection = camera_projection(camera, view);
        const double radius_px = projection.scale * length(hi - lo) / 2.0;
        EXPECT_LE(radius_px, (free.max_y - free.min_y) / 2.0 + 0.01) << perspective;
    }
    // An empty or outside part fits the whole view.
    Camera3d camera = default_camera(), plain = default_camera();
    fit_camera(plain, lo, hi, view);
    fit_camera_in(camera, lo, hi, view, ViewRect{view.min_x, view.max_y, view.max_x, view.max_y});
    EXPECT_EQ(camera.distance, plain.distance);
}

}  // namespace
