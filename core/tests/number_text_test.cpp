/*
 * Checks the conversion of doubles to text with a fixed number of decimals, in the shortest form
 * that reads back, and in the two- and three-decimal forms. Small tables pin the ties, limits and
 * special values by hand. Long runs over generated values then compare the results with printf,
 * std::to_chars or a read back through std::from_chars. Rounding works on the exact binary value
 * with ties to even, and from 1e15 in magnitude the fixed forms change to an exponent.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/src/units/number_text.hpp"

namespace quillbeam::core {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(FixedText, RoundsTheExactBinaryValueTiesToEven) {
    struct Row { double value; unsigned decimals; const char* text; };
    // A tie exists only where the binary value lies exactly halfway, as 12.5 and 0.125 do.
    // Decimals such as 2.675 are stored a little to one side and round to that side, whatever
    // their last written digit suggests.
    const Row rows[] = {
        {12.5, 0, "12"},           // exact tie: even digit
        {13.5, 0, "14"},
        {0.5, 0, "0"},
        {1.5, 0, "2"},
        {2.5, 0, "2"},
        {0.125, 2, "0.12"},        // exact tie in binary
        {0.375, 2, "0.38"},
        {0.15, 1, "0.1"},          // stored as 0.1499999…
        {0.35, 1, "0.3"},          // stored as 0.3499999…
        {2.675, 2, "2.67"},        // stored as 2.67499999…
        {1.005, 2, "1.00"},        // stored as 1.00499999…
        {1.0000000000000002, 16, "1.0000000000000002"},
        {999.96, 1, "1000.0"},
        {1.23, 0, "1"},
        {-1.5, 0, "-2"},
        {-2.5, 0, "-2"},
        {0.1, 20, "0.10000000000000000555"},
        {1234.5, 3, "1234.500"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(fixed_text(row.value, row.decimals), row.text)
            << row.value << " with " << row.decimals;
    }
}

// Below 1e15 every digit of the integer part is written; from there the shortest exponent form.
TEST(FixedText, AnExponentOnlyFrom1e15) {
    // The value is just below the limit and must not be rounded up to 1e15 before the form is
    // chosen. From the limit on, the requested decimals no longer matter: 1e15 with two decimals
    // is "1e15".
    EXPECT_EQ(fixed_text(999999999999999.9, 1), "999999999999999.9");
    EXPECT_EQ(fixed_text(-999999999999999.0, 2), "-999999999999999.00");
    EXPECT_EQ(fixed_text(1e15, 2), "1e15");
    EXPECT_EQ(fixed_text(1e21, 0), "1e21");
    EXPECT_EQ(fixed_text(-1e21, 2), "-1e21");
    EXPECT_EQ(fixed_text(1e-7, 3), "0.000");
    EXPECT_EQ(fixed_text(1e-7, 7), "0.0000001");
    EXPECT_EQ(fixed_text(std::numeric_limits<double>::max(), 1), "1.7976931348623157e308");
}

TEST(FixedText, NegativeZeroAndNonFinite) {
    EXPECT_EQ(fixed_text(-0.0, 3), "0.000");
    EXPECT_EQ(fixed_text(-0.0, 0), "0");
    EXPECT_EQ(fixed_text(-0.0004, 3), "0.000");  // rounds to zero from below
    EXPECT_EQ(fixed_text(-0.0005, 3), "-0.001"); // stored slightly above 0.0005 in magnitude
    EXPECT_EQ(fixed_text(nan, 2), "NaN");
    EXPECT_EQ(fixed_text(-nan, 2), "NaN");
    EXPECT_EQ(fixed_text(inf, 2), "inf");
    EXPECT_EQ(fixed_text(-inf, 0), "-inf");
}

TEST(FixedText, ManyDecimalsAreWrittenInFull) {
    // The text is one digit, the point and the decimals, hence the 2 added to the limit.
    const std::string text = fixed_text(0.5, max_fixed_decimals);
    EXPECT_EQ(text.size(), 2u + max_fixed_decimals);
    EXPECT_TRUE(text.starts_with("0.5000"));
    // The smallest subnormal, exactly: 1074 significant decimals.
    const std::string tiny = fixed_text(std::numeric_limits<double>::denorm_min(), 1074);
    EXPECT_TRUE(tiny.starts_with("0.000"));
    EXPECT_TRUE(tiny.ends_with("625"));
    // Requests above the limit are cut to it.
    EXPECT_EQ(fixed_text(1.0, max_fixed_decimals + 10).size(), 2u + max_fixed_decimals);
}

TEST(ShortestText, PlainWithinFifteenPlacesOfThePoint) {
    struct Row { double value; std::string text; };
    // The limits are 1e-15, still plain, and 1e15, already with an exponent. Small values count by
    // magnitude, not by length: 1.2345e-15 is plain with 19 decimals.
    const Row rows[] = {
        {0.1, "0.1"},
        {2.0, "2"},
        {-2.5, "-2.5"},
        {1e-6, "0.000001"},
        {1.5e-9, "0.0000000015"},
        {1e-15, "0.000000000000001"},
        {1.2345e-15, "0.0000000000000012345"},
        {9.99e-16, "9.99e-16"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1e15"},
        {1e21, "1e21"},
        {1e23, "1e23"},
        {-1.5e300, "-1.5e300"},
        {123456789012345680000.0, "1.2345678901234568e20"},
        {0.30000000000000004, "0.30000000000000004"},
        {123.456, "123.456"},
        {5e-324, "5e-324"},
        {-0.0, "0"},
        {0.0, "0"},
        {nan, "NaN"},
        {-nan, "NaN"},
        {inf, "inf"},
        {-inf, "-inf"},
    };
    for (const Row& row : rows) EXPECT_EQ(shortest_text(row.value), row.text) << row.value;
}

// Whether a finite value is written in exponent form by the shortest form.
bool shortest_takes_exponent(double v) { return v != 0.0 && (std::abs(v) < 1e-15 || std::abs(v) >= 1e15); }

TEST(ShortestText, ExtremesReadBack) {
    // Covers the smallest subnormal, the smallest normal value, the largest finite value, an
    // integer literal just past 2^53 that has no exact double, and a fraction without a finite
    // binary form.
    for (const double v : {std::numeric_limits<double>::denorm_min(),
                           -std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::max(), 9007199254740993.0, 1.0 / 3.0}) {
        const std::string text = shortest_text(v);
        EXPECT_EQ(text.find('e') != std::string::npos, shortest_takes_exponent(v)) << text;
        double back = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        // No value in the list is zero, so a failed read, which leaves back at 0.0, is noticed
        // here as well.
        EXPECT_EQ(back, v) << text;
    }
}

// glibc's printf rounds the exact binary value, ties to even, like fixed_text should.
TEST(FixedText, AgreesWithExactPrintfOverManyValues) {
    // The fixed seed repeats the same sequence of the generator in each run, so a failure can be
    // reproduced.
    std::mt19937_64 random(20261215);
    // The exponent is drawn evenly, which spreads the values over all magnitudes from 1e-12 to
    // 1e22 and on both sides of the 1e15 limit.
    std::uniform_real_distribution<double> exponent(-12.0, 22.0);
    std::uniform_int_distribution<unsigned> decimals(0, 18);
    char expected[512];
    for (int i = 0; i < 20000; ++i) {
        double value = std::pow(10.0, exponent(random)) * (i % 2 ? -1.0 : 1.0);
        // Every fourth value is a short decimal: many exact and near ties.
        if (i % 4 == 0) value = std::round(value * 8.0) / 8.0;
        const unsigned d = decimals(random);
        std::snprintf(expected, sizeof expected, "%.*f", static_cast<int>(d), value);
        // printf would write all the digits here, so the expected text is replaced by the exponent
        // form.
        if (std::abs(value) >= 1e15) std::snprintf(expected, sizeof expected, "%s", shortest_exponent_text(value).c_str());
        // printf keeps the minus sign of a value rounded to zero, such as "-0.00"; it has to go
        // before the comparison.
        EXPECT_EQ(fixed_text(value, d), strip_negative_zero(expected)) << value << " with " << d;
        // Starting with a character shows that appending leaves the earlier text alone.
        std::string appended = "x", wanted = "x";
        append_fixed_text(appended, value, d);
        wanted += strip_negative_zero(expected);
        EXPECT_EQ(appended, wanted) << value << " with " << d;
    }
}

TEST(FixedText, AppendedFormKeepsTheRulesOfTheWholeForm) {
    // The text already present must not disturb the removal of a negative zero's sign, and the
    // exponent form and 40 decimals must fit as well.
    for (const auto& [value, decimals] : {std::pair{-0.0004, 3u}, {-0.0, 0u}, {nan, 2u}, {-inf, 1u},
                                          {std::numeric_limits<double>::max(), 2u}, {0.5, 40u}}) {
        std::string out = "q = ";
        append_fixed_text(out, value, decimals);
        EXPECT_EQ(out, "q = " + fixed_text(value, decimals)) << value;
    }
}

TEST(CompactNumber, TwoDecimalsWithoutTrailingZeros) {
    // The value is rounded to two decimals first and then loses its trailing zeros, and the point
    // with them: 0.125 becomes "0.12" and 30.00 becomes "30". Zeros before the point stay, as in
    // "100".
    const std::pair<double, const char*> rows[] = {
        {30.0, "30"},     {2.5, "2.5"},  {1.2, "1.2"},         {2.0, "2"},     {0.0, "0"},
        {-0.0, "0"},      {-0.004, "-0"},  // only an exact zero loses its sign
        {1234.5, "1234.5"}, {-5.0, "-5"}, {0.125, "0.12"},    {100.0, "100"}, {nan, "NaN"},
        {-inf, "-inf"},
    };
    for (const auto& [value, text] : rows) EXPECT_EQ(compact_number(value), text) << value;
}

TEST(ShortestText, RoundTripsOverRandomBitPatterns) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        // Random bits rather than random values, so all exponents are equally likely, including
        // the very large and very small ones.
        const double value = std::bit_cast<double>(random());
        // Patterns with all exponent bits set are infinities or NaN, which have no digits to read
        // back.
        if (!std::isfinite(value)) continue;
        const std::string text = shortest_text(value);
        double back = 0.0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), back);
        // The read must use up the whole text; from_chars would otherwise stop quietly at a
        // character it does not accept.
        ASSERT_EQ(result.ptr, text.data() + text.size()) << text;
        EXPECT_EQ(back, value) << text;
        EXPECT_EQ(text.find('e') != std::string::npos, shortest_takes_exponent(value)) << text;
    }
}

TEST(SvgNumber, TwoDecimalsTiesToEvenNoNegativeZero) {
    struct Row { double value; const char* text; };
    // -0.005 gives "-0.01" because its magnitude is stored slightly above 0.005, while the exact
    // tie 0.125 goes to the even digit 2.
    const Row rows[] = {
        {12.0, "12.00"},    {0.125, "0.12"},  {0.375, "0.38"},  {2.675, "2.67"},
        {-0.004, "0.00"},   {-0.0, "0.00"},   {-0.005, "-0.01"}, {-1.5, "-1.50"},
        {1e21, "1e21"},     {-1e308, "-1e308"}, {1e-9, "0.00"},   {nan, "NaN"},
        {-inf, "-inf"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(svg_number(row.value), row.text) << row.value;
        std::string appended = "x=";
        append_svg_number(appended, row.value);
        EXPECT_EQ(appended, std::string("x=") + row.text);
    }
}

// The digits written straight from the scaled integer are those of the exact rounding
// everywhere: near ties, near powers of ten, at large and tiny magnitudes.
TEST(SvgNumber, TheFastDigitsAreTheExactRounding) {
    // The seed must not be zero: the shifts and XORs below would then yield zero for ever.
    std::uint64_t state = 88172645463325252ull;
    const auto next = [&] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    std::vector<double> values;
    for (int i = 0; i < 200000; ++i) {
        // Dropping 11 of the 64 bits leaves 53, as many as a double holds exactly, so the result
        // is evenly spread from 0 to just below 1.
        const double unit = static_cast<double>(next() >> 11) * 0x1p-53;
        // Powers from 1e-8 to 1e21, so some values pass the limit for the exponent form and are
        // skipped below.
        const double magnitude = std::pow(10.0, static_cast<double>(next() % 30) - 8.0);
        values.push_back((next() & 1 ? -1.0 : 1.0) * unit * magnitude);
        // Halves and near-halves of the last decimal.
        const double tie = (static_cast<double>(next() % 2000000) + 0.5) / 100.0;
        values.push_back(tie);
        // This and the next line add the neighbouring doubles just below and, with a minus sign,
        // just above, where the last decimal is most easily rounded the wrong way.
        values.push_back(std::nextafter(tie, 0.0));
        values.push_back(-std::nextafter(tie, 1e9));
    }
    for (const double v : values) {
        if (std::abs(v) >= 1e15) continue;  // the exponent form, tested above
        char buffer[400];
        // With a precision given, to_chars rounds the exact value, which makes it the reference.
        // It writes no terminating null, so the text is built up to the returned pointer.
        const auto two = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 2);
        std::string expected(buffer, two.ptr);
        if (expected == "-0.00") expected = "0.00";
        ASSERT_EQ(svg_number(v), expected) << v;
        const auto three = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 3);
        expected.assign(buffer, three.ptr);
        if (expected == "-0.000") expected = "0.000";
        // Also covers the three-decimal form with the same values, where the 5 in the third
        // decimal is now a digit to keep.
        ASSERT_EQ(format_three_decimals(v), expected) << v;
    }
}

TEST(FormatThreeDecimals, ThreeDecimalsTiesToEvenNoNegativeZero) {
    struct Row { double value; const char* text; };
    // The exact ties are 0.0625 and 0.1875: the first goes down to the even 2, the second up to
    // the even 8.
    const Row rows[] = {
        {2.5, "2.500"},     {-0.0004, "0.000"}, {-0.0, "0.000"},   {-0.001, "-0.001"},
        {0.0625, "0.062"},  {0.1875, "0.188"},  {-0.0001, "0.000"}, {-1234.5, "-1234.500"},
        {1e21, "1e21"},     {-1e308, "-1e308"}, {nan, "NaN"},      {inf, "inf"},
        {-inf, "-inf"},
    };
    for (const Row& row : rows) EXPECT_EQ(format_three_decimals(row.value), row.text) << row.value;
    // The same digits as the general fixed form.
    for (const double v : {0.1, 1.0 / 3.0, -2.0 / 3.0, 123456.789, 5e-4, -5e-4})
        EXPECT_EQ(format_three_decimals(v), fixed_text(v, 3)) << v;
}

TEST(DropFractionZeros, OnlyZerosAfterThePoint) {
    struct Row { const char* in; const char* out; };
    // Without a point nothing is removed, so "100" keeps its zeros. If only zeros follow the
    // point, it goes too. A text with an exponent stays whole, even "-2.50e-10" with a zero in its
    // mantissa.
    const Row rows[] = {
        {"12.50", "12.5"}, {"3.000", "3"}, {"100.00", "100"}, {"100", "100"},
        {"0.00", "0"},     {"0.020", "0.02"}, {"", ""},       {"NaN", "NaN"},
        {"1.5e20", "1.5e20"}, {"-2.50e-10", "-2.50e-10"},
    };
    for (const Row& row : rows) {
        std::string text = row.in;
        drop_fraction_zeros(text);
        EXPECT_EQ(text, row.out) << row.in;
    }
}

TEST(StripNegativeZero, OnlyASignBeforeZeros) {
    struct Row { const char* in; const char* out; };
    // The sign goes only when no other digit than zero follows, so "-10" and "-0.001" keep it. A
    // lone "-" has nothing after it and becomes empty.
    const Row rows[] = {
        {"-0.000", "0.000"}, {"-0", "0"}, {"-", ""}, {"-0.001", "-0.001"},
        {"-inf", "-inf"},    {"0.000", "0.000"}, {"-10", "-10"}, {"", ""},
    };
    for (const Row& row : rows) EXPECT_EQ(strip_negative_zero(row.in), row.out) << row.in;
}

}  // namespace
}  // namespace quillbeam::core
