#include "gui/src/fonts.hpp"

#include <imgui.h>

#include <span>

#include "gui/src/assets.hpp"
#include "gui/src/icons/lucide.hpp"

namespace quillbeam::gui {
namespace {

// Latin with the Polish, Czech, German, Swedish, French, Spanish and Italian letters, Greek
// (α, Δ, φ), Cyrillic, and the punctuation and symbols of the texts (—, …, ₀, ², ⁴, ×, →, ≤).
constexpr ImWchar text_ranges[] = {
    0x0020, 0x024F,  // Basic Latin, Latin-1, Latin Extended-A and -B
    0x0370, 0x03FF,  // Greek
    0x0400, 0x04FF,  // Cyrillic
    0x2000, 0x209F,  // punctuation, superscripts and subscripts
    0x2100, 0x214F,  // letter-like symbols
    0x2190, 0x22FF,  // arrows, mathematical operators
    0x2300, 0x23FF,  // technical symbols
    0x25A0, 0x25FF,  // geometric shapes
    0,
};

constexpr ImWchar icon_ranges[] = {static_cast<ImWchar>(lucide_first), static_cast<ImWchar>(lucide_last), 0};

// `glyph_offset_y` moves the glyphs down, px.
ImFont* add_font(ImGuiIO& io, std::span<const unsigned char> data, bool merge, const ImWchar* ranges,
                 float glyph_offset_y = 0.0f) {
    ImFontConfig config;
    config.FontDataOwnedByAtlas = false;  // the bytes are static
    config.MergeMode = merge;
    config.OversampleH = 2;
    config.OversampleV = 1;
    config.PixelSnapH = false;
    config.GlyphOffset = ImVec2(0.0f, glyph_offset_y);
    return io.Fonts->AddFontFromMemoryTTF(const_cast<unsigned char*>(data.data()),
                                          static_cast<int>(data.size()), font_size_px, &config,
                                          ranges);
}

// The font `base` with DejaVu Sans merged in for the letters and symbols it lacks, then the
// icon glyphs, 2 px lower so that they sit on the baseline.
ImFont* add_family(ImGuiIO& io, std::span<const unsigned char> base) {
    ImFont* font = add_font(io, base, false, text_ranges);
    add_font(io, dejavu_sans_ttf(), true, text_ranges);
    add_font(io, lucide_ttf(), true, icon_ranges, 2.0f);
    return font;
}

}  // namespace

Fonts setup_fonts(ImGuiIO& io) {
    Fonts fonts;
    fonts.proportional = add_family(io, ubuntu_light_ttf());
    fonts.monospace = add_family(io, dejavu_sans_mono_ttf());
    io.FontDefault = fonts.proportional;
    return fonts;
}

}  // namespace quillbeam::gui
