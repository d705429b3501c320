/*
 * Checks how values in base units become text in a chosen display unit, either with fixed decimals
 * or with a number of significant digits. Both styles must agree on the awkward values: no minus
 * sign on a result that rounds to zero, ties rounded to even, and readable text for NaN and
 * infinity.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/src/units/mod.hpp"

namespace quillbeam::core {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(FormatQuantity, FixedDecimalsInTheDisplayUnit) {
    // Each unit kind is a type of its own, so no single field could hold them all; the rows store
    // the finished text instead.
    struct Row { std::string text; const char* expected; };
    // The value is scaled first and rounded afterwards: 1234.5 N is 1.2345 kN and prints as 1.23.
    // Very large results switch to exponent form, as 1e27 N does in MN.
    const Row rows[] = {
        {format_quantity(1234.5, ForceUnit::kn, 2), "1.23 kN"},
        {format_quantity(-0.0004, LengthUnit::mm, 0), "0 mm"},
        {format_quantity(-0.0, LengthUnit::m, 3), "0.000 m"},
        {format_quantity(-1e-9, LengthUnit::m, 3), "0.000 m"},
        {format_quantity(0.5, RotationUnit::deg, 1), "28.6 deg"},
        {format_quantity(0.0025, RotationUnit::mrad, 2), "2.50 mrad"},
        {format_quantity(2e-8, InertiaUnit::cm4, 0), "2 cm\u2074"},
        {format_quantity(8.5e-3, AreaUnit::cm2, 1), "85.0 cm\u00b2"},
        {format_quantity(-12500.0, MomentUnit::kn_m, 3), "-12.500 kN\u00b7m"},
        {format_quantity(2.5e3, DistributedLoadUnit::kn_per_m, 0), "2 kN/m"},  // tie to even
        {format_quantity(210e9, StressUnit::gpa, 0), "210 GPa"},
        {format_quantity(355e6, StressUnit::mpa, 1), "355.0 MPa"},
        {format_quantity(1e27, ForceUnit::mn, 0), "1e21 MN"},
        {format_quantity(nan, LengthUnit::m, 2), "NaN m"},
        {format_quantity(-inf, ForceUnit::n, 2), "-inf N"},
        {format_quantity(inf, LengthUnit::cm, 2), "inf cm"},
    };
    for (const Row& row : rows) EXPECT_EQ(row.text, row.expected);

    // The appending form must add to the text already there and leave it intact.
    std::string appended = "F = ";
    append_quantity(appended, 1234.5, ForceUnit::kn, 2);
    appended += ", q = ";
    append_quantity(appended, -0.0004, DistributedLoadUnit::n_per_m, 2);
    EXPECT_EQ(appended, "F = 1.23 kN, q = 0.00 N/m");
}

TEST(FormatSignificant, DigitsDecideTheDecimals) {
    struct Row { double value; unsigned digits; std::string text; };
    // The digits fix the number of decimals, and trailing zeros are then dropped. With 4 digits,
    // 0.000123456 needs 7 decimals and gives 0.0001235, while 999.96 gets one decimal, rounds to
    // 1000.0 and prints as 1000. Decimals are limited, so 1e-20 becomes 0 rather than a long
    // fraction.
    const Row rows[] = {
        {1.5, 4, "1.5"},
        {100.0, 4, "100"},
        {0.000123456, 4, "0.0001235"},
        {1e-20, 4, "0"},
        {-1e-20, 4, "0"},
        {-0.00001, 2, "-0.00001"},
        {999.96, 4, "1000"},
        {12.5, 2, "12"},
        {13.5, 2, "14"},
        {120.6, 2, "121"},           // digits before the point are kept
        {123456789.0, 3, "123456789"},
        {0.1 + 0.2, 4, "0.3"},
        {-2.5e-3, 3, "-0.0025"},
        {0.0, 4, "0"},
        {-0.0, 4, "0"},
        {1.0, 0, "1"},
        {0.05, 1, "0.05"},
        {1e22, 4, "1e22"},
        {1e23, 4, "1e23"},  // the shortest digits that read back, not the stored value
        {std::numeric_limits<double>::denorm_min(), 4, "0"},
        {nan, 4, "NaN"},
        {inf, 4, "inf"},
        {-inf, 4, "-inf"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(format_significant(row.value, row.digits), row.text)
            << row.value << " with " << row.digits;
    }
}

TEST(FormatQuantitySig, SignificantDigitsWithSymbol) {
    // Digits are counted after conversion: 0.0056 m is 5.6 mm, with no padding to four digits.
    EXPECT_EQ(format_quantity_sig(0.2, LengthUnit::mm, 4), "200 mm");
    EXPECT_EQ(format_quantity_sig(0.0056, LengthUnit::mm, 4), "5.6 mm");
    EXPECT_EQ(format_quantity_sig(2.85e-3, AreaUnit::cm2, 4), "28.5 cm\u00b2");
    EXPECT_EQ(format_quantity_sig(1.943e-5, InertiaUnit::cm4, 4), "1943 cm\u2074");
    // Four digits do not shorten the whole part, so all six places are printed.
    EXPECT_EQ(format_quantity_sig(210e9, StressUnit::mpa, 4), "210000 MPa");
    EXPECT_EQ(format_quantity_sig(-1e-30, StressUnit::pa, 4), "0 Pa");
    EXPECT_EQ(format_quantity_sig(nan, ForceUnit::kn, 4), "NaN kN");
}

}  // namespace
}  // namespace quillbeam::core
