/*
 * Measures, transforms and paints shapes by visiting the alternative each variant holds. The
 * visitors name the four shape types without a catch-all, so a new type does not compile until
 * each visitor handles it. Transforming works in place, which makes bounds measured earlier out of
 * date. Colours are resolved only while painting, so that step depends on the current ImGui style
 * and measuring does not.
 */
#include "gui/src/viewport/shapes.hpp"

#include <cmath>
#include <numbers>

#include "core/src/overloaded.hpp"

namespace quillbeam::gui {
namespace {

ImRect around_points(std::span<const ImVec2> points, float half_width) {
    // front() needs an element, so an empty list gives a zero rectangle at the origin.
    if (points.empty()) return ImRect(ImVec2(0.0f, 0.0f), ImVec2(0.0f, 0.0f));
    // Starting from the first point, not from a zero rectangle, keeps the origin out of the
    // bounds.
    ImRect bounds(points.front(), points.front());
    for (const ImVec2& p : points) bounds.Add(p);
    // Grows all four sides alike: a line from (10, 10) to (30, 10) of width 4 covers (8, 8) to
    // (32, 12).
    bounds.Expand(half_width);
    return bounds;
}

// Scales about the screen origin and then shifts, so keeping a point c in place takes the offset c
// × (1 − scale): for c.x = 100 and scale 0.5 that is 50.
ImVec2 moved(ImVec2 p, float scale, ImVec2 offset) { return ImVec2(p.x * scale + offset.x, p.y * scale + offset.y); }

// GetColorU32 multiplies in the style's alpha, which ImGui lowers inside a disabled scope.
ImU32 painted(Color color) { return ImGui::GetColorU32(to_imgui(color)); }

}  // namespace

ImRect visual_bounds(const Shape& shape) {
    return std::visit(
        core::Overloaded{
            [](const LineShape& line) {
                const ImVec2 ends[] = {line.from, line.to};
                return around_points(ends, line.width / 2.0f);
            },
            [](const PathShape& path) { return around_points(path.points, path.width / 2.0f); },
            [](const FilledShape& fill) { return around_points(fill.points, 0.0f); },
            [](const CircleShape& circle) {
                // The stroke is centred on the radius: radius 10 and width 4 reach 12 px, while a
                // filled circle of width 0 reaches just its radius.
                const float reach = circle.radius + circle.width / 2.0f;
                return ImRect(circle.centre - ImVec2(reach, reach), circle.centre + ImVec2(reach, reach));
            },
        },
        shape);
}

ImRect visual_bounds(std::span<const Shape> shapes) {
    if (shapes.empty()) return ImRect(ImVec2(0.0f, 0.0f), ImVec2(0.0f, 0.0f));
    ImRect bounds = visual_bounds(shapes.front());
    for (const Shape& shape : shapes.subspan(1)) bounds.Add(visual_bounds(shape));
    return bounds;
}

void transform_shapes(std::span<Shape> shapes, float scale, ImVec2 offset) {
    for (Shape& shape : shapes) {
        std::visit(core::Overloaded{
                       [&](LineShape& line) {
                           line.from = moved(line.from, scale, offset);
                           line.to = moved(line.to, scale, offset);
                           line.width *= scale;
                       },
                       [&](PathShape& path) {
                           for (ImVec2& p : path.points) p = moved(p, scale, offset);
                           path.width *= scale;
                       },
                       [&](FilledShape& fill) {
                           for (ImVec2& p : fill.points) p = moved(p, scale, offset);
                       },
                       [&](CircleShape& circle) {
                           circle.centre = moved(circle.centre, scale, offset);
                           circle.radius *= scale;
                           // A width of 0 stays 0, so a filled circle remains filled at any scale.
                           circle.width *= scale;
                       },
                   },
                   shape);
    }
}

std::vector<ImVec2> arc_points(ImVec2 centre, float radius, int first, int last) {
    std::vector<ImVec2> points;
    for (int i = first; i <= last; ++i) {
        // Each step is 15 degrees; step 6 is 90 degrees and lies straight above the centre because
        // the sine is subtracted. Ranges that share a step, such as 0 to 6 and 6 to 18, meet at
        // the same point.
        const double a = i * 1.5 * std::numbers::pi / 18.0;
        points.emplace_back(centre.x + radius * static_cast<float>(std::cos(a)),
                            centre.y - radius * static_cast<float>(std::sin(a)));
    }
    return points;
}

void paint_shapes(ImDrawList& draw_list, std::span<const Shape> shapes) {
    for (const Shape& shape : shapes) {
        std::visit(core::Overloaded{
                       [&](const LineShape& line) {
                           draw_list.AddLine(line.from, line.to, painted(line.color), line.width);
                       },
                       [&](const PathShape& path) {
                           // The closed flag adds the edge from the last point back to the first,
                           // so the list need not repeat the first point.
                           draw_list.AddPolyline(path.points.data(), static_cast<int>(path.points.size()),
                                                 painted(path.color),
                                                 path.closed ? ImDrawFlags_Closed : ImDrawFlags_None,
                                                 path.width);
                       },
                       [&](const FilledShape& fill) {
                           // ImGui fills this as a fan of triangles, so the points must outline a
                           // convex polygon.
                           draw_list.AddConvexPolyFilled(fill.points.data(),
                                                         static_cast<int>(fill.points.size()),
                                                         painted(fill.color));
                       },
                       [&](const CircleShape& circle) {
                           // The 0 before the width lets ImGui choose the number of segments from
                           // the radius.
                           if (circle.width > 0.0f)
                               draw_list.AddCircle(circle.centre, circle.radius, painted(circle.color), 0,
                                                   circle.width);
                           else
                               draw_list.AddCircleFilled(circle.centre, circle.radius, painted(circle.color));
                       },
                   },
                   shape);
    }
}

}  // namespace quillbeam::gui
