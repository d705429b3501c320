#pragma once
// The member profile editor window: name, section, base material, default theory and the
// section's display colour, the stiffness of the pairing, the problems and Apply / Cancel.
// Apply adds the profile or replaces the stored one (which rewrites the members that use it)
// with one checked model edit, then sets or clears the section's colour.

#include <map>
#include <optional>
#include <string>

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/dialogs/profile/profile_draft.hpp"
#include "gui/src/foundation/messages.hpp"

namespace quillbeam::gui {

// "EA = … EI = …·m²" and "GA_s = …   ρA = … kg/m" for an existing, valid section and an
// existing material; none otherwise.
std::optional<std::string> profile_stiffness_text(const ProfileDraft& draft, const core::Model& model,
                                                  const core::DisplayUnits& units);

// Apply: nothing while the draft has problems; else the profile stored (untouched when it
// equals the baseline) or added, the colour map updated and "profile-saved" logged; the id.
std::optional<core::Id> apply_profile_draft(const ProfileDraft& draft, core::Model& model,
                                            std::map<core::Id, core::Rgb>& colours, MessagesLog& log);

// One frame of the window; false once it saved or was cancelled.
bool profile_window(ProfileDraft& draft, core::Model& model, std::map<core::Id, core::Rgb>& colours,
                    const core::DisplayUnits& units, MessagesLog& log);

}  // namespace quillbeam::gui
