#include "gui/src/viewport3d/hit_test.hpp"

#include <algorithm>
#include <cmath>
#include <compare>

namespace quillbeam::gui {

namespace {

constexpr float node_reach = 11.0f;   // points
constexpr float axis_reach = 6.0f;    // points
constexpr float degenerate = 1.1920929e-7f;  // 2⁻²³: a segment this short on screen is a point

}  // namespace

bool nearer_hit(float candidate_distance, double candidate_depth, float best_distance,
                double best_depth) {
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
    if (!(distance <= node_reach)) return std::nullopt;
    return NodeHit{node_id, distance, p->depth};
}

std::optional<NodeHit> pick_point(const Camera3d& camera, const ViewRect& rect,
                                  ScreenPoint pointer, core::Id node_id, Vec3 point) {
    return pick_point(camera_projection(camera, rect), pointer, node_id, point);
}

std::optional<MemberHit> member_hit(const CameraProjection& projection, ScreenPoint pointer,
                                    const MemberPickRecord& record) {
    const std::span<const Vec3> points = record.points;
    std::optional<MemberHit> best;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const auto seg = projection.segment(points[i], points[i + 1]);
        if (!seg) continue;
        const ProjectedPoint& a = seg->first;
        const ProjectedPoint& b = seg->second;
        const float ex = b.x - a.x, ey = b.y - a.y, px = pointer.x - a.x, py = pointer.y - a.y;
        const float l2 = ex * ex + ey * ey;
        const float t = l2 > 0.0f ? std::clamp((px * ex + py * ey) / l2, 0.0f, 1.0f) : 0.0f;
        const float distance = l2 <= degenerate ? std::hypot(px, py)
                                                : std::hypot(px - t * ex, py - t * ey);
        const double depth = a.depth + (b.depth - a.depth) * static_cast<double>(t);
        double reach = record.radius * projection.scale;
        if (projection.perspective) reach *= projection.distance / depth;
        const bool inside = distance <= reach;
        if (!inside && !(distance <= axis_reach)) continue;
        if (!best || nearer_hit(distance, depth, best->distance, best->depth)) {
            best = MemberHit{record.member_id, depth, distance, inside};
        }
    }
    return best;
}

std::optional<MemberHit> member_hit(const Camera3d& camera, const ViewRect& rect,
                                    ScreenPoint pointer, const MemberPickRecord& record) {
    return member_hit(camera_projection(camera, rect), pointer, record);
}

}  // namespace quillbeam::gui
