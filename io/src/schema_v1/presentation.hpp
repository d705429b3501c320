#pragma once
// The small text formats of the project file: section display colours ("#rrggbb"), the
// display-unit symbols of the units block, and the names of the pinned result kinds.

#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "io/src/errors.hpp"
#include "io/src/json/mapping.hpp"

namespace quillbeam::io {

// "#" and three pairs of hexadecimal digits (either case), exactly seven bytes; anything
// else gives BadColor with `section` and a copy of the whole text.
std::expected<core::Rgb, ProjectError> parse_display_color(std::string_view text, core::Id section);

// "#" and the three channels as two lower-case hexadecimal digits each: (1, 2, 3) is
// "#010203".
std::string format_display_color(const core::Rgb& color);

// The unit whose symbol is byte for byte `text` (no trimming, no change of case), or
// nothing. The symbols are those of core/src/units/mod.hpp: "m", "cm", "mm"; "N", "kN",
// "MN"; "N·m", "kN·m", "MN·m" (U+00B7); "N/m", "kN/m", "MN/m"; "Pa", "MPa", "GPa"; "rad",
// "mrad", "deg"; "m²", "cm²", "mm²" (U+00B2); "m⁴", "cm⁴", "mm⁴" (U+2074).
std::optional<core::LengthUnit> length_unit_from_symbol(std::string_view text);
std::optional<core::ForceUnit> force_unit_from_symbol(std::string_view text);
std::optional<core::MomentUnit> moment_unit_from_symbol(std::string_view text);
std::optional<core::DistributedLoadUnit> distributed_load_unit_from_symbol(std::string_view text);
std::optional<core::StressUnit> stress_unit_from_symbol(std::string_view text);
std::optional<core::RotationUnit> rotation_unit_from_symbol(std::string_view text);
std::optional<core::AreaUnit> area_unit_from_symbol(std::string_view text);
std::optional<core::InertiaUnit> inertia_unit_from_symbol(std::string_view text);

// The file names of ResultPin in variant (and sort) order: "deflection", "moment", "shear",
// "axial", "reaction".
const json::EnumNames& result_pin_names();

}  // namespace quillbeam::io

namespace quillbeam::io::json {
// ResultPin is read from its name (or {"name": null}) and written as its name; a set of
// them (`pinned_results`) through Codec<std::set<ResultPin>>: repeats ignored, written in
// variant order.
template <>
struct Codec<core::ResultPin> : EnumCodec<core::ResultPin, &result_pin_names> {};
}  // namespace quillbeam::io::json
