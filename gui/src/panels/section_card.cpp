#include "gui/src/panels/section_card.hpp"

#include <imgui.h>

namespace quillbeam::gui {

bool section_card_header(Icon icon, std::string_view title, std::string_view id) {
    // "glyph  title###id", put together in one buffer that keeps its storage from frame to
    // frame (interface thread only); the caption is the part before "###".
    static std::string label;
    label.clear();
    label += icon_glyph_text(icon);
    label += "  ";
    label += title;
    const std::size_t caption_size = label.size();
    label += "###";
    label += id;
    const bool open = ImGui::CollapsingHeader(label.c_str(), ImGuiTreeNodeFlags_DefaultOpen);
    WidgetState state;
    state.selected = open;
    record_last_item(WidgetKind::header, std::string_view(label).substr(0, caption_size), {}, state);
    return open;
}

}  // namespace quillbeam::gui
