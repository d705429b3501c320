/*
 * Puts a selectable without visible caption or fill where the text goes and draws the text over
 * it, so the toolkit handles the pointer while the text keeps its own font and colour. `link_text`
 * builds on `clickable_text` and uses the returned `Response` for the underline, the cursor and
 * the record.
 */
#include "gui/src/widgets/link_text.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include "gui/src/foundation/theme/style.hpp"
#include "gui/src/widgets/widget_record.hpp"

namespace quillbeam::gui {

Response clickable_text(std::string_view text, std::string_view id, ImFont* font, Color colour) {
    if (font) ImGui::PushFont(font);
    const char* begin = text.data();
    const char* end = begin + text.size();
    const ImVec2 size = ImGui::CalcTextSize(begin, end, false);
    // Taken before the selectable is added, since that moves the cursor on.
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const ImU32 none = IM_COL32(0, 0, 0, 0);
    ImGui::PushStyleColor(ImGuiCol_Header, none);
    ImGui::PushStyleColor(ImGuiCol_HeaderHovered, none);
    ImGui::PushStyleColor(ImGuiCol_HeaderActive, none);
    ImGui::PushID(id.data(), id.data() + id.size());
    Response response;
    // The caption is the same for all texts, so only the pushed `id` tells them apart within a
    // window.
    response.clicked = ImGui::Selectable("##text", false, ImGuiSelectableFlags_None, size);
    ImGui::PopID();
    ImGui::PopStyleColor(3);
    response.id = ImGui::GetItemID();
    response.min = ImGui::GetItemRectMin();
    response.max = ImGui::GetItemRectMax();
    response.hovered = ImGui::IsItemHovered();
    response.held = ImGui::IsItemActive();
    ImGui::GetWindowDrawList()->AddText(at, to_imgui(colour), begin, end);
    if (font) ImGui::PopFont();
    return response;
}

Response link_text(std::string_view text, std::string_view id, std::string_view hover_text) {
    const Color colour = ui_palette().info;
    const Response response = clickable_text(text, id, nullptr, colour);
    if (response.hovered) {
        const float y = response.max.y - 1.0f;
        ImGui::GetWindowDrawList()->AddLine(ImVec2(response.min.x, y), ImVec2(response.max.x, y), to_imgui(colour),
                                            1.0f);
        ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    }
    // The record and the tooltip both concern the last item; the underline adds none, so that is
    // still the selectable.
    record_last_item(WidgetKind::link, text, colour, {.held = response.held, .clicked = response.clicked});
    item_tooltip(hover_text);
    return response;
}

}  // namespace quillbeam::gui
