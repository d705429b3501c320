#include "gui/src/widgets/drop_down.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>

#include "gui/src/foundation/theme/shadow.hpp"
#include "gui/src/widgets/buttons.hpp"

namespace quillbeam::gui {
namespace {

constexpr float screen_margin = 4.0f;  // px kept free between a pop-up and the screen's edges

// The size the pop-up `popup_id` of the current window takes: what its content measured in the
// frame before (a pop-up that opens is laid out hidden for one frame first), with its padding.
ImVec2 expected_size(const char* popup_id, float min_width) {
    char name[32];
    ImFormatString(name, IM_ARRAYSIZE(name), "##Popup_%08x", ImGui::GetID(popup_id));
    const ImGuiWindow* popup = ImGui::FindWindowByName(name);
    if (!popup) return ImVec2(min_width, 0.0f);
    const ImVec2 size = popup->ContentSizeIdeal + popup->WindowPadding * 2.0f;
    return ImVec2(std::max(size.x, min_width), size.y);
}

}  // namespace

PopupPlace drop_down_place(ImVec2 button_min, ImVec2 button_max, ImVec2 size, ImVec2 screen_min, ImVec2 screen_max) {
    const ImVec2 lo = screen_min + ImVec2(screen_margin, screen_margin);
    const ImVec2 hi = screen_max - ImVec2(screen_margin, screen_margin);
    PopupPlace place;
    place.max_size = ImVec2(std::max(hi.x - lo.x, 1.0f), 0.0f);
    place.pos.x = std::clamp(button_min.x, lo.x, std::max(lo.x, hi.x - size.x));
    const float below = hi.y - button_max.y;
    const float above = button_min.y - lo.y;
    if (size.y <= below || below >= above) {
        place.pos.y = button_max.y;
        place.max_size.y = std::max(below, 1.0f);
    } else {
        place.pos.y = std::max(lo.y, button_min.y - size.y);
        place.max_size.y = std::max(button_min.y - place.pos.y, 1.0f);
    }
    return place;
}

namespace {

bool drop_down(std::string_view label, const char* popup_id, std::string_view tooltip, float min_width, bool fixed) {
    const Response button = secondary_button(label);
    item_tooltip(tooltip);
    if (button.clicked) ImGui::OpenPopup(popup_id);
    if (!ImGui::IsPopupOpen(popup_id)) return false;
    // Below the button, or above it when there is more room there, inside the work area (below
    // the menu bar): a pop-up taller than the room scrolls.
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    ImVec2 size = expected_size(popup_id, min_width);
    if (fixed) size.x = min_width;
    const PopupPlace place =
        drop_down_place(button.min, button.max, size, viewport->WorkPos, viewport->WorkPos + viewport->WorkSize);
    ImGui::SetNextWindowPos(place.pos, ImGuiCond_Always);
    const float least = std::min(min_width, place.max_size.x);
    ImGui::SetNextWindowSizeConstraints(ImVec2(least, 0.0f), ImVec2(fixed ? least : place.max_size.x, place.max_size.y));
    if (!ImGui::BeginPopup(popup_id)) return false;
    shadow_current_window(true);
    return true;
}

}  // namespace

bool drop_down_button(std::string_view label, const char* popup_id, std::string_view tooltip, float min_width) {
    return drop_down(label, popup_id, tooltip, min_width, false);
}

bool fixed_drop_down_button(std::string_view label, const char* popup_id, float width) {
    return drop_down(label, popup_id, {}, width, true);
}

}  // namespace quillbeam::gui
