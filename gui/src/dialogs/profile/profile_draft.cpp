/*
 * Fills the profile form's state from a stored profile or from the model's first objects, and
 * keeps it in step with materials and sections saved in other editors. While `name_edited` is
 * false, auto_name_profile rewrites the name from the current choices, so it has to run after they
 * change. The colour is no part of the profile: it is looked up by section id in a separate map
 * and read again when the section is replaced or saved.
 */
#include "gui/src/dialogs/profile/profile_draft.hpp"

#include "core/src/model/queries.hpp"
#include "core/src/text/unicode.hpp"
#include "gui/src/foundation/i18n/mod.hpp"

namespace quillbeam::gui {

namespace {

std::optional<core::Rgb> colour_of(const std::map<core::Id, core::Rgb>& colours, std::optional<core::Id> section) {
    if (!section) return std::nullopt;
    const auto found = colours.find(*section);
    return found == colours.end() ? std::nullopt : std::optional(found->second);
}

// The result is a view into the stored name, valid only while that object stays unchanged in the
// map. No id, an unknown id and a blank name all read as empty.
template <typename Map>
std::string_view name_in(const Map& objects, std::optional<core::Id> id) {
    if (!id) return {};
    const auto found = objects.find(*id);
    return found == objects.end() ? std::string_view() : core::trim_white_space(found->second.name);
}

}  // namespace

ProfileDraft profile_draft_from(const core::MemberProfile& profile, const std::map<core::Id, core::Rgb>& colours) {
    ProfileDraft draft;
    draft.id = profile.id;
    draft.name = profile.name;
    // Protects the stored name from auto_name_profile, which the window calls each frame.
    draft.name_edited = true;
    draft.section_id = profile.section_id;
    draft.material_id = profile.material_id;
    draft.default_theory = profile.default_theory;
    draft.colour = colour_of(colours, profile.section_id);
    draft.baseline = profile;
    return draft;
}

ProfileDraft new_profile_draft(const core::Model& model, const std::map<core::Id, core::Rgb>& colours) {
    ProfileDraft draft;
    // With no sections or no materials the id stays unset, and profile_draft_problems reports it.
    if (!model.sections.empty()) draft.section_id = model.sections.begin()->first;
    if (!model.materials.empty()) draft.material_id = model.materials.begin()->first;
    draft.colour = colour_of(colours, draft.section_id);
    // Comes last because it reads both ids; the new draft's `name_edited` decides whether it
    // writes.
    auto_name_profile(draft, model);
    return draft;
}

void auto_name_profile(ProfileDraft& draft, const core::Model& model) {
    if (draft.name_edited) return;
    const std::string_view section = name_in(model.sections, draft.section_id);
    const std::string_view material = name_in(model.materials, draft.material_id);
    // "Beam" and "Steel" give "Beam · Steel"; only when both names are empty does the translated
    // default stand.
    draft.name = section.empty() && material.empty() ? translate("name-profile") : core::join_label(section, material);
}

void adopt_saved_material(ProfileDraft& draft, core::Id material_id, bool was_new, const core::Model& model) {
    // If the draft uses material 3, a new material 7 replaces it, while an edited 7 changes
    // nothing. An edited 3 keeps the id but may have a new name, so the profile's name is built
    // again.
    if (was_new) draft.material_id = material_id;
    else if (draft.material_id != material_id) return;
    auto_name_profile(draft, model);
}

void adopt_saved_section(ProfileDraft& draft, core::Id section_id, bool was_new,
                         const std::map<core::Id, core::Rgb>& colours, const core::Model& model) {
    if (was_new) draft.section_id = section_id;
    else if (draft.section_id != section_id) return;
    // The section may have been saved with another colour, so the map's value replaces the one
    // held in the draft.
    draft.colour = colour_of(colours, section_id);
    auto_name_profile(draft, model);
}

std::vector<std::string> profile_draft_problems(const ProfileDraft& draft, const core::Model& model) {
    std::vector<std::string> problems;
    if (core::trim_white_space(draft.name).empty()) problems.push_back(translate("dialog-name-required"));
    // A set id is not enough: the section may have left the model since it was chosen.
    if (!draft.section_id || !model.sections.contains(*draft.section_id))
        problems.push_back(translate("profile-problem-section"));
    if (!draft.material_id || !model.materials.contains(*draft.material_id))
        problems.push_back(translate("profile-problem-material"));
    return problems;
}

}  // namespace quillbeam::gui
