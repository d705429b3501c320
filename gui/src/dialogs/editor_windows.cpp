/*
 * Runs the open editor windows once per frame, each from its own slot, where a filled slot means
 * an open window. The material and section slots reset when their body reports an outcome other
 * than open, and hand a saved id on to an open profile draft. The profile window can in turn ask
 * for a material or section editor, which is put into its slot for the next frame. Closing an
 * editor is just resetting its slot, which discards the draft.
 */
#include "gui/src/dialogs/editor_windows.hpp"

#include <cfloat>
#include <utility>

#include "core/src/model/entity.hpp"
#include "gui/src/dialogs/combination/combination_window.hpp"
#include "gui/src/dialogs/material/material_draft.hpp"
#include "gui/src/dialogs/material/material_window.hpp"
#include "gui/src/dialogs/profile/profile_window.hpp"
#include "gui/src/dialogs/section_builder/section_draft.hpp"
#include "gui/src/dialogs/section_builder/section_window.hpp"
#include "gui/src/foundation/i18n/mod.hpp"

namespace quillbeam::gui {

namespace {

// Runs `body(outcome)` in the slot's window; the outcome it reported.
template <typename Body>
EditorOutcome outcome_window(const std::string& title, Body&& body) {
    // Starts as open, so a window that is not shown, or a body that reports nothing, leaves the
    // editor as it is.
    EditorOutcome outcome = editor_outcome::Open{};
    if (const CentredWindow window = editor_frame(title); window) body(outcome);
    return outcome;
}

void material_slot(EditorWindows& editors, core::Model& model, MessagesLog& log) {
    MaterialDraft& draft = *editors.material;
    // Read before the slot is reset: `draft` refers into the slot and must not be used after that.
    const bool was_new = !draft.id;
    const EditorOutcome outcome =
        outcome_window(editor_title("material-title", "material-new-title", draft.id),
                       [&](EditorOutcome& result) { material_window(draft, model, log, result); });
    if (std::holds_alternative<editor_outcome::Open>(outcome)) return;
    editors.material.reset();
    // A cancelled editor, or one with no profile editor open, has nothing to hand over.
    if (const auto* saved = std::get_if<editor_outcome::Saved>(&outcome); saved && editors.profile)
        adopt_saved_material(*editors.profile, saved->id, was_new, model);
}

void section_slot(EditorWindows& editors, core::Model& model, std::map<core::Id, core::Rgb>& colours,
                  const core::DisplayUnits& units, MessagesLog& log) {
    // Follows the same order as material_slot: note whether the draft is new, run the window,
    // reset the slot, then pass the saved section to the profile draft.
    SectionDraft& draft = *editors.section;
    const bool was_new = !draft.id;
    const EditorOutcome outcome =
        outcome_window(editor_title("section-title", "section-new-title", draft.id),
                       [&](EditorOutcome& result) { section_window(draft, units, model, colours, log, result); });
    if (std::holds_alternative<editor_outcome::Open>(outcome)) return;
    editors.section.reset();
    if (const auto* saved = std::get_if<editor_outcome::Saved>(&outcome); saved && editors.profile)
        adopt_saved_section(*editors.profile, saved->id, was_new, colours, model);
}

// The profile window's request, carried out after it: the window asked for opens next frame.
void serve_profile_request(EditorWindows& editors, const core::Model& model,
                           const std::map<core::Id, core::Rgb>& colours, const core::DisplayUnits& units) {
    // Taken out of the draft as it is read, so one request opens one editor instead of starting a
    // new draft every frame.
    std::optional<ProfileRequest> request = std::exchange(editors.profile->request, std::nullopt);
    if (!request) return;
    if (std::holds_alternative<profile_request::NewMaterial>(*request)) {
        // The new draft replaces whatever the slot held, and starts in the display unit for
        // stress.
        editors.material = new_material_draft(units.stress);
    } else if (std::holds_alternative<profile_request::NewSection>(*request)) {
        editors.section = new_section_draft(units.section_dimension);
    } else {
        // The two other kinds are ruled out above, so this get succeeds; a further kind of request
        // would need its own branch, or it would throw here.
        const core::Id id = std::get<profile_request::EditSection>(*request).section_id;
        const auto section = model.sections.find(id);
        if (section == model.sections.end()) return;  // removed meanwhile: nothing to edit
        editors.section = section_draft_from(section->second, units.section_dimension, colours);
    }
}

}  // namespace

CentredWindow editor_frame(const std::string& title, float min_width) {
    // The constraint applies to the next window begun, so it must be set just before it. A width
    // of zero sets none, and the height stays free.
    if (min_width > 0.0f) ImGui::SetNextWindowSizeConstraints(ImVec2(min_width, 0.0f), ImVec2(FLT_MAX, FLT_MAX));
    return centred_window(title, nullptr, WindowPlacement::first_centred);
}

// A missing id means a new object, whose title carries no number.
std::string editor_title(const char* existing_message, const char* new_message, std::optional<core::Id> id) {
    return id ? translate_args(existing_message, {{"id", std::to_string(*id)}}) : translate(new_message);
}

// The order matters: material and section run before the profile window, so an object saved in
// this frame is already adopted when the profile is drawn.
void show_editor_windows(EditorWindows& editors, core::Model& model, std::map<core::Id, core::Rgb>& section_colours,
                         const core::DisplayUnits& units, MessagesLog& log) {
    if (editors.material) material_slot(editors, model, log);
    if (editors.section) section_slot(editors, model, section_colours, units, log);
    if (editors.profile) {
        // A finished profile is reset together with any request it still holds;
        // serve_profile_request dereferences the slot, so it runs only while the profile stays
        // open.
        if (!profile_window(*editors.profile, model, section_colours, units, log)) editors.profile.reset();
        else serve_profile_request(editors, model, section_colours, units);
    }
    if (editors.combination && !combination_window(*editors.combination, model, units, log))
        editors.combination.reset();
}

// Closes the editors whose object has left the model: a material draft with id 3 goes once the
// materials hold no 3. Drafts without an id are new and stay open.
void close_orphan_editors(EditorWindows& editors, const core::Model& model) {
    const auto close = [](auto& slot, const auto& objects) {
        if (slot && slot->id && !objects.contains(*slot->id)) slot.reset();
    };
    close(editors.material, model.materials);
    close(editors.section, model.sections);
    close(editors.profile, model.member_profiles);
    close(editors.combination, model.load_combinations);
}

// Every draft is dropped without being stored.
void close_all_editors(EditorWindows& editors) { editors = EditorWindows{}; }

}  // namespace quillbeam::gui
