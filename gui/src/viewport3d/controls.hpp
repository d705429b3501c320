#pragma once
// The 3D view's control strip, floating over the top left corner of the view: render style,
// profile scale and joint style, fit and the preset directions with the projection, and, while
// a deformed shape is shown, the undeformed ghost. Every control writes straight into the
// view settings; the view uses the new values from the next frame on.
//
// The strip is a child window sized from the rectangle it took in the last frame (the toolkit
// has no child that sizes itself), so that presses on it never reach the view below. The
// groups are packed into rows from the widths they measured in the last frame: a change of
// width settles after one frame.

#include <array>

#include "gui/src/state/view3d.hpp"
#include "gui/src/viewport3d/camera.hpp"

namespace quillbeam::gui {

// Group widths in points, by group (style, profile and joints, view, ghost), before the first
// measurement.
inline constexpr std::array<float, 4> default_control_widths{270.0f, 340.0f, 330.0f, 100.0f};

// The row of each group: a group joins the current row while the row's width + 14 + its width
// fits the available width, else it opens the next row. Groups not shown get −1.
std::array<int, 4> pack_control_rows(const std::array<float, 4>& widths, bool ghost_shown, float available);

// The profile scale stored by the controls: held to 0.5 … 10; a value that is not finite
// leaves it as it was.
void set_profile_scale(View3dState& state, double value);

// Lays out and runs the strip in the current window; the strip's screen rectangle.
ViewRect view3d_controls(View3dState& state, const ViewRect& view, bool deformed_shown);

}  // namespace quillbeam::gui
