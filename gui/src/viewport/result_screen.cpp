/*
 * Projects a member's axis from model metres to screen pixels and rejects drawings whose grown
 * bounding box lies clear of the canvas.
 */
#include "gui/src/viewport/result_screen.hpp"

#include <algorithm>

namespace quillbeam::gui {

ScreenAxis screen_axis(const CanvasView& view, const CanvasRect& rect, const MemberAxis& axis) {
    const ImVec2 centre = rect.centre();
    ScreenAxis out;
    out.start_x = centre.x + view.scale * (axis.x0 - view.centre_x);
    // Model y runs upwards and screen y downwards, so y terms are subtracted: at 50 px per m, a
    // start 2 m above the view centre lies 100 px above the rectangle's centre.
    out.start_y = centre.y - view.scale * (axis.y0 - view.centre_y);
    out.step_x = view.scale * axis.c;
    out.step_y = -view.scale * axis.s;
    out.normal_x = -axis.s;
    out.normal_y = -axis.c;
    out.length = axis.length;
    return out;
}

bool box_touches(const CanvasRect& rect, double ax, double ay, double bx, double by, double margin) {
    // Strict comparisons: a box that just shares an edge still touches.
    const bool misses = std::max(ax, bx) + margin < rect.min.x || std::min(ax, bx) - margin > rect.max.x ||
                        std::max(ay, by) + margin < rect.min.y || std::min(ay, by) - margin > rect.max.y;
    return !misses;
}

bool ScreenAxis::touches(const CanvasRect& rect, float margin) const {
    return box_touches(rect, start_x, start_y, start_x + step_x * length, start_y + step_y * length, margin);
}

}  // namespace quillbeam::gui
