#include "gui/src/panels/member_load_form.hpp"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <optional>

#include "gui/src/i18n/mod.hpp"
#include "gui/src/panels/force_input.hpp"
#include "gui/src/tools/load_template.hpp"
#include "gui/src/widgets/choices.hpp"

namespace quillbeam::gui {
namespace {

constexpr float kind_combo_width = 130.0f;  // px

constexpr std::array<const char*, 6> kind_labels{"member-load-uniform", "member-load-partial",
                                                 "member-load-linear",  "member-load-force",
                                                 "member-load-moment",  "member-load-thermal"};

}  // namespace

std::string member_load_kind_label(int choice) {
    return translate(kind_labels[static_cast<std::size_t>(std::clamp(choice, 0, 5))]);
}

void member_load_form(std::string_view salt, core::MemberLoadKind& kind, bool global_axes,
                      const core::DisplayUnits& units, double length) {
    (void)global_axes;
    (void)units;
    const int current = form_index(kind);
    std::optional<int> chosen;
    if (combo_box("member_load_shape" + std::string(salt), member_load_kind_label(current), kind_combo_width)) {
        for (int choice = 0; choice < 6; ++choice)
            if (combo_entry(member_load_kind_label(choice), choice == current)) chosen = choice;
        ImGui::EndCombo();
    }
    if (chosen && *chosen != current) kind = member_load_of_kind(kind, *chosen, length);
    if (!std::holds_alternative<core::ThermalLoad>(kind) && !std::holds_alternative<core::ConcentratedMomentLoad>(kind))
        force_input_mode_switch();
}

}  // namespace quillbeam::gui
