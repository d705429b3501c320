#pragma once
// The built-in material presets as a compact browser: a family filter and a search field on
// one row, the matching presets with their key values in a short scrolling list under them.
// The filter belongs to the caller (the material draft).

#include <cstdint>
#include <optional>
#include <string>

#include "core/src/model/material_presets.hpp"
#include "core/src/units/mod.hpp"

namespace quillbeam::gui {

// "All families" for 255, else the family's label (looked up by the byte + 1, wrapping).
std::string material_family_label(std::uint8_t family);

// "E 210000 MPa · ρ 7850 kg/m³ · α 12 µm/(m·K)": E with 4 significant digits in `stress`,
// ρ with 4, α (in µm/(m·K)) with 3.
std::string material_preset_values(const core::MaterialPreset& preset, core::StressUnit stress);

// The filter row, then the list (at most 150 px high); the preset clicked in this frame.
std::optional<core::MaterialPreset> material_catalogue(std::string& search, std::uint8_t& family,
                                                       core::StressUnit stress);

}  // namespace quillbeam::gui
