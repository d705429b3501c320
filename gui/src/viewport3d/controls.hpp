#pragma once
// The 3D view's control strip, floating over the top left corner of the view: render style,
// profile scale and joint style, fit and the preset directions with the projection, and, while
// a deformed shape is shown, the undeformed ghost. Every control writes straight into the
// view settings; the view uses the new values from the next frame on.
//
// The strip is a child window, so that presses on it never reach the view below. Its groups
// are measured before they are placed and packed into rows from those widths, and the child is
// sized from the rows: the strip is whole in the frame in which it first shows.

#include <array>

#include "gui/src/state/view3d.hpp"
#include "gui/src/viewport3d/camera.hpp"

namespace quillbeam::gui {

// The groups of the strip, in order: render style, profile scale, joint style, fit and the
// preset directions, the projection, and the ghost (only while a deformed shape is shown).
inline constexpr int control_group_count = 6;
using ControlWidths = std::array<float, control_group_count>;
using ControlRows = std::array<int, control_group_count>;

// The widths of the groups in px, in the current language and style.
ControlWidths control_group_widths(const View3dState& state);

// The row of each group: a group joins the current row while the row's width + 15 (the gap
// with its separator) + its width fits the available width, else it opens the next row. Groups
// not shown get −1.
ControlRows pack_control_rows(const ControlWidths& widths, bool ghost_shown, float available);

// The profile scale stored by the controls: held to 0.5 … 10; a value that is not finite
// leaves it as it was.
void set_profile_scale(View3dState& state, double value);

// Where the strip goes in `view` and the row of each of its groups (−1: not shown).
struct ControlStripLayout {
    ViewRect rect;
    ControlRows rows{};
};
ControlStripLayout control_strip_layout(const View3dState& state, const ViewRect& view, bool deformed_shown);

// Lays out and runs the strip in the current window; the strip's screen rectangle.
ViewRect view3d_controls(View3dState& state, const ViewRect& view, bool deformed_shown);

}  // namespace quillbeam::gui
