#pragma once
// What the active tool would do at the pointer, drawn over the canvas after the frame's edits:
// the selection box, the member being drawn with its length, the ghost of the support or load
// a click would place, the tool's frame and the cursor marker. It changes nothing.

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/foundation/settings.hpp"
#include "gui/src/foundation/theme/canvas_palette.hpp"
#include "gui/src/state/editing.hpp"
#include "gui/src/viewport/frame.hpp"

namespace quillbeam::gui {

// The ghost colour of supports and loads: a dark yellow on a light canvas, a light one on a
// dark canvas.
Color preview_color(const CanvasPalette& palette);

void draw_tool_preview(const ToolState& tools, const CanvasInteraction& canvas, const core::Model& model,
                       const core::DisplayUnits& units, NodalLoadDisplay display);

}  // namespace quillbeam::gui
