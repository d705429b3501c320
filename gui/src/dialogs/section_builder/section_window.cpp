/*
 * Runs one frame of the cross-section editor and stores its result. The form pane edits the draft,
 * the preview pane then names it and draws a temporary section built from it, and the problems are
 * computed last so that they judge this frame's input. The panes see the model as const; only
 * apply_section_draft changes the model and the colour map. All panes work in the units returned
 * by units_of_draft, which keeps typed dimensions in the draft's unit.
 */
#include "gui/src/dialogs/section_builder/section_window.hpp"

#include <imgui.h>

#include <cfloat>
#include <string>

#include "core/src/model/edit.hpp"
#include "core/src/model/entity.hpp"
#include "core/src/model/section.hpp"
#include "core/src/model/validate_sections.hpp"
#include "gui/src/dialogs/editor_body.hpp"
#include "gui/src/dialogs/section_builder/section_form.hpp"
#include "gui/src/dialogs/section_builder/section_problems.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/foundation/theme/style.hpp"
#include "gui/src/section_geometry/section_preview.hpp"
#include "gui/src/section_geometry/section_stiffness.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/dialog.hpp"
#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/ui_memory.hpp"
#include "gui/src/widgets/window_body.hpp"

namespace quillbeam::gui {

namespace {

constexpr const char* no_value = "\u2014";  // —

// A single part with a material of its own is enough; a shape that is not built up never
// qualifies.
bool has_part_material(const core::Section& section) {
    const auto* built_up = std::get_if<core::BuiltUpShape>(&section.shape);
    if (!built_up) return false;
    for (const core::SectionPart& part : built_up->parts) {
        if (part.material_id) return true;
    }
    return false;
}

// The base material: the draft's choice while it exists, else the model's first.
const core::Material* base_material(const SectionDraft& draft, const core::Model& model) {
    // A remembered material may have been deleted since, in which case the lookup fails and the
    // first one is used. The result points into the model's map and is no copy; it is null only
    // when there are no materials.
    if (draft.composite_base) {
        if (const auto found = model.materials.find(*draft.composite_base); found != model.materials.end()) {
            return &found->second;
        }
    }
    return model.materials.empty() ? nullptr : &model.materials.begin()->second;
}

void composite_base_picker(SectionDraft& draft, const core::Material& base, const core::Model& model) {
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(translate("section-composite-base").c_str());
    ImGui::SameLine();
    // Starts from the base in use, so the draft receives a valid id even when nothing is picked.
    // This relies on a material's id being its key in the map, because composite_readout looks it
    // up by that key.
    core::Id chosen = base.id;
    ImGui::SetNextItemWidth(-FLT_MIN);
    if (combo_box("section_composite_base", base.name)) {
        for (const auto& [id, material] : model.materials) {
            // Scoping by id keeps entries apart in ImGui when two materials have the same name.
            const IdScope scope(id);
            if (selectable_label(material.name, id == chosen)) chosen = id;
        }
        ImGui::EndCombo();
    }
    draft.composite_base = chosen;
}

}  // namespace

// `units` is a copy, so the project's settings stay as they are. For a draft filled in mm in a
// project now set to cm, only the section dimension reverts to mm.
core::DisplayUnits units_of_draft(const SectionDraft& draft, core::DisplayUnits units) {
    units.section_dimension = draft.unit;
    return units;
}

std::string section_properties_text(const core::Section& section, const core::DisplayUnits& units) {
    const std::optional<double> shear = core::section_shear_area(section);
    return "A = " + core::format_quantity_sig(core::section_area(section), units.area, 4) + "   I = " +
           core::format_quantity_sig(core::section_inertia(section), units.inertia, 4) + "   A_s = " +
           (shear ? core::format_quantity_sig(*shear, units.area, 4) : std::string(no_value));
}

void composite_readout(SectionDraft& draft, const core::Section& section, const core::Model& model,
                       const core::DisplayUnits& units) {
    if (!has_part_material(section)) return;
    const core::Material* base = base_material(draft, model);
    if (!base) return;
    // The picker must come before the lookup below: it always fills draft.composite_base, which is
    // dereferenced there, and a new choice already counts in this frame's figures.
    composite_base_picker(draft, *base, model);
    const core::Material& material = model.materials.at(*draft.composite_base);
    const auto stiffness = section_stiffness_with_parts(section, material, model);
    if (!stiffness) return;
    // Dividing by the force factor converts both rigidities, as EI is a force times m² and its m²
    // stays. With a force unit of 1000 N, an EA of 630000000 N becomes 630000.
    const double force = core::unit_factor(units.force);
    const std::string f(core::unit_symbol(units.force));
    ImGui::TextUnformatted(("EA = " + core::format_significant(stiffness->axial_rigidity / force, 4) + " " + f +
                            "   EI = " + core::format_significant(stiffness->bending_rigidity / force, 4) + " " + f +
                            "\u00b7m\u00b2")
                               .c_str());
    const std::string y = stiffness->centroid_height
                              ? core::format_quantity_sig(*stiffness->centroid_height, units.section_dimension, 4)
                              : std::string(no_value);
    ImGui::TextUnformatted(
        ("\u03c1A = " + core::format_significant(stiffness->mass_per_length, 4) + " kg/m   y_E = " + y).c_str());
}

void section_preview_pane(SectionDraft& draft, const core::Model& model, const core::DisplayUnits& units) {
    // Runs after the form pane and before the section is built, so the section carries the name
    // that fits this frame's shape.
    auto_name_section(draft);
    // The id 0 is a placeholder: this section is only drawn and measured, never stored.
    const core::Section section = section_from_draft(draft, 0);
    section_preview(section, units, draft.colour, ImVec2(section_preview_width, section_preview_height));
    // The drawing above appears even for a shape the model refuses; the figures need a valid
    // section and are left out.
    if (core::section_problems(section)) return;
    ImGui::TextUnformatted(section_properties_text(section, units).c_str());
    composite_readout(draft, section, model, units);
}

void section_editor_panes(SectionDraft& draft, const core::Model& model, const core::DisplayUnits& units) {
    if (!ImGui::BeginTable("section_editor_panes", 2, ImGuiTableFlags_SizingFixedFit)) return;
    ImGui::TableSetupColumn("form", ImGuiTableColumnFlags_WidthFixed, section_form_min_width);
    ImGui::TableSetupColumn("preview", ImGuiTableColumnFlags_WidthFixed, section_preview_width);
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    // The form goes first so that the preview beside it shows an edit in the same frame.
    section_form_pane(draft, units, model);
    ImGui::TableNextColumn();
    section_preview_pane(draft, model, units);
    ImGui::EndTable();
}

std::optional<core::Id> apply_section_draft(const SectionDraft& draft, core::Model& model,
                                            SectionColourMap& colours, MessagesLog& log) {
    // Checks again on its own, so a draft with problems is not stored whatever state the button
    // was in.
    if (!section_draft_problems(draft).empty()) return std::nullopt;
    const core::Id id = draft.id.value_or(core::next_section_id(model));
    const core::Section section = section_from_draft(draft, id);
    // Section equality compares every dimension by value, so a NaN never matches.
    const bool unchanged = draft.id && draft.baseline && *draft.baseline == section;
    // A draft without an id is added, one with an id replaces the stored section. When this fails
    // the function returns before the colour map is touched, so section and colour stay in step.
    if (!store_checked(
            !draft.id, unchanged, [&] { return core::add_section(model, section); },
            [&] { return core::replace_section(model, section); }, "section-not-saved", log))
        return std::nullopt;
    // Colours live outside the section and do not take part in `unchanged`, so they are written
    // even then: an edit of the colour alone is still saved.
    if (draft.colour) colours.insert_or_assign(id, *draft.colour);
    else colours.erase(id);
    log_saved("section-saved", id, section.name, log);
    return id;
}

void section_window(SectionDraft& draft, const core::DisplayUnits& units, core::Model& model,
                    SectionColourMap& colours, MessagesLog& log, EditorOutcome& outcome) {
    const core::DisplayUnits shown = units_of_draft(draft, units);
    // `body` lives only as long as this statement, so the problem lines and buttons that follow
    // are drawn outside it.
    if (const WindowBody body("section_body"); body) section_editor_panes(draft, model, shown);
    // Computed after the panes have taken this frame's input, so the Apply button never reflects
    // an older draft.
    const std::vector<std::string> problems = section_draft_problems(draft);
    problem_lines(problems);
    const DialogClicks clicks = editor_buttons("dialog-apply", problems.empty());
    // Cancelling has nothing to undo, since up to this point only the draft has been edited.
    if (clicks.secondary) {
        outcome = editor_outcome::Cancelled{};
        return;
    }
    if (clicks.primary) {
        // When nothing was stored, `outcome` keeps the value it came with and the draft remains
        // available for correction.
        if (const std::optional<core::Id> id = apply_section_draft(draft, model, colours, log)) {
            outcome = editor_outcome::Saved{*id};
        }
    }
}

}  // namespace quillbeam::gui
