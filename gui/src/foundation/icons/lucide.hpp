#pragma once
// Glyph names of the Lucide icon font ("Lucide Regular"), merged into the text fonts.

#include <optional>
#include <string>
#include <string_view>

namespace quillbeam::gui {

// The code point of the named glyph ("info", "triangle-alert", …) in the font's name table,
// or none.
std::optional<char32_t> lucide_codepoint(std::string_view name);

// The character to draw for the named glyph: its code point, or the white square U+25A1 when
// the name is unknown or its code point is not a character (a surrogate or beyond U+10FFFF).
char32_t lucide_character(std::string_view name);

// lucide_character as UTF-8 text.
std::string lucide_glyph(std::string_view name);

// A caption with an icon: the glyph, two spaces, then `text`.
std::string lucide_caption(std::string_view name, std::string_view text);

// The lowest and highest code point of the font's glyphs.
inline constexpr char32_t lucide_first = 0xE000;
inline constexpr char32_t lucide_last = 0xE8FF;

}  // namespace quillbeam::gui
