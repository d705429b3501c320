/*
 * Draws clickable column headers and works out the sort a click leads to. The caller owns the
 * TableSort and passes it to each header, then orders its rows by it with sort_rows.
 */
#include "gui/src/widgets/sort_table.hpp"

#include <imgui.h>

#include <string>

#include "gui/src/widgets/link_text.hpp"
#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/widget_record.hpp"

namespace quillbeam::gui {

TableSort clicked_sort(TableSort sort, std::uint32_t column) {
    // A descending column goes back to ascending, so repeated clicks alternate and never return to
    // Unsorted.
    const bool ascending_here = sort.order == SortOrder::Ascending && sort.column == column;
    return TableSort{column, ascending_here ? SortOrder::Descending : SortOrder::Ascending};
}

std::string_view sort_marker(const TableSort& sort, std::uint32_t column) {
    if (sort.column != column) return {};
    switch (sort.order) {
        case SortOrder::Ascending: return " ^";
        case SortOrder::Descending: return " v";
        case SortOrder::Unsorted: return {};
    }
    return {};
}

bool sort_header(std::string_view text, std::uint32_t column, TableSort& sort, std::string_view hover_text) {
    // Header texts are few and short; the marked copy is made on the stack.
    char shown[256];
    const std::string_view marker = sort_marker(sort, column);
    // Room for the marker is set aside first: with its two characters, at most 254 bytes of text
    // are kept.
    const std::size_t length = std::min(text.size(), sizeof shown - marker.size());
    text.copy(shown, length);
    marker.copy(shown + length, marker.size());
    const std::string_view caption(shown, length + marker.size());

    // The headers share the "sort_header" string; the column number tells them apart.
    ImGui::PushID(static_cast<int>(column));
    const Response response = clickable_text(caption, "sort_header", face_font(FontFace::strong), text_colour());
    ImGui::PopID();
    record_last_item(WidgetKind::header, caption, text_colour(), {.held = response.held, .clicked = response.clicked});
    item_tooltip(hover_text);
    // The caption is already drawn, so its marker changes in the next frame.
    if (response.clicked) sort = clicked_sort(sort, column);
    return response.clicked;
}

}  // namespace quillbeam::gui
