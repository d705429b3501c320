#pragma once
// The editable form behind the material editor. E is held in the stress unit the draft was
// filled in (`unit`), which the draft keeps until it closes: the project's display unit may
// change while the editor is open, and a modulus typed so far must not be read in the new
// unit. α is held in µm/(m·K) (the SI value × 1e6), ν and ρ (kg/m³) as stored.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/state/material_draft.hpp"

namespace quillbeam::gui {

// The draft of a stored material, E in `unit`.
MaterialDraft material_draft_from(const core::Material& material, core::StressUnit unit);
// The draft of a new material: the default structural steel without id or baseline.
MaterialDraft new_material_draft(core::StressUnit unit);
// The material the draft describes under `id`: the trimmed name, SI values.
core::Material material_from_draft(const MaterialDraft& draft, core::Id id);
// The values of `preset` (a material) entering the draft in the draft's unit; the id,
// baseline and catalogue filter stay the draft's.
void load_material_into_draft(MaterialDraft& draft, const core::Material& preset);

// The name, E, ν, ρ and α checks in this order, each at most once, as translated sentences;
// empty when the draft can be applied.
std::vector<std::string> material_draft_problems(const MaterialDraft& draft);

}  // namespace quillbeam::gui
