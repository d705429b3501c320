#pragma once
// The central panel: the 2D canvas with the active editing tool, or the read-only 3D view,
// and what their clicks change: the selection, the copy and paste picks, the stage that
// follows the tool, the context target with the canvas's context menu, and the Member window.
// Drawing is left to the views and the tools; the panel draws only the prompt of a pending
// pick and the menu.

#include <optional>

#include "core/src/model/records.hpp"
#include "gui/src/app/app.hpp"
#include "gui/src/viewport/frame.hpp"

namespace quillbeam::gui {

// What the canvas hover looks for: by the active tool (Select everything, Support and Nodal
// load nodes, Node and Member points, Member load members), points while a pick is pending.
PickMode hover_filter(Tool tool, bool pick_pending);

// Lays out the panel's body in the current window; the member whose Member window is asked
// for, if any.
std::optional<core::Id> central_panel(App& app, Frame& frame);

}  // namespace quillbeam::gui
