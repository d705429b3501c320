#pragma once
// The editable form behind the material editor, as the editor windows' slot holds it. E is
// held in the stress unit the draft was filled in (`unit`), which the draft keeps until it
// closes. α is held in µm/(m·K) (the SI value × 1e6), ν and ρ (kg/m³) as stored.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"

namespace quillbeam::gui {

// The family filter value that lets every family through.
inline constexpr std::uint8_t all_material_families = 255;

struct MaterialDraft {
    std::optional<core::Id> id;  // absent for a new material
    std::string name;            // as typed; trimmed when converted
    std::optional<std::string> description;  // carried along, not shown
    double young_modulus = 0.0;      // E in `unit`
    double poisson_ratio = 0.0;      // ν
    double density = 0.0;            // ρ, kg/m³
    double thermal_expansion = 0.0;  // α, µm/(m·K)
    std::string catalog_search;
    std::uint8_t catalog_family = all_material_families;  // a MaterialFamily, or all
    // The draft converted back when it was opened from a stored material: Apply skips an
    // unchanged material. Absent for a new one.
    std::optional<core::Material> baseline;
    core::StressUnit unit = core::StressUnit::mpa;  // of `young_modulus`, for the draft's life
};

}  // namespace quillbeam::gui
