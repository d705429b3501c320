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

ImFont* add_font(ImGuiIO& io, std::span<const unsigned char> data, bool merge,
                 const ImWchar* ranges) {
    ImFontConfig config;
    config.FontDataOwnedByAtlas = false;  // the bytes are static
    config.MergeMode = merge;
    config.OversampleH = 2;
    config.OversampleV = 1;
    config.PixelSnapH = false;
    if (ranges == icon_ranges) config.GlyphOffset = ImVec2(0.0f, 2.0f);  // sit on the baseline
    return io.Fonts->AddFontFromMemoryTTF(const_cast<unsigned char*>(data.data()),
                                          static_cast<int>(data.size()), font_size_px, &config,
                                          ranges);
}

}  // namespace

Fonts setup_fonts(ImGuiIO& io) {
    Fonts fonts;
    fonts.proportional = add_font(io, ubuntu_light_ttf(), false, text_ranges);
    add_font(io, dejavu_sans_ttf(), true, text_ranges);
    add_font(io, lucide_ttf(), true, icon_ranges);
    fonts.monospace = add_font(io, dejavu_sans_mono_ttf(), false, text_ranges);
    add_font(io, dejavu_sans_ttf(), true, text_ranges);
    add_font(io, lucide_ttf(), true, icon_ranges);
    io.FontDefault = fonts.proportional;
    return fonts;
}

}  // namespace quillbeam::gui
