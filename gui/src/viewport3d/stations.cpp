/*
 * Turns a member's two end frames, or its deflection result, into an ordered row of positions and
 * directions. The straight path blends between the given ends and passes both through unchanged.
 * The deflected path evaluates displacements and their derivatives at the same distances and gives
 * up the whole member at the first unusable sample, so a caller gets a full row or none.
 */
#include "gui/src/viewport3d/stations.hpp"

#include <algorithm>
#include <cmath>

#include "fem/src/polynomial/mod.hpp"

namespace quillbeam::gui {

std::vector<MemberFrame> member_stations(const MemberFrame& start, const MemberFrame& end,
                                         std::size_t pieces) {
    // Zero pieces count as one and give just the two ends; 4 pieces add stations at t = 0.25, 0.5
    // and 0.75.
    const std::size_t n = std::max<std::size_t>(pieces, 1);
    std::vector<MemberFrame> stations;
    stations.reserve(n + 1);
    stations.push_back(start);
    for (std::size_t i = 1; i < n; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(n);
        MemberFrame s;
        s.position = start.position + t * (end.position - start.position);
        const core::Vec2 v{start.direction.x + t * (end.direction.x - start.direction.x),
                           start.direction.y + t * (end.direction.y - start.direction.y)};
        const double len = std::hypot(v.x, v.y);
        // Opposite end directions such as (1, 0) and (-1, 0) cancel at t = 0.5; the start
        // direction then avoids a division by zero.
        s.direction = len > 0.0 ? core::Vec2{v.x / len, v.y / len} : start.direction;
        stations.push_back(s);
    }
    stations.push_back(end);
    return stations;
}

std::optional<std::vector<MemberFrame>> deformed_member_samples(
    const analysis::MemberDeflection& deflection, double k) {
    constexpr std::size_t intervals = 24;
    const fem::Diagram du = fem::diagram_derivative(deflection.u);
    const fem::Diagram dv = fem::diagram_derivative(deflection.v);
    std::vector<MemberFrame> stations;
    stations.reserve(intervals + 1);
    for (const analysis::DeflectionSample& sample :
         analysis::member_deflection_samples(deflection, intervals)) {
        const Vec3 position{sample.x + k * sample.dx, sample.y + k * sample.dy, 0.0};
        const std::optional<double> a = fem::diagram_value_at(du, sample.distance);
        const std::optional<double> b = fem::diagram_value_at(dv, sample.distance);
        if (!a || !b || !std::isfinite(*a) || !std::isfinite(*b)) return std::nullopt;
        // With k · u′ = -1.5 the sum is -0.5, which would reverse the tangent; the floor makes it
        // 1e-6.
        const double c = std::max(1.0 + k * *a, 1e-6), s = k * *b;  // local tangent
        const double tx = c * deflection.c - s * deflection.s;
        const double ty = s * deflection.c + c * deflection.s;
        const double m = tx * tx + ty * ty, len = std::sqrt(m);
        // Squares that overflow make len infinite and end here too, so the division below yields a
        // unit direction.
        if (!std::isfinite(len) || !(m > 0.0) || !std::isfinite(position.x) ||
            !std::isfinite(position.y)) {
            return std::nullopt;
        }
        MemberFrame station;
        station.position = position;
        station.direction = {tx / len, ty / len};
        stations.push_back(station);
    }
    return stations;
}

}  // namespace quillbeam::gui
