#pragma once
// Report numbers: an SI value shown in a display unit with a fixed number of decimals, and
// column captions that carry the unit symbol ("x [mm]"), so that table cells hold plain
// numbers. The rounding, non-finite and negative-zero rules are those of `fixed_text`.

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "core/src/units/mod.hpp"
#include "core/src/units/number_text.hpp"

namespace quillbeam::report {

// "—" (U+2014): the cell of a value that is absent.
inline constexpr std::string_view absent_value = "\u2014";

// The value ÷ the unit's factor with exactly `decimals` decimals (at most 65535), no symbol.
template <core::DisplayUnit Unit>
std::string format_fixed(double value, Unit unit, unsigned decimals) {
    return core::fixed_text(value / core::unit_factor(unit), decimals);
}

// As `format_fixed`, or "—" when the value is absent.
template <core::DisplayUnit Unit>
std::string format_optional(std::optional<double> value, Unit unit, unsigned decimals) {
    return value ? format_fixed(*value, unit, decimals) : std::string(absent_value);
}

// `name`, " [", the unit's symbol, "]". The name is not escaped here (the table writer
// escapes every cell).
template <core::DisplayUnit Unit>
std::string unit_caption(std::string_view name, Unit unit) {
    std::string out(name);
    out += " [";
    out += core::unit_symbol(unit);
    out += ']';
    return out;
}

// The units sharing the force factors 1, 1e3, 1e6: forces, moments, distributed loads.
template <typename Unit>
concept ForceFamilyUnit = std::same_as<Unit, core::ForceUnit> ||
                          std::same_as<Unit, core::MomentUnit> ||
                          std::same_as<Unit, core::DistributedLoadUnit>;

// The named forms the report chapters use, one per unit family.
inline constexpr auto format_fixed_length = format_fixed<core::LengthUnit>;
inline constexpr auto format_fixed_stress = format_fixed<core::StressUnit>;
inline constexpr auto format_fixed_rotation = format_fixed<core::RotationUnit>;
template <ForceFamilyUnit Unit>
std::string format_fixed_force(double value, Unit unit, unsigned decimals) {
    return format_fixed(value, unit, decimals);
}

inline constexpr auto format_optional_length = format_optional<core::LengthUnit>;
inline constexpr auto format_optional_rotation = format_optional<core::RotationUnit>;
template <ForceFamilyUnit Unit>
std::string format_optional_force(std::optional<double> value, Unit unit, unsigned decimals) {
    return format_optional(value, unit, decimals);
}

inline constexpr auto unit_caption_length = unit_caption<core::LengthUnit>;
inline constexpr auto unit_caption_force = unit_caption<core::ForceUnit>;
inline constexpr auto unit_caption_moment = unit_caption<core::MomentUnit>;
inline constexpr auto unit_caption_stress = unit_caption<core::StressUnit>;
inline constexpr auto unit_caption_rotation = unit_caption<core::RotationUnit>;
inline constexpr auto unit_caption_area = unit_caption<core::AreaUnit>;
inline constexpr auto unit_caption_inertia = unit_caption<core::InertiaUnit>;

}  // namespace quillbeam::report
