/*
 * A flag in the UI memory decides in each frame whether the caller's default is forced on the
 * header or the toolkit's own open state stands.
 */
#include "gui/src/widgets/default_open.hpp"

#include <imgui.h>

#include <string>

#include "gui/src/widgets/ui_memory.hpp"
#include "gui/src/widgets/widget_record.hpp"

namespace quillbeam::gui {

bool default_open_section(std::string_view title, std::string_view id, bool default_open) {
    std::string label;
    label.reserve(title.size() + 3 + id.size());
    label.append(title).append("###").append(id);
    const ImGuiID toggled_key = memory_id(std::string(id).append("_toggled"));
    const bool toggled = remembered(toggled_key, false);
    if (!toggled) ImGui::SetNextItemOpen(default_open, ImGuiCond_Always);
    const bool open = ImGui::CollapsingHeader(label.c_str());
    // The click has already flipped the state forced above, so the flag only has to stop the next
    // frame from forcing it back.
    if (ImGui::IsItemToggledOpen()) remember(toggled_key, true);
    WidgetState state;
    state.selected = open;
    record_last_item(WidgetKind::header, title, {}, state);
    return open;
}

}  // namespace quillbeam::gui
