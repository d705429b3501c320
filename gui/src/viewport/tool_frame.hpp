#pragma once
// The frame of the active tool around the canvas, with its badge: the tool's name and the key
// that leaves it, in the tool's colour.

#include "gui/src/foundation/theme/color.hpp"
#include "gui/src/state/editing.hpp"
#include "gui/src/viewport/frame.hpp"

namespace quillbeam::gui {

// The colour of the tool's frame: blue for Node and Member, orange for the load tools, green
// for Select and Support; the light shades on a light canvas (background red ≥ 128).
Color tool_frame_color(Tool tool, bool light_canvas);

// The canvas rectangle within the painter's clip rectangle, inset 5 px, outlined 2 px (corner
// radius 4) in the tool colour at 75 %; at its top-right corner, 8 px in, the badge "Name
// (Esc)" in white 11 px text on a chip of the tool colour at 85 %. Nothing when the inset
// rectangle is empty.
void draw_tool_frame(Tool tool, const CanvasInteraction& canvas);

}  // namespace quillbeam::gui
