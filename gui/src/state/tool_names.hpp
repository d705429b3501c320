#pragma once
// The names and toolbar tooltips of the editing tools, in the current language.

#include <string>

#include "gui/src/state/editing.hpp"

namespace quillbeam::gui {

// "Select", "Node", "Member", "Support", "Nodal load", "Member load" in English.
std::string tool_name(Tool tool);

// `tool-tooltip-title` with the tool's name and shortcut ("Member (M)"), a line feed, then
// the tool's hint.
std::string tool_tooltip(Tool tool);

// The key shown for the tool: "Esc", "N", "M", "S", "L", "Q".
const char* tool_shortcut(Tool tool);

}  // namespace quillbeam::gui
