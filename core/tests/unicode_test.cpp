/*
 * Checks the UTF-8 helpers: trimming, lower-casing, encoding and decoding one code point at a
 * time. Ill-formed input is a normal case throughout: the text functions must pass such bytes
 * through unchanged, and the decoder must say how many bytes to step over.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/src/text/unicode.hpp"

namespace quillbeam::core {
namespace {

TEST(TrimWhiteSpace, UnicodeWhiteSpaceAtBothEnds) {
    struct Row { std::string in; std::string out; };
    // The last row ends in the first two bytes of U+3000. Cut off, they are no white space and
    // must be kept, while the space before them still goes.
    const Row rows[] = {
        {"", ""},
        {"   ", ""},
        {" a b ", "a b"},
        {"\t\r\n\v\f x \u0085", "x"},
        {"\u00a0\u1680\u2000\u200a\u2028\u2029\u202f\u205f\u3000y\u3000", "y"},
        {"\u200bz\ufeff", "\u200bz\ufeff"},  // zero-width space and BOM are not White_Space
        {"\u00e9", "\u00e9"},
        // Ill-formed bytes are never white space and stay as they are.
        {" \xff ", "\xff"},
        {"\xc3 ", "\xc3"},
        {" \xe3\x80", "\xe3\x80"},
    };
    for (const Row& row : rows) EXPECT_EQ(trim_white_space(row.in), row.out) << row.in;
    EXPECT_TRUE(is_blank(" \u3000\t"));
    EXPECT_FALSE(is_blank(" . "));
}

TEST(LowerCasePerChar, FullMappingPerCodePoint) {
    struct Row { std::string in; std::string out; };
    // The literal with \xff is split in two because a hex escape would otherwise take the B as
    // another digit. Letters on both sides of the bad byte are still lowered.
    const Row rows[] = {
        {"IPE 200", "ipe 200"},
        {"\u00c4\u00d6\u00dc \u00df", "\u00e4\u00f6\u00fc \u00df"},
        {"\u0141\u00d3D\u0179", "\u0142\u00f3d\u017a"},
        {"\u0130", "i\u0307"},        // a mapping of two code points
        {"\u03a3\u0391", "\u03c3\u03b1"},  // no final-sigma context
        {"\u0416\u0401", "\u0436\u0451"},
        {"HE\xff" "B", "he\xff" "b"},
        {"\xe2\x82", "\xe2\x82"},
    };
    for (const Row& row : rows) EXPECT_EQ(lower_case_per_char(row.in), row.out) << row.in;
}

TEST(AppendUtf8, EncodesEachLength) {
    struct Row { char32_t code_point; const char* bytes; };
    const Row rows[] = {
        {U'A', "A"}, {U'\u00e9', "\xc3\xa9"}, {U'\u2074', "\xe2\x81\xb4"},
        {U'\U0001F600', "\xf0\x9f\x98\x80"},
    };
    for (const Row& row : rows) {
        // Text already in the string must survive, which shows that the bytes are appended.
        std::string out = "x";
        append_utf8(out, row.code_point);
        EXPECT_EQ(out, std::string("x") + row.bytes);
    }
}

TEST(Utf8Step, CodePointsAndIllFormedPrefixes) {
    struct Row { std::string bytes; char32_t code_point; std::size_t length; bool well_formed; };
    // An ill-formed step covers the bytes that could still have begun a valid sequence, and at
    // least one. In "\xe2\x81x" that is two, so the x is left for the next step. A0 can never
    // follow ED, so there the length is one.
    const Row rows[] = {
        {"A", U'A', 1, true},
        {"\xc3\xa9", U'\u00e9', 2, true},
        {"\xef\xbf\xbe", U'\ufffe', 3, true},  // a noncharacter is still well-formed
        {"\xf0\x9f\x98\x80", U'\U0001F600', 4, true},
        {"\xf4\x8f\xbf\xbf", U'\U0010FFFF', 4, true},
        {"\xed\xa0\x80", 0, 1, false},  // a surrogate: only the lead byte is the prefix
        {"\xc0\xaf", 0, 1, false},       // overlong
        {"\xe0\x80\x80", 0, 1, false},  // overlong
        {"\xf4\x90\x80\x80", 0, 1, false},  // above U+10FFFF
        {"\xe2\x81", 0, 2, false},       // cut off
        {"\xe2\x81x", 0, 2, false},
        {"\x80", 0, 1, false},
        {"\xff", 0, 1, false},
    };
    for (const Row& row : rows) {
        const Utf8Step step = utf8_step(row.bytes, 0);
        // Ill-formed input gives code point 0, which is also a real character, so only well_formed
        // tells the two apart.
        EXPECT_EQ(step.code_point, row.code_point) << row.bytes;
        EXPECT_EQ(step.length, row.length) << row.bytes;
        EXPECT_EQ(step.well_formed, row.well_formed) << row.bytes;
    }
    // Decoding starts at the given byte offset, not at the front of the text.
    EXPECT_EQ(utf8_step("a\xc3\xa9", 1).code_point, U'\u00e9');
}

}  // namespace
}  // namespace quillbeam::core
