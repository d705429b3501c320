#pragma once
// The glyphs of the texts a thread's painters have laid out, kept for the texts shown again:
// a report's figures repeat the same values, units and names thousands of times, and laying
// a text out (shaping it through Pango) costs several times placing its glyphs.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "report/src/docx/glyph_masks.hpp"

namespace quillbeam::report {

// One glyph of a laid-out text: its fills and the position of its origin from the text's
// top-left corner, page px.
struct LaidGlyph {
    const GlyphMasks::Glyph* glyph = nullptr;
    double x = 0.0, y = 0.0;
};

struct LaidText {
    double advance = 0.0;   // page px, of the text's logical box
    double baseline = 0.0;  // page px below the box's top
    // Every glyph is in the font; a text with one that is not is drawn as its outline instead.
    bool known = true;
    std::vector<LaidGlyph> glyphs;
};

// Serves one thread at a time, as its font map does. Holds at most `max_texts` texts: a grid
// of ten thousand members has as many distinct labels, which would only fill memory.
class TextLayouts {
public:
    static constexpr std::size_t max_texts = 8192;

    // The text laid out in the font of `font_key` (its size and the picture's scale), or null.
    const LaidText* find(std::uint64_t font_key, std::string_view text);
    // Keeps `laid` for the text while there is room.
    void keep(std::uint64_t font_key, std::string_view text, LaidText laid);

private:
    void set_key(std::uint64_t font_key, std::string_view text);
    std::string key_;  // the font key's bytes, then the text; kept to look up without allocating
    std::unordered_map<std::string, LaidText> texts_;
};

}  // namespace quillbeam::report
