#include "gui/src/widgets/card.hpp"

#include <imgui_internal.h>

#include <algorithm>

namespace quillbeam::gui {

Card::Card(float margin, float rounding) : margin_(margin), rounding_(rounding) {
    start_ = ImGui::GetCursorScreenPos();
    width_ = std::max(ImGui::GetContentRegionAvail().x, 2.0f * margin_);
    ImGui::SetCursorScreenPos(ImVec2(start_.x + margin_, start_.y + margin_));
    ImGui::BeginGroup();
    // The region's right edge moves in to the card's inner edge: fields as wide as the region,
    // tables and headers stop there instead of at the window's edge.
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    work_right_ = window->WorkRect.Max.x;
    content_right_ = window->ContentRegionRect.Max.x;
    const float right = start_.x + width_ - margin_;
    window->WorkRect.Max.x = std::min(work_right_, right);
    window->ContentRegionRect.Max.x = std::min(content_right_, right);
    const float inner = width_ - 2.0f * margin_;
    ImGui::PushItemWidth(std::max(inner * 0.6f, 1.0f));
    // Wrap positions are in window space: from the window's left edge, scrolled.
    ImGui::PushTextWrapPos(start_.x + width_ - margin_ - ImGui::GetWindowPos().x + ImGui::GetScrollX());
}

Card::~Card() {
    ImGui::PopTextWrapPos();
    ImGui::PopItemWidth();
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    window->WorkRect.Max.x = work_right_;
    window->ContentRegionRect.Max.x = content_right_;
    ImGui::EndGroup();
    // What the content needs, also where it was cut at the narrowed edge (a table reports the
    // width its columns would fit in): a window sized to its content makes the card that wide.
    ImVec2 content_max = ImGui::GetItemRectMax();
    content_max.x = std::max(content_max.x, window->DC.IdealMaxPos.x);
    const ImVec2 max(std::max(start_.x + width_, content_max.x + margin_), content_max.y + margin_);
    draw_card_outline(start_, max, rounding_);
    // The next item starts below the outline; the size makes the parent scroll over it.
    ImGui::SetCursorScreenPos(start_);
    ImGui::Dummy(ImVec2(max.x - start_.x, max.y - start_.y));
}

void draw_card_outline(ImVec2 min, ImVec2 max, float rounding) {
    ImGui::GetWindowDrawList()->AddRect(min, max, ImGui::GetColorU32(ImGuiCol_Border), rounding, 0, 1.0f);
}

}  // namespace quillbeam::gui
