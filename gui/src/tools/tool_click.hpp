#pragma once
// The canvas's pointer events of one frame turned into the actions of the editing tools: the
// Select tool's load drag, the right click, the left click of the active tool, the finished
// selection box, and last the tool preview. Every model change goes through the tool edits,
// so each is one checked operation that the edit history picks up at the end of the frame.

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/foundation/messages.hpp"
#include "gui/src/foundation/settings.hpp"
#include "gui/src/state/editing.hpp"
#include "gui/src/viewport/frame.hpp"

namespace quillbeam::gui {

// What the canvas looks for under the pointer for the tool.
PickMode pick_mode_for(Tool tool);

// Called by the central panel right after draw_canvas, while no copy or paste point is being
// picked. Sets the canvas cursor to the grabbing hand while a load is dragged.
void tool_click(ToolState& tools, CanvasInteraction& canvas, core::Model& model, Selection& selection,
                const core::DisplayUnits& units, NodalLoadDisplay display, MessagesLog& messages);

}  // namespace quillbeam::gui
