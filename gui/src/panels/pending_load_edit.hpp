#pragma once
// Undoing a load drag of the Select tool: the load as it was when the drag began is written
// back, so the load returns to where it was. Used by Escape in the 2D view and when the 3D
// view is shown while a drag is on.

#include "core/src/model/records.hpp"
#include "gui/src/state/editing.hpp"

namespace quillbeam::gui {

// Takes the pending drag out of the tool state and writes its load back (a load deleted
// meanwhile stays deleted); true when there was one.
bool apply_pending_load_edit(ToolState& tools, core::Model& model);

}  // namespace quillbeam::gui
