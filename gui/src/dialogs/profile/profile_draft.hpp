#pragma once
// The editable form behind the member profile editor, with its automatic name and the ids of
// materials and sections saved meanwhile in their own editors.

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/src/model/records.hpp"
#include "gui/src/state/profile_draft.hpp"

namespace quillbeam::gui {

// The draft of a stored profile; its name counts as typed.
ProfileDraft profile_draft_from(const core::MemberProfile& profile, const std::map<core::Id, core::Rgb>& colours);
// The draft of a new profile: the model's lowest-id section and material, that section's
// colour, and the automatic name.
ProfileDraft new_profile_draft(const core::Model& model, const std::map<core::Id, core::Rgb>& colours);

// Unless the name was typed: the section's and the material's trimmed names joined by " · "
// (either alone when the other is empty or missing), else "Profile".
void auto_name_profile(ProfileDraft& draft, const core::Model& model);

// A material saved in its editor: a new one becomes the profile's material; then the name
// follows.
void adopt_saved_material(ProfileDraft& draft, core::Id material_id, bool was_new, const core::Model& model);
// A section saved in its editor: a new one becomes the profile's section; when the profile
// uses it, its colour is taken from the map; then the name follows.
void adopt_saved_section(ProfileDraft& draft, core::Id section_id, bool was_new,
                         const std::map<core::Id, core::Rgb>& colours, const core::Model& model);

// The name, section and material checks in this order, as translated sentences.
std::vector<std::string> profile_draft_problems(const ProfileDraft& draft, const core::Model& model);

}  // namespace quillbeam::gui
