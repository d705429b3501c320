/*
 * Gives the item added last a tooltip, so call it directly after that item.
 */
#include "gui/src/widgets/response.hpp"

#include <imgui_internal.h>

#include "gui/src/foundation/theme/shadow.hpp"
#include "gui/src/widgets/widget_record.hpp"

namespace quillbeam::gui {

void item_tooltip(std::string_view text) {
    if (text.empty()) return;
    // Recorded ahead of the hover test, so the record does not depend on the pointer.
    record_tooltip(ImGui::GetItemID(), text);
    if (!ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) return;
    ImGui::BeginTooltip();
    shadow_current_window(true);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::EndTooltip();
}

}  // namespace quillbeam::gui
