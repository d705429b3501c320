/*
 * Turns an icon name into the UTF-8 text that draws its glyph. The name is looked up by binary
 * search in a table compiled in from a generated-style include, and the code point found is then
 * encoded by hand.
 */
#include "gui/src/icons/lucide.hpp"

#include <algorithm>
#include <array>

namespace quillbeam::gui {
namespace {

struct GlyphRow {
    std::string_view name;
    char32_t codepoint;
};

// The rows must be sorted by name in byte order, or the binary search can miss names that are
// present.
constexpr GlyphRow glyph_rows[] = {
#include "gui/src/icons/lucide_codepoints.inc"
};

// Code points from 0x800 to 0xFFFF take three bytes: 0xE123 becomes EE 84 A3.
std::string utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace

std::optional<char32_t> lucide_codepoint(std::string_view name) {
    const auto it = std::lower_bound(std::begin(glyph_rows), std::end(glyph_rows), name,
                                     [](const GlyphRow& row, std::string_view key) { return row.name < key; });
    // The search returns the first name not less than the key, which may be a different name or
    // the end of the table.
    if (it == std::end(glyph_rows) || it->name != name) return std::nullopt;
    return it->codepoint;
}

std::string lucide_glyph(std::string_view name) {
    const auto codepoint = lucide_codepoint(name);
    // An unknown name gives an empty string, so callers need no separate check before drawing
    // text.
    return codepoint ? utf8(*codepoint) : std::string{};
}

}  // namespace quillbeam::gui
