#include "gui/src/widgets/form_grid.hpp"

#include <string>

#include "gui/src/widgets/response.hpp"

namespace quillbeam::gui {

FormGrid::FormGrid(std::string_view id, ImVec2 spacing) {
    ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, ImVec2(spacing.x * 0.5f, spacing.y * 0.5f));
    const std::string label(id);
    open_ = ImGui::BeginTable(label.c_str(), 2, ImGuiTableFlags_SizingFixedFit);
    if (open_) {
        ImGui::TableSetupColumn("label", ImGuiTableColumnFlags_WidthFixed);
        ImGui::TableSetupColumn("field", ImGuiTableColumnFlags_WidthStretch);
    }
}

FormGrid::~FormGrid() {
    if (open_) ImGui::EndTable();
    ImGui::PopStyleVar();
}

void grid_label(std::string_view text, std::string_view hover_text) {
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    item_tooltip(hover_text);
    ImGui::TableNextColumn();
    ImGui::SetNextItemWidth(-1.0f);
}

void grid_empty_label() {
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    ImGui::TableNextColumn();
}

}  // namespace quillbeam::gui
