/*
 * Finds glyphs by name in a table compiled in from an include file, and builds drawable text from
 * them. The lookup gives the raw table value, lucide_character replaces what cannot be drawn, and
 * the text functions build on that, so they need no error path.
 */
#include "gui/src/foundation/icons/lucide.hpp"

#include <algorithm>
#include <array>

#include "core/src/text/unicode.hpp"

namespace quillbeam::gui {
namespace {

struct GlyphRow {
    std::string_view name;
    char32_t codepoint;
};

constexpr GlyphRow glyph_rows[] = {
#include "gui/src/foundation/icons/lucide_codepoints.inc"
};

}  // namespace

std::optional<char32_t> lucide_codepoint(std::string_view name) {
    // The binary search needs the rows sorted by name in byte order; an unsorted row could be
    // missed.
    const auto it = std::lower_bound(std::begin(glyph_rows), std::end(glyph_rows), name,
                                     [](const GlyphRow& row, std::string_view key) { return row.name < key; });
    // lower_bound gives the first row not less than the name, which may be a different name.
    if (it == std::end(glyph_rows) || it->name != name) return std::nullopt;
    return it->codepoint;
}

char32_t lucide_character(std::string_view name) {
    const auto codepoint = lucide_codepoint(name);
    if (!codepoint || *codepoint > 0x10FFFF || (*codepoint >= 0xD800 && *codepoint <= 0xDFFF))
        return U'\u25A1';
    return *codepoint;
}

std::string lucide_glyph(std::string_view name) {
    std::string glyph;
    core::append_utf8(glyph, lucide_character(name));
    return glyph;
}

std::string lucide_caption(std::string_view name, std::string_view text) {
    std::string caption = lucide_glyph(name);
    caption += "  ";
    caption += text;
    return caption;
}

}  // namespace quillbeam::gui
