/*
 * Edits a two-dimensional force as components or as magnitude and angle. Only the components
 * belong to the caller: in polar mode force_vector_editor derives magnitude and angle from them
 * each frame with polar_of and writes back through components_of only when a field changed, so
 * mere viewing adds no rounding. ui_memory keeps the mode, shared by the editors here, and one
 * angle per salt, needed because a zero vector has no direction of its own.
 */
#include "gui/src/panels/force_input.hpp"

#include <imgui_internal.h>

#include <cmath>

#include "core/src/units/mod.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/form_grid.hpp"
#include "gui/src/widgets/number_entry.hpp"
#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/toggles.hpp"
#include "gui/src/widgets/ui_memory.hpp"
#include "gui/src/widgets/unit_field.hpp"

namespace quillbeam::gui {
namespace {

constexpr double default_angle = -90.0;  // pointing down

struct AnglePreset {
    Icon icon;
    double degrees;
    const char* text;  // the preset as a plain number
};
// force_angle_row reserves width for four buttons, so its factor must follow the number of
// presets.
constexpr AnglePreset angle_presets[] = {
    {Icon::arrow_down, -90.0, "-90"},
    {Icon::arrow_right, 0.0, "0"},
    {Icon::arrow_left, 180.0, "180"},
    {Icon::arrow_up, 90.0, "90"},
};

}  // namespace

// Hashed without a window's id as seed, so the mode is the same wherever the switch is drawn.
ImGuiID force_input_mode_id() { return ImHashStr("quillbeam_force_input_mode"); }

std::optional<bool> force_input_mode_memory() {
    const auto& values = ui_memory().values;
    const auto found = values.find(force_input_mode_id());
    if (found == values.end()) return std::nullopt;
    return memory_value<bool>(found->second);
}

void store_force_input_mode(bool polar) { remember(force_input_mode_id(), polar); }

ForceInputMode force_input_mode() {
    return force_input_mode_memory().value_or(false) ? ForceInputMode::polar : ForceInputMode::components;
}

// The result may be the mode already in force, which force_input_mode_switch filters out.
std::optional<ForceInputMode> force_input_mode_buttons(ForceInputMode mode) {
    std::optional<ForceInputMode> chosen;
    if (toggle_button(mode == ForceInputMode::components, translate("force-mode-components") + "##force_mode_components")
            .clicked)
        chosen = ForceInputMode::components;
    item_tooltip(translate("force-mode-components-hint"));
    ImGui::SameLine();
    if (toggle_button(mode == ForceInputMode::polar, translate("force-mode-polar") + "##force_mode_polar").clicked)
        chosen = ForceInputMode::polar;
    item_tooltip(translate("force-mode-polar-hint"));
    return chosen;
}

void force_input_mode_switch() {
    const ForceInputMode mode = force_input_mode();
    if (const auto chosen = force_input_mode_buttons(mode); chosen && *chosen != mode)
        store_force_input_mode(*chosen == ForceInputMode::polar);
}

std::optional<double> memory_f64(ImGuiID id) {
    const auto& values = ui_memory().values;
    const auto found = values.find(id);
    if (found == values.end()) return std::nullopt;
    return memory_value<double>(found->second);
}

ImGuiID force_angle_id(std::string_view salt) {
    return ImHashData(salt.data(), salt.size(), ImHashStr("quillbeam_force_angle"));
}

// Brings an angle into (−180, 180]: 270 becomes −90, and −180 becomes 180. fmod keeps the sign of
// its argument, hence the step for negatives.
double wrap_degrees(double a) {
    a = std::fmod(a, 360.0);
    if (a < 0.0) a += 360.0;
    if (a > 180.0) a -= 360.0;
    return a;
}

// The axes are matched exactly because the cosine of 90° in radians comes out near 6e-17, not 0,
// and a vertical load would gain a tiny x part. Expects a wrapped angle: 270 would miss the −90
// case.
core::Vec2 direction_of_degrees(double degrees) {
    if (degrees == 0.0) return {1.0, 0.0};
    if (degrees == 90.0) return {0.0, 1.0};
    if (degrees == 180.0) return {-1.0, 0.0};
    if (degrees == -90.0) return {0.0, -1.0};
    const double radians = degrees * core::radians_per_degree;
    return {std::cos(radians), std::sin(radians)};
}

// A zero vector takes the remembered angle, or −90 without one. Otherwise (−3, 4) gives 5 at about
// 126.9°.
PolarValue polar_of(double x, double y, std::optional<double> remembered_angle) {
    const double magnitude = std::hypot(x, y);
    if (magnitude == 0.0) return {0.0, remembered_angle.value_or(default_angle)};
    return {magnitude, wrap_degrees(std::atan2(y, x) * core::degrees_per_radian)};
}

// Adding 0.0 turns −0.0 into 0.0: magnitude 0 at −90° would otherwise give y = −0.0. A negative
// magnitude reverses the vector, so −5 at −90° gives (0, 5), which polar_of reads back as 5 at
// 90°.
core::Vec2 components_of(double magnitude, double degrees) {
    const core::Vec2 direction = direction_of_degrees(wrap_degrees(degrees));
    return {0.0 + magnitude * direction.x, 0.0 + magnitude * direction.y};
}

// Only ever sets `changed` to true, so an edit of the magnitude made before it survives. The angle
// is not wrapped here; the caller does that.
void force_angle_row(double& angle, bool& changed) {
    NumberFieldOptions options;
    options.speed = 1.0f;
    options.decimals = 1;
    options.suffix = "\u00b0";
    // With a frame height of 20 the buttons take 4 × 24 = 96 px; the field gets the rest, but at
    // least 60.
    options.width = std::max(ImGui::GetContentRegionAvail().x - 4.0f * (ImGui::GetFrameHeight() + 4.0f), 60.0f);
    if (number_field("##force_angle", angle, options).changed) changed = true;
    item_tooltip(translate("force-angle-hint"));
    for (const AnglePreset& preset : angle_presets) {
        ImGui::SameLine();
        const std::string hint = translate_args("force-angle-preset", {{"angle", std::string(preset.text)}});
        if (icon_button(preset.icon, hint, preset.text).clicked) {
            angle = preset.degrees;
            changed = true;
        }
    }
}

template <typename Unit>
void component_preview_row(std::string_view x_label, std::string_view y_label, double x, double y, Unit unit) {
    grid_empty_label();
    std::string text = "= ";
    text.append(x_label).append(" ").append(core::format_quantity(x, unit, 2));
    text.append(", ").append(y_label).append(" ").append(core::format_quantity(y, unit, 2));
    styled_text(text, {.weak = true});
}

template <typename Unit>
bool force_vector_editor(std::string_view salt, std::string_view x_label, std::string_view y_label,
                         std::string_view magnitude_label, double& x, double& y, Unit unit) {
    if (force_input_mode() == ForceInputMode::components) {
        grid_label(x_label);
        bool changed = unit_field("##vector_x", x, unit, 3).changed;
        grid_label(y_label);
        // The field stands left of || so that it is drawn even when x changed; the other way round
        // it would be skipped for that frame.
        changed = unit_field("##vector_y", y, unit, 3).changed || changed;
        return changed;
    }
    const ImGuiID angle_id = force_angle_id(salt);
    PolarValue shown = polar_of(x, y, memory_f64(angle_id));
    grid_label(magnitude_label);
    bool changed = unit_field("##vector_magnitude", shown.magnitude, unit, 3).changed;
    grid_label("\u03b1");
    force_angle_row(shown.angle, changed);
    if (changed) {
        const double angle = wrap_degrees(shown.angle);
        // Remembered even while the force is zero: setting 0° on a zero force and then magnitude 5
        // gives (5, 0) rather than a load pointing down.
        remember(angle_id, angle);
        const core::Vec2 components = components_of(shown.magnitude, angle);
        x = components.x;
        y = components.y;
    }
    component_preview_row(x_label, y_label, x, y, unit);
    return changed;
}

// The templates are defined here, so other source files can link only against the units
// instantiated below.
template bool force_vector_editor(std::string_view, std::string_view, std::string_view, std::string_view, double&,
                                  double&, core::ForceUnit);
template bool force_vector_editor(std::string_view, std::string_view, std::string_view, std::string_view, double&,
                                  double&, core::DistributedLoadUnit);
template void component_preview_row(std::string_view, std::string_view, double, double, core::ForceUnit);
template void component_preview_row(std::string_view, std::string_view, double, double, core::DistributedLoadUnit);

namespace {

void nodal_rows(std::string_view salt, double& fx, double& fy, double& mz, const core::DisplayUnits& units) {
    force_vector_editor(salt, "Fx", "Fy", "F", fx, fy, units.force);
    grid_label("Mz");
    unit_field("##nodal_mz", mz, units.moment, 2);
}

}  // namespace

// Covers the labels of both modes, so the column keeps its width when the mode is switched.
float nodal_load_label_width() { return label_column_width({"Fx", "Fy", "F", "\u03b1", "Mz"}); }

// The load id in the salt gives each load its own remembered angle; load 7 uses
// "nodal_load_vector7".
void nodal_load_fields(double& fx, double& fy, double& mz, core::Id load_id, const core::DisplayUnits& units) {
    std::string salt = "nodal_load_vector";
    salt += std::to_string(load_id);
    nodal_rows(salt, fx, fy, mz, units);
}

// With one fixed salt, the tool has a single remembered angle, apart from those of existing loads.
void tool_nodal_load_fields(double& fx, double& fy, double& mz, const core::DisplayUnits& units) {
    nodal_rows("tool_nodal_load_vector", fx, fy, mz, units);
}

}  // namespace quillbeam::gui
