/*
 * Measures, transforms and paints lists of shapes. `Shape` is a variant, so the three passes each
 * visit it with one lambda per kind, and std::visit does not compile until a newly added kind is
 * handled in all of them. A caller can measure a list with visual_bounds, fit it with
 * transform_shapes and hand it to paint_shapes, the only one of the three that touches a draw
 * list. Colours stay unpacked until then, when `painted` applies the style's alpha of that moment,
 * so shapes kept across frames still follow a scope that is greyed later.
 */
#include "gui/src/widgets/shapes.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/src/overloaded.hpp"

namespace quillbeam::gui {
namespace {

ImRect around_points(std::span<const ImVec2> points, float half_width) {
    if (points.empty()) return ImRect(ImVec2(0.0f, 0.0f), ImVec2(0.0f, 0.0f));
    // Starts at the first point, not at a zero box, which would pull the screen origin into the
    // bounds.
    ImRect bounds(points.front(), points.front());
    for (const ImVec2& p : points) bounds.Add(p);
    bounds.Expand(half_width);
    return bounds;
}

ImVec2 moved(ImVec2 p, float scale, ImVec2 offset) { return ImVec2(p.x * scale + offset.x, p.y * scale + offset.y); }

// Since y points down, a positive angle turns clockwise: c = 0, s = 1 takes (1, 0), right, to (0,
// 1), down.
ImVec2 turned(ImVec2 v, float c, float s) { return ImVec2(v.x * c - v.y * s, v.x * s + v.y * c); }

}  // namespace

ImU32 painted(Color color) {
    // Thousands of shapes in a few colours are painted in a row (the fills and outlines of a
    // diagram): the last two conversions are kept.
    struct Memo {
        Color color;
        // Marks an unfilled entry: the style's alpha lies between 0 and 1, so -1 matches no
        // lookup.
        float alpha = -1.0f;
        ImU32 packed = 0;
    };
    thread_local Memo memo[2];
    // Part of the key because GetColorU32 multiplies it in; without it a colour packed in a
    // disabled scope would stay faint after the scope ends.
    const float alpha = ImGui::GetStyle().Alpha;
    for (const Memo& m : memo)
        if (m.color == color && m.alpha == alpha) return m.packed;
    // A miss drops the older entry, while a hit moves nothing. For fills A and outlines B painted
    // in turn, the first two calls miss and leave {B, A}; after that both colours hit.
    memo[1] = memo[0];
    memo[0] = {color, alpha, ImGui::GetColorU32(to_imgui(color))};
    return memo[0].packed;
}

void add_convex_fill(ImDrawList& draw_list, std::span<const ImVec2> points, Color color) {
    constexpr std::size_t max_points = 128;  // a section's circle has 72
    // Fewer than three points enclose no area, and the upper limit is the size of the stack buffer
    // used for reversing. Outside this range nothing is drawn.
    if (points.size() < 3 || points.size() > max_points) return;
    // Twice the signed area with y down: positive for clockwise points on screen.
    float area = 0.0f;
    // j trails i and starts at the last point, so the closing edge is counted too. For (0, 0), (1,
    // 0), (1, 1), clockwise on screen, the terms are 0, 0 and 1: the sum is positive and the
    // points go out as they are.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
        area += points[j].x * points[i].y - points[i].x * points[j].y;
    if (area >= 0.0f) {
        draw_list.AddConvexPolyFilled(points.data(), static_cast<int>(points.size()), painted(color));
        return;
    }
    // The caller's points are read-only, so the reversed order goes into a copy, on the stack to
    // spare an allocation per polygon.
    std::array<ImVec2, max_points> reversed;
    std::reverse_copy(points.begin(), points.end(), reversed.begin());
    draw_list.AddConvexPolyFilled(reversed.data(), static_cast<int>(points.size()), painted(color));
}

// Goes round the rectangle from its top left, which stays at `origin`. An extent of (40, 10)
// turned by −π/2 about (0, 0) gives (0, 0), (0, -40), (10, -40) and (10, 0).
std::array<ImVec2, 4> text_corners(ImVec2 origin, ImVec2 extent, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return {origin, origin + turned(ImVec2(extent.x, 0.0f), c, s), origin + turned(extent, c, s),
            origin + turned(ImVec2(0.0f, extent.y), c, s)};
}

void add_text(ImDrawList& draw_list, ImVec2 origin, float size, FontFace face, float angle,
              Color color, std::string_view text, float wrap) {
    if (text.empty()) return;
    ImFont* font = ui_font(face, size);
    // Upright text needs no vertex work, and this is the branch that passes `wrap` on; turned text
    // is laid out unwrapped.
    if (angle == 0.0f) {
        draw_list.AddText(font, size, origin, painted(color), text.data(), text.data() + text.size(), wrap);
        return;
    }
    // The toolkit leaves out glyphs outside the clip rectangle as laid out, before they are
    // turned: lay the text out at the clip rectangle's corner, then move and turn it.
    const ImVec2 layout = draw_list.GetClipRectMin();
    // Marks where this text's vertices begin, so that the loop leaves everything drawn earlier in
    // place. It is an index because the buffer may be reallocated as AddText grows it.
    const int first = draw_list.VtxBuffer.Size;
    draw_list.AddText(font, size, layout, painted(color), text.data(), text.data() + text.size());
    const float c = std::cos(angle), s = std::sin(angle);
    for (int i = first; i < draw_list.VtxBuffer.Size; ++i) {
        ImVec2& p = draw_list.VtxBuffer[i].pos;
        // Taking `layout` off first makes the text's corner the pivot: a vertex there lands
        // exactly on `origin`.
        p = origin + turned(p - layout, c, s);
    }
}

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
                // The stroke is centred on the radius: radius 10 with width 2 reaches 11. A filled
                // circle has width 0 and reaches its radius.
                const float reach = circle.radius + circle.width / 2.0f;
                return ImRect(circle.centre - ImVec2(reach, reach), circle.centre + ImVec2(reach, reach));
            },
            [](const RectShape& rect) {
                ImRect bounds(rect.min, rect.max);
                bounds.Expand(rect.width / 2.0f);
                return bounds;
            },
            [](const TextShape& text) {
                // The stored extent is used and the text is not measured again, so whoever builds
                // or changes a TextShape must keep `extent` in step with its text and size.
                const auto corners = text_corners(text.origin, text.extent, text.angle);
                return around_points(corners, 0.0f);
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

// Scaling is about the screen origin. To keep a point q in place, pass q − scale × q as the
// offset: for scale 0.5 and q = (100, 100) that is (50, 50), and 100 × 0.5 + 50 = 100.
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
                           circle.width *= scale;
                       },
                       [&](RectShape& rect) {
                           rect.min = moved(rect.min, scale, offset);
                           rect.max = moved(rect.max, scale, offset);
                           rect.rounding *= scale;
                           rect.width *= scale;
                       },
                       [&](TextShape& text) {
                           text.origin = moved(text.origin, scale, offset);
                           // A size, not a place, so the offset is left out. The angle needs no
                           // change, as equal scaling in x and y preserves it.
                           text.extent = text.extent * scale;
                           text.size *= scale;
                           text.wrap *= scale;
                       },
                   },
                   shape);
    }
}

