/*
 * Draws a single line of text, measured first to choose between plain drawing and the toolkit's
 * ellipsis; the text item reserves its place before it draws, then records itself and gets a
 * tooltip if it was cut.
 */
#include "gui/src/widgets/elided_text.hpp"

#include <imgui_internal.h>

#include <algorithm>

#include "gui/src/widgets/response.hpp"
#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/widget_record.hpp"

namespace quillbeam::gui {

bool draw_elided(ImDrawList& draw, ImVec2 min, ImVec2 max, std::string_view text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    const ImVec2 size = ImGui::CalcTextSize(begin, end);
    // Text that ends exactly at the edge still fits: from x 10 with a width of 90 and an edge at
    // 100 it is drawn whole, with 91 it is cut.
    const bool cut = min.x + size.x > max.x;
    if (!cut) {
        // A text that fits is drawn whole, with no clipping of its glyphs' edges.
        draw.AddText(min, ImGui::GetColorU32(ImGuiCol_Text), begin, end);
        return false;
    }
    // Only the right edge cuts, not the bottom of the line.
    const ImVec2 below(max.x, std::max(max.y, min.y + size.y) + 1.0f);
    ImGui::RenderTextEllipsis(&draw, min, below, max.x, max.x, begin, end, &size);
    return true;
}

void elided_text(std::string_view text, float width, std::optional<Color> colour) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return;
    if (width <= 0.0f) width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
    const ImVec2 min = window->DC.CursorPos;
    const ImVec2 max(min.x + width, min.y + ImGui::GetTextLineHeight());
    const ImGuiID id = window->GetID(text.data(), text.data() + text.size());
    ImGui::ItemSize(ImVec2(width, max.y - min.y));
    // The space is already taken at this point, so an item scrolled out of view skips its drawing
    // without shifting the layout.
    if (!ImGui::ItemAdd(ImRect(min, max), id)) return;
    if (colour) ImGui::PushStyleColor(ImGuiCol_Text, to_imgui(*colour));
    const bool cut = draw_elided(*window->DrawList, min, max, text);
    if (colour) ImGui::PopStyleColor();
    record_last_item(WidgetKind::label, text, colour.value_or(text_colour()));
    if (cut) item_tooltip(text);
}

}  // namespace quillbeam::gui
