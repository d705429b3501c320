#pragma once
// What a frame drew as text, read back from its draw lists: every glyph quad is matched to the
// font glyph whose texture corners it uses, and the glyphs are joined in drawing order. Glyphs
// that follow on the same baseline at most two blanks apart join into one run (with the
// blanks); any other step starts a new line. Glyphs cut by a clip rectangle are not found.

#include <imgui.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "core/src/text/unicode.hpp"

namespace quillbeam::gui::testing {

// The text of the draw data of the last ImGui::Render, one run per line.
inline std::string drawn_text(const ImDrawData& data, const ImFontAtlas& atlas) {
    struct Known {
        const ImFontGlyph* glyph;
        float space;  // the advance of a blank in the glyph's font, px
    };
    std::map<std::pair<float, float>, Known> by_corner;
    for (const ImFont* font : atlas.Fonts) {
        const ImFontGlyph* blank = font->FindGlyphNoFallback(' ');
        const float space = blank ? blank->AdvanceX : font->FontSize / 4.0f;
        for (const ImFontGlyph& glyph : font->Glyphs)
            if (glyph.Visible) by_corner.emplace(std::make_pair(glyph.U0, glyph.V0), Known{&glyph, space});
    }
    std::string text;
    bool have_pen = false;
    float pen_x = 0.0f, baseline = 0.0f, space = 0.0f;
    for (int l = 0; l < data.CmdListsCount; ++l) {
        const ImVector<ImDrawVert>& v = data.CmdLists[l]->VtxBuffer;
        for (int i = 0; i + 3 < v.Size;) {
            const auto found = by_corner.find({v[i].uv.x, v[i].uv.y});
            const ImFontGlyph* g = found == by_corner.end() ? nullptr : found->second.glyph;
            if (!g || v[i + 1].uv.x != g->U1 || v[i + 1].uv.y != g->V0 || v[i + 2].uv.x != g->U1 ||
                v[i + 2].uv.y != g->V1 || v[i + 3].uv.x != g->U0 || v[i + 3].uv.y != g->V1) {
                ++i;
                continue;
            }
            const float origin_x = v[i].pos.x - g->X0;
            const float origin_y = v[i].pos.y - g->Y0;
            if (have_pen) {
                const float blanks = (origin_x - pen_x) / space;
                if (std::abs(origin_y - baseline) < 0.5f && blanks > -0.1f && blanks < 2.5f) {
                    text.append(static_cast<std::size_t>(std::lround(blanks)), ' ');
                } else {
                    text += '\n';
                }
            }
            core::append_utf8(text, static_cast<char32_t>(g->Codepoint));
            have_pen = true;
            pen_x = origin_x + g->AdvanceX;
            baseline = origin_y;
            space = found->second.space;
            i += 4;
        }
    }
    return text;
}

}  // namespace quillbeam::gui::testing
