#pragma once
// The editable form behind the load combination editor: the rows of load cases and factors,
// and φ₀. The draft keeps no copy of the stored combination: OK compares with the model.

#include <optional>
#include <string>
#include <vector>

#include "core/src/model/records.hpp"
#include "gui/src/state/combination_draft.hpp"

namespace quillbeam::gui {

CombinationDraft combination_draft_from(const core::LoadCombination& combination);
// The draft of a new combination, named after the next free combination id.
CombinationDraft default_combination_name(const core::Model& model);

// The lowest load case id that no row uses, if any.
std::optional<core::Id> unused_load_case(const CombinationDraft& draft, const core::Model& model);

// The combination the draft describes under `id`: name and description trimmed.
core::LoadCombination combination_from_draft(const CombinationDraft& draft, core::Id id);

// Name, rows, φ₀, then per row its missing case, its repeat (once per case, at its second
// row) and a factor that is not finite; translated sentences.
std::vector<std::string> combination_draft_problems(const CombinationDraft& draft, const core::Model& model);

}  // namespace quillbeam::gui
