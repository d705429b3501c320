#pragma once
// The member loads of one member in the current load case, each in its own frame with a
// one-line header; one load at a time is expanded into the editor of its axes, kind and
// values. Under the list, Add load (the Member load tool's load placed on this member) and
// Clear all. Edits reach the model in the frame they are made, one checked edit per load.
//
// The expanded load of each member is kept for the session under ("member_load_expanded",
// member id), shared by every view of the member; a focused load given by the caller (the
// selection's, from the canvas) is expanded instead.

#include <optional>

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/foundation/messages.hpp"
#include "gui/src/state/editing.hpp"

namespace quillbeam::gui {

// The expanded load of the member, or none.
std::optional<core::Id> expanded_member_load(core::Id member_id);

// `focused_load` is the selection's focused load (the inspector's), or null (the Member
// window keeps its own expansion).
void member_loads_section(core::Model& model, const core::DisplayUnits& units, ToolState& tools, core::Id member_id,
                          std::optional<core::Id>* focused_load, MessagesLog& messages);

}  // namespace quillbeam::gui
