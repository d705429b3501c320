#pragma once
// The short words for member end connections: one badge per end ("rigid", "pin", "N slider",
// "V slider", or the released forces' letters joined by "+") and the summary of both ends.

#include <string>

#include "core/src/model/records.hpp"

namespace quillbeam::gui {

// The badge of one end from its released forces (axial N, shear V, moment M).
std::string connection_badge(bool axial, bool shear, bool moment);

// Start badge, an en dash, end badge, no spaces: "rigid–pin". Shows the flags as given; a
// truss member is shown by the releases of a member pinned at both ends
// (`effective_releases`).
std::string connection_summary(const core::EndReleases& releases);

// What a member passes at its ends: a truss member is pinned at both ends and nothing else,
// whatever it stores.
core::EndReleases effective_releases(const core::Member& member);

}  // namespace quillbeam::gui
