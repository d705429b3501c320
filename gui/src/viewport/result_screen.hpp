#pragma once
// A member's axis on screen for the result overlays: the screen point at a distance along the
// member, moved by an offset (px) along the screen image of the member's local +y, and whether
// a drawing around the axis can reach the canvas.

#include <imgui.h>

#include "gui/src/state/views.hpp"
#include "gui/src/viewport/result_transition.hpp"
#include "gui/src/viewport/view.hpp"

namespace quillbeam::gui {

struct ScreenAxis {
    double start_x = 0.0, start_y = 0.0;  // px
    double step_x = 0.0, step_y = 0.0;    // px per m along the member
    double normal_x = 0.0, normal_y = 0.0;  // unit screen image of local +y, (−sin, −cos)
    double length = 0.0;                    // m

    // The point x m along the member, `offset` px off it towards local +y.
    ImVec2 at(double x, double offset = 0.0) const {
        return ImVec2(static_cast<float>(start_x + step_x * x + normal_x * offset),
                      static_cast<float>(start_y + step_y * x + normal_y * offset));
    }
    ImVec2 normal() const { return ImVec2(static_cast<float>(normal_x), static_cast<float>(normal_y)); }

    // Whether the box of the axis grown by `margin` px meets the rectangle.
    bool touches(const CanvasRect& rect, float margin) const;
};

// Whether the box of the two points grown by `margin` px meets the rectangle; true for points
// that are not finite, which their painters drop one by one.
bool box_touches(const CanvasRect& rect, double ax, double ay, double bx, double by, double margin);

ScreenAxis screen_axis(const CanvasView& view, const CanvasRect& rect, const MemberAxis& axis);

}  // namespace quillbeam::gui
