#include "gui/src/widgets/text_field.hpp"

#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <string>

#include "gui/src/widgets/elided_text.hpp"
#include "gui/src/widgets/response.hpp"
#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/widget_record.hpp"

namespace quillbeam::gui {

bool text_field(std::string_view label, std::string& text, const TextFieldOptions& options) {
    // The label and the hint terminated, in buffers that keep their storage (interface thread only).
    thread_local std::string id, hint;
    id.assign(label);
    hint.assign(options.hint);
    if (options.width > 0.0f) ImGui::SetNextItemWidth(options.width);
    const ImGuiStyle& style = ImGui::GetStyle();
    const bool editing = ImGui::GetActiveID() == ImGui::GetID(id.c_str());
    const float room = ImGui::CalcItemWidth() - 2.0f * style.FramePadding.x;
    const bool cut = !editing && ImGui::CalcTextSize(text.data(), text.data() + text.size()).x > room;
    // A text that does not fit is drawn cut over the field, which draws none of its own.
    if (cut) ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.0f, 0.0f, 0.0f, 0.0f));
    const bool changed = hint.empty() ? ImGui::InputText(id.c_str(), &text, options.flags)
                                      : ImGui::InputTextWithHint(id.c_str(), hint.c_str(), &text, options.flags);
    if (cut) {
        ImGui::PopStyleColor();
        const ImVec2 min = ImGui::GetItemRectMin() + style.FramePadding;
        const ImVec2 max(ImGui::GetItemRectMax().x - style.FramePadding.x, ImGui::GetItemRectMax().y);
        draw_elided(*ImGui::GetWindowDrawList(), min, max, text);
    }
    record_last_item(WidgetKind::text, text, text_colour(), {.changed = changed, .editing = editing});
    if (cut) item_tooltip(text);
    return changed;
}

}  // namespace quillbeam::gui
