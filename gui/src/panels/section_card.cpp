#include "gui/src/panels/section_card.hpp"

#include <imgui.h>

namespace quillbeam::gui {

bool section_card_header(Icon icon, std::string_view title, std::string_view id) {
    const std::string caption = icon_text(icon, title);
    const std::string label = caption + "###" + std::string(id);
    const bool open = ImGui::CollapsingHeader(label.c_str(), ImGuiTreeNodeFlags_DefaultOpen);
    WidgetState state;
    state.selected = open;
    record_last_item(WidgetKind::header, caption, {}, state);
    return open;
}

}  // namespace quillbeam::gui
