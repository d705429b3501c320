#pragma once
// Hit tests of the 3D view on the screen: a node within 11 points of the pointer, a member
// whose projected section covers the pointer or whose projected axis passes within 6 points.
// Screen distances are points; depths metres in front of the eye (larger is farther).

#include <optional>
#include <span>

#include "core/src/model/records.hpp"
#include "gui/src/state/vec3.hpp"
#include "gui/src/viewport3d/camera.hpp"

namespace quillbeam::gui {

struct NodeHit {
    core::Id node_id = 0;
    float distance = 0.0f;  // points from the pointer
    double depth = 0.0;
};

// One drawn member as the hit test sees it.
struct MemberPickRecord {
    std::span<const Vec3> points;  // the member's polyline, normally its station positions
    core::Id member_id = 0;
    double radius = 0.0;  // drawn radius of its section, m
};

struct MemberHit {
    core::Id member_id = 0;
    double depth = 0.0;     // at the point of the axis closest to the pointer
    float distance = 0.0f;  // points from the pointer to the projected axis
    bool inside = false;    // within the projected radius, not only within 6 points
};

std::optional<NodeHit> pick_point(const Camera3d& camera, const ViewRect& rect,
                                  ScreenPoint pointer, core::Id node_id, Vec3 point);
std::optional<NodeHit> pick_point(const CameraProjection& projection, ScreenPoint pointer,
                                  core::Id node_id, Vec3 point);

// The best hitting segment of the polyline: the nearer on the screen, or, within 1 point,
// the nearer in depth; the earlier on a tie.
std::optional<MemberHit> member_hit(const Camera3d& camera, const ViewRect& rect,
                                    ScreenPoint pointer, const MemberPickRecord& record);
std::optional<MemberHit> member_hit(const CameraProjection& projection, ScreenPoint pointer,
                                    const MemberPickRecord& record);

// `candidate` beats `best` among hits of the same kind: screen distances more than 1 point
// apart decide by distance, closer ones by a strictly smaller depth (IEEE total order).
bool nearer_hit(float candidate_distance, double candidate_depth, float best_distance,
                double best_depth);

}  // namespace quillbeam::gui
