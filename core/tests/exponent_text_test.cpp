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
    EXPECT_EQ(exponent_text(12345.0, 0), "1e4");
}

}  // namespace
}  // namespace quillbeam::core
