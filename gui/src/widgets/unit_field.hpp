#pragma once
// Number fields in display units: the model keeps SI values, a field shows one in the unit
// the project's display units choose, with the symbol behind it, and takes typed text with or
// without a unit symbol of its quantity ("2.5 cm" in a field shown in mm gives 25 mm).

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/src/units/mod.hpp"
#include "gui/src/widgets/response.hpp"

namespace quillbeam::gui {

// `text` with the blanks " ", "*" and "·" dropped and "²", "⁴" written "2", "4"; nothing
// else changes (no case folding, other white space and "^" stay).
std::string normalize_unit_text(std::string_view text);

// Typed text of a quantity whose three units are `units` (symbols and factors to SI), in
// the unit `shown` (0 to 2): white space trimmed, the number part up to the first letter that
// is not an exponent's "e"/"E", a finite decimal number (parse_finite_number); with no unit
// part the number in the shown unit; else the unit matched exactly after
// normalize_unit_text and the number converted into the shown unit. None when the text is not
// accepted or the converted value is not finite.
std::optional<double> parse_unit_text(std::string_view text, std::span<const core::UnitInfo, 3> units,
                                      std::uint8_t shown);

// The units of a quantity that has a typed-text reader: length, moment, rotation,
// distributed load, force, area and inertia (stress has none).
template <typename Unit>
concept ReadableUnit = std::same_as<Unit, core::LengthUnit> || std::same_as<Unit, core::MomentUnit> ||
                       std::same_as<Unit, core::RotationUnit> || std::same_as<Unit, core::DistributedLoadUnit> ||
                       std::same_as<Unit, core::ForceUnit> || std::same_as<Unit, core::AreaUnit> ||
                       std::same_as<Unit, core::InertiaUnit>;

// The units of a quantity that has a `unit_field`: area and inertia have only the reader.
template <typename Unit>
concept FieldUnit = ReadableUnit<Unit> && !std::same_as<Unit, core::AreaUnit> && !std::same_as<Unit, core::InertiaUnit>;

// The value of typed `text` in the unit `shown`, or none when it is not accepted.
template <ReadableUnit Unit>
std::optional<double> parse_unit_value(std::string_view text, Unit shown) {
    return parse_unit_text(text, core::detail::UnitTable<Unit>::rows, static_cast<std::uint8_t>(shown));
}

// The reader a number field of that quantity attaches, its state being the shown unit index.
template <ReadableUnit Unit>
std::optional<double> unit_text_reader(std::string_view text, std::uint8_t shown) {
    return parse_unit_text(text, core::detail::UnitTable<Unit>::rows, shown);
}

// A space and the symbol of `unit`, the suffix of a field in that length unit (" cm").
std::string_view length_suffix(core::LengthUnit unit);

// The field on an SI value shown in `units[shown]` with exactly `decimals` decimals and " " +
// the symbol after it ("25.000 mm"), dragged by 0.1 shown units per pixel without limits. The
// SI value is written (shown × factor) only when the user changed the field and the result is
// finite; otherwise it is left untouched, so showing a value never alters it by rounding.
Response unit_text_field(std::string_view label, double& value_si, std::span<const core::UnitInfo, 3> units,
                         std::uint8_t shown, unsigned decimals,
                         std::optional<double> (*reader)(std::string_view, std::uint8_t));

template <FieldUnit Unit>
Response unit_field(std::string_view label, double& value_si, Unit unit, unsigned decimals) {
    return unit_text_field(label, value_si, core::detail::UnitTable<Unit>::rows, static_cast<std::uint8_t>(unit),
                           decimals, unit_text_reader<Unit>);
}

// The bare number of a force or moment in the display unit, three decimals, no symbol and no
// minus sign before a zero: −0.4 N in kN is "0.000", 1234.6 N is "1.235".
// Unit is core::ForceUnit or core::MomentUnit.
template <typename Unit>
std::string unit_value_text(const core::DisplayUnits& units, double value_si);

// The number of a plain field (a section dimension, …) with six significant digits; the
// decimals of the field are ignored. A NumberFormatter.
std::string significant_digits_formatter(double value, unsigned decimals);

}  // namespace quillbeam::gui
