// Every number form writes an ordinary value as it always has, and a huge or tiny one in the
// shortest exponent form, which reads back as the same value.

#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <string>
#include <vector>

#include "core/src/units/mod.hpp"
#include "core/src/units/number_text.hpp"

namespace quillbeam::core {
namespace {

constexpr double largest = std::numeric_limits<double>::max();

// Five distinct texts stand for ten results, because several functions must agree on the same
// form.
struct Forms {
    double value;
    std::string shortest;  // shortest_text and shortest_signed_text
    std::string two;       // fixed_text(…, 2), append_fixed_text, svg_number
    std::string three;     // format_three_decimals, fixed_text(…, 3)
    std::string significant;  // format_significant(…, 4)
    std::string compact;      // compact_number
};

// The order of the results must match the order of `expected` in the test below; the appending
// functions start from an empty string so that they compare with the returning ones.
std::vector<std::string> forms_of(double value) {
    std::string appended;
    append_fixed_text(appended, value, 2);
    std::string svg;
    append_svg_number(svg, value);
    return {shortest_text(value),        shortest_signed_text(value), fixed_text(value, 2), appended,
            svg_number(value),           svg,                         format_three_decimals(value),
            fixed_text(value, 3),        format_significant(value, 4), compact_number(value)};
}

TEST(MagnitudeForms, OrdinaryValuesPlainAbsurdOnesWithAnExponent) {
    const std::string e308 = "1e308";
    // Large values switch to an exponent somewhere between 210e9, still written out, and 1.5e20.
    // Small values do so in the shortest form alone; the fixed forms round 1e-20 to zero. For
    // -1.5e-20 compact_number keeps the sign as -0, while the other rounding forms drop it. Four
    // significant digits limit decimals, not integer digits: 123456.789 becomes 123457.
    const std::vector<Forms> rows{
        {0.0, "0", "0.00", "0.000", "0", "0"},
        {1.0, "1", "1.00", "1.000", "1", "1"},
        {0.1, "0.1", "0.10", "0.100", "0.1", "0.1"},
        {210e9, "210000000000", "210000000000.00", "210000000000.000", "210000000000", "210000000000"},
        {123456.789, "123456.789", "123456.79", "123456.789", "123457", "123456.79"},
        {-0.5, "-0.5", "-0.50", "-0.500", "-0.5", "-0.5"},
        {1e308, e308, e308, e308, e308, e308},
        {-1e308, "-" + e308, "-" + e308, "-" + e308, "-" + e308, "-" + e308},
        {1e21, "1e21", "1e21", "1e21", "1e21", "1e21"},
        {1.5e20, "1.5e20", "1.5e20", "1.5e20", "1.5e20", "1.5e20"},  // no zero of "e20" trimmed
        {1e-20, "1e-20", "0.00", "0.000", "0", "0"},
        {-1.5e-20, "-1.5e-20", "0.00", "0.000", "0", "-0"},
        {5e-324, "5e-324", "0.00", "0.000", "0", "0"},
        {largest, "1.7976931348623157e308", "1.7976931348623157e308", "1.7976931348623157e308",
         "1.7976931348623157e308", "1.7976931348623157e308"},
    };
    for (const Forms& row : rows) {
        const std::vector<std::string> expected{row.shortest, row.shortest, row.two,   row.two,
                                                row.two,      row.two,      row.three, row.three,
                                                row.significant, row.compact};
        EXPECT_EQ(forms_of(row.value), expected) << row.value;
        for (const std::string& text : forms_of(row.value)) {
            // The longest shortest form of a double has 24 characters: a sign, 17 digits, a point
            // and an ending such as e-308.
            EXPECT_LE(text.size(), 24u) << text;
            // Plain texts may be rounded, as in 123456.79, so reading back the same value is
            // required just of the exponent forms.
            if (text.find('e') == std::string::npos) continue;
            double back = 0.0;
            const auto read = std::from_chars(text.data(), text.data() + text.size(), back);
            // The end pointer shows that the whole text was read; a valid prefix would otherwise
            // pass.
            EXPECT_EQ(read.ptr, text.data() + text.size()) << text;
            EXPECT_EQ(back, row.value) << text;
        }
    }
}

TEST(MagnitudeForms, QuantitiesTakeTheFormAfterTheUnit) {
    EXPECT_EQ(format_quantity(-1e308, StressUnit::pa, 2), "-1e308 Pa");
    // The form is chosen after conversion: 1e308 Pa is 1e302 MPa, and 2.1e11 Pa is 210000 MPa,
    // small enough to be written out.
    EXPECT_EQ(format_quantity(-1e308, StressUnit::mpa, 2), "-1e302 MPa");
    EXPECT_EQ(format_quantity(2.1e11, StressUnit::mpa, 2), "210000.00 MPa");
    EXPECT_EQ(format_quantity_sig(5e20, LengthUnit::mm, 4), "5e23 mm");
    std::string out = "x = ";
    append_quantity(out, 1e300, ForceUnit::kn, 2);
    EXPECT_EQ(out, "x = 1e297 kN");
}

TEST(MagnitudeForms, SignedFixedTextKeepsTheSignOfAZero) {
    struct Row {
        double value;
        const char* text;
    };
    const Row rows[] = {{-0.0, "-0.000"}, {-0.0004, "-0.000"}, {0.0, "0.000"},
                        {-1.5, "-1.500"}, {2.25, "2.250"},     {-1e308, "-1e308"},
                        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
                        {-std::numeric_limits<double>::infinity(), "-inf"}};
    for (const Row& row : rows) EXPECT_EQ(signed_fixed_text(row.value, 3), row.text) << row.value;
}

}  // namespace
}  // namespace quillbeam::core
