/*
 * Draws the display units editor in immediate mode: each frame it lays out the hint, the preset
 * buttons, the drop-down rows and Done, and writes clicks straight into the caller's DisplayUnits.
 * No copy is kept, so there is nothing to apply or cancel. Presets are drawn before the rows, so a
 * preset clicked in a frame already shows in that frame's rows. The rows share one template that
 * treats a unit family as the indices 0 to 2.
 */
#include "gui/src/settings/units_window.hpp"

#include <imgui.h>

#include <string>

#include "gui/src/foundation/i18n/cached.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/dialog.hpp"
#include "gui/src/widgets/form_grid.hpp"
#include "gui/src/widgets/widget_id.hpp"

namespace quillbeam::gui {

using core::AreaUnit;
using core::DisplayUnits;
using core::DistributedLoadUnit;
using core::ForceUnit;
using core::InertiaUnit;
using core::LengthUnit;
using core::MomentUnit;
using core::RotationUnit;
using core::StressUnit;

namespace {

// Listed in the order of the fields of DisplayUnits: length, section dimension, force,
// moment, distributed load, stress, displacement, rotation, area, inertia.
constexpr DisplayUnits structural_gpa{LengthUnit::m,  LengthUnit::mm,  ForceUnit::kn,       MomentUnit::kn_m,
                                      DistributedLoadUnit::kn_per_m, StressUnit::gpa, LengthUnit::mm,
                                      RotationUnit::mrad, AreaUnit::cm2, InertiaUnit::cm4};
// Moments stay in N·m although lengths are in mm, so a moment shown here is not force times length
// as displayed: 1 N at 1000 mm reads 1 N·m.
constexpr DisplayUnits fine_detail{LengthUnit::mm, LengthUnit::mm,  ForceUnit::n,        MomentUnit::n_m,
                                   DistributedLoadUnit::n_per_m, StressUnit::mpa, LengthUnit::mm,
                                   RotationUnit::mrad, AreaUnit::mm2, InertiaUnit::mm4};
constexpr DisplayUnits pure_si{LengthUnit::m,  LengthUnit::m,  ForceUnit::n,      MomentUnit::n_m,
                               DistributedLoadUnit::n_per_m, StressUnit::pa, LengthUnit::m,
                               RotationUnit::rad, AreaUnit::m2, InertiaUnit::m4};

}  // namespace

const std::array<UnitsPreset, 4> units_presets_table{{
    {"units-preset-structural", core::structural_units()},
    {"units-preset-structural-gpa", structural_gpa},
    {"units-preset-fine", fine_detail},
    {"units-preset-si", pure_si},
}};

// Works for a family whose enumerators are numbered 0, 1 and 2 without gaps; a fourth unit would
// not be offered until the loop bound is raised.
template <core::DisplayUnit Unit>
void unit_choice_row(std::string_view message, Unit& unit) {
    grid_label(translate(message));
    if (combo_box(message, core::unit_symbol(unit), 120.0f)) {
        for (std::uint8_t index = 0; index < 3; ++index) {
            const Unit choice = static_cast<Unit>(index);
            const std::string label = entry_label(core::unit_symbol(choice), index);
            // The pick takes effect inside the loop, so later entries compare with the new value:
            // picking index 0 while 2 was current leaves entry 2 unmarked in the same frame.
            if (combo_entry(label, choice == unit)) unit = choice;
        }
        // Dear ImGui wants EndCombo only for a combo that is open, hence its place inside the
        // branch.
        ImGui::EndCombo();
    }
}

// The template body is visible only here, so each unit family needs its instantiation for other
// sources to link. Eight serve the ten rows, because length, section dimension and displacement
// share LengthUnit.
template void unit_choice_row(std::string_view, LengthUnit&);
template void unit_choice_row(std::string_view, ForceUnit&);
template void unit_choice_row(std::string_view, MomentUnit&);
template void unit_choice_row(std::string_view, DistributedLoadUnit&);
template void unit_choice_row(std::string_view, StressUnit&);
template void unit_choice_row(std::string_view, RotationUnit&);
template void unit_choice_row(std::string_view, AreaUnit&);
template void unit_choice_row(std::string_view, InertiaUnit&);

void units_presets(DisplayUnits& units) {
    // A table that did not begin must not be ended, so this returns before EndTable.
    if (!ImGui::BeginTable("units_presets", 2, ImGuiTableFlags_SizingFixedFit)) return;
    for (const UnitsPreset& preset : units_presets_table) {
        // Moves to the next cell and wraps after the second column, which puts presets 1 and 2 in
        // the first row and 3 and 4 in the second.
        ImGui::TableNextColumn();
        if (secondary_button(translate(preset.message)).clicked) units = preset.units;
    }
    ImGui::EndTable();
}

void units_grid(DisplayUnits& units) {
    // The label column is measured over the translated captions of the rows below, so a new row
    // needs its message id in this list as well.
    FormGrid grid("units_grid", ImVec2(16.0f, 6.0f),
                  label_column_width({translate_cached("units-length"), translate_cached("units-section-dimension"), translate_cached("units-area"), translate_cached("units-inertia"), translate_cached("units-force"), translate_cached("units-moment"), translate_cached("units-distributed-load"), translate_cached("units-stress"), translate_cached("units-displacement"), translate_cached("units-rotation")}));
    if (!grid) return;
    unit_choice_row("units-length", units.length);
    unit_choice_row("units-section-dimension", units.section_dimension);
    unit_choice_row("units-area", units.area);
    unit_choice_row("units-inertia", units.inertia);
    unit_choice_row("units-force", units.force);
    unit_choice_row("units-moment", units.moment);
    unit_choice_row("units-distributed-load", units.distributed_load);
    unit_choice_row("units-stress", units.stress);
    unit_choice_row("units-displacement", units.displacement);
    unit_choice_row("units-rotation", units.rotation);
}

void display_units_window(DisplayUnits& units, bool& done) {
    const std::string hint = translate("units-hint");
    // Wrapped at the width of the presets and rows below rather than the screen's.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 360.0f);
    // Drawn unformatted, so a percent sign in a translation is plain text and not a format
    // specifier.
    ImGui::TextUnformatted(hint.c_str());
    ImGui::PopTextWrapPos();
    units_presets(units);
    ImGui::Dummy(ImVec2(0.0f, 4.0f));
    units_grid(units);
    DialogButtons buttons;
    buttons.secondary = icon_text(Icon::check, translate("settings-done"));
    // Assigned in every frame, so a true left from an earlier frame is cleared when Done is not
    // clicked.
    done = dialog_button_row(buttons).secondary;
}

}  // namespace quillbeam::gui
