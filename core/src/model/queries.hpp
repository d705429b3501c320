#pragma once
// Read-only questions asked of the model: member geometry, members at a node, the extent of
// the structure, releases, supports, member-load values and ranges, and display names.
// (The section constants of a member, `member_stiffness` and `member_is_truss_bar`, are in
// member_section.hpp.) None of them changes the model.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/model/entity.hpp"
#include "core/src/model/records.hpp"

namespace quillbeam::core {

// A point or vector in global axes, m (or dimensionless for a direction).
struct Vec2 {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct MemberEndPoints {
    Vec2 start;  // the start node's coordinates, m
    Vec2 end;    // the end node's coordinates, m
    friend bool operator==(const MemberEndPoints&, const MemberEndPoints&) = default;
};

// Member geometry. The member is looked up first, then its start node, then its end node;
// the first one missing gives NotFound for it.
//
// The stored coordinates of both ends, whatever they are.
ModelResult<MemberEndPoints> member_end_points(const Model& model, Id member_id);
// L = hypot(Δx, Δy), m; Degenerate when L is not finite. Coincident nodes give 0.
ModelResult<double> member_length(const Model& model, Id member_id);
// (cos α, sin α) of the axis from start to end; Degenerate when L is 0 or not finite.
ModelResult<Vec2> member_direction(const Model& model, Id member_id);

// Ids of the members starting or ending at the node, ascending, each once. Empty for a node
// that no member uses or that does not exist.
std::vector<Id> members_at_node(const Model& model, Id node_id);

// Copies of the member loads on the member, in ascending load id (any case).
std::vector<MemberLoad> member_loads_on(const Model& model, Id member_id);

struct Bounds {
    double min_x = 0.0, min_y = 0.0, max_x = 0.0, max_y = 0.0;  // m
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

// The smallest box holding every node; nothing without nodes or when any node has a
// coordinate that is not finite.
std::optional<Bounds> node_bounds(const Model& model);
// The smallest box holding every node whose two coordinates are finite, the others passed
// over (drawings fit what they can draw); nothing when there is no such node.
std::optional<Bounds> finite_node_bounds(const Model& model);

// Any of the six flags set.
bool has_any_release(const EndReleases& releases);
// Exactly start_moment and end_moment set: a member pinned at both ends.
bool only_moments_released(const EndReleases& releases);
// The three start flags of `start_from` with the three end flags of `end_from`.
EndReleases combine_end_releases(const EndReleases& start_from, const EndReleases& end_from);

// Number of rigid restraints among ux, uy, rz (0 to 3).
unsigned support_restraint_count(const Support& support);
// Any spring stiffness finite and greater than 0.
bool has_springs(const Support& support);
// A rigid restraint, or a finite spring greater than 0.
bool support_holds(const Support& support);

struct NamedValue {
    std::string_view name;  // "qx", "start", "delta_t_uniform", …
    double value = 0.0;     // SI: N/m, N, N·m, m or K
    friend bool operator==(const NamedValue&, const NamedValue&) = default;
};

// The values of the load's kind, in a fixed order per kind:
//   uniform            qx, qy
//   partial_uniform    start, end, qx, qy
//   linearly_varying   start, end, qx_start, qy_start, qx_end, qy_end
//   concentrated_force position, fx, fy
//   concentrated_moment position, mz
//   thermal            delta_t_uniform, delta_t_gradient
std::vector<NamedValue> member_load_values(const MemberLoad& load);

// Length tolerance for load positions and loaded lengths, m.
inline constexpr double load_position_tolerance = 1e-9;

// True when the load lies on a member of length `length` (m, not negative), within 1e-9 m:
// uniform and thermal loads always; point loads when the position is within [0, L]; partial
// and linearly varying loads when both ends are within [0, L] and the loaded length after
// clamping both ends to [0, L] exceeds 1e-9 m. NaN in a compared value gives false.
bool clamp_load_range(const MemberLoad& load, double length);

// Any factor of the combination names the load case.
bool combination_has_case(const LoadCombination& combination, Id load_case_id);

// Display names. A label counts after trimming Unicode white space at both ends; an absent,
// empty or blank label is no label. Views point into the record.
std::optional<std::string_view> node_label(const Node& node);
std::string node_name(const Node& node);  // the label, else "N12"
std::optional<std::string_view> member_label(const Member& member);
std::string member_name(const Member& member);  // the label, else "M12"
// The name of the node or member when it exists, else "N12" / "M12" for the requested id.
std::string node_name_by_id(const Model& model, Id node_id);
std::string member_name_by_id(const Model& model, Id member_id);

// A member profile's name from its section and material: both trimmed, "first · second"
// (U+00B7 between spaces) when both are non-empty, the non-empty one alone, else "Profile".
std::string join_label(std::string_view first, std::string_view second);

// hypot(x2 − x1, y2 − y1).
double distance(double x1, double y1, double x2, double y2);

}  // namespace quillbeam::core
