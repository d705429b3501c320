/*
 * Measures on screen how far the pointer lies from a projected point or from a member's axis, and
 * reports a hit when that is within reach. The overloads taking a camera build its projection and
 * pass it on, so a caller with many objects can build it once. member_hit goes through the axis
 * segment by segment and keeps the best by nearer_hit, the rule that weighs distance against
 * depth.
 */
#include "gui/src/viewport3d/hit_test.hpp"

#include <algorithm>
#include <cmath>
#include <compare>

namespace quillbeam::gui {

namespace {

constexpr float hit_reach = 11.0f;   // points
constexpr float axis_reach = 6.0f;    // points
constexpr float degenerate = 1.1920929e-7f;  // 2⁻²³: a segment this short on screen is a point

}  // namespace

bool nearer_hit(float candidate_distance, double candidate_depth, float best_distance,
                double best_depth) {
    // Distances up to one point apart count as equal and the smaller depth wins: 4.5 at depth 10
    // beats 4.0 at depth 12. Such ties do not chain (0, 0.8, 1.6), so the rule suits a running
    // best, not a sort.
    if (std::abs(candidate_distance - best_distance) <= 1.0f) {
        return std::strong_order(candidate_depth, best_depth) < 0;
    }
    return std::strong_order(candidate_distance, best_distance) < 0;
}

std::optional<NodeHit> pick_point(const CameraProjection& projection, ScreenPoint pointer,
                                  core::Id node_id, Vec3 point) {
    const std::optional<ProjectedPoint> p = projection.point(point);
    if (!p) return std::nullopt;
    const float distance = std::hypot(p->x - pointer.x, p->y - pointer.y);
    // Written as a negation so that a NaN distance is turned down too.
    if (!(distance <= hit_reach)) return std::nullopt;
    return NodeHit{node_id, distance, p->depth};
}

std::optional<NodeHit> pick_point(const Camera3d& camera, const ViewRect& rect,
                                  ScreenPoint pointer, core::Id node_id, Vec3 point) {
    return pick_point(camera_projection(camera, rect), pointer, node_id, point);
}

std::optional<MemberHit> member_hit(const CameraProjection& projection, ScreenPoint pointer,
                                    const MemberPickRecord& record) {
    const std::span<const Vec3> points = record.points;
    if (points.size() < 2) return std::nullopt;
    // The member's radius in screen points at the orthographic scale.
    const double ortho_reach = record.radius * projection.scale;
    // Squared screen distance beyond which a segment cannot hit, with a margin over the
    // exact test below (orthographic only: in perspective the reach varies with the depth).
    const double reach_bound = std::max(ortho_reach, static_cast<double>(axis_reach)) * 1.001 + 1e-3;
    const double bound2 = reach_bound * reach_bound;
    // Capped so that the conversion to float stays in range. A reach of 5 points is raised to the
    // axis reach of 6 and gives a bound of 6.007.
    const auto bound = static_cast<float>(std::min(reach_bound, 1e30));

    std::optional<MemberHit> best;
    const auto test = [&](const ProjectedPoint& a, const ProjectedPoint& b) {
        const float ex = b.x - a.x, ey = b.y - a.y, px = pointer.x - a.x, py = pointer.y - a.y;
        if (!projection.perspective &&
            (px < std::min(0.0f, ex) - bound || px > std::max(0.0f, ex) + bound ||
             py < std::min(0.0f, ey) - bound || py > std::max(0.0f, ey) + bound)) {
            return;  // the pointer is beyond reach of the segment's box
        }
        const float l2 = ex * ex + ey * ey;
        // The fraction along the segment nearest to the pointer, held to its ends. For a segment
        // from (0, 0) to (10, 0) and the pointer at (4, 3), t is 0.4 and the offset (0, 3).
        const float t = l2 > 0.0f ? std::clamp((px * ex + py * ey) / l2, 0.0f, 1.0f) : 0.0f;
        // The limit is compared with the squared length, so segments up to about 0.00035 points
        // long are measured from their first end.
        const float qx = l2 <= degenerate ? px : px - t * ex;
        const float qy = l2 <= degenerate ? py : py - t * ey;
        if (!projection.perspective &&
            static_cast<double>(qx) * qx + static_cast<double>(qy) * qy > bound2) {
            return;
        }
        const float distance = std::hypot(qx, qy);
        const double depth = a.depth + (b.depth - a.depth) * static_cast<double>(t);
        // In perspective the reach shrinks with depth: 8 points at the camera distance 20 become 4
        // at depth 40.
        const double reach =
            projection.perspective ? ortho_reach * projection.distance / depth : ortho_reach;
        const bool inside = distance <= reach;
        // The fixed axis reach keeps members drawn very thin pickable; `inside` records whether
        // the pointer was within the member's own reach.
        if (!inside && !(distance <= axis_reach)) return;
        if (!best || nearer_hit(distance, depth, best->distance, best->depth)) {
            best = MemberHit{record.member_id, depth, distance, inside};
        }
    };

    if (projection.perspective) {
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            if (const auto seg = projection.segment(points[i], points[i + 1])) {
                test(seg->first, seg->second);
            }
        }
        return best;
    }
    // Orthographic segments are never cut, so each point is projected once for both of its
    // segments.
    const auto project = [&](Vec3 p) -> std::optional<ProjectedPoint> {
        if (!is_finite(p)) return std::nullopt;
        return projection.at_depth(p, projection.depth_of(p));
    };
    std::optional<ProjectedPoint> previous = project(points[0]);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const std::optional<ProjectedPoint> next = project(points[i]);
        if (previous && next) test(*previous, *next);
        // Carried over even when empty, so a point that is not finite drops the segments on both
        // sides of it and no others: with point 1 of 0 to 3 bad, segment 2–3 is still tested.
        previous = next;
    }
    return best;
}

std::optional<MemberHit> member_hit(const Camera3d& camera, const ViewRect& rect,
                                    ScreenPoint pointer, const MemberPickRecord& record) {
    return member_hit(camera_projection(camera, rect), pointer, record);
}

}  // namespace quillbeam::gui
