#pragma once
// The body of the grid-origin menu: the origin's X₀ and Y₀ in the display length unit, Pick
// on canvas and Reset (0, 0). The origin shifts only the snapping grid; no node moves.

#include "core/src/units/mod.hpp"
#include "gui/src/state/views.hpp"

namespace quillbeam::gui {

// A field's value is stored only when its product with the unit's factor is finite. Pick on
// canvas switches the pick mode on (the next click on the 2D canvas sets the origin); Reset,
// enabled while the origin is shifted, switches it off and sets (0, 0). Both close the menu.
void grid_origin_menu(CanvasState& canvas, core::LengthUnit unit);

}  // namespace quillbeam::gui
