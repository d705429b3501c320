/*
 * Converts materials between SI values and the form's units in both directions, and checks what
 * was typed. The way back is material_from_draft alone: the baseline, the checks and the material
 * that Apply stores all come from it, so they agree on trimming and rounding.
 */
#include "gui/src/dialogs/material/material_draft.hpp"

#include <cmath>

#include "core/src/model/material_presets.hpp"
#include "core/src/text/unicode.hpp"
#include "gui/src/foundation/i18n/mod.hpp"

namespace quillbeam::gui {

namespace {

constexpr double micro = 1e6;  // µm/(m·K) per 1/K; back with × 1e-6

}  // namespace

MaterialDraft material_draft_from(const core::Material& material, core::StressUnit unit) {
    MaterialDraft draft;
    draft.id = material.id;
    draft.name = material.name;
    draft.description = material.description;
    // The factor is pascals per unit: 2.1e11 Pa in MPa is divided by 1e6 and shows 210000.
    draft.young_modulus = material.young_modulus / core::unit_factor(unit);
    draft.poisson_ratio = material.poisson_ratio;
    draft.density = material.density;
    draft.thermal_expansion = material.thermal_expansion * micro;
    draft.unit = unit;
    // The baseline is the filled draft converted back, not `material` itself: dividing and
    // multiplying can change the last digit of a number, and trimming can shorten the name.
    // Against the raw material, an untouched draft could look changed.
    draft.baseline = material_from_draft(draft, material.id);
    return draft;
}

MaterialDraft new_material_draft(core::StressUnit unit) {
    MaterialDraft draft = material_draft_from(core::default_material(0), unit);
    // Without an id, Apply adds a material instead of replacing one.
    draft.id.reset();
    draft.baseline.reset();
    return draft;
}

core::Material material_from_draft(const MaterialDraft& draft, core::Id id) {
    core::Material material;
    material.id = id;
    material.name = std::string(core::trim_white_space(draft.name));
    material.description = draft.description;
    material.young_modulus = draft.young_modulus * core::unit_factor(draft.unit);
    material.poisson_ratio = draft.poisson_ratio;
    material.density = draft.density;
    material.thermal_expansion = draft.thermal_expansion * 1e-6;
    return material;
}

void load_material_into_draft(MaterialDraft& draft, const core::Material& preset) {
    const MaterialDraft fresh = material_draft_from(preset, draft.unit);
    // Copied field by field, since assigning the whole fresh draft would also bring in the
    // preset's id and baseline and reset the catalogue filter.
    draft.name = fresh.name;
    draft.description = fresh.description;
    draft.young_modulus = fresh.young_modulus;
    draft.poisson_ratio = fresh.poisson_ratio;
    draft.density = fresh.density;
    draft.thermal_expansion = fresh.thermal_expansion;
}

std::vector<std::string> material_draft_problems(const MaterialDraft& draft) {
    // Tested on the SI values, so that an entry overflowing to infinity in Pa fails too.
    const core::Material material = material_from_draft(draft, 0);
    std::vector<std::string> problems;
    if (material.name.empty()) problems.push_back(translate("dialog-name-required"));
    // Zero fails for E, while density and expansion below accept it.
    if (!std::isfinite(material.young_modulus) || !(material.young_modulus > 0.0))
        problems.push_back(translate("material-problem-e"));
    const double nu = material.poisson_ratio;
    // Both limits are excluded: for an isotropic material the shear modulus E / (2(1 + ν)) has no
    // value at −1, nor the bulk modulus E / (3(1 − 2ν)) at 0.5.
    if (!std::isfinite(nu) || nu >= 0.5 || nu <= -1.0) problems.push_back(translate("material-problem-nu"));
    if (!std::isfinite(material.density) || material.density < 0.0)
        problems.push_back(translate("material-problem-density"));
    if (!std::isfinite(material.thermal_expansion) || material.thermal_expansion < 0.0)
        problems.push_back(translate("material-problem-alpha"));
    return problems;
}

}  // namespace quillbeam::gui
