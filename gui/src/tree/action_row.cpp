/*
 * Lays out one-line rows of the tree: text on the left, cut to the room left over, and icon
 * buttons flush with the right edge. The row functions measure the region before placing anything,
 * then derive the text width and button positions from it. Clicks on the buttons are only reported
 * to the caller, whereas the check box changes the caller's set at once.
 */
#include "gui/src/tree/action_row.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>

#include "gui/src/foundation/i18n/cached.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/response.hpp"
#include "gui/src/widgets/rows.hpp"
#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/ui_memory.hpp"
#include "gui/src/widgets/widget_record.hpp"

namespace quillbeam::gui {
namespace {

// The width of the small icon buttons of a row, px.
float icon_button_width(Icon icon) {
    const std::string glyph = icon_glyph_text(icon);
    return button_width(glyph);
}

// The delete button at the region's right edge; `row_x` is where the row began.
bool delete_at_right(float row_x, float avail, std::string_view hint) {
    // SameLine takes the same window-relative x that GetCursorPosX gives. With row_x 8, a width of
    // 200 and a 24 px button, the button starts at 184 and ends at 208.
    ImGui::SameLine(row_x + avail - icon_button_width(Icon::trash_2));
    return delete_button(hint).clicked;
}

}  // namespace

// The item id is the same fixed name for every text, so the caller has to open an id scope per
// row.
void clipped_text(std::string_view text, float width) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    const ImVec2 pos = window->DC.CursorPos;
    // In a very narrow panel the width left can be negative; it is then taken as 0.
    const ImRect box(pos, ImVec2(pos.x + std::max(width, 0.0f), pos.y + ImGui::GetTextLineHeight()));
    ImGui::ItemSize(box);
    const ImGuiID id = window->GetID("##row_text");
    if (!ImGui::ItemAdd(box, id)) return;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const ImVec2 size = ImGui::CalcTextSize(begin, end);
    ImGui::RenderTextEllipsis(window->DrawList, box.Min, box.Max, box.Max.x, box.Max.x, begin, end, &size);
    record_last_item(WidgetKind::label, text, text_colour());
    // The tooltip with the full text appears only when the text was cut.
    if (size.x > box.GetWidth()) item_tooltip(text);
}

RowClicks action_row(std::string_view text, const RowActions& actions, core::Id id) {
    const IdScope scope(id);
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    const float row_x = ImGui::GetCursorPosX();
    const float avail = ImGui::GetContentRegionAvail().x;
    const float delete_width = icon_button_width(Icon::trash_2);
    const bool has_edit = !actions.edit_hint.empty();
    const float edit_width = has_edit ? icon_button_width(Icon::pencil) + spacing : 0.0f;
    // With a width of 200, 24 px buttons and a spacing of 8, the text gets 136, the pencil starts
    // at 144 and the bin at 176.
    clipped_text(text, avail - delete_width - edit_width - spacing);
    RowClicks clicks;
    if (has_edit) {
        ImGui::SameLine(row_x + avail - delete_width - edit_width);
        clicks.edit = icon_button(Icon::pencil, actions.edit_hint).clicked;
    }
    clicks.remove = delete_at_right(row_x, avail, actions.delete_hint);
    return clicks;
}

void load_row(bool is_checked, std::set<core::Id>& checked, core::Id id, std::string_view text,
              std::optional<core::Id>& pending_delete) {
    const IdScope scope(id);
    const float row_x = ImGui::GetCursorPosX();
    const float avail = ImGui::GetContentRegionAvail().x;
    bool tick = is_checked;
    if (check_box("##checked", tick)) {
        if (tick)
            checked.insert(id);
        else
            checked.erase(id);
    }
    ImGui::SameLine();
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    const float text_x = ImGui::GetCursorPosX();
    clipped_text(text, row_x + avail - icon_button_width(Icon::trash_2) - spacing - text_x);
    // Written only on a click, so drawing further rows does not clear an id set by an earlier one.
    if (delete_at_right(row_x, avail, translate_cached("load-cases-delete"))) pending_delete = id;
}

}  // namespace quillbeam::gui
