/*
 * Checks the numbers and captions that the report prints. Values go in as metres, newtons, pascals
 * or radians, are converted to the display unit and then rounded to a fixed number of decimals.
 * Absent values and units in column headings have formatters of their own.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "report/src/docx/format.hpp"

namespace quillbeam::report {
namespace {

using core::ForceUnit;
using core::LengthUnit;
using core::MomentUnit;
using core::RotationUnit;
using core::StressUnit;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(ReportNumbers, FixedDecimalsInDisplayUnits) {
    struct Row { std::string text; std::string expected; };
    // Rounding comes after conversion: 12500 N is 12.50 in kN but 0.0125 in MN, which prints as
    // 0.0 at one decimal. Likewise -0.0000004 m is -0.0004 mm and rounds to a zero without its
    // sign. 0.125 and 0.375 are exact in binary, so they are true ties: 0.12 and 0.38 both end in
    // an even digit. The unit's type picks the overload, so format_fixed_force also takes moments
    // and distributed loads.
    const Row rows[] = {
        {format_fixed_length(-0.0004, LengthUnit::mm, 3), "-0.400"},
        {format_fixed_length(-0.0000004, LengthUnit::mm, 3), "0.000"},  // no sign on zero
        {format_fixed_length(1.5, LengthUnit::cm, 0), "150"},
        {format_fixed_force(12500.0, ForceUnit::kn, 2), "12.50"},
        {format_fixed_force(12500.0, ForceUnit::mn, 1), "0.0"},
        {format_fixed_force(-2500.0, MomentUnit::kn_m, 1), "-2.5"},
        {format_fixed_force(3000.0, core::DistributedLoadUnit::kn_per_m, 3), "3.000"},
        {format_fixed_stress(210000000000.0, StressUnit::gpa, 0), "210"},
        {format_fixed_stress(235e6, StressUnit::mpa, 1), "235.0"},
        {format_fixed_rotation(0.5, RotationUnit::deg, 2), "28.65"},
        {format_fixed_rotation(0.5, RotationUnit::mrad, 1), "500.0"},
        {format_fixed_length(0.125, LengthUnit::m, 2), "0.12"},  // exact tie: even digit
        {format_fixed_length(0.375, LengthUnit::m, 2), "0.38"},
        {format_fixed_length(nan, LengthUnit::mm, 3), "NaN"},
        {format_fixed_force(nan, ForceUnit::n, 0), "NaN"},
        {format_fixed_force(-inf, ForceUnit::kn, 2), "-inf"},
        {format_fixed_rotation(inf, RotationUnit::rad, 2), "inf"},
        {format_fixed_length(1e21, LengthUnit::m, 0), "1e21"},  // from 1e15 the exponent form
        {format_fixed_force(-1e308, ForceUnit::n, 2), "-1e308"},
    };
    for (const Row& row : rows) EXPECT_EQ(row.text, row.expected);
}

TEST(ReportNumbers, AbsentValuesAreAnEmDash) {
    // An absent value is told apart from NaN, which prints as a word. The dash does not depend on
    // the unit or the decimals.
    EXPECT_EQ(format_optional_force(std::nullopt, ForceUnit::kn, 2), "\u2014");
    EXPECT_EQ(format_optional_force(std::nullopt, MomentUnit::kn_m, 2), "\u2014");
    EXPECT_EQ(format_optional_length(std::nullopt, LengthUnit::mm, 3), "\u2014");
    EXPECT_EQ(format_optional_rotation(std::nullopt, RotationUnit::mrad, 3), "\u2014");
    EXPECT_EQ(format_optional_force(1500.0, ForceUnit::kn, 2), "1.50");
    EXPECT_EQ(format_optional_force(-1500.0, MomentUnit::kn_m, 1), "-1.5");
    // A value that is present follows the same rules as the plain formatters, the unsigned zero
    // included.
    EXPECT_EQ(format_optional_length(-0.0000004, LengthUnit::mm, 3), "0.000");
    EXPECT_EQ(format_optional_rotation(0.002, RotationUnit::mrad, 3), "2.000");
}

TEST(ReportNumbers, CaptionsCarryTheUnitSymbol) {
    struct Row { std::string caption; std::string expected; };
    // The symbols are UTF-8 text, with a middle dot and raised digits, and go into the caption
    // unescaped, since escaping here and again in the table would show the entities to the reader.
    const Row rows[] = {
        {unit_caption_length("x", LengthUnit::mm), "x [mm]"},
        {unit_caption_force("Rx", ForceUnit::kn), "Rx [kN]"},
        {unit_caption_moment("M", MomentUnit::kn_m), "M [kN\u00b7m]"},
        {unit_caption_stress("E", StressUnit::gpa), "E [GPa]"},
        {unit_caption_rotation("rz", RotationUnit::deg), "rz [deg]"},
        {unit_caption_area("Area", core::AreaUnit::cm2), "Area [cm\u00b2]"},
        {unit_caption_inertia("I", core::InertiaUnit::mm4), "I [mm\u2074]"},
        {unit_caption_length("a & b", LengthUnit::m), "a & b [m]"},  // escaped by the table
    };
    for (const Row& row : rows) EXPECT_EQ(row.caption, row.expected);
}

}  // namespace
}  // namespace quillbeam::report
