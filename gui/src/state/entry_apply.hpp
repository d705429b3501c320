#pragma once
// Undoing and redoing one history entry on a model, through the checked model operations only.

#include "core/src/model/entity.hpp"
#include "core/src/model/records.hpp"
#include "gui/src/state/model_diff.hpp"

namespace quillbeam::gui {

// Writes the objects the entry had before (members last, so that a restored member profile
// does not overwrite its members' own section and material), then removes what the entry
// added (users before what they use), then restores the analysis settings. Stops at the first
// refusal and returns it; the operations already made stay, so callers apply to a copy.
core::ModelResult<void> apply_entry_backward(const HistoryEntry& entry, core::Model& model);
// The mirror image: the after-states written, what the entry deleted removed.
core::ModelResult<void> apply_entry_forward(const HistoryEntry& entry, core::Model& model);

// Replaces the object of the same kind and id, or adds it; a support through set_support.
core::ModelResult<void> insert_or_replace_object(core::Model& model, const ModelObject& object);
// The kind's checked removal; an object still in use is refused.
core::ModelResult<void> remove_object(core::Model& model, core::EntityKind kind, core::Id id);

}  // namespace quillbeam::gui
