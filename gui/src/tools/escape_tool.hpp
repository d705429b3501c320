#pragma once
// What the Escape key does to the active tool when nothing else is waiting for it.

#include "gui/src/state/editing.hpp"

namespace quillbeam::gui {

// One step back: the Select tool empties the selection (items and focused load); the Member
// tool with a start drops the start and stays; any other tool becomes Select.
void escape_tool(ActiveTool& tool, Selection& selection);

}  // namespace quillbeam::gui
