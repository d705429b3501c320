#pragma once
// Deleting the selection with everything that hangs on it, and forgetting tool references to
// objects that are gone.

#include <cstddef>
#include <string>

#include "core/src/model/records.hpp"
#include "gui/src/foundation/messages.hpp"
#include "gui/src/state/editing.hpp"

namespace quillbeam::gui {

struct DeletionCounts {
    std::size_t nodes = 0;
    std::size_t members = 0;
    std::size_t supports = 0;
    std::size_t nodal_loads = 0;
    std::size_t member_loads = 0;
    friend bool operator==(const DeletionCounts&, const DeletionCounts&) = default;
};

// Removes the selected members and every member at a selected node, each with its member
// loads, then each selected node with its support, its nodal loads and its prescribed
// displacements (these are not counted). Load cases and combinations stay; ids that do not
// exist count nothing.
DeletionCounts delete_objects(core::Model& model, const Selection& selection);

// With a selection: delete_objects, the selection emptied, a focused load that is gone
// cleared, the tool references forgotten, and the info `tool-deleted` with the counts.
void delete_selection(ToolState& tools, core::Model& model, Selection& selection, MessagesLog& messages);

// A Member tool start at a node that is gone becomes no start (the tool stays Member); a
// chosen material, section or load case that is gone becomes none. The profile is left:
// new_member_defaults passes over a missing one.
void forget_missing_tool_refs(ToolState& tools, const core::Model& model);

std::string tool_deleted_message(const DeletionCounts& counts);

}  // namespace quillbeam::gui
