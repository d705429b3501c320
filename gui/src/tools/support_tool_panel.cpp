/*
 * Lays out the Support tool's controls on a wrapping strip and writes the choices straight into
 * the tool state. Each control first asks the strip for room with its width and is drawn only if
 * the strip agrees, so one function serves both placing and measuring. The tiles, Custom, the
 * angle and Remove edit the preset and angle; the Apply button then assigns that state to the
 * selected nodes through apply_support_tool. The short overload supplies a placing strip and the
 * real number of selected nodes.
 */
#include "gui/src/tools/support_tool_panel.hpp"

#include <imgui.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "gui/src/foundation/i18n/cached.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/tools/apply_caption.hpp"
#include "gui/src/tools/support_edits.hpp"
#include "gui/src/state/editing.hpp"
#include "gui/src/tools/support_preset.hpp"
#include "gui/src/tools/support_tile.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/flow_row.hpp"
#include "gui/src/widgets/number_entry.hpp"
#include "gui/src/widgets/response.hpp"
#include "gui/src/widgets/toggles.hpp"
#include "core/src/units/mod.hpp"

namespace quillbeam::gui {
namespace {

// The label serves twice: as the tile's widget id and as the key of its translated tooltip. It
// must therefore be unique among the tiles.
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

const ImVec2 preset_tile_size(32.0f, 24.0f);  // px
constexpr float angle_field_width = 80.0f;        // px

struct SupportTexts {
    std::string remove;  // the glyph, two spaces, the label
};

SupportTexts support_texts() { return {icon_text(Icon::trash_2, translate("tool-support-remove"))}; }

// True when the angle was changed.
bool angle_controls(StripFlow& flow, double& angle) {
    bool changed = false;
    flow.separator();
    const std::string& label = translate_cached("inspector-support-angle");
    const float label_width = ImGui::CalcTextSize(label.c_str()).x;
    // Label, gap and field are requested as one item so that they stay together on a row. The sum
    // has to match what is drawn below, or the strip reserves the wrong width.
    if (flow.item(label_width + ImGui::GetStyle().ItemSpacing.x + angle_field_width)) {
        ImGui::AlignTextToFramePadding();
        ImGui::TextUnformatted(label.c_str());
        item_tooltip(translate_cached("inspector-support-angle-hint"));
        ImGui::SameLine();
        // The field works on a copy in degrees while the tool stores radians. The angle is written
        // back only on a change, so merely showing it never alters the stored value by conversion.
        double degrees = angle * core::degrees_per_radian;
        if (number_field("##support_angle", degrees,
                         {.speed = 1.0f,
                          .min = -360.0,
                          .max = 360.0,
                          .decimals = 1,
                          .suffix = "\u00b0",
                          .width = angle_field_width})
                .changed) {
            angle = degrees * core::radians_per_degree;
            changed = true;
        }
    }
    for (const auto& [shown, radians] : quick_angles) {
        const std::string caption = std::to_string(shown) + "\u00b0";
        if (!flow.item(framed_width(caption.c_str()))) continue;
        // Compares plain values without wrapping full turns: after typing -90 the 270° button
        // stays unselected, although both describe the same direction. The tolerance absorbs the
        // rounding of typed degrees, such as 90 converted to radians.
        if (toggle_button(std::abs(angle - radians) < 1e-6, caption).clicked) {
            angle = radians;
            changed = true;
        }
    }
    return changed;
}

}  // namespace

void support_tool_panel(StripFlow& flow, ToolState& tools, const CanvasState& canvas, core::Model& model,
                        const Selection& selection, std::size_t apply_count, MessagesLog& messages) {
    // Has to be paired with the EndDisabled at the end, so no early return may be added in
    // between.
    ImGui::BeginDisabled(canvas.view3d_active);
    SupportPreset& preset = tools.support_preset;
    bool changed = false;
    for (const PresetTile& tile : preset_tiles) {
        if (!flow.item(preset_tile_size.x, preset_tile_size.y)) continue;
        // A fresh preset with only the kind set, so the picture does not depend on the current
        // preset.
        SupportPreset shown;
        shown.kind = tile.kind;
        if (support_kind_tile(preset.kind == tile.kind, preset_tile_size, shown, tile.label).clicked) {
            // Leaves preset.custom as it is, but the values do not survive a return to Custom:
            // choose_custom then starts again from the pinned support.
            preset.kind = tile.kind;
            changed = true;
        }
        item_tooltip(translate_cached(tile.label));
    }
    const std::string& custom = translate_cached("tool-support-custom");
    if (flow.item(framed_width(custom.c_str())) &&
        toggle_button(preset.kind == SupportPresetKind::custom, custom).clicked) {
        choose_custom(preset);
        changed = true;
    }
    // Tested after the Custom button, so the check boxes appear in the same frame as the click
    // that chose it.
    if (preset.kind == SupportPresetKind::custom) {
        if (flow.item(check_box_width("Ux"))) check_box("Ux", preset.custom.ux);
        if (flow.item(check_box_width("Uy"))) check_box("Uy", preset.custom.uy);
        if (flow.item(check_box_width("Rz"))) check_box("Rz", preset.custom.rz);
    }
    // The |= calls angle_controls even when `changed` is already true. Written with ||, the angle
    // controls would vanish for the frame in which a tile is clicked.
    if (preset.kind != SupportPresetKind::remove) changed |= angle_controls(flow, tools.support_angle);
    flow.separator();
    const std::string& remove = per_language_texts<support_texts>().remove;
    bool remove_clicked = false;
    if (flow.item(framed_width(remove.c_str()))) {
        remove_clicked = toggle_button(preset.kind == SupportPresetKind::remove, remove).clicked;
        item_tooltip(translate_cached("tool-support-remove-hint"));
    }
    // Applied only after the angle controls have been laid out, so those disappear from the next
    // frame on.
    if (remove_clicked) preset.kind = SupportPresetKind::remove;
    if (remove_clicked || changed) tools.tool = Tool::support;

    // apply_count decides only whether the button is shown and what its caption says. The nodes
    // changed come from the selection itself, and the preset is used as the controls above left it
    // in this frame.
    if (apply_count > 0) {
        flow.separator();
        const std::string& caption = apply_to_selected_caption(ApplyTargets::nodes, apply_count);
        if (flow.item(framed_width(caption.c_str())) && styled_button(ButtonKind::Secondary, true, caption).clicked)
            apply_support_tool(tools, selected_of_kind(selection, SelectionKind::node), model, messages);
    }
    ImGui::EndDisabled();
}

void support_tool_panel(ToolState& tools, const CanvasState& canvas, core::Model& model, const Selection& selection,
                        MessagesLog& messages) {
    StripFlow flow = StripFlow::placing();
    support_tool_panel(flow, tools, canvas, model, selection, selected_counts(selection).nodes, messages);
}

}  // namespace quillbeam::gui
