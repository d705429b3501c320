#pragma once
// The body of the material editor window: the preset catalogue, the form, the draft's
// problems and Apply / Cancel. Apply adds the material or replaces the stored one with one
// checked model edit and logs the outcome.

#include <optional>

#include "core/src/model/records.hpp"
#include "gui/src/dialogs/editor_outcome.hpp"
#include "gui/src/dialogs/material/material_draft.hpp"
#include "gui/src/foundation/messages.hpp"

namespace quillbeam::gui {

// Apply: nothing while the draft has problems; else the material stored under the draft's id
// (untouched when it equals the baseline) or added under the next free id, and
// "material-saved" logged; the id. A refusal of the model logs "material-not-saved" and
// leaves the draft as it was.
std::optional<core::Id> apply_material_draft(const MaterialDraft& draft, core::Model& model, MessagesLog& log);

// One frame of the body; `outcome` becomes Cancelled, or Saved after a successful Apply. The
// values are shown and read in the draft's own stress unit.
void material_window(MaterialDraft& draft, core::Model& model, MessagesLog& log, EditorOutcome& outcome);

}  // namespace quillbeam::gui
