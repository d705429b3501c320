#pragma once
// The layout checks of a frame, read from the widget records and the draw lists: a control
// outside its window or the screen, a text cut by the edge of its window or cell, and a
// rectangle that moved (or a control that came or went) between a frame and the next one
// drawn without input.

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/src/text/unicode.hpp"
#include "gui/src/widgets/widget_record.hpp"

namespace quillbeam::gui::testing {

// px: a control may touch the one-pixel border of its window.
inline constexpr float layout_tolerance = 1.0f;

// The widget records of the frame rendered last.
inline std::vector<RecordedWidget> recorded_frame() { return recorded_widgets(); }

inline std::string rect_text(ImVec2 min, ImVec2 max) {
    char text[96];
    std::snprintf(text, sizeof text, "[%.1f, %.1f – %.1f, %.1f]", min.x, min.y, max.x, max.y);
    return text;
}

inline std::string widget_text(const RecordedWidget& w) {
    return "\"" + w.caption + "\" in " + w.window.substr(0, w.window.find("##")) + " " + rect_text(w.min, w.max);
}

// Controls outside the screen, or outside the visible part of their window or cell (in a
// direction in which that window does not scroll).
inline std::vector<std::string> placement_faults(const std::vector<RecordedWidget>& widgets, ImVec2 screen) {
    std::vector<std::string> faults;
    const float t = layout_tolerance;
    for (const RecordedWidget& w : widgets) {
        if (w.max.x - w.min.x <= 0.0f && w.max.y - w.min.y <= 0.0f) continue;
        if (w.min.x < -t || w.max.x > screen.x + t || (!w.scrolls_y && (w.min.y < -t || w.max.y > screen.y + t)))
            faults.push_back("off the screen: " + widget_text(w));
        else if (!w.scrolls_x && (w.min.x < w.clip_min.x - t || w.max.x > w.clip_max.x + t))
            faults.push_back("cut at the side of its window or cell " + rect_text(w.clip_min, w.clip_max) + ": " +
                             widget_text(w));
        else if (!w.scrolls_y && (w.min.y < w.clip_min.y - t || w.max.y > w.clip_max.y + t))
            faults.push_back("cut at the top or bottom of its window " + rect_text(w.clip_min, w.clip_max) + ": " +
                             widget_text(w));
    }
    return faults;
}

// Controls whose rectangle differs between two frames, and controls only one of them has.
// Widgets are told apart by their toolkit id, kind and caption.
inline std::vector<std::string> movement_faults(const std::vector<RecordedWidget>& first,
                                                const std::vector<RecordedWidget>& next) {
    using Key = std::tuple<ImGuiID, WidgetKind, std::string>;
    std::multimap<Key, const RecordedWidget*> before;
    for (const RecordedWidget& w : first) before.emplace(Key{w.id, w.kind, w.caption}, &w);
    std::vector<std::string> faults;
    const float t = layout_tolerance;
    for (const RecordedWidget& w : next) {
        const auto found = before.find(Key{w.id, w.kind, w.caption});
        if (found == before.end()) {
            faults.push_back("shows only from the second frame: " + widget_text(w));
            continue;
        }
        const RecordedWidget& b = *found->second;
        if (std::abs(b.min.x - w.min.x) > t || std::abs(b.min.y - w.min.y) > t || std::abs(b.max.x - w.max.x) > t ||
            std::abs(b.max.y - w.max.y) > t)
            faults.push_back("moved from " + rect_text(b.min, b.max) + " to: " + widget_text(w));
        before.erase(found);
    }
    for (const auto& [key, w] : before) faults.push_back("gone in the second frame: " + widget_text(*w));
    return faults;
}

// Texts cut at the left or right edge of their clip rectangle: a glyph drawn partly outside it
// (the toolkit leaves out the glyphs wholly outside). The draw lists of `skipped` windows (the
// canvas, whose labels may run off its edges) are not read, nor those of windows that scroll
// sideways.
inline std::vector<std::string> cut_text_faults(const ImDrawData& data, const ImFontAtlas& atlas,
                                                const std::vector<std::string>& skipped) {
    std::map<std::pair<float, float>, const ImFontGlyph*> by_corner;
    for (const ImFont* font : atlas.Fonts)
        for (const ImFontGlyph& glyph : font->Glyphs)
            if (glyph.Visible) by_corner.emplace(std::make_pair(glyph.U0, glyph.V0), &glyph);
    std::map<const ImDrawList*, const ImGuiWindow*> owners;
    for (const ImGuiWindow* window : ImGui::GetCurrentContext()->Windows)
        if (window->DrawList) owners[window->DrawList] = window;
    std::vector<std::string> faults;
    for (int l = 0; l < data.CmdListsCount; ++l) {
        const ImDrawList* list = data.CmdLists[l];
        const auto owner = owners.find(list);
        if (owner == owners.end()) continue;
        const ImGuiWindow* window = owner->second;
        const std::string name = window->Name;
        bool skip = window->ScrollbarX;
        for (const std::string& s : skipped) skip = skip || name == s;
        if (skip) continue;
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.ElemCount == 0 || cmd.UserCallback) continue;
            // A glyph is a quad of two triangles on four vertices in a row: (0 1 2) (0 2 3).
            std::string cut;
            const ImDrawIdx* idx = list->IdxBuffer.Data + cmd.IdxOffset;
            for (unsigned i = 0; i + 6 <= cmd.ElemCount; i += 3) {
                const unsigned base = idx[i];
                if (idx[i + 1] != base + 1 || idx[i + 2] != base + 2 || idx[i + 3] != base || idx[i + 4] != base + 2 ||
                    idx[i + 5] != base + 3)
                    continue;
                const ImDrawVert* v = &list->VtxBuffer[static_cast<int>(cmd.VtxOffset + base)];
                const auto found = by_corner.find({v[0].uv.x, v[0].uv.y});
                if (found == by_corner.end()) continue;
                const ImFontGlyph* g = found->second;
                if (v[1].uv.x != g->U1 || v[1].uv.y != g->V0 || v[2].uv.x != g->U1 || v[2].uv.y != g->V1 ||
                    v[3].uv.x != g->U0 || v[3].uv.y != g->V1)
                    continue;
                i += 3;
                // A glyph's quad is its ink; one pixel of antialiased edge may touch the clip line.
                if (v[0].pos.x < cmd.ClipRect.x - 1.0f || v[2].pos.x > cmd.ClipRect.z + 1.0f) {
                    if (!cut.empty()) cut += ' ';
                    core::append_utf8(cut, static_cast<char32_t>(g->Codepoint));
                }
            }
            if (!cut.empty())
                faults.push_back("text cut at the edge " +
                                 rect_text(ImVec2(cmd.ClipRect.x, cmd.ClipRect.y), ImVec2(cmd.ClipRect.z, cmd.ClipRect.w)) +
                                 " in " + name.substr(0, name.find("##")) + ": glyphs " + cut);
        }
    }
    return faults;
}

}  // namespace quillbeam::gui::testing
