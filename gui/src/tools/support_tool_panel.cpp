#include "gui/src/tools/support_tool_panel.hpp"

#include <imgui.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "gui/src/i18n/mod.hpp"
#include "gui/src/icons/icon.hpp"
#include "gui/src/tools/message_count.hpp"
#include "gui/src/tools/support_edits.hpp"
#include "gui/src/state/editing.hpp"
#include "gui/src/tools/support_preset.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/flow_row.hpp"
#include "gui/src/widgets/number_entry.hpp"
#include "gui/src/widgets/response.hpp"
#include "gui/src/widgets/toggles.hpp"
#include "core/src/units/mod.hpp"

namespace quillbeam::gui {
namespace {

struct PresetTile {
    SupportPresetKind kind;
    const char* label;
};
constexpr std::array<PresetTile, 4> preset_tiles{{
    {SupportPresetKind::fixed, "tool-support-fixed"},
    {SupportPresetKind::pinned, "tool-support-pinned"},
    {SupportPresetKind::roller_x, "tool-support-roller-x"},
    {SupportPresetKind::roller_y, "tool-support-roller-y"},
}};


// The quick angles, degrees and rad; a stored angle within 1e-6 rad shows its button selected.
constexpr std::array<std::pair<int, double>, 4> quick_angles{{
    {0, 0.0}, {90, std::numbers::pi / 2.0}, {180, std::numbers::pi}, {270, 3.0 * std::numbers::pi / 2.0}}};

// True when the angle was changed.
bool angle_controls(double& angle) {
    bool changed = false;
    row_separator();
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(translate("inspector-support-angle").c_str());
    item_tooltip(translate("inspector-support-angle-hint"));
    ImGui::SameLine();
    double degrees = angle * core::degrees_per_radian;
    if (number_field("##support_angle", degrees,
                     {.speed = 1.0f, .min = -360.0, .max = 360.0, .decimals = 1, .suffix = "\u00b0", .width = 80.0f})
            .changed) {
        angle = degrees * core::radians_per_degree;
        changed = true;
    }
    for (const auto& [shown, radians] : quick_angles) {
        ImGui::SameLine();
        const std::string caption = std::to_string(shown) + "\u00b0";
        if (toggle_button(std::abs(angle - radians) < 1e-6, caption).clicked) {
            angle = radians;
            changed = true;
        }
    }
    return changed;
}

}  // namespace

void support_tool_panel(ToolState& tools, const CanvasState& canvas, core::Model& model, const Selection& selection,
                        MessagesLog& messages) {
    ImGui::BeginDisabled(canvas.view3d_active);
    SupportPreset& preset = tools.support_preset;
    bool changed = false;
    for (const PresetTile& tile : preset_tiles) {
        SupportPreset shown;
        shown.kind = tile.kind;
        if (support_kind_tile(preset.kind == tile.kind, ImVec2(32.0f, 24.0f), shown, tile.label).clicked) {
            preset.kind = tile.kind;
            changed = true;
        }
        item_tooltip(translate(tile.label));
        ImGui::SameLine();
    }
    if (toggle_button(preset.kind == SupportPresetKind::custom, translate("tool-support-custom")).clicked) {
        choose_custom(preset);
        changed = true;
    }
    if (preset.kind == SupportPresetKind::custom) {
        ImGui::SameLine();
        check_box("Ux", preset.custom.ux);
        ImGui::SameLine();
        check_box("Uy", preset.custom.uy);
        ImGui::SameLine();
        check_box("Rz", preset.custom.rz);
    }
    if (preset.kind != SupportPresetKind::remove) changed |= angle_controls(tools.support_angle);
    row_separator();
    const bool remove_clicked =
        toggle_button(preset.kind == SupportPresetKind::remove, icon_text(Icon::trash_2, translate("tool-support-remove")))
            .clicked;
    item_tooltip(translate("tool-support-remove-hint"));
    if (remove_clicked) preset.kind = SupportPresetKind::remove;
    if (remove_clicked || changed) tools.tool = Tool::support;

    const std::vector<core::Id> nodes = selected_of_kind(selection, SelectionKind::node);
    if (!nodes.empty()) {
        row_separator();
        const std::string caption = icon_text(
            Icon::check, translate_args("tool-apply-to-nodes", {{"count", count_argument(nodes.size())}}));
        if (styled_button(ButtonKind::Secondary, true, caption).clicked)
            apply_support_tool(tools, nodes, model, messages);
    }
    ImGui::EndDisabled();
}

}  // namespace quillbeam::gui
