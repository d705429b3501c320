/*
 * Maps a model point to a distance along a member and back to a point on its axis. The member is
 * first reduced to its end points and length; the projection gives a clamped distance, snapping
 * may shift it to a nearby candidate, and interpolation between the ends gives the final point.
 * All lengths are in metres, so a snap step in pixels is divided by the view scale beforehand.
 */
#include "gui/src/tools/member_projection.hpp"

#include <algorithm>
#include <cmath>

namespace quillbeam::gui {
namespace {

constexpr double most_grid_candidates = 1000.0;

struct Axis {
    core::Vec2 start;
    core::Vec2 end;
    double length = 0.0;
};

std::optional<Axis> member_axis(const core::Model& model, core::Id member_id) {
    const auto ends = core::member_end_points(model, member_id);
    if (!ends) return std::nullopt;
    const double length = core::distance(ends->start.x, ends->start.y, ends->end.x, ends->end.y);
    // Callers divide by this length, so zero, infinity and NaN are turned away here.
    if (!std::isfinite(length) || !(length > 0.0)) return std::nullopt;
    return Axis{ends->start, ends->end, length};
}

}  // namespace

double member_snap_step(std::optional<double> snap_grid, bool alt, double scale) {
    if (!snap_grid || alt) return 0.0;
    return member_snap_pixels / scale;
}

std::optional<MemberProjection> project_on_member(const core::Model& model, core::Id member_id, double x, double y) {
    const auto axis = member_axis(model, member_id);
    if (!axis) return std::nullopt;
    const double ux = (axis->end.x - axis->start.x) / axis->length;
    const double uy = (axis->end.y - axis->start.y) / axis->length;
    const double px = x - axis->start.x, py = y - axis->start.y;
    const double t = px * ux + py * uy;
    // The dot product t is the distance along the axis and the cross product the distance from its
    // line. For a member from (0, 0) to (4, 0) and the point (5, 2), t is 5, clamped to 4, and the
    // offset is 2.
    return MemberProjection{std::min(axis->length, std::max(0.0, t)), std::abs(px * uy - py * ux)};
}

double snap_along_member(double distance, double length, std::optional<double> snap_grid, double step) {
    std::optional<double> best;
    double best_gap = 0.0;
    const auto offer = [&](double candidate) {
        const double gap = std::abs(candidate - distance);
        // The strict comparison keeps the earlier candidate on a tie, so quarter points win over
        // grid multiples.
        if (gap <= step && (!best || gap < best_gap)) {
            best = candidate;
            best_gap = gap;
        }
    };
    for (const double quarter : {0.0, 0.25, 0.5, 0.75, 1.0}) offer(length * quarter);
    // The ratio is tested before the cast below, which bounds the loop; a length of 5 with a grid
    // of 2 offers 0, 2 and 4.
    if (snap_grid && *snap_grid > 0.0 && length / *snap_grid <= most_grid_candidates) {
        const double s = *snap_grid;
        const auto count = static_cast<long>(std::floor(length / s));
        for (long k = 0; k <= count; ++k) offer(static_cast<double>(k) * s);
    }
    return best.value_or(distance);
}

std::optional<PointOnMember> point_on_member(const core::Model& model, core::Id member_id, double x, double y,
                                             std::optional<double> snap_grid, double step) {
    const auto axis = member_axis(model, member_id);
    const auto projection = project_on_member(model, member_id, x, y);
    if (!axis || !projection) return std::nullopt;
    double d = projection->distance;
    if (step > 0.0) d = snap_along_member(d, axis->length, snap_grid, step);
    // A grid multiple can round to slightly more than the length, so the distance is clamped again
    // after snapping.
    d = std::min(axis->length, std::max(0.0, d));
    const double f = d / axis->length;
    const core::Vec2 point{axis->start.x + (axis->end.x - axis->start.x) * f,
                           axis->start.y + (axis->end.y - axis->start.y) * f};
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return std::nullopt;
    return PointOnMember{d, point};
}

}  // namespace quillbeam::gui
