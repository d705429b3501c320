#include "gui/src/widgets/bounded_scroll.hpp"

#include <imgui_internal.h>

#include <algorithm>

#include "gui/src/widgets/ui_memory.hpp"

namespace quillbeam::gui {

float bounded_scroll_height(std::string_view id, float max_height) {
    const float content = remembered(memory_id(id), max_height);
    return std::clamp(content, 1.0f, std::max(max_height, 1.0f));
}

float text_rows_height(std::size_t rows) {
    if (rows == 0) return 0.0f;
    const float spacing = ImGui::GetStyle().ItemSpacing.y;
    return static_cast<float>(rows) * (ImGui::GetTextLineHeight() + spacing) - spacing;
}

BoundedScroll::BoundedScroll(std::string_view id, float max_height, ImGuiWindowFlags flags, float content_height) {
    memory_ = memory_id(id);
    if (content_height >= 0.0f) remember(memory_, content_height);
    const float height = bounded_scroll_height(id, max_height);
    // The scroll bar is decided from the same height as the area, not from the toolkit's own
    // measure of the frame before: the two would disagree for a frame when the content grows.
    // An area not measured yet counts as overflowing: it shows at its largest height, with the bar.
    const bool overflows = remembered(memory_, max_height + 1.0f) > std::max(max_height, 1.0f);
    flags |= overflows ? ImGuiWindowFlags_AlwaysVerticalScrollbar : ImGuiWindowFlags_NoScrollbar;
    visible_ = ImGui::BeginChild(memory_, ImVec2(0.0f, height), false, flags);
}

BoundedScroll::~BoundedScroll() {
    // The content's height: where the cursor ended, in the child's unscrolled space, plus the
    // padding below the last item (none in a child without border).
    const float content = ImGui::GetCursorPosY() - ImGui::GetStyle().ItemSpacing.y +
                          ImGui::GetCurrentWindow()->WindowPadding.y;
    remember(memory_, content);
    ImGui::EndChild();
}

}  // namespace quillbeam::gui
