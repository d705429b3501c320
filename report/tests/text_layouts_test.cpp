#include <gtest/gtest.h>

#include <string>

#include "report/src/docx/text_layouts.hpp"

namespace quillbeam::report {
namespace {

LaidText laid(double advance) {
    LaidText text;
    text.advance = advance;
    text.glyphs.push_back({nullptr, advance / 2.0, 3.0});
    return text;
}

// A text is found again in the font it was laid out in, not in another, and not a text that
// only begins like it; the first layout kept stays.
TEST(TextLayouts, FoundAgainInItsFontOnly) {
    TextLayouts layouts;
    constexpr std::uint64_t ten_px = 10ull << 32, twelve_px = 12ull << 32;
    EXPECT_EQ(layouts.find(ten_px, "12.5 kN"), nullptr);
    layouts.keep(ten_px, "12.5 kN", laid(31.0));
    layouts.keep(ten_px, "12.5 kN", laid(99.0));
    const LaidText* found = layouts.find(ten_px, "12.5 kN");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->advance, 31.0);
    ASSERT_EQ(found->glyphs.size(), 1u);
    EXPECT_EQ(found->glyphs[0].x, 15.5);
    EXPECT_EQ(layouts.find(twelve_px, "12.5 kN"), nullptr);
    EXPECT_EQ(layouts.find(ten_px, "12.5"), nullptr);
    EXPECT_EQ(layouts.find(ten_px, std::string("12.5 kN\0", 8)), nullptr);
}

// Past its room, texts are laid out each time: those kept stay, no more are added.
TEST(TextLayouts, KeepsNoMoreThanItsRoom) {
    TextLayouts layouts;
    for (std::size_t k = 0; k < TextLayouts::max_texts + 10; ++k) layouts.keep(1, std::to_string(k), laid(1.0));
    EXPECT_NE(layouts.find(1, "0"), nullptr);
    EXPECT_NE(layouts.find(1, std::to_string(TextLayouts::max_texts - 1)), nullptr);
    EXPECT_EQ(layouts.find(1, std::to_string(TextLayouts::max_texts)), nullptr);
}

}  // namespace
}  // namespace quillbeam::report
