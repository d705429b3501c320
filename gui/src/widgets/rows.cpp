/*
 * Measures captions and places each item of a row from a width given beforehand. A row object
 * serves one row: its constructor takes the right edge from where the cursor stands then.
 */
#include "gui/src/widgets/rows.hpp"

namespace quillbeam::gui {

float button_width(std::string_view caption) {
    const char* begin = caption.data();
    return ImGui::CalcTextSize(begin, begin + caption.size(), true).x + 2.0f * ImGui::GetStyle().FramePadding.x;
}

float text_item_width(std::string_view caption) {
    const char* begin = caption.data();
    return ImGui::CalcTextSize(begin, begin + caption.size(), true).x;
}

WrapRow::WrapRow() { right_ = ImGui::GetCursorScreenPos().x + ImGui::GetContentRegionAvail().x; }

void WrapRow::next(float width) {
    if (first_) {
        first_ = false;
        return;
    }
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    // With right_ at 300, the previous item ending at 200 and spacing 8, a width of 92 stays and
    // 93 wraps.
    if (ImGui::GetItemRectMax().x + spacing + width <= right_) ImGui::SameLine(0.0f, spacing);
}

RightToLeftRow::RightToLeftRow() {
    right_ = ImGui::GetCursorPosX() + ImGui::GetContentRegionAvail().x;
}

void RightToLeftRow::next(float width) {
    const float x = right_ - width;
    if (!first_) ImGui::SameLine();
    first_ = false;
    ImGui::SetCursorPosX(x);
    right_ = x - ImGui::GetStyle().ItemSpacing.x;
}

}  // namespace quillbeam::gui
