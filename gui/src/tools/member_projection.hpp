#pragma once
// Points along a member: the projection of a model point onto it, and the snapping of a
// distance along it to its quarter points and to the grid, as the Member load tool and the
// load drag use them. Distances are metres from the member's start node.

#include <optional>

#include "core/src/model/queries.hpp"
#include "core/src/model/records.hpp"

namespace quillbeam::gui {

// The snap step along members is 8 px as model length.
inline constexpr double member_snap_pixels = 8.0;

// 8 px / scale (m) when a snap grid is drawn and Alt is not held, else 0 (no snapping).
double member_snap_step(std::optional<double> snap_grid, bool alt, double scale);

struct MemberProjection {
    double distance = 0.0;  // along the member, clamped to [0, L]
    double offset = 0.0;    // perpendicular distance from the member's axis
};

// None when the member or one of its nodes is missing, or its length is zero or not a finite
// number (such a member has no direction to project on).
std::optional<MemberProjection> project_on_member(const core::Model& model, core::Id member_id, double x, double y);

// The candidates are the quarter points 0, L/4, L/2, 3L/4, L, then the grid's multiples
// k·s ≤ L (when s > 0 and L/s ≤ 1000); the nearest within `step` wins, the earlier on a tie;
// with none within the step, d is kept.
double snap_along_member(double distance, double length, std::optional<double> snap_grid, double step);

struct PointOnMember {
    double distance = 0.0;  // m from the start node, within [0, L]
    core::Vec2 point;       // the model point there
};

// The projection of (x, y), snapped with a step above 0, clamped to [0, L]; none as for
// project_on_member.
std::optional<PointOnMember> point_on_member(const core::Model& model, core::Id member_id, double x, double y,
                                             std::optional<double> snap_grid, double step);

}  // namespace quillbeam::gui
