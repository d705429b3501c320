#include "gui/src/widgets/window_body.hpp"

#include <imgui_internal.h>

#include <algorithm>

#include "gui/src/widgets/dialog.hpp"
#include "gui/src/widgets/ui_memory.hpp"

namespace quillbeam::gui {
namespace {

// Where the body's bottom edge lay in the window's content, px from its start, kept beside the
// body's content size: the window's content of the frame before less that is its footer.
ImGuiID bottom_key(ImGuiID memory) { return ImHashStr("##bottom", 0, memory); }

// The height the body may take in the current window at the cursor, with a footer of
// `footer` px below it, px: the rest of the height the window may take.
float window_body_room(float footer) {
    const ImGuiWindow& window = *ImGui::GetCurrentWindow();
    const float above = window.DC.CursorPos.y - window.DC.CursorStartPos.y;
    return std::max(auto_fit_room().y - window.TitleBarHeight() - window.MenuBarHeight() -
                        2.0f * window.WindowPadding.y - above - footer,
                    1.0f);
}

}  // namespace

WindowBody::WindowBody(std::string_view id) {
    memory_ = memory_id(id);
    const ImGuiWindow& window = *ImGui::GetCurrentWindow();
    // The window's content of the frame before (its size now) ended this much below the body.
    const float bottom = remembered(bottom_key(memory_), -1.0f);
    const float footer = bottom < 0.0f ? 0.0f : std::max(window.ContentSize.y - bottom, 0.0f);
    const float room = window_body_room(footer);
    // Not measured yet: as wide as the region and as high as it may be, with its bar.
    const ImVec2 content = remembered(memory_, ImVec2(0.0f, room + 1.0f));
    const bool overflows = content.y > room;
    const float bar = overflows && content.x > 0.0f ? ImGui::GetStyle().ScrollbarSize : 0.0f;
    const ImVec2 size(content.x > 0.0f ? content.x + bar : 0.0f, std::clamp(content.y, 1.0f, room));
    visible_ = ImGui::BeginChild(memory_, size, false,
                                 overflows ? ImGuiWindowFlags_AlwaysVerticalScrollbar : ImGuiWindowFlags_NoScrollbar);
}

WindowBody::~WindowBody() {
    // A body clipped away laid nothing out: its measure stays that of the frame before.
    const ImGuiWindow& body = *ImGui::GetCurrentWindow();
    bool changed = false;
    if (visible_) {
        const ImVec2 content = laid_out_content(body);
        const ImVec2 before = remembered(memory_, ImVec2(-1.0f, -1.0f));
        changed = content.x != before.x || content.y != before.y;
        remember(memory_, content);
    }
    ImGui::EndChild();
    if (changed) window_content_changing();
    const ImGuiWindow& window = *ImGui::GetCurrentWindow();
    remember(bottom_key(memory_), window.DC.CursorMaxPos.y - window.DC.CursorStartPos.y);
}

}  // namespace quillbeam::gui
