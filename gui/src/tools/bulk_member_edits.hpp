#pragma once
// Commands that give every listed member one thing at once: an end-connection preset or a
// member profile. Each member changes only through the model's replace operation and only
// when its record would differ, so a command that changes nothing leaves the revision, the
// history and any current result alone. Nothing is reported: missing members and refused
// replacements are passed over.

#include <cstddef>
#include <span>

#include "core/src/model/records.hpp"

namespace quillbeam::gui {

// Gives each listed member the releases `preset` (start axial, shear, moment, then end).
// A truss member counts as released at both end moments and nowhere else; a member whose
// connections differ becomes a frame member with the preset's releases, and when it then
// works as a truss bar (judged on `before`, the model as it was before the command) its
// beam theory becomes Euler–Bernoulli and its bow imperfection 0. The number of members
// replaced.
std::size_t apply_connection_preset(core::Model& model, std::span<const core::Id> member_ids,
                                    const core::Model& before, const core::EndReleases& preset);

// Gives each listed member the profile `profile_id` of `before` with its section and
// material, and its default beam theory (Euler–Bernoulli for a truss member); kind and end
// connections stay. A profile that does not exist clears the members' profile reference and
// leaves the rest. The number of members replaced.
std::size_t assign_member_profile(core::Model& model, std::span<const core::Id> member_ids,
                                  const core::Model& before, core::Id profile_id);

}  // namespace quillbeam::gui
