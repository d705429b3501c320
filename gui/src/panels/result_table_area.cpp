/*
 * Draws one result table as an ImGui grid under a small toolbar and turns clicks into a new sort.
 * prepare_table does the costly work once, measuring the cells and ordering the rows, and
 * result_table_area reads the outcome without changing it. Row order comes from prepared.order
 * while the header markers follow the sort argument, so the sort that is returned has to go
 * through update_order before the rows match it.
 */
#include "gui/src/panels/result_table_area.hpp"

#include <imgui.h>

#include <algorithm>
#include <string>

#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/text_styles.hpp"

namespace quillbeam::gui {
namespace {

// The en dash, bytes E2 80 93, counts as 1: only E2 passes the test, since 80 and 93 both mask to
// 0x80.
std::uint32_t code_points(std::string_view text) {
    // Every byte that does not continue a UTF-8 sequence starts a character.
    return static_cast<std::uint32_t>(std::count_if(text.begin(), text.end(),
                                                    [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

struct AreaTexts {
    std::string copy;
    std::string copy_hint;
    std::string unsorted;
    std::string sort_hint;
};

AreaTexts area_texts() {
    return AreaTexts{icon_text(Icon::copy, translate("results-copy-tsv")), translate("results-copy-tsv-hint"),
                     translate("results-unsorted") + "##results_unsorted", translate("results-sort-hint")};
}

// The end pointer comes from the size, so the text is neither read as a format string nor cut at a
// NUL byte.
void cell_text(const std::string& text) { ImGui::TextUnformatted(text.data(), text.data() + text.size()); }

}  // namespace

PreparedTable prepare_table(ResultTable table, const TableSort& sort) {
    PreparedTable prepared;
    prepared.widest.assign(table.columns.size(), 0);
    // A row shorter than the header leaves the remaining widths alone, and cells beyond the last
    // column are ignored.
    const auto measure = [&](const std::vector<ResultCell>& cells) {
        for (std::size_t c = 0; c < cells.size() && c < prepared.widest.size(); ++c)
            prepared.widest[c] = std::max(prepared.widest[c], code_points(cells[c].text));
    };
    for (const auto& row : table.rows) measure(row);
    if (table.sum_row) measure(*table.sum_row);
    // Measuring has to come before this move, and the ordering below reads prepared.table because
    // the parameter has given up its rows.
    prepared.table = std::move(table);
    prepared.sort = sort;
    prepared.order = sorted_row_order(prepared.table, sort);
    return prepared;
}

void update_order(PreparedTable& prepared, const TableSort& sort) {
    // Only the sort is compared. New rows or cell texts go unnoticed here and need prepare_table,
    // which also measures the widths again.
    if (prepared.sort == sort) return;
    prepared.order = sorted_row_order(prepared.table, sort);
    prepared.sort = sort;
}

TableSort result_table_area(const char* id, const PreparedTable& prepared, TableSort sort, float below) {
    const AreaTexts& texts = per_language_texts<area_texts>();
    const ResultTable& table = prepared.table;

    if (styled_button(ButtonKind::Secondary, true, texts.copy).clicked) {
        ImGui::SetClipboardText(results_tsv(table, prepared.order).c_str());
    }
    item_tooltip(texts.copy_hint);
    if (sort.order != SortOrder::Unsorted) {
        ImGui::SameLine();
        if (styled_button(ButtonKind::Secondary, true, texts.unsorted).clicked) sort.order = SortOrder::Unsorted;
    }

    const int columns = static_cast<int>(table.columns.size());
    // ImGui asserts on a table without columns, which is what result_tables gives for the Summary
    // page.
    if (columns == 0) return sort;
    const ImGuiTableFlags flags = ImGuiTableFlags_RowBg | ImGuiTableFlags_ScrollX | ImGuiTableFlags_ScrollY |
                                  ImGuiTableFlags_BordersInnerV | ImGuiTableFlags_SizingFixedFit;
    // At least three rows high, even if that runs into the space kept below: with 50 px left, 20
    // px below and rows of 23 px, the height is max(30, 69) = 69.
    const float height = std::max(ImGui::GetContentRegionAvail().y - below, ImGui::GetFrameHeightWithSpacing() * 3.0f);
    // The table scrolls in its own child window, inside the "table_hscroll" id.
    ImGui::PushID("table_hscroll");
    // EndTable may be called only after BeginTable returned true, but the pushed id must be popped
    // on both paths.
    if (!ImGui::BeginTable(id, columns, flags, ImVec2(0.0f, height))) {
        ImGui::PopID();
        return sort;
    }

    // Monospace cells: a column is as wide as its widest cell or its header, with the marker
    // only where the table is sorted by it (room for it in every header would push the last
    // columns of a wide table out of view).
    ImFont* mono = face_font(FontFace::monospace);
    ImFont* mono_strong = face_font(FontFace::strong_monospace);
    ImFont* strong = face_font(FontFace::strong);
    // The sum row is drawn in the strong face and shares the columns, so the wider of the two
    // advances is used.
    const float advance = std::max(mono->GetCharAdvance('0'), mono_strong->GetCharAdvance('0'));
    const float marker = strong->CalcTextSizeA(strong->FontSize, 1e9f, 0.0f, " ^").x;
    // ImGui wants the frozen row and column declared before the first row is submitted.
    ImGui::TableSetupScrollFreeze(1, 1);
    for (int c = 0; c < columns; ++c) {
        const std::string& name = table.columns[static_cast<std::size_t>(c)];
        const float header = strong->CalcTextSizeA(strong->FontSize, 1e9f, 0.0f, name.data(), name.data() + name.size()).x;
        const float cells = advance * static_cast<float>(prepared.widest[static_cast<std::size_t>(c)]);
        const bool marked = !sort_marker(sort, static_cast<std::uint32_t>(c)).empty();
        ImGui::TableSetupColumn(nullptr, ImGuiTableColumnFlags_WidthFixed,
                                std::max(header + (marked ? marker : 0.0f), cells));
    }

    ImGui::TableNextRow(ImGuiTableRowFlags_Headers);
    for (int c = 0; c < columns; ++c) {
        ImGui::TableSetColumnIndex(c);
        // A click here affects the returned sort; the rows below still use prepared.order in this
        // frame.
        sort_header(table.columns[static_cast<std::size_t>(c)], static_cast<std::uint32_t>(c), sort, texts.sort_hint);
    }

    const int rows = static_cast<int>(prepared.order.size());
    // The sum row takes the index after the last sorted row: with 20 rows the total is 21 and r =
    // 20 is the sum, which has no entry in order.
    const int total = rows + (table.sum_row ? 1 : 0);
    ImGui::PushFont(mono);
    ImGuiListClipper clipper;
    clipper.Begin(total);
    while (clipper.Step()) {
        for (int r = clipper.DisplayStart; r < clipper.DisplayEnd; ++r) {
            const bool sum = r >= rows;
            const auto& cells = sum ? *table.sum_row : table.rows[prepared.order[static_cast<std::size_t>(r)]];
            ImGui::TableNextRow();
            if (sum) ImGui::PushFont(mono_strong);
            for (int c = 0; c < columns && c < static_cast<int>(cells.size()); ++c) {
                ImGui::TableSetColumnIndex(c);
                cell_text(cells[static_cast<std::size_t>(c)].text);
            }
            if (sum) ImGui::PopFont();
        }
    }
    ImGui::PopFont();
    ImGui::EndTable();
    ImGui::PopID();
    return sort;
}

}  // namespace quillbeam::gui
