#pragma once
// The rows of one member's properties (label, profile, end connections, beam theory, bow,
// material, section) on a copy of the member, shared by the properties panel and the Member
// window; the heading of a single selected member; and the Split member body. The rows never
// touch the model: the caller compares the copy with the stored member and writes it back
// with one checked replacement.

#include <optional>
#include <string_view>

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/foundation/messages.hpp"
#include "gui/src/state/editing.hpp"

namespace quillbeam::gui {

// The member after choosing a profile: an existing profile other than its own gives its
// material and section, its default theory to a frame member and the default theory to a
// truss member; a profile that does not exist, or none, clears the profile (material,
// section and theory stay). Choosing the member's own profile changes nothing.
void choose_member_profile(const core::Model& model, core::Member& member, std::optional<core::Id> profile_id);

// The member after its connections were edited to `releases` (given as effective releases):
// it becomes a frame member with those releases, and when it then acts as a truss bar its
// theory and bow are reset. Nothing changes when `releases` equal its effective releases.
void set_member_connections(const core::Model& model, core::Member& member, const core::EndReleases& releases);

// Clears the member's profile when that profile exists and the member no longer uses exactly
// its section and material.
void keep_profile_consistent(const core::Model& model, core::Member& member);

// The rows in the caller's two-column grid, editing `member` in place.
// The label column of the rows of `member_properties`, px.
float member_properties_label_width();
void member_properties(const core::Model& model, const core::DisplayUnits& units, core::Member& member);
// The two-column grid ("member_props" with the member id, spacing 8 × 5) with the rows.
void member_props_grid(core::Id member_id, const core::Model& model, const core::DisplayUnits& units,
                       core::Member& member);

struct MemberHeadingTexts {
    std::string_view connections;  // connection_summary of the effective releases
    std::string_view start_node;
    std::string_view end_node;
    std::string_view length;  // in the length unit, or the reason it cannot be measured
};
// "Member M12", "(M12)" when labelled, then "· rigid–pin · N1 – N2 · L = 6.000 m", wrapping.
void member_heading(std::string_view display_name, bool has_label, core::Id member_id,
                    const MemberHeadingTexts& texts);

// The split row for this one member; Split splits it into the chosen number of parts.
void member_split_body(core::Model& model, Selection& selection, core::Id member_id, core::LengthUnit unit,
                       MessagesLog& messages);

}  // namespace quillbeam::gui
