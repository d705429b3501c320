#include "gui/src/widgets/form_grid.hpp"

#include <imgui_internal.h>

#include <algorithm>
#include <string>

#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/response.hpp"
#include "gui/src/widgets/widget_record.hpp"

namespace quillbeam::gui {
namespace {

// The innermost grid being laid out (interface thread only).
FormGrid* current_grid = nullptr;

}  // namespace

FormGrid::FormGrid(std::string_view id, ImVec2 spacing, float label_width) {
    ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, ImVec2(spacing.x * 0.5f, spacing.y * 0.5f));
    const std::string label(id);
    id_ = ImGui::GetID(label.c_str());
    ImGuiStorage& storage = *ImGui::GetStateStorage();
    given_ = std::max(label_width, storage.GetFloat(id_, 0.0f));
    open_ = ImGui::BeginTable(label.c_str(), 2, ImGuiTableFlags_SizingFixedFit);
    if (open_) {
        // A fixed width that cannot be resized is kept as given, every frame; without one the
        // column fits its content of the frame before.
        ImGui::TableSetupColumn("label", ImGuiTableColumnFlags_WidthFixed | ImGuiTableColumnFlags_NoResize, given_);
        ImGui::TableSetupColumn("field", ImGuiTableColumnFlags_WidthStretch);
        outer_ = current_grid;
        current_grid = this;
    }
}

FormGrid::~FormGrid() {
    if (open_) {
        ImGui::EndTable();
        current_grid = outer_;
        // A label the caller did not name widens the column from the next frame on.
        if (given_ > 0.0f && widest_ > given_) ImGui::GetStateStorage()->SetFloat(id_, widest_);
    }
    ImGui::PopStyleVar();
}

float label_column_width(std::initializer_list<std::string_view> labels) {
    float widest = 0.0f;
    for (const std::string_view text : labels)
        widest = std::max(widest, ImGui::CalcTextSize(text.data(), text.data() + text.size()).x);
    return widest;
}

void grid_label(std::string_view text, std::string_view hover_text) {
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    if (current_grid) current_grid->widest_ = std::max(current_grid->widest_, ImGui::GetItemRectSize().x);
    record_last_item(WidgetKind::text, text, text_colour());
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
