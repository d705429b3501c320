#pragma once
// The load combination editor window: name, description and φ₀, one row per load case with
// its factor, the problems and OK / Cancel. OK adds the combination or replaces the stored
// one with one checked model edit; an unchanged one is left as it is.

#include <optional>

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/dialogs/combination/combination_draft.hpp"
#include "gui/src/foundation/messages.hpp"

namespace quillbeam::gui {

// OK: nothing while the draft has problems; else the combination stored or added (untouched
// when the stored one equals it) and "combination-saved" logged; the id. A refusal of the
// model logs "combination-not-saved".
std::optional<core::Id> apply_combination_draft(const CombinationDraft& draft, core::Model& model, MessagesLog& log);

// One frame of the window; false once it saved or was cancelled.
bool combination_window(CombinationDraft& draft, core::Model& model, const core::DisplayUnits& units,
                        MessagesLog& log);

}  // namespace quillbeam::gui
