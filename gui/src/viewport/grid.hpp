#pragma once
// The drafting aids under the model: the snapping grid (its drawn spacing coarsened so that
// lines stay at least 10 px apart), the model axes at the origin, and the marker of a moved
// grid origin. Sizes are screen pixels.

#include "gui/src/foundation/theme/canvas_palette.hpp"
#include "gui/src/state/views.hpp"
#include "gui/src/viewport/pen.hpp"
#include "gui/src/viewport/view.hpp"

namespace quillbeam::gui {

// The spacing the grid is drawn at for the state's chosen spacing and scale; none when no
// grid can be drawn.
std::optional<double> choose_drawn_spacing(const CanvasState& state);

// Vertical and horizontal 1 px lines over the rectangle at the drawn spacing through the grid
// origin, every fifth one from the origin in `grid`, the others in `minor`. Sets
// `drawn_grid_spacing` when lines could be placed.
void draw_grid(const Painter& painter, CanvasState& state, const CanvasRect& rect, Color minor, Color grid);

// The x and y axes through the model origin at 60 % of their colours; where the origin is in
// view, the X and Y arrows with their letters and a "0".
void draw_axes(const Painter& painter, const CanvasView& view, const CanvasRect& rect,
               const CanvasPalette& palette);

// A cross with a ring and the text "0'" at a grid origin other than (0, 0).
void draw_grid_origin_marker(const Painter& painter, const CanvasView& view, const CanvasRect& rect,
                             core::Vec2 origin, const CanvasPalette& palette);

}  // namespace quillbeam::gui
