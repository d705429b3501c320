/*
 * Checks the special forms of number text, which differ in how they treat the sign of zero,
 * overflow and the choice between plain digits and an exponent. Each test runs a table of values
 * against the exact text expected, and NaN reads "NaN" in all of these forms.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/src/units/number_text.hpp"

namespace quillbeam::core {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

struct Row {
    double value;
    std::string text;
};

TEST(ShortestSignedText, KeepsTheSignOfZeroOnly) {
    // The sign of a negative zero is kept, that of a NaN is not.
    EXPECT_EQ(shortest_signed_text(-0.0), "-0");
    EXPECT_EQ(shortest_signed_text(0.0), "0");
    EXPECT_EQ(shortest_signed_text(-0.002), "-0.002");
    EXPECT_EQ(shortest_signed_text(1e-9), "0.000000001");
    EXPECT_EQ(shortest_signed_text(-nan), "NaN");
}

// A computed quantity that overflowed reads as the sign, everything else as shortest_text.
TEST(ComputedText, WritesAnOverflowAsTheInfinitySign) {
    const std::vector<Row> rows{
        {inf, "\u221e"}, {-inf, "-\u221e"}, {nan, "NaN"}, {-0.0, "0"}, {2.5, "2.5"},
        {1e300 * 1e10, "\u221e"}, {std::numeric_limits<double>::max(), "1.7976931348623157e308"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(computed_text(row.value), row.text);
        // The sign text is filled exactly for the two infinities; NaN is no overflow and gets
        // none.
        EXPECT_EQ(overflow_sign(row.value).empty(), !std::isinf(row.value));
    }
}

TEST(ShortestExponentText, ShortMantissaAndBareExponent) {
    // The exponent is written even where it is zero, as in "1e0", without a plus sign or leading
    // zeros.
    const std::vector<Row> rows{
        {1e-9, "1e-9"},     {1.5e20, "1.5e20"},   {1.0, "1e0"},
        {-2.5e-300, "-2.5e-300"}, {123456.0, "1.23456e5"}, {0.0, "0e0"},
        {-0.0, "-0e0"},     {5e-324, "5e-324"},   {1.7976931348623157e308, "1.7976931348623157e308"},
        {nan, "NaN"},       {-inf, "-inf"},
    };
    for (const Row& row : rows) EXPECT_EQ(shortest_exponent_text(row.value), row.text) << row.text;
}

TEST(ListNumberText, DecimalDigitOrExponentByMagnitude) {
    // Plain digits are used from 1e-4 up to below 1e16 and for zero, with at least one decimal, so
    // 12 reads "12.0". Outside that range the exponent form takes over: 1e-5 and 1e16 already have
    // one.
    const std::vector<Row> rows{
        {0.0, "0.0"},     {-0.0, "-0.0"},   {0.005, "0.005"},  {12.0, "12.0"},
        {1e-4, "0.0001"}, {1e-5, "1e-5"},   {-3.5e-7, "-3.5e-7"},
        {1e15, "1000000000000000.0"},       {1e16, "1e16"},    {1e20, "1e20"},
        {nan, "NaN"},     {inf, "inf"},     {-inf, "-inf"},
    };
    for (const Row& row : rows) EXPECT_EQ(list_number_text(row.value), row.text) << row.text;
    const double values[] = {0.0, nan, 1e-5};
    EXPECT_EQ(number_list_text(values), "[0.0, NaN, 1e-5]");
    EXPECT_EQ(number_list_text({}), "[]");
}

}  // namespace
}  // namespace quillbeam::core
