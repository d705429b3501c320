#pragma once
// The 3D view's decor, painted straight onto the view outside the depth-sorted solids: the
// ground grid in the model plane (behind everything), the axis triad in the lower left corner
// and the badges, pills stacked at the bottom centre that tell of magnified drawings.
//
// Grid coordinates metres; sizes screen points.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "gui/src/foundation/theme/color.hpp"
#include "gui/src/viewport/pen.hpp"
#include "gui/src/viewport3d/camera.hpp"
#include "gui/src/viewport3d/scene_bounds.hpp"

namespace quillbeam::gui {

struct GroundLine {
    Vec3 a;
    Vec3 b;
    bool major = false;  // a multiple of five steps from the origin
};

struct GroundGrid {
    double step = 0.0;  // m
    std::array<GroundLine, 48> lines{};  // lines of constant x first, then of constant y
    std::size_t count = 0;
};

// The 1-2-5 step not below a sixteenth of the box's larger side, over the box widened by a
// step on every side; none when that side is not a positive finite length.
std::optional<GroundGrid> ground_grid(const Bounds3& box);

void draw_ground_grid(const Painter& painter, const Camera3d& camera, const ViewRect& rect, const Bounds3& box,
                      Color minor, Color major);

// Axes drawn away from the viewer first; a letter only for an axis not seen end-on.
void draw_axis_triad(const Painter& painter, const Camera3d& camera, const ViewRect& rect, Color x_axis,
                     Color y_axis, bool dark);

// The square about the triad's origin that its axes and letters can reach, whatever the camera.
ViewRect axis_triad_box(const ViewRect& rect);

// Badge `index` 0 sits 12 points above the view's bottom edge, each further one a chip height
// and 6 points higher.
struct BadgeChip {
    ImVec2 min, max;  // the pill
    ImVec2 text;      // the text's size
};
BadgeChip badge_chip(const ViewRect& rect, int index, std::string_view text);
void draw_badge(const Painter& painter, const ViewRect& rect, int index, std::string_view text, Color fill,
                Color text_color);

}  // namespace quillbeam::gui
