#pragma once
// Glyph names of the Lucide icon font ("Lucide Regular"), merged into both text fonts.

#include <optional>
#include <string>
#include <string_view>

namespace quillbeam::gui {

// The code point of the named glyph ("info", "triangle-alert", …), or none.
std::optional<char32_t> lucide_codepoint(std::string_view name);

// The glyph as UTF-8 text; empty for an unknown name.
std::string lucide_glyph(std::string_view name);

// A caption with an icon: the glyph, two spaces, then `text`.
std::string lucide_caption(std::string_view name, std::string_view text);

// The lowest and highest code point of the font's glyphs.
inline constexpr char32_t lucide_first = 0xE000;
inline constexpr char32_t lucide_last = 0xE8FF;

}  // namespace quillbeam::gui
