/*
 * Checks exponent_text, which writes a number as one digit, a fixed count of decimals and an
 * exponent without padding or plus sign. Zero loses its sign, and NaN and the infinities become
 * words.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "core/src/units/number_text.hpp"

namespace quillbeam::core {
namespace {

TEST(ExponentText, MantissaWithFixedDecimalsAndPlainExponent) {
    struct Row {
        double value;
        const char* text;
    };
    const Row rows[] = {
        {0.000123, "1.230e-4"},
        {2e-9, "2.000e-9"},
        {2.0, "2.000e0"},
        {314.159, "3.142e2"},
        {1.5e-5, "1.500e-5"},
        {-0.0456, "-4.560e-2"},
        {9.9996e-5, "1.000e-4"},  // the rounding carries into the exponent
        {1e100, "1.000e100"},
        {5e-324, "4.941e-324"},
        {0.0, "0.000e0"},
        {-0.0, "0.000e0"},
        {std::nan(""), "NaN"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
    };
    for (const Row& row : rows) EXPECT_EQ(exponent_text(row.value, 3), row.text) << row.value;
    // Zero decimals leave out the point as well: 1.2345e4 rounds to 1e4.
    EXPECT_EQ(exponent_text(12345.0, 0), "1e4");
}

// The residuals and tolerances of the result summary: printf's "%.0e" would give "1e-08".
TEST(ExponentText, SummaryForms) {
    EXPECT_EQ(exponent_text(1.234e-15, 1), "1.2e-15");
    EXPECT_EQ(exponent_text(0.0, 1), "0.0e0");
    EXPECT_EQ(exponent_text(1e-8, 0), "1e-8");
    // 3.96 rounds to 4.0 within one digit, so the exponent stays at -11.
    EXPECT_EQ(exponent_text(-3.96e-11, 1), "-4.0e-11");
}

}  // namespace
}  // namespace quillbeam::core
