#pragma once
// Turning a member round, and member loads as drawable shapes along their member.

#include <variant>

#include "core/src/model/entity.hpp"
#include "core/src/model/queries.hpp"
#include "core/src/model/records.hpp"

namespace quillbeam::core {

// Swaps the member's nodes and its end releases, negates its bow and mirrors its member loads
// (mirror_member_load), so that the structure and its loads stay physically the same. One
// revision for the member and one per load. NotFound for the member, then its start and end
// node; Degenerate when its length is not finite. Nothing changes on failure.
ModelResult<void> reverse_member(Model& model, Id member_id);

// The same load after its member (length `length`, m) has been reversed: positions measured
// from the other end (a start or position held at 0 or above), components in member axes
// (`local`) negated, the thermal gradient negated in every coordinate system. A negated zero
// is +0.
MemberLoadKind mirror_member_load(const MemberLoadKind& kind, double length, bool local);

namespace member_load_geometry {
// Positions are fractions of the member length (0 at the start node, 1 at the end node);
// vectors are in global axes, in the units of the load.
struct Distributed {
    double from = 0.0;
    double to = 0.0;
    Vec2 at_from;  // intensity at `from`, N/m
    Vec2 at_to;    // intensity at `to`, N/m
    friend bool operator==(const Distributed&, const Distributed&) = default;
};
struct Force {
    double at = 0.0;
    double gx = 0.0;  // N
    double gy = 0.0;  // N
    friend bool operator==(const Force&, const Force&) = default;
};
struct Thermal {
    double delta_t_uniform = 0.0;   // K
    double delta_t_gradient = 0.0;  // K
    friend bool operator==(const Thermal&, const Thermal&) = default;
};
struct Moment {
    double at = 0.0;
    double mz = 0.0;  // N·m
    friend bool operator==(const Moment&, const Moment&) = default;
};
}  // namespace member_load_geometry

using MemberLoadGeometry =
    std::variant<member_load_geometry::Distributed, member_load_geometry::Force,
                 member_load_geometry::Thermal, member_load_geometry::Moment>;

// The load along a member of length `length` (m, positive: the fractions divide by it) whose
// axis runs at (cos, sin) from the global x axis. Local intensities are turned into global
// axes; projected distributed intensities become loads per member length (qx·|sin|,
// qy·|cos|); point forces never take the projected rule.
MemberLoadGeometry member_load_local(const MemberLoad& load, double length, double cos, double sin);

}  // namespace quillbeam::core
