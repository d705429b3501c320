#pragma once
// The properties grid of one load case (category, active, self-weight, sway imperfection),
// written back to the model in the frame of the edit.

#include <optional>
#include <string>

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"

namespace quillbeam::gui {

// "Dead", "Live", … in the interface language; "—" for no category. The text stays valid until
// the interface language changes.
const std::string& load_case_category_label(std::optional<core::LoadCategory> category);

// Draws nothing for a case the model does not have; a refused replacement is dropped.
void load_case_details(core::Model& model, const core::DisplayUnits& units, core::Id load_case_id);

}  // namespace quillbeam::gui
