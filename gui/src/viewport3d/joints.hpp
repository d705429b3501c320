#pragma once
// Joint trimming: the cut lines that shorten (or, for a member running through the joint,
// lengthen) member ends meeting at a node, so that the extruded solids meet cleanly. Drawing
// only; nothing here touches the analysis model.
//
// Lengths are metres in the model plane. For an end, the away direction a points from the
// node into the member (the direction at a start end, its negative at an end end), and the
// lateral unit vector e = (−direction.y, direction.x) is left of the start-to-end direction
// at both ends. A point of the end region at axial distance t along a and lateral
// coordinate s lies at node + t·a + s·e.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "core/src/model/queries.hpp"
#include "core/src/model/records.hpp"
#include "gui/src/state/joint_style.hpp"

namespace quillbeam::gui {

// One member end at a node.
struct JointEnd {
    core::Id member_id = 0;
    core::Id node_id = 0;
    core::Vec2 direction;      // unit axis direction at this end, from the start towards the end
    double lateral_min = 0.0;  // least lateral coordinate of the solid (normally negative)
    double lateral_max = 0.0;  // greatest lateral coordinate
    double length = 0.0;       // distance between the member's first and last station
    bool at_start = false;     // the member's start end
};

// At lateral coordinate s the cut lies at axial distance setback + slope·s from the node;
// a negative value lies behind the node (the end is lengthened).
struct JointCut {
    double setback = 0.0;
    double slope = 0.0;

    friend bool operator==(const JointCut&, const JointCut&) = default;
};

// The end keeps, at each s, what lies at or beyond the larger of the present cuts. Both
// absent: square at the node. `first` is the cut against the following end in angle order,
// at the face of a member running through, or the lengthening of that member; `second` the
// cut against the preceding end in angle order.
struct JointTrim {
    std::optional<JointCut> first;
    std::optional<JointCut> second;

    friend bool operator==(const JointTrim&, const JointTrim&) = default;
};

// The axial cut at lateral coordinate u: the larger of the present cuts (a NaN second cut is
// ignored), 0 when both are absent.
double trim_value_at(const JointTrim& trim, double u);

// One trim per end, in the order of `ends`. `joint_through` maps a node id to the member
// that runs through that joint. A trim that would remove or add more than 45 % of the
// member's length at a lateral edge, or that is not finite there, is dropped.
std::vector<JointTrim> trim_joints(std::span<const JointEnd> ends, JointStyle style,
                                   const std::map<core::Id, core::Id>& joint_through);

// The cut of end `cut` at the face, on its side, of the member whose ends `through_a` and
// `through_b` (the same index twice for one end) run through: in `first`, or nothing when the
// end meets that member within about 5.7° of its axis. `second` stays absent.
JointTrim joint_setback(std::span<const JointEnd> ends, std::size_t cut, std::size_t through_a,
                        std::size_t through_b);

}  // namespace quillbeam::gui
