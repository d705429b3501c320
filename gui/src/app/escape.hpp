#pragma once
// What one press of Escape does. With a blocking window open it closes exactly one window;
// otherwise it empties the selection in the 3D view, and in the 2D view cancels the first of:
// the grid-origin pick, a load drag (the load goes back), the active tool's step.

#include "gui/src/state/editing.hpp"

namespace quillbeam::gui {

struct App;

void escape_action(App& app);

// One step back of the active tool: Select empties the selection (items and focused load);
// a Member tool with a start drops the start; any other tool becomes Select.
void escape_tool(ToolState& tools, Selection& selection);

}  // namespace quillbeam::gui
