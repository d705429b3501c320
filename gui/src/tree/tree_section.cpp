/*
 * Draws the tree's section headers and the hint for empty lists. A header is submitted to the
 * toolkit as a tree node with an empty label, which settles its id, open state and clicks; the
 * glyph and the title with its count are then painted over its rectangle. The painting reads the
 * last item's rectangle, so no other item may be submitted in between.
 */
#include "gui/src/tree/tree_section.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <charconv>
#include <string>

#include "gui/src/foundation/theme/style.hpp"
#include "gui/src/widgets/elided_text.hpp"
#include "gui/src/widgets/response.hpp"
#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/widget_record.hpp"

namespace quillbeam::gui {

// Each tint has a lighter variant for the dark style; nullopt leaves the choice to the caller, and
// icon_label then falls back to the text colour.
std::optional<Color> section_icon_tint(Icon icon, bool dark) {
    switch (icon) {
        case Icon::circle_dot:
        case Icon::spline:
        case Icon::layers:
        case Icon::square_dashed: return dark ? rgb(95, 165, 255) : rgb(35, 100, 200);
        case Icon::list_checks:
        case Icon::sigma:
        case Icon::arrow_down_to_dot:
        case Icon::arrow_down_wide_narrow: return dark ? rgb(245, 145, 70) : rgb(210, 95, 25);
        default: return std::nullopt;
    }
}

bool icon_label(std::string_view key, Icon icon, std::string_view title, std::size_t count,
                std::optional<bool> default_open) {
    // With the limit at 30, a section of 30 entries starts open and one of 31 starts closed,
    // unless the caller decides.
    const bool starts_open = default_open.value_or(count <= open_section_limit);
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_CollapsingHeader;
    if (starts_open) flags |= ImGuiTreeNodeFlags_DefaultOpen;
    // The key is the toolkit id; the label stays empty and the two runs are drawn over it.
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    // Nothing is submitted in a window that skips its items, and false makes the caller leave out
    // the section's body too.
    if (window->SkipItems) return false;
    const bool open = ImGui::TreeNodeBehavior(window->GetID(key.data(), key.data() + key.size()), flags, "", nullptr);

    // The runs are put together in buffers that keep their storage from header to header.
    static std::string glyph;
    // Static, so the function must stay on the one thread that runs the interface and must not be
    // entered again while it runs.
    static std::string rest;
    glyph.assign(icon_glyph_text(icon));
    glyph += ' ';
    rest.assign(title);
    rest += " (";
    // Twenty digits hold the largest 64-bit count, so to_chars cannot run out of room; it writes
    // no terminator, hence the append by range.
    char digits[20];  // 18446744073709551615
    rest.append(digits, std::to_chars(digits, digits + sizeof digits, count).ptr);
    rest += ')';
    const ImGuiStyle& style = ImGui::GetStyle();
    const ImVec2 min = ImGui::GetItemRectMin();
    // Leaves room for the toolkit's arrow: a 13 px font with 4 by 3 px padding puts the glyph 25
    // px right and 3 px down.
    ImVec2 at(min.x + ImGui::GetFontSize() + 3.0f * style.FramePadding.x, min.y + style.FramePadding.y);
    const Color text = text_colour();
    const Color tint = section_icon_tint(icon, dark_style_in_force()).value_or(text);
    ImDrawList* draw = ImGui::GetWindowDrawList();
    draw->AddText(at, to_imgui(tint), glyph.c_str(), glyph.c_str() + glyph.size());
    at.x += ImGui::CalcTextSize(glyph.c_str(), glyph.c_str() + glyph.size()).x;
    // The title and count are cut with an ellipsis at the header's edge, and shown whole in the
    // tooltip then.
    const ImVec2 max = ImGui::GetItemRectMax();
    // The header can reach beyond the visible part of the window, so the nearer of the two edges
    // decides the cut.
    const float right = std::min(max.x, window->ClipRect.Max.x) - style.FramePadding.x;
    ImGui::PushStyleColor(ImGuiCol_Text, to_imgui(text));
    const bool cut = draw_elided(*draw, at, ImVec2(right, max.y), rest);
    ImGui::PopStyleColor();
    // Works on the header because drawing into the list adds no item; the tooltip below relies on
    // the same.
    record_last_item(WidgetKind::header, rest, text, {.selected = open});
    if (cut) item_tooltip(rest);
    return open;
}

void empty_list_hint(std::string_view text) { elided_text(text, 0.0f, weak_text_colour()); }

}  // namespace quillbeam::gui
