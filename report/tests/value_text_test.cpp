/*
 * Pins down the text that forces, moments, lengths and rotations become, and the rounding of a
 * deformation factor down to a 1-2-5 step. Values arrive in base units, so 10e3 N reads as 10 kN,
 * and are scaled before rounding. The chosen step is then passed on to the factor's own formatter.
 */
#include <gtest/gtest.h>

#include <optional>

#include "report/src/svg/structure_svg.hpp"
#include "report/src/svg/value_text.hpp"

namespace quillbeam::report {
namespace {

TEST(ValueTexts, DisplayUnitTwoDecimalsNoNegativeZero) {
    EXPECT_EQ(format_force_value(-10e3, core::ForceUnit::kn, 2), "-10.00 kN");
    // -4 N is -0.004 kN, which rounds to zero at two decimals and must then lose its minus sign.
    EXPECT_EQ(format_force_value(-4.0, core::ForceUnit::kn, 2), "0.00 kN");
    EXPECT_EQ(format_moment_value(64e3, core::MomentUnit::kn_m, 2), "64.00 kN\u00b7m");
    EXPECT_EQ(format_distributed_value(5e3, core::DistributedLoadUnit::kn_per_m, 2), "5.00 kN/m");
    EXPECT_EQ(format_length_value(-0.012, core::LengthUnit::mm, 2), "-12.00 mm");
    EXPECT_EQ(format_rotation_value(0.002, core::RotationUnit::mrad, 2), "2.00 mrad");
}

TEST(FormatTrimmed, TwoDecimalsWithoutTrailingZeros) {
    struct Row { double value; const char* text; };
    // 0.125 is exact in binary, so it is a true tie and goes to the even digit: 0.12, not 0.13.
    const Row rows[] = {{12.5, "12.5"}, {3.0, "3"}, {0.0, "0"}, {-0.001, "0"},
                        {100.0, "100"}, {-7.25, "-7.25"}, {0.125, "0.12"}};
    for (const Row& row : rows) EXPECT_EQ(format_trimmed(row.value), row.text) << row.value;
}

// The automatic deformation factor is the 1-2-5 step at or below m, and its text.
TEST(DeformationFactor, SeriesStepAndText) {
    struct Row { double m; double factor; const char* text; };
    // Exact steps such as 10.0 and 1e-3 must return themselves, while 0.999999 must drop to 0.5
    // rather than round up to 1.
    const Row rows[] = {
        {0.037, 0.02, "0.02"}, {4.9, 2.0, "2"},     {730.0, 500.0, "500"},
        {0.00072, 0.0005, "0.0005"}, {1.0, 1.0, "1"}, {10.0, 10.0, "10"},
        {99.99, 50.0, "50"},   {0.2, 0.2, "0.2"},  {1e-3, 1e-3, "0.001"},
        {0.999999, 0.5, "0.5"},
    };
    for (const Row& row : rows) {
        const std::optional<double> factor = series_step_at_or_below(row.m);
        ASSERT_TRUE(factor) << row.m;
        EXPECT_DOUBLE_EQ(*factor, row.factor) << row.m;
        EXPECT_LE(*factor, row.m) << row.m;
        EXPECT_EQ(deformation_factor_text(*factor), row.text) << row.m;
    }
    for (const double none : {0.0, -1.0, std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(series_step_at_or_below(none)) << none;
    // Explicit factors keep their own digits.
    EXPECT_EQ(deformation_factor_text(0.125), "0.125");
    // Three significant digits remain here, whereas 37.6 below loses its decimals altogether.
    EXPECT_EQ(deformation_factor_text(0.000123456), "0.000123");
    EXPECT_EQ(deformation_factor_text(37.6), "38");
}

}  // namespace
}  // namespace quillbeam::report
