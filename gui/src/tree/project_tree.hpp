#pragma once
// The project tree of the left side panel: the project's name, then one collapsible section
// per kind of object (nodes, members, materials, sections, member profiles, load cases, load
// combinations) and the load lists. Everything is laid out again from the model each frame.

#include "gui/src/tree/tree_context.hpp"

namespace quillbeam::gui {

void project_tree_panel(TreeContext& context);

}  // namespace quillbeam::gui
