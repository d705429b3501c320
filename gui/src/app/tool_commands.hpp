#pragma once
// Choosing an editing tool from the keyboard and the menus: the tool brings its stage along.

#include "gui/src/state/editing.hpp"

namespace quillbeam::gui {

struct App;

// Nothing while the 3D view is shown. Otherwise a copy or paste waiting for its point is
// cancelled (a copied fragment waiting for its base point is dropped) and the tool is set
// (the Member tool without a start) with its stage written directly: Node and Member give
// Geometry, Support gives Supports, the two load tools give Loads and show the loads. A
// grid-origin pick stays.
void choose_tool(App& app, Tool tool);

}  // namespace quillbeam::gui
