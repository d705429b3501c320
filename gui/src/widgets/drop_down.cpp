#include "gui/src/widgets/drop_down.hpp"

#include <imgui.h>

#include <cfloat>

#include "gui/src/theme/shadow.hpp"
#include "gui/src/widgets/buttons.hpp"

namespace quillbeam::gui {

bool drop_down_button(std::string_view label, const char* popup_id, std::string_view tooltip, float min_width) {
    const Response button = secondary_button(label);
    item_tooltip(tooltip);
    if (button.clicked) ImGui::OpenPopup(popup_id);
    // Both are dropped by the toolkit when the pop-up is not open.
    ImGui::SetNextWindowPos(ImVec2(button.min.x, button.max.y), ImGuiCond_Appearing);
    if (min_width > 0.0f) ImGui::SetNextWindowSizeConstraints(ImVec2(min_width, 0.0f), ImVec2(FLT_MAX, FLT_MAX));
    if (!ImGui::BeginPopup(popup_id)) return false;
    shadow_current_window(true);
    return true;
}

}  // namespace quillbeam::gui
