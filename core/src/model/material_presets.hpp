#pragma once
// The built-in idealised linear-elastic material presets and the default materials. Constant
// data: a preset is never stored in a project, only the Material copied from it.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/src/model/records.hpp"

namespace quillbeam::core {

enum class MaterialFamily : std::uint8_t {
    steel = 0,
    concrete = 1,
    timber = 2,
    aluminium = 3,
    masonry = 4,
    all = 255,  // every family; accepted only by filter_material_presets
};

struct MaterialPreset {
    MaterialFamily family = MaterialFamily::steel;
    std::string_view name;
    std::string_view description;
    double young_modulus = 0.0;      // E, Pa
    double poisson_ratio = 0.0;      // ν
    double density = 0.0;            // ρ, kg/m³
    double thermal_expansion = 0.0;  // α, 1/K

    friend bool operator==(const MaterialPreset&, const MaterialPreset&) = default;
};

// The 23 presets in table order.
std::vector<MaterialPreset> all_material_presets();

// The presets of the family (every family for `all`) whose lower-cased name contains each
// white-space separated, lower-cased word of the query; table order.
std::vector<MaterialPreset> filter_material_presets(MaterialFamily family, std::string_view query);

// The first preset whose name equals the text with ASCII letters compared regardless of case.
std::optional<MaterialPreset> find_material_preset(std::string_view text);

Material material_from_preset(const MaterialPreset& preset, Id id);

Material default_material(Id id);           // "Structural steel"
Material default_timber_material(Id id);    // "Timber"
Material default_concrete_material(Id id);  // "Concrete"

}  // namespace quillbeam::core
