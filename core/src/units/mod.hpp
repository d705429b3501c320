#pragma once
// Display units: the unit kinds, their factors to SI and symbols, and the per-project choice.
// A displayed value is the SI value divided by the unit's factor.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/src/units/number_text.hpp"

namespace quillbeam::core {

// Every unit kind offers three units, stored as their index 0, 1 or 2.
enum class LengthUnit : std::uint8_t { m = 0, cm = 1, mm = 2 };
enum class ForceUnit : std::uint8_t { n = 0, kn = 1, mn = 2 };
enum class MomentUnit : std::uint8_t { n_m = 0, kn_m = 1, mn_m = 2 };
enum class DistributedLoadUnit : std::uint8_t { n_per_m = 0, kn_per_m = 1, mn_per_m = 2 };
enum class StressUnit : std::uint8_t { pa = 0, mpa = 1, gpa = 2 };
enum class RotationUnit : std::uint8_t { rad = 0, mrad = 1, deg = 2 };
enum class AreaUnit : std::uint8_t { m2 = 0, cm2 = 1, mm2 = 2 };
enum class InertiaUnit : std::uint8_t { m4 = 0, cm4 = 1, mm4 = 2 };

struct UnitInfo {
    double factor;            // one displayed unit in SI
    std::string_view symbol;  // UTF-8, shown after a value
};

namespace detail {
template <typename Unit>
struct UnitTable;
template <> struct UnitTable<LengthUnit> {
    static constexpr std::array<UnitInfo, 3> rows{{{1.0, "m"}, {0.01, "cm"}, {0.001, "mm"}}};
};
template <> struct UnitTable<ForceUnit> {
    static constexpr std::array<UnitInfo, 3> rows{{{1.0, "N"}, {1e3, "kN"}, {1e6, "MN"}}};
};
template <> struct UnitTable<MomentUnit> {
    static constexpr std::array<UnitInfo, 3> rows{
        {{1.0, "N\u00b7m"}, {1e3, "kN\u00b7m"}, {1e6, "MN\u00b7m"}}};
};
template <> struct UnitTable<DistributedLoadUnit> {
    static constexpr std::array<UnitInfo, 3> rows{{{1.0, "N/m"}, {1e3, "kN/m"}, {1e6, "MN/m"}}};
};
template <> struct UnitTable<StressUnit> {
    static constexpr std::array<UnitInfo, 3> rows{{{1.0, "Pa"}, {1e6, "MPa"}, {1e9, "GPa"}}};
};
template <> struct UnitTable<RotationUnit> {
    static constexpr std::array<UnitInfo, 3> rows{
        {{1.0, "rad"}, {0.001, "mrad"}, {0.017453292519943295, "deg"}}};
};
template <> struct UnitTable<AreaUnit> {
    static constexpr std::array<UnitInfo, 3> rows{
        {{1.0, "m\u00b2"}, {1e-4, "cm\u00b2"}, {1e-6, "mm\u00b2"}}};
};
template <> struct UnitTable<InertiaUnit> {
    static constexpr std::array<UnitInfo, 3> rows{
        {{1.0, "m\u2074"}, {1e-8, "cm\u2074"}, {1e-12, "mm\u2074"}}};
};
}  // namespace detail

// Angles are stored in radians; these convert those shown or typed in degrees.
inline constexpr double degrees_per_radian = 57.29577951308232;
inline constexpr double radians_per_degree = 0.017453292519943295;

template <typename Unit>
concept DisplayUnit = requires { detail::UnitTable<Unit>::rows; };

template <DisplayUnit Unit>
constexpr double unit_factor(Unit u) {
    return detail::UnitTable<Unit>::rows[static_cast<std::size_t>(u)].factor;
}

template <DisplayUnit Unit>
constexpr std::string_view unit_symbol(Unit u) {
    return detail::UnitTable<Unit>::rows[static_cast<std::size_t>(u)].symbol;
}

// The unit chosen for each of ten quantities; the defaults are the `structural` set.
struct DisplayUnits {
    LengthUnit length = LengthUnit::m;              // coordinates, member lengths, load positions
    LengthUnit section_dimension = LengthUnit::mm;  // dimensions of cross-sections
    ForceUnit force = ForceUnit::kn;
    MomentUnit moment = MomentUnit::kn_m;
    DistributedLoadUnit distributed_load = DistributedLoadUnit::kn_per_m;
    StressUnit stress = StressUnit::mpa;  // stresses and moduli
    LengthUnit displacement = LengthUnit::mm;
    RotationUnit rotation = RotationUnit::mrad;
    AreaUnit area = AreaUnit::cm2;
    InertiaUnit inertia = InertiaUnit::cm4;  // second moments of area

    friend bool operator==(const DisplayUnits&, const DisplayUnits&) = default;
};

constexpr DisplayUnits structural_units() { return DisplayUnits{}; }

// Quantity texts. The number forms themselves (and `strip_negative_zero`) are in
// number_text.hpp.

// `value` with `digits` significant digits, no unit. The digits only decide the number of
// decimals, d = digits − 1 − floor(log10 |value|), kept within 0 to 15; trailing zeros of the
// decimals and a bare point are then dropped, digits before the point never are:
// (1.5, 4) → "1.5", (120.6, 2) → "121", (0.000123456, 4) → "0.0001235", (1e-20, 4) → "0".
// Zero of either sign is "0"; non-finite values, and the exponent form from 1e15 in magnitude
// ((1e23, 4) → "1e23"), as in number_text.hpp.
std::string format_significant(double value, unsigned digits);

namespace detail {
std::string number_with_symbol(std::string number, std::string_view symbol);
}  // namespace detail

// `value` (SI) shown in `unit` with exactly `decimals` decimals, a space and the unit's
// symbol: format_quantity(1234.5, ForceUnit::kn, 2) is "1.23 kN", and a value that rounds to
// zero from below shows no sign (−0.0004 m in mm with 0 decimals is "0 mm").
template <DisplayUnit Unit>
std::string format_quantity(double value, Unit unit, unsigned decimals) {
    return detail::number_with_symbol(fixed_text(value / unit_factor(unit), decimals),
                                      unit_symbol(unit));
}

// format_quantity written at the end of `out`, without temporary strings.
template <DisplayUnit Unit>
void append_quantity(std::string& out, double value, Unit unit, unsigned decimals) {
    append_fixed_text(out, value / unit_factor(unit), decimals);
    out += ' ';
    out += unit_symbol(unit);
}

// `value` (SI) shown in `unit` by `format_significant`, a space and the unit's symbol.
template <DisplayUnit Unit>
std::string format_quantity_sig(double value, Unit unit, unsigned digits) {
    return detail::number_with_symbol(format_significant(value / unit_factor(unit), digits),
                                      unit_symbol(unit));
}

}  // namespace quillbeam::core
