#pragma once
// Texts and marks over the canvas: the quick-start card of an empty model, the notice chip of
// a pending point pick, and the marker of the snap target.

#include <string_view>

#include "gui/src/foundation/theme/color.hpp"
#include "gui/src/viewport/frame.hpp"

namespace quillbeam::gui {

// A 112 px high card, at most 320 px wide, centred on the rectangle: the title
// `canvas-empty-title` and three hint lines; nothing on a rectangle narrower than 21 px or
// lower than 88 px.
void draw_empty_hint(const Painter& painter, const CanvasRect& rect, Color text, Color background);

// A chip centred at the top of the canvas with the text 12 px below its top edge, 13 px, in a
// dark yellow on light backgrounds and a light yellow on dark ones.
void draw_canvas_notice(const CanvasInteraction& canvas, std::string_view text);

// The snap target in the highlight colour: a square around a node, a "+" on a grid point, a
// "×" at a free point.
void draw_cursor_marker(const CanvasInteraction& canvas, const SnapTarget& target);

}  // namespace quillbeam::gui
