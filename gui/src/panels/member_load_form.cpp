/*
 * Draws the whole form of one member load: the kind combo, the force input switch where the kind
 * has vector rows, and the grid of values. A new kind is converted before anything below the combo
 * is drawn, so the switch, label width and rows all match it in the same frame.
 */
#include "gui/src/panels/member_load_form.hpp"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <optional>

#include "gui/src/foundation/i18n/cached.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/panels/force_input.hpp"
#include "gui/src/panels/member_load_fields.hpp"
#include "gui/src/tools/load_template.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/form_grid.hpp"

namespace quillbeam::gui {
namespace {

constexpr float kind_combo_min_width = 130.0f;  // px

// The order has to match form_index and the list drawn by member_load_kind_options, since all
// three share one index.
constexpr std::array<const char*, 6> kind_labels{"member-load-uniform", "member-load-partial",
                                                 "member-load-linear",  "member-load-force",
                                                 "member-load-moment",  "member-load-thermal"};

// As wide as the longest kind name, so that none is cut, within the room there is.
float kind_combo_width() {
    float widest = 0.0f;
    for (const char* label : kind_labels) widest = std::max(widest, ImGui::CalcTextSize(translate_cached(label).c_str()).x);
    // The room available is applied last and so beats the minimum: with 100 px left the combo is
    // 100 px wide, not 130. The floor of 1 px keeps the width positive when no room is left.
    return std::min(std::max(combo_width(widest), kind_combo_min_width), std::max(ImGui::GetContentRegionAvail().x, 1.0f));
}

}  // namespace

std::string member_load_kind_label(int choice) {
    // An index out of range takes the nearest kind, so 9 reads as 5, the thermal load.
    return translate(kind_labels[static_cast<std::size_t>(std::clamp(choice, 0, 5))]);
}

void member_load_form(std::string_view salt, core::MemberLoadKind& kind, bool global_axes,
                      const core::DisplayUnits& units, double length) {
    const int current = form_index(kind);
    int chosen = current;
    if (combo_box("member_load_shape" + std::string(salt), member_load_kind_label(current), kind_combo_width())) {
        (void)member_load_kind_options(chosen);
        ImGui::EndCombo();
    }
    // Picking the current kind again skips the conversion and keeps the values entered.
    if (chosen != current) kind = member_load_of_kind(kind, chosen, length);
    if (!std::holds_alternative<core::ThermalLoad>(kind) && !std::holds_alternative<core::ConcentratedMomentLoad>(kind))
        force_input_mode_switch();
    const auto axes = global_axes ? core::CoordinateSystem::global : core::CoordinateSystem::local;
    const MemberLoadFormContext context = member_load_form_context(axes, salt, units);
    FormGrid grid("member_load_fields" + std::string(salt), ImVec2(8.0f, 4.0f), member_load_label_width(kind, context));
    if (grid) (void)member_load_field_grid(kind, context);
}

}  // namespace quillbeam::gui
