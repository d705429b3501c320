/*
 * Lays out items from left to right and wraps them to a new row when the next one does not fit. A
 * single cursor step makes that decision for counting rows, for placing widgets and for measuring
 * a strip's height, so the three agree as long as they are given the same widths, spacing and
 * available room.
 */
#include "gui/src/widgets/flow_row.hpp"

#include <imgui.h>

#include <algorithm>

namespace quillbeam::gui {
namespace {

void vertical_line() {
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const float height = ImGui::GetFrameHeight();
    ImGui::GetWindowDrawList()->AddLine(ImVec2(at.x, at.y), ImVec2(at.x, at.y + height),
                                        ImGui::GetColorU32(ImGuiCol_Separator));
    ImGui::Dummy(ImVec2(separator_width, height));
}

}  // namespace

// Returns true when the item starts a new row. With 100 px available and a spacing of 8, widths
// 40, 40 and 30 bring x to 40, then 88; the third would need 126, so it wraps and x becomes 30. An
// item wider than the room is still accepted at the start of a row.
bool flow_advance(FlowCursor& cursor, float width, float available, float spacing) {
    if (cursor.row_empty) {
        cursor.x = width;
        cursor.row_empty = false;
        return false;
    }
    if (cursor.x + spacing + width <= available) {
        cursor.x += spacing + width;
        return false;
    }
    cursor.x = width;
    ++cursor.rows;
    return true;
}

int flow_row_count(std::span<const FlowItem> items, float available, float spacing) {
    FlowCursor cursor;
    for (const FlowItem& item : items) {
        if (item.separator && cursor.row_empty) continue;
        // A separator that does not fit ends the row instead of starting the next.
        if (item.separator && cursor.x + spacing + item.width > available) continue;
        flow_advance(cursor, item.width, available, spacing);
    }
    return cursor.rows;
}

FlowRow begin_flow() {
    FlowRow row;
    row.left = ImGui::GetCursorScreenPos().x;
    row.available = ImGui::GetContentRegionAvail().x;
    row.spacing = ImGui::GetStyle().ItemSpacing.x;
    return row;
}

void flow_next(FlowRow& row, float width) {
    // Read before the advance clears it: the first item must not be joined to the line of whatever
    // was laid out before the flow.
    const bool first = row.cursor.row_empty;
    const bool new_row = flow_advance(row.cursor, width, row.available, row.spacing);
    if (!first && !new_row) ImGui::SameLine(0.0f, row.spacing);
}

void flow_separator(FlowRow& row) {
    if (row.cursor.row_empty) return;
    if (row.cursor.x + row.spacing + separator_width > row.available) return;
    flow_next(row, separator_width);
    vertical_line();
}

float framed_width(const char* label) {
    return ImGui::CalcTextSize(label, nullptr, true).x + 2.0f * ImGui::GetStyle().FramePadding.x;
}

StripFlow::StripFlow(bool placing, float available)
    : placing_(placing),
      available_(available),
      spacing_x_(ImGui::GetStyle().ItemSpacing.x),
      spacing_y_(ImGui::GetStyle().ItemSpacing.y) {}

StripFlow StripFlow::measuring(float available) { return StripFlow(false, available); }

StripFlow StripFlow::placing() { return StripFlow(true, ImGui::GetContentRegionAvail().x); }

// Tells the caller whether to draw: a measuring strip returns false and moves only its own
// numbers, never the toolkit's cursor.
bool StripFlow::item(float width, float height) {
    if (height <= 0.0f) height = ImGui::GetFrameHeight();
    const bool first = cursor_.row_empty;
    const bool new_row = flow_advance(cursor_, width, available_, spacing_x_);
    if (new_row) {
        // A row's height is final only when the next row begins. Two rows of 20 px with a spacing
        // of 4 add up to 20 + 4 here, and `height` adds the open row's 20 for 44.
        done_height_ += row_height_ + spacing_y_;
        row_height_ = 0.0f;
    }
    row_height_ = std::max(row_height_, height);
    if (placing_ && !first && !new_row) ImGui::SameLine(0.0f, spacing_x_);
    return placing_;
}

void StripFlow::separator() {
    if (cursor_.row_empty) return;
    if (cursor_.x + spacing_x_ + separator_width > available_) return;
    if (item(separator_width)) vertical_line();
}

void StripFlow::break_row() {
    // A separator that follows finds no room either and is dropped, and a repeated break adds no
    // blank row.
    if (cursor_.row_empty) return;
    // The next item finds no room on this row.
    cursor_.x = available_ + 1.0f;
}

float StripFlow::height() const { return done_height_ + row_height_; }

float check_box_width(const char* label) {
    const float text = ImGui::CalcTextSize(label, nullptr, true).x;
    return ImGui::GetFrameHeight() + (text > 0.0f ? ImGui::GetStyle().ItemInnerSpacing.x + text : 0.0f);
}

void row_separator() {
    ImGui::SameLine();
    vertical_line();
    ImGui::SameLine();
}

}  // namespace quillbeam::gui
