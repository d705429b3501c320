/*
 * Checks the exact text the JSON layer writes and what it reads back. The FloatText tests cover
 * single numbers in both directions, and the JsonWriter tests cover layout, omitted fields, key
 * order and string escapes with the shared test records and an untyped Value tree. Expected texts
 * are compared byte for byte, so a change of indentation or number format shows up here.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "io/src/json/float_text.hpp"
#include "io/src/json/mapping.hpp"
#include "json_test_records.hpp"

namespace quillbeam::io::json::testing {
namespace {

// The rows sit on both sides of each change of notation. 1e-5 is still plain as 0.00001 while 1e-6
// takes an exponent, and 1e15 is plain while 1e16 becomes 1e+16. Whole numbers in plain form keep
// a trailing .0, and values JSON has no number for become null.
TEST(FloatText, FileForms) {
    const struct {
        double value;
        std::string_view text;
    } cases[] = {
        {0.3, "0.3"},
        {0.1, "0.1"},
        {7850.0, "7850.0"},
        {50.0, "50.0"},
        {2.1e11, "210000000000.0"},
        {1e15, "1000000000000000.0"},
        {123456.789, "123456.789"},
        {0.000012, "0.000012"},
        {1e-5, "0.00001"},
        {1e-6, "1e-6"},
        {1e-8, "1e-8"},
        {1.5e-7, "1.5e-7"},
        {1e16, "1e+16"},
        {2.5e20, "2.5e+20"},
        {-2.5e20, "-2.5e+20"},
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {-1.5, "-1.5"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {std::numeric_limits<double>::min(), "2.2250738585072014e-308"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {-std::numeric_limits<double>::infinity(), "null"},
    };
    for (const auto& c : cases) EXPECT_EQ(float_text(c.value), c.text) << c.value;
}

// Every written float reads back to the same bits.
TEST(FloatText, RoundTripsBitForBit) {
    // Chosen near the notation limits and the ends of the double range. The last one, 2^53 + 1,
    // has no exact double and is already rounded to 9007199254740992 when compiled.
    std::vector<double> values = {0.0,    -0.0,   0.1,     1.0 / 3.0, 1e-5,   9.999999999999999e-6,
                                  1e15,   9.999999999999998e15, 1e16, 5e-324, -5e-324,
                                  2.2250738585072009e-308, 1.7976931348623157e308, 0.000012,
                                  7850.0, 2.5e20, 1e-8,    4.35,      9007199254740993.0};
    // A fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 random(20261215);
    for (int i = 0; i < 20000; ++i) {
        // Random bits spread the values over the whole exponent range. Patterns for NaN and
        // infinity are dropped because they would be written as null.
        const double value = std::bit_cast<double>(random());
        if (std::isfinite(value)) values.push_back(value);
    }
    for (double value : values) {
        const std::string text = float_text(value);
        const auto back = read_text<double>(text);
        ASSERT_TRUE(back) << text;
        // Bits are compared because 0.0 == -0.0 would hide a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*back), std::bit_cast<std::uint64_t>(value)) << text;
    }
}

// Too small a number becomes a zero that keeps its sign, while too large a number is an error. The
// column is normally the last character, as in 5 for 1e400. For 1e99999999999 it is 12, the tenth
// exponent digit, where the exponent first passes the range of a 32-bit int.
TEST(FloatText, ReadingEdges) {
    EXPECT_EQ(*read_text<double>("5"), 5.0);
    EXPECT_EQ(*read_text<double>("-9223372036854775808"), -9223372036854775808.0);
    EXPECT_EQ(*read_text<double>("100000000000000000000000"), 1e23);
    EXPECT_EQ(*read_text<double>("1e-400"), 0.0);
    EXPECT_TRUE(std::signbit(*read_text<double>("-1e-400")));
    EXPECT_EQ(*read_text<double>("0e99999999999"), 0.0);
    EXPECT_EQ(*read_text<double>("1e-99999999999"), 0.0);
    EXPECT_EQ(json_error_text(read_text<double>("1e400").error()), "number out of range at line 1 column 5");
    EXPECT_EQ(json_error_text(read_text<double>("-1.8e308").error()), "number out of range at line 1 column 8");
    EXPECT_EQ(json_error_text(read_text<double>(std::string(400, '9')).error()),
              "number out of range at line 1 column 400");
    EXPECT_EQ(json_error_text(read_text<double>("1e99999999999").error()),
              "number out of range at line 1 column 12");
}

TEST(JsonWriter, IndentedLayout) {
    Doc doc;
    doc.format_version = 1;
    // An empty description is present and is written as "", while the missing author leaves no
    // key.
    doc.info = {"Hall \"A\"\n\u00b7", std::string(), std::nullopt};
    // Metadata is given with b first but is written sorted. Byte 0x01 must be escaped, while the
    // slash and 0x7f go out unchanged.
    doc.items.push_back(Item{1, 0.0, 4.5, std::nullopt, {{"b", "2"}, {"a", "\x01/\x7f"}}, -0.0});
    doc.items.push_back(Item{2, 7850.0, 1e-8, "tab\there", {}, 0.0});
    doc.sections.push_back(Section{3, Rect{0.2, 0.3}});
    doc.sections.push_back(Section{4, Built{}});
    doc.springs = std::array<double, 3>{0.0, 5000.0, 0.0};
    doc.pins = {Pin::reaction, Pin::moment};
    // The raw string is interrupted for the middle dot and 0x7f, because escapes are not processed
    // inside a raw literal.
    const std::string expected = R"({
  "format_version": 1,
  "info": {
    "name": "Hall \"A\"\n)" "\u00b7" R"(",
    "description": ""
  },
  "items": [
    {
      "id": 1,
      "x": 0.0,
      "y": 4.5,
      "metadata": {
        "a": "\u0001/)" "\x7f" R"(",
        "b": "2"
      },
      "bow": -0.0
    },
    {
      "id": 2,
      "x": 7850.0,
      "y": 1e-8,
      "label": "tab\there"
    }
  ],
  "sections": [
    {
      "id": 3,
      "shape": {
        "type": "rect",
        "width": 0.2,
        "height": 0.3
      }
    },
    {
      "id": 4,
      "shape": {
        "type": "built",
        "parts": []
      }
    }
  ],
  "springs": [
    0.0,
    5000.0,
    0.0
  ],
  "pins": [
    "moment",
    "reaction"
  ]
})";
    const std::string text = write_text(doc);
    EXPECT_EQ(text, expected);
    const auto back = read_text<Doc>(text);
    ASSERT_TRUE(back) << json_error_text(back.error());
    EXPECT_EQ(*back, doc);
}

TEST(JsonWriter, EmptyContainersAndEscapes) {
    Doc doc;
    EXPECT_EQ(write_text(doc),
              "{\n  \"format_version\": 0,\n  \"info\": {\n    \"name\": \"\"\n  },\n  \"items\": []\n}");
    std::string out;
    append_string_text(out, std::string_view("\b\f\r\x1f\\", 5));
    EXPECT_EQ(out, R"("\b\f\r\u001f\\")");
    Value tree;
    // An untyped object keeps its entries in order and keeps both "a" keys, unlike the map in
    // Item. The integer -3 gets no .0.
    tree.data = Value::Object{{"a", Value{Value::Array{}}}, {"a", Value{std::int64_t{-3}}}, {"b", Value{Value::Object{}}}};
    EXPECT_EQ(write_text(tree), "{\n  \"a\": [],\n  \"a\": -3,\n  \"b\": {}\n}");
}

}  // namespace
}  // namespace quillbeam::io::json::testing
