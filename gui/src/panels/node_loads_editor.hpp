#pragma once
// The nodal loads of one node in the inspector: one framed row per load of the current load
// case, with its title, a Delete button and the force editor. An edit reaches the model in the
// frame it is made; a deletion at the end of the list, logged once.

#include <optional>
#include <string>
#include <string_view>

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/foundation/messages.hpp"

namespace quillbeam::gui {

// "case 2 Dead", or "case 2 (missing)" when the model has no such case.
std::string load_case_label(const core::Model& model, core::Id load_case_id);

// The Delete load button at the right end of the row (sets `pending_delete` to `load_id` when
// clicked), the cursor put back at the row's start; returns the screen x where the row's
// title must end.
float load_delete_button(core::Id load_id, std::optional<core::Id>& pending_delete);
// The Delete load button at the right end of the row (sets `pending_delete` to `load_id` when
// clicked), then `title` strong in the rest of the row.
void load_row_actions(core::Id load_id, std::string_view title, std::optional<core::Id>& pending_delete);

// `load_case_id` is the tool settings' current case as stored; the editor falls back to the
// case with the lowest id.
void node_loads_editor(core::Model& model, const core::DisplayUnits& units, std::optional<core::Id> load_case_id,
                       core::Id node_id, MessagesLog& messages);

}  // namespace quillbeam::gui
