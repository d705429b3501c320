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
#include "gui/src/widgets/choices.hpp"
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
    // A selectable's rectangle takes in half the item spacing on each side, which it shares
    // with its neighbours and where nothing of it is drawn but its highlight.
    const ImVec2 spacing = ImGui::GetStyle().ItemSpacing;
    for (RecordedWidget w : widgets) {
        if (w.max.x - w.min.x <= 0.0f && w.max.y - w.min.y <= 0.0f) continue;
        if (w.kind == WidgetKind::selectable) {
            w.min += ImVec2(std::floor(spacing.x * 0.5f), std::floor(spacing.y * 0.5f));
            w.max -= ImVec2(spacing.x - std::floor(spacing.x * 0.5f), spacing.y - std::floor(spacing.y * 0.5f));
        }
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

// A window shown in the frame rendered last: where it was and where its content ended.
struct ShownWindow {
    std::string name;
    ImVec2 min, max;         // screen rectangle, px
    float content_bottom;    // screen y below the last item and the window's padding, px
    bool fits_content;       // the window takes the size of its content
    bool scrolls_y;
};

// The top-level windows and pop-ups shown in the frame rendered last (no tooltips).
inline std::vector<ShownWindow> shown_windows() {
    std::vector<ShownWindow> windows;
    for (const ImGuiWindow* w : ImGui::GetCurrentContext()->Windows) {
        if (!w->Active || w->Hidden || (w->Flags & (ImGuiWindowFlags_ChildWindow | ImGuiWindowFlags_Tooltip)))
            continue;
        windows.push_back({w->Name, w->Pos, w->Pos + w->Size, w->DC.CursorMaxPos.y + w->WindowPadding.y,
                           (w->Flags & ImGuiWindowFlags_AlwaysAutoResize) != 0, w->ScrollbarY});
    }
    return windows;
}

inline std::string window_text(const ShownWindow& w) {
    return w.name.substr(0, w.name.find("##")) + " " + rect_text(w.min, w.max);
}

// Windows that reach past the screen, and windows sized to their content that end well below
// it (room left empty under their last row).
inline std::vector<std::string> window_faults(const std::vector<ShownWindow>& windows, ImVec2 screen) {
    constexpr float empty_room = 8.0f;  // px: more below the content is a window sized to another frame's content
    std::vector<std::string> faults;
    const float t = layout_tolerance;
    for (const ShownWindow& w : windows) {
        if (w.min.x < -t || w.min.y < -t || w.max.x > screen.x + t || w.max.y > screen.y + t)
            faults.push_back("window off the screen: " + window_text(w));
        else if (w.fits_content && !w.scrolls_y && w.max.y - w.content_bottom > empty_room)
            faults.push_back("window " + std::to_string(static_cast<int>(w.max.y - w.content_bottom)) +
                             " px taller than its content: " + window_text(w));
    }
    return faults;
}

// Windows whose rectangle differs between two frames, and windows only one of them shows.
inline std::vector<std::string> window_movement_faults(const std::vector<ShownWindow>& first,
                                                       const std::vector<ShownWindow>& next) {
    std::vector<std::string> faults;
    const float t = layout_tolerance;
    for (const ShownWindow& w : next) {
        const auto found = std::find_if(first.begin(), first.end(), [&](const ShownWindow& b) { return b.name == w.name; });
        if (found == first.end()) {
            faults.push_back("window shows only from the second frame: " + window_text(w));
            continue;
        }
        if (std::abs(found->min.x - w.min.x) > t || std::abs(found->min.y - w.min.y) > t ||
            std::abs(found->max.x - w.max.x) > t || std::abs(found->max.y - w.max.y) > t)
            faults.push_back("window moved or resized from " + rect_text(found->min, found->max) + " to: " +
                             window_text(w));
    }
    return faults;
}

// Windows and scroll areas inside the window `panel` (its name and the names of its children
// begin with it) that show a horizontal scroll bar: what lies behind it is out of view.
inline std::vector<std::string> sideways_scroll_faults(std::string_view panel) {
    std::vector<std::string> faults;
    for (const ImGuiWindow* w : ImGui::GetCurrentContext()->Windows)
        if (w->Active && !w->Hidden && w->ScrollbarX && std::string_view(w->Name).starts_with(panel))
            faults.push_back("scrolls sideways: " + std::string(w->Name) + " " + rect_text(w->Pos, w->Pos + w->Size));
    return faults;
}

// Combo boxes shown cut (with "…") in a window that takes the size of its content, where the
// choice would fit a box of at most `short_choice_box` px: such a window has the room to show
// it whole, so the box is narrower than it need be. (A longer name may be cut.)
constexpr float short_choice_box = 320.0f;  // px

inline std::vector<std::string> cut_combo_faults(const std::vector<RecordedWidget>& widgets) {
    std::vector<std::string> faults;
    for (const RecordedWidget& w : widgets) {
        if (w.kind != WidgetKind::combo || w.tooltip.empty()) continue;
        if (combo_width(ImGui::CalcTextSize(w.tooltip.c_str()).x) > short_choice_box) continue;
        const ImGuiWindow* window = ImGui::FindWindowByName(w.window.c_str());
        if (window && (window->RootWindow->Flags & ImGuiWindowFlags_AlwaysAutoResize))
            faults.push_back("combo box cut in a window sized to its content: " + widget_text(w) + ", showing \"" +
                             w.tooltip + "\"");
    }
    return faults;
}

// The controls captioned with one of `captions` (after an icon's glyph and two spaces, or
// alone) that are not wholly in view: on the screen and inside the visible part of their
// window, also where that window scrolls. For the buttons that close a window, which stay in
// reach however long its body is.
inline std::vector<std::string> out_of_reach_faults(const std::vector<RecordedWidget>& widgets, ImVec2 screen,
                                                    const std::vector<std::string>& captions) {
    std::vector<std::string> faults;
    const float t = layout_tolerance;
    for (const RecordedWidget& w : widgets) {
        if (w.kind != WidgetKind::button) continue;
        const bool named = std::any_of(captions.begin(), captions.end(), [&](const std::string& c) {
            return w.caption == c || (w.caption.size() > c.size() + 2 && w.caption.ends_with("  " + c));
        });
        if (!named) continue;
        if (w.min.x < -t || w.min.y < -t || w.max.x > screen.x + t || w.max.y > screen.y + t ||
            w.min.x < w.clip_min.x - t || w.min.y < w.clip_min.y - t || w.max.x > w.clip_max.x + t ||
            w.max.y > w.clip_max.y + t)
            faults.push_back("out of reach " + rect_text(w.clip_min, w.clip_max) + ": " + widget_text(w));
    }
    return faults;
}

// Texts cut at the left or right edge of their clip rectangle: a glyph drawn partly outside it
// (the toolkit leaves out the glyphs wholly outside), or a glyph the toolkit cut itself at the
// edge of a field or a combo box (its quad and its texture both cut short), as it does with the
// text of a text field or a combo box that is longer than the frame. The draw lists of `skipped`
// windows (the canvas, whose labels may run off its edges) are not read, nor those of windows
// that scroll sideways.
inline std::vector<std::string> cut_text_faults(const ImDrawData& data, const ImFontAtlas& atlas,
                                                const std::vector<std::string>& skipped) {
    // Glyphs by the texture corner of their quad's first vertex (top left) and of its second
    // (top right): a glyph cut on the right keeps the first, one cut on the left the second.
    std::map<std::pair<float, float>, const ImFontGlyph*> by_corner, by_right_corner;
    for (const ImFont* font : atlas.Fonts)
        for (const ImFontGlyph& glyph : font->Glyphs)
            if (glyph.Visible) {
                by_corner.emplace(std::make_pair(glyph.U0, glyph.V0), &glyph);
                by_right_corner.emplace(std::make_pair(glyph.U1, glyph.V0), &glyph);
            }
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
                // A quad is a glyph, whole or cut at a side, when its texture rows are the glyph's
                // and its texture columns lie within the glyph's.
                const auto glyph_of = [&](const ImFontGlyph* g) {
                    return v[0].uv.y == g->V0 && v[1].uv.y == g->V0 && v[2].uv.y == g->V1 && v[3].uv.y == g->V1 &&
                           v[0].uv.x == v[3].uv.x && v[1].uv.x == v[2].uv.x && v[0].uv.x >= g->U0 &&
                           v[1].uv.x <= g->U1 && v[0].uv.x < v[1].uv.x;
                };
                const ImFontGlyph* g = nullptr;
                if (const auto found = by_corner.find({v[0].uv.x, v[0].uv.y}); found != by_corner.end())
                    g = found->second;
                else if (const auto right = by_right_corner.find({v[1].uv.x, v[1].uv.y}); right != by_right_corner.end())
                    g = right->second;
                if (!g || !glyph_of(g)) continue;
                i += 3;
                // px of the glyph's quad cut away; a cut within a pixel (a glyph whose ink starts a
                // fraction of a pixel before the clip line) leaves it whole to the eye.
                const float cut_px = (v[0].uv.x - g->U0 + g->U1 - v[1].uv.x) / (v[1].uv.x - v[0].uv.x) *
                                     (v[1].pos.x - v[0].pos.x);
                const bool cut_short = cut_px > 1.0f;
                // A glyph's quad is its ink; one pixel of antialiased edge may touch the clip line.
                if (cut_short || v[0].pos.x < cmd.ClipRect.x - 1.0f || v[2].pos.x > cmd.ClipRect.z + 1.0f) {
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