std::vector<ImVec2> arc_points(ImVec2 centre, float radius, int first, int last) {
    std::vector<ImVec2> points;
    for (int i = first; i <= last; ++i) {
        // One step is 15 degrees. Step 6 gives a = π/2 and, as the sine is subtracted from y, the
        // point straight above the centre.
        const double a = i * 1.5 * std::numbers::pi / 18.0;
        points.emplace_back(centre.x + radius * static_cast<float>(std::cos(a)),
                            centre.y - radius * static_cast<float>(std::sin(a)));
    }
    return points;
}

void paint_shapes(ImDrawList& draw_list, std::span<const Shape> shapes) {
    // Later shapes cover earlier ones, so the order of the list is the stacking order.
    for (const Shape& shape : shapes) {
        std::visit(core::Overloaded{
                       [&](const LineShape& line) {
                           draw_list.AddLine(line.from, line.to, painted(line.color), line.width);
                       },
                       [&](const PathShape& path) {
                           draw_list.AddPolyline(path.points.data(), static_cast<int>(path.points.size()),
                                                 painted(path.color),
                                                 path.closed ? ImDrawFlags_Closed : ImDrawFlags_None,
                                                 path.width);
                       },
                       [&](const FilledShape& fill) { add_convex_fill(draw_list, fill.points, fill.color); },
                       [&](const CircleShape& circle) {
                           // The 0 for the segment count lets the toolkit choose it from the
                           // radius.
                           if (circle.width > 0.0f)
                               draw_list.AddCircle(circle.centre, circle.radius, painted(circle.color), 0,
                                                   circle.width);
                           else
                               draw_list.AddCircleFilled(circle.centre, circle.radius, painted(circle.color));
                       },
                       [&](const RectShape& rect) {
                           // Fill before outline, or the fill would cover the inner half of the
                           // stroke.
                           if (rect.fill.a != 0)
                               draw_list.AddRectFilled(rect.min, rect.max, painted(rect.fill), rect.rounding);
                           if (rect.width > 0.0f)
                               draw_list.AddRect(rect.min, rect.max, painted(rect.stroke), rect.rounding, 0,
                                                 rect.width);
                       },
                       [&](const TextShape& text) {
                           add_text(draw_list, text.origin, text.size, text.face, text.angle, text.color,
                                    text.text, text.wrap);
                       },
                   },
                   shape);
    }
}

}  // namespace quillbeam::gui
