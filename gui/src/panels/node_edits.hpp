#pragma once
// What the node inspector decides before it writes to the model: a typed move checked against
// the other nodes and the connected members, the support preset recognised from the rigid
// restraints, the member directions a support can be aligned to, the support actually applied
// after an edit, and a load case's prescribed displacement of one node. Pure functions apart
// from `move_node_to`, which writes the checked move.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/src/model/records.hpp"

namespace quillbeam::gui {

// Two nodes this close are at the same position, m.
inline constexpr double coincident_tolerance = 1e-9;
// A member this short or shorter has both ends at one position, m.
inline constexpr double shortest_member = 1e-6;

// Moves the node to (x, y) (m) with `replace_node`, label and metadata unchanged. Refused,
// with the reason in the interface language (a model error in English), when a coordinate is
// not finite, the node is gone, another node lies within 1e-9 m of the point (the first by
// id), or a connected member would be 1e-6 m long or shorter. A move to the stored position
// writes nothing. None on success.
std::optional<std::string> move_node_to(core::Model& model, core::Id node_id, double x, double y);

// The rigid restraints as the node inspector names them; Custom for any other combination.
enum class NodeSupportPreset : std::uint8_t { free = 0, fixed = 1, pinned = 2, roller_x = 3, roller_y = 4, custom = 5 };

// The presets the combo offers, in order; Custom is recognised, never offered.
inline constexpr std::array<NodeSupportPreset, 5> offered_support_presets{
    NodeSupportPreset::free, NodeSupportPreset::fixed, NodeSupportPreset::pinned, NodeSupportPreset::roller_x,
    NodeSupportPreset::roller_y};

NodeSupportPreset recognise_support_preset(const core::Support& support);
const char* support_preset_message(NodeSupportPreset preset);
// Writes the preset's ux, uy, rz into the support; springs and angle stay. Custom changes nothing.
void set_preset_restraints(core::Support& support, NodeSupportPreset preset);

// atan2 of the axis (start to end) of every member at the node, by ascending member id (rad,
// −π … π); members whose axis cannot be computed are left out.
std::vector<double> member_direction_angles(const core::Model& model, core::Id node_id);
// The candidate after the first one within 1e-4 rad of `current` (after the last, the first),
// or the first when none is that close; `current` when there is no candidate.
double next_aligned_angle(const std::vector<double>& candidates, double current);

// The working support as it is applied: springs of rigidly restrained directions set to 0;
// none when it then holds nothing (no restraint, no positive finite spring).
std::optional<core::Support> support_to_apply(core::Support working);

// The case with the node's prescribed displacement set to `values`, or removed when all three
// are 0.
core::LoadCase with_settlement(core::LoadCase load_case, core::Id node_id, const core::SupportDisplacement& values);

}  // namespace quillbeam::gui
