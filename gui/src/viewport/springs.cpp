/*
 * Turns a support's positive spring stiffnesses into shapes: a zigzag for `kx` and for `ky`,
 * turned with the support's angle, and a spiral around the support point for `krz`. add_springs
 * appends to the caller's list, and draw_springs returns a fresh one.
 */
#include "gui/src/viewport/springs.hpp"

#include <cmath>
#include <numbers>

namespace quillbeam::gui {
namespace {

constexpr float spring_width = 1.5f;  // px

}  // namespace

void spring_spiral_points(ImVec2 centre, int n, int first, int last, std::vector<ImVec2>& out) {
    for (int i = first; i <= last; ++i) {
        // `n` must not be 0. The radius grows from 5 to 12 px over one and a half turns: for i =
        // 20 of 40, r is 8.5 and the point lies straight below the centre.
        const double w = static_cast<double>(i) / n;
        const double r = 5.0 + 7.0 * w;
        const double a = 3.0 * std::numbers::pi * w;
        out.emplace_back(static_cast<float>(centre.x + r * std::cos(a)),
                         static_cast<float>(centre.y - r * std::sin(a)));
    }
}

void spring_zigzag(std::vector<Shape>& out, ImVec2 at, ImVec2 d, float width, Color color) {
    // `d` must be a unit vector, since the distances below are multiples of it and of this
    // perpendicular.
    const ImVec2 n(-d.y, d.x);
    const ImVec2 p0 = at + d * 6.0f;
    PathShape zigzag{{}, false, width, color};
    // Twelve points: the start, the end of the lead, eight teeth, the start of the tail and its
    // end.
    zigzag.points.reserve(12);
    zigzag.points.push_back(p0);
    zigzag.points.push_back(p0 + d * 4.6667f);
    for (int j = 0; j < 8; ++j) {
        // The teeth begin half a step after the lead and end half a step before the tail, at about
        // 22.17 px.
        const float along = 5.8333f + 2.3333f * static_cast<float>(j);
        const float across = j % 2 == 0 ? 4.0f : -4.0f;
        zigzag.points.push_back(p0 + d * along + n * across);
    }
    zigzag.points.push_back(p0 + d * 23.3333f);
    const ImVec2 end = p0 + d * 28.0f;
    zigzag.points.push_back(end);
    add_shape(out, std::move(zigzag));
    add_shape(out, LineShape{end - n * 8.0f, end + n * 8.0f, width, color});
}

bool shows_springs(const core::Support& support) {
    // A negative or NaN stiffness fails the comparison and counts as no spring.
    return support.springs.kx > 0.0 || support.springs.ky > 0.0 || support.springs.krz > 0.0;
}

void add_springs(std::vector<Shape>& out, const core::Support& support, ImVec2 at, Color color) {
    const float width = color.a == 0 ? 0.0f : spring_width;
    // A non-finite angle counts as 0, which keeps NaN out of the points.
    const double alpha = std::isfinite(support.angle) ? support.angle : 0.0;
    const auto c = static_cast<float>(std::cos(alpha));
    const auto s = static_cast<float>(std::sin(alpha));
    // At angle 0 this spring runs left and the next one down; a positive angle turns both
    // counter-clockwise on screen.
    if (support.springs.kx > 0.0) spring_zigzag(out, at, ImVec2(-c, s), width, color);
    if (support.springs.ky > 0.0) spring_zigzag(out, at, ImVec2(s, c), width, color);
    if (support.springs.krz > 0.0) {
        PathShape spiral{{}, false, width, color};
        spiral.points.reserve(41);
        spring_spiral_points(at, 40, 0, 40, spiral.points);
        add_shape(out, std::move(spiral));
    }
}

std::vector<Shape> draw_springs(const core::Support& support, ImVec2 at, Color color) {
    std::vector<Shape> shapes;
    add_springs(shapes, support, at, color);
    return shapes;
}

}  // namespace quillbeam::gui
