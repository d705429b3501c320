/*
 * Runs one frame of the profile window and, on Apply, writes to two places: the profile goes into
 * the model, the section's display colour into a separate map. The rows edit the draft directly;
 * the automatic name, the stiffness text and the problems are worked out after them and so reflect
 * choices made in the same frame. The buttons for new and edited objects open nothing themselves
 * but leave a request in the draft. The returned bool is false once the editor is done, after a
 * stored Apply or a Cancel.
 */
#include "gui/src/dialogs/profile/profile_window.hpp"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <vector>

#include "core/src/model/edit.hpp"
#include "core/src/model/entity.hpp"
#include "core/src/model/validate_sections.hpp"
#include "core/src/text/unicode.hpp"
#include "gui/src/dialogs/editor_body.hpp"
#include "gui/src/dialogs/editor_windows.hpp"
#include "gui/src/dialogs/section_builder/section_form.hpp"
#include "gui/src/foundation/i18n/cached.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/section_geometry/section_stiffness.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/form_grid.hpp"
#include "gui/src/widgets/rows.hpp"
#include "gui/src/widgets/text_field.hpp"
#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/ui_memory.hpp"

namespace quillbeam::gui {

namespace {

// Null stands for both no id and an id the map lacks. The pointer leads into the map, so it must
// not be kept past the object's removal.
template <typename Map>
const typename Map::mapped_type* find_in(const Map& objects, std::optional<core::Id> id) {
    if (!id) return nullptr;
    const auto found = objects.find(*id);
    return found == objects.end() ? nullptr : &found->second;
}

constexpr float object_combo_min_width = 160.0f;  // px
constexpr float object_combo_max_width = 320.0f;  // px: a longer name is cut with "…"

// A combo over the objects by name in id order, as wide as its widest choice; true when the
// choice changed.
template <typename Map>
bool profile_object_combo(const char* id, const Map& objects, std::optional<core::Id>& chosen) {
    const auto* current = find_in(objects, chosen);
    const std::string shown = current ? current->name : translate("inspector-missing");
    // Measured over the shown text and each object's name, so that picking another object does not
    // change the width; the two limits keep it between 160 and 320 px.
    ComboWidth width(object_combo_min_width, object_combo_max_width);
    width.fit(shown);
    for (const auto& [object_id, object] : objects) width.fit(object.name);
    bool changed = false;
    if (combo_box(id, shown, width.width())) {
        for (const auto& [object_id, object] : objects) {
            // Objects may share a name; scoping by id keeps their entries apart for ImGui.
            const IdScope scope(object_id);
            // combo_entry has to stand first: it draws the entry, and with the comparison in front
            // the entry already chosen would be skipped and vanish from the list. Clicking that
            // entry does not count as a change.
            if (combo_entry(object.name, chosen == object_id) && chosen != object_id) {
                chosen = object_id;
                changed = true;
            }
        }
        ImGui::EndCombo();
    }
    return changed;
}

void name_row(ProfileDraft& draft) {
    grid_label(translate("dialog-name"));
    if (text_field("##profile_name", draft.name, {.width = 200.0f})) draft.name_edited = true;
    if (!draft.name_edited) return;
    ImGui::SameLine();
    // Clearing the flag is enough, because profile_window calls auto_name_profile after the form
    // and the typed name is replaced in the same frame. The button is drawn only while the name
    // counts as typed.
    if (secondary_button(translate("section-auto-name")).clicked) draft.name_edited = false;
}

void section_row(ProfileDraft& draft, const core::Model& model, const std::map<core::Id, core::Rgb>& colours) {
    grid_label(translate("inspector-section"));
    if (profile_object_combo("profile_section", model.sections, draft.section_id)) {
        // The id is set here, since a true result means an object was picked. The colour has to
        // follow the section: kept from the previous one, it would be stored under the new section
        // on Apply. A section without an entry gives no colour.
        const auto colour = colours.find(*draft.section_id);
        draft.colour = colour == colours.end() ? std::nullopt : std::optional(colour->second);
    }
    // The buttons beside the combo, wrapping under it where the window is narrower.
    WrapRow row;
    row.next(0.0f);
    // ImGui does not display the part from "##" on but counts it in the id, so the button stays
    // distinct from the new-material one even if a language words both alike.
    const std::string new_section = translate("profile-new-section") + "##new_section";
    row.next(button_width(new_section));
    if (secondary_button(new_section).clicked) draft.request = profile_request::NewSection{};
    // Without a section there is nothing to edit, and the dereference below relies on this return.
    if (!draft.section_id) return;
    const std::string edit_section = translate("profile-edit-section") + "##edit_section";
    row.next(button_width(edit_section));
    if (secondary_button(edit_section).clicked) draft.request = profile_request::EditSection{*draft.section_id};
}

void material_row(ProfileDraft& draft, const core::Model& model) {
    grid_label(translate("profile-base-material"));
    // The result can be dropped: the name is rebuilt after the form in any case, and the colour
    // depends on the section alone.
    profile_object_combo("profile_material", model.materials, draft.material_id);
    ImGui::SameLine();
    if (secondary_button(translate("profile-new-material") + "##new_material").clicked)
        draft.request = profile_request::NewMaterial{};
}

void draft_theory_row(ProfileDraft& draft) {
    grid_label(translate("profile-default-theory"));
    using core::BeamTheory;
    if (radio_choice(translate("inspector-euler-bernoulli"), draft.default_theory == BeamTheory::euler_bernoulli))
        draft.default_theory = BeamTheory::euler_bernoulli;
    ImGui::SameLine();
    // Compares with the draft as the first button left it, so a click there clears this one in the
    // same frame.
    if (radio_choice(translate("inspector-timoshenko"), draft.default_theory == BeamTheory::timoshenko))
        draft.default_theory = BeamTheory::timoshenko;
}

void profile_form(ProfileDraft& draft, const core::Model& model, const std::map<core::Id, core::Rgb>& colours) {
    // The width is taken from the labels of the five rows below, so both lists have to change
    // together.
    const FormGrid grid("profile_form", ImVec2(10.0f, 6.0f),
                        label_column_width({translate_cached("dialog-name"), translate_cached("inspector-section"), translate_cached("profile-base-material"), translate_cached("profile-default-theory"), translate_cached("section-display-color")}));
    if (!grid) return;
    name_row(draft);
    section_row(draft, model, colours);
    material_row(draft, model);
    draft_theory_row(draft);
    grid_label(translate("section-display-color"), translate("profile-color-hint"));
    display_colour_row(draft.colour);
}

// An unset section or material becomes id 0, but apply_profile_draft has refused such a draft
// before it calls this. The values follow the member order of MemberProfile.
core::MemberProfile profile_from_draft(const ProfileDraft& draft, core::Id id) {
    return core::MemberProfile{id, std::string(core::trim_white_space(draft.name)), draft.section_id.value_or(0),
                               draft.material_id.value_or(0), draft.default_theory};
}

}  // namespace

std::optional<std::string> profile_stiffness_text(const ProfileDraft& draft, const core::Model& model,
                                                  const core::DisplayUnits& units) {
    const core::Section* section = find_in(model.sections, draft.section_id);
    const core::Material* material = find_in(model.materials, draft.material_id);
    // An incomplete choice or a section with problems gives no text at all, and the stiffness is
    // not computed from such a section.
    if (!section || !material || core::section_problems(*section)) return std::nullopt;
    const auto stiffness = section_stiffness_with_parts(*section, *material, model);
    if (!stiffness) return std::nullopt;
    // Newtons per display unit: with kN the factor is 1000, so an axial rigidity of 6e8 N becomes
    // 6e5 kN. For EI only the force part is converted, the length stays in metres; mass per length
    // is not converted.
    const double force = core::unit_factor(units.force);
    const std::string f(core::unit_symbol(units.force));
    // The shear rigidity can be absent while the other values exist; a dash without a unit then
    // takes its place.
    const std::string shear = stiffness->shear_rigidity
                                  ? core::format_significant(*stiffness->shear_rigidity / force, 4) + " " + f
                                  : std::string("\u2014");
    return "EA = " + core::format_significant(stiffness->axial_rigidity / force, 4) + " " + f +
           "   EI = " + core::format_significant(stiffness->bending_rigidity / force, 4) + " " + f +
           "\u00b7m\u00b2\nGA_s = " + shear + "   \u03c1A = " + core::format_significant(stiffness->mass_per_length, 4) +
           " kg/m";
}

std::optional<core::Id> apply_profile_draft(const ProfileDraft& draft, core::Model& model,
                                            std::map<core::Id, core::Rgb>& colours, MessagesLog& log) {
    // Checked against the model as it is now, so past this line both ids are set and name existing
    // objects.
    if (!profile_draft_problems(draft, model).empty()) return std::nullopt;
    const core::Id id = draft.id.value_or(core::next_member_profile_id(model));
    const core::MemberProfile profile = profile_from_draft(draft, id);
    // The colour takes no part in this comparison: a draft with only a new colour counts as
    // unchanged, and the colour is still written below.
    const bool unchanged = draft.id && draft.baseline && *draft.baseline == profile;
    if (!store_checked(
            !draft.id, unchanged, [&] { return core::add_member_profile(model, profile); },
            [&] { return core::replace_member_profile(model, profile); }, "profile-not-saved", log))
        return std::nullopt;
    // Reached only after the profile was stored, so a refusal leaves the colours alone. The key is
    // the section, so other profiles with the same section share the colour; a draft without one
    // removes the entry.
    if (draft.colour) colours.insert_or_assign(profile.section_id, *draft.colour);
    else colours.erase(profile.section_id);
    log_saved("profile-saved", id, profile.name, log);
    return id;
}

bool profile_window(ProfileDraft& draft, core::Model& model, std::map<core::Id, core::Rgb>& colours,
                    const core::DisplayUnits& units, MessagesLog& log) {
    // Held in a named local because the window has to stay open until the function returns; the
    // form, the texts and the buttons are drawn into it.
    const CentredWindow window = editor_frame(editor_title("profile-title", "profile-new-title", draft.id));
    // A frame in which the window shows no content is no Cancel, so the editor is kept.
    if (!window) return true;
    profile_form(draft, model, colours);
    // Has to follow the form, where the section or material may just have changed, and precede the
    // problem check, which would otherwise judge the old name.
    auto_name_profile(draft, model);
    if (const auto stiffness = profile_stiffness_text(draft, model, units)) mono_text(*stiffness);
    const std::vector<std::string> problems = profile_draft_problems(draft, model);
    problem_lines(problems);
    const DialogClicks clicks = editor_buttons("dialog-apply", problems.empty());
    // When Apply stores nothing, control falls through and the window stays open unless Cancel was
    // clicked.
    if (clicks.primary && apply_profile_draft(draft, model, colours, log)) return false;
    return !clicks.secondary;
}

}  // namespace quillbeam::gui
