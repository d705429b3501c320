/*
 * Draws the analysis settings form straight onto the caller's struct, without a draft or an OK
 * step. analysis_settings_window copies the settings first, lets the radio choices and the grid
 * write into the struct, and reports a change by comparing the two at the end. The grid passes
 * each setting by reference to a drag field or a tolerance combo, so an edit is in place as soon
 * as its widget returns. It is shown for either analysis order.
 */
#include "gui/src/dialogs/analysis_settings.hpp"

#include <imgui.h>

#include <cstdint>

#include "core/src/units/number_text.hpp"
#include "gui/src/dialogs/editor_body.hpp"
#include "gui/src/foundation/i18n/cached.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/form_grid.hpp"
#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/widget_record.hpp"

namespace quillbeam::gui {

namespace {

constexpr float note_width = 380.0f;  // px
constexpr float count_width = 120.0f;  // px

// A drag field on a count, held within min … max; recorded under its row's label.
void count_drag(const char* id, const std::string& label, std::uint32_t& value, std::uint32_t min, std::uint32_t max) {
    // The clamp flag holds numbers typed into the field to the range too; without it only dragging
    // would respect the limits.
    const bool changed =
        ImGui::DragScalar(id, ImGuiDataType_U32, &value, 1.0f, &min, &max, "%u", ImGuiSliderFlags_AlwaysClamp);
    // Must directly follow the drag, since the record is made of the last item.
    record_last_item(WidgetKind::number_field, label, text_colour(), {.changed = changed});
}

// A tolerance that is no preset is still shown as the combo's text and stays until an entry is
// picked.
void tolerance_combo(const char* id, double& tolerance) {
    if (!combo_box(id, tolerance_text(tolerance), count_width)) return;
    // Entries compare as doubles, not as text: 1.2e-8 reads "1e-8", yet it does not equal that
    // preset, so the entry is not marked as current and picking it stores exactly 1e-8.
    for (const double preset : tolerance_presets) {
        const std::string label = tolerance_text(preset);
        // Choosing the value already set leaves it as it is (bit for bit).
        if (combo_entry(label, tolerance == preset) && tolerance != preset) tolerance = preset;
    }
    ImGui::EndCombo();
}

}  // namespace

std::string tolerance_text(double tolerance) { return core::exponent_text(tolerance, 0); }

void second_order_settings_grid(core::AnalysisSettings& settings) {
    const FormGrid grid("second_order_settings", ImVec2(10.0f, 6.0f),
                        label_column_width({translate_cached("analysis-settings-max-iterations"), translate_cached("analysis-settings-subdivisions"), translate_cached("analysis-settings-displacement-tolerance"), translate_cached("analysis-settings-residual-tolerance")}));
    if (!grid) return;
    const std::string iterations = translate("analysis-settings-max-iterations");
    grid_label(iterations);
    ImGui::SetNextItemWidth(count_width);
    count_drag("##max_iterations", iterations, settings.max_iterations, 1, 1000);
    const std::string parts = translate("analysis-settings-subdivisions");
    grid_label(parts, translate("analysis-settings-subdivisions-hint"));
    ImGui::SetNextItemWidth(count_width);
    count_drag("##subdivisions", parts, settings.member_subdivisions, 1, 100);
    grid_label(translate("analysis-settings-displacement-tolerance"));
    tolerance_combo("dtol", settings.displacement_tolerance);
    grid_label(translate("analysis-settings-residual-tolerance"));
    tolerance_combo("rtol", settings.residual_tolerance);
}

bool analysis_settings_window(core::AnalysisSettings& settings) {
    // Taken before any widget runs; a later copy would miss the edits made above it.
    const core::AnalysisSettings given = settings;
    strong_text(translate("analysis-settings-theory"));
    using core::AnalysisOrder;
    if (radio_choice(translate("analysis-first-order"), settings.order == AnalysisOrder::first_order))
        settings.order = AnalysisOrder::first_order;
    if (radio_choice(translate("analysis-second-order"), settings.order == AnalysisOrder::second_order))
        settings.order = AnalysisOrder::second_order;
    note_text(translate("analysis-settings-second-order-note"), note_width);
    ImGui::Separator();
    second_order_settings_grid(settings);
    return settings != given;
}

}  // namespace quillbeam::gui
