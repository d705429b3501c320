#include "gui/src/foundation/fonts.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <vector>

#include "gui/src/foundation/assets.hpp"
#include "gui/src/foundation/atlas_marks.hpp"
#include "gui/src/foundation/context_store.hpp"
#include "gui/src/foundation/icons/icon.hpp"

namespace quillbeam::gui {
namespace {

// Latin with the Polish, Czech, German, Swedish, French, Spanish and Italian letters, Greek
// (α, Δ, φ), Cyrillic, and the punctuation and symbols of the texts (—, …, ₀, ², ⁴, ×, →, ≤,
// the white square that stands for a missing icon).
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

// One range per code point of the icons (the toolkit wants pairs, ended by 0); it must live
// until the atlas is built.
const ImWchar* icon_ranges() {
    static const std::vector<ImWchar> ranges = [] {
        std::vector<ImWchar> codepoints;
        for (const Icon icon : all_icons()) {
            const char32_t c = icon_glyph(icon);
            if (c <= 0xFFFF) codepoints.push_back(static_cast<ImWchar>(c));
        }
        std::sort(codepoints.begin(), codepoints.end());
        codepoints.erase(std::unique(codepoints.begin(), codepoints.end()), codepoints.end());
        std::vector<ImWchar> pairs;
        for (const ImWchar c : codepoints) pairs.insert(pairs.end(), {c, c});
        pairs.push_back(0);
        return pairs;
    }();
    return ranges.data();
}

const char* face_name(FontFace face) {
    switch (face) {
        case FontFace::proportional: return "proportional";
        case FontFace::strong: return "strong";
        case FontFace::monospace: return "monospace";
        // No other face's name may start this one's: faces are found by name prefix.
        case FontFace::strong_monospace: return "boldmono";
    }
    return "proportional";
}

// "quillbeam-strong-16": how a baked font is found again in the atlas.
void name_font(ImFontConfig& config, FontFace face, float size_px) {
    std::snprintf(config.Name, sizeof config.Name, "quillbeam-%s-%d", face_name(face),
                  static_cast<int>(size_px));
}

// `glyph_offset_y` moves the glyphs down, px.
ImFont* add_font(ImGuiIO& io, std::span<const unsigned char> data, float size_px, bool merge,
                 const ImWchar* ranges, FontFace face, float glyph_offset_y = 0.0f) {
    ImFontConfig config;
    config.FontDataOwnedByAtlas = false;  // the bytes are static
    config.MergeMode = merge;
    config.OversampleH = 2;
    config.OversampleV = 1;
    config.PixelSnapH = false;
    config.GlyphOffset = ImVec2(0.0f, glyph_offset_y);
    name_font(config, face, size_px);
    return io.Fonts->AddFontFromMemoryTTF(const_cast<unsigned char*>(data.data()),
                                          static_cast<int>(data.size()), size_px, &config, ranges);
}

std::span<const unsigned char> face_data(FontFace face) {
    switch (face) {
        case FontFace::proportional: return ubuntu_light_ttf();
        case FontFace::strong: return ubuntu_medium_ttf();
        case FontFace::monospace: return dejavu_sans_mono_ttf();
        case FontFace::strong_monospace: return dejavu_sans_mono_bold_ttf();
    }
    return ubuntu_light_ttf();
}

// The face at one size with DejaVu Sans merged in for what it lacks, then the icon glyphs.
ImFont* add_family(ImGuiIO& io, FontFace face, float size_px) {
    ImFont* font = add_font(io, face_data(face), size_px, false, text_ranges, face);
    add_font(io, dejavu_sans_ttf(), size_px, true, text_ranges, face);
    add_font(io, lucide_ttf(), size_px, true, icon_ranges(), face, 2.0f);
    return font;
}

std::span<const float> baked_sizes(FontFace face) {
    switch (face) {
        case FontFace::proportional: return proportional_sizes_px;
        case FontFace::strong: return strong_sizes_px;
        case FontFace::monospace: return monospace_sizes_px;
        case FontFace::strong_monospace: return strong_monospace_sizes_px;
    }
    return proportional_sizes_px;
}

// The font of `face` in `atlas` whose baked size is nearest to `size_px`; null when there is none.
ImFont* nearest_baked(const ImFontAtlas& atlas, FontFace face, float size_px) {
    char prefix[40];
    std::snprintf(prefix, sizeof prefix, "quillbeam-%s-", face_name(face));
    const std::size_t prefix_length = std::char_traits<char>::length(prefix);
    ImFont* best = nullptr;
    for (ImFont* font : atlas.Fonts) {
        if (!font->ConfigData || std::char_traits<char>::compare(font->ConfigData->Name, prefix, prefix_length) != 0)
            continue;
        if (!best || std::abs(font->FontSize - size_px) < std::abs(best->FontSize - size_px)) best = font;
    }
    return best;
}

}  // namespace

Fonts setup_fonts(ImGuiIO& io) {
    Fonts fonts;
    // An atlas shared by several contexts gets its fonts once.
    if (ImFont* proportional = nearest_baked(*io.Fonts, FontFace::proportional, font_size_px)) {
        fonts.proportional = proportional;
        fonts.monospace = nearest_baked(*io.Fonts, FontFace::monospace, font_size_px);
        io.FontDefault = fonts.proportional;
        return fonts;
    }
    for (const FontFace face :
         {FontFace::proportional, FontFace::strong, FontFace::monospace, FontFace::strong_monospace}) {
        for (const float size : baked_sizes(face)) {
            ImFont* font = add_family(io, face, size);
            if (size != font_size_px) continue;
            if (face == FontFace::proportional) fonts.proportional = font;
            if (face == FontFace::monospace) fonts.monospace = font;
        }
    }
    io.FontDefault = fonts.proportional;
    reserve_atlas_marks(*io.Fonts);
    io.Fonts->Build();
    bake_atlas_marks(*io.Fonts);
    return fonts;
}

ImFont* ui_font(FontFace face, float size_px) {
    // Painters ask once per text, thousands of times a frame: the answers for whole pixel
    // sizes are kept until the atlas changes.
    struct FontCache {
        const ImFontAtlas* atlas = nullptr;
        int font_count = 0;
        std::array<ImFont*, 4 * 64> fonts{};
    };
    const ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    FontCache& cache = context_value<FontCache>();
    if (cache.atlas != atlas || cache.font_count != atlas->Fonts.Size) cache = {atlas, atlas->Fonts.Size, {}};
    const bool cached = size_px >= 0.0f && size_px < 64.0f && size_px == std::floor(size_px);
    ImFont** slot = cached ? &cache.fonts[static_cast<std::size_t>(face) * 64 + static_cast<std::size_t>(size_px)]
                           : nullptr;
    if (slot && *slot) return *slot;

    ImFont* best = nearest_baked(*atlas, face, size_px);
    if (!best) return ImGui::GetFont();  // not kept: the current font changes with PushFont
    if (slot) *slot = best;
    return best;
}

}  // namespace quillbeam::gui
