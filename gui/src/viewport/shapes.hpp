#pragma once
// Shapes that the canvas painters compute before anything is drawn, so that a caller can
// measure, move and scale them (the support tiles shrink the canvas symbols) and tests can
// read them. Points are screen pixels, y downwards; widths are px.

#include <imgui.h>
#include <imgui_internal.h>

#include <span>
#include <variant>
#include <vector>

#include "gui/src/theme/color.hpp"

namespace quillbeam::gui {

struct LineShape {
    ImVec2 from, to;
    float width = 1.0f;
    Color color;
    friend bool operator==(const LineShape&, const LineShape&) = default;
};

// An open or closed outline through the points.
struct PathShape {
    std::vector<ImVec2> points;
    bool closed = false;
    float width = 1.0f;
    Color color;
    friend bool operator==(const PathShape&, const PathShape&) = default;
};

// A filled convex polygon, no outline.
struct FilledShape {
    std::vector<ImVec2> points;
    Color color;
    friend bool operator==(const FilledShape&, const FilledShape&) = default;
};

// A circle: filled when `width` is 0, else its outline of that width.
struct CircleShape {
    ImVec2 centre;
    float radius = 0.0f;
    float width = 0.0f;
    Color color;
    friend bool operator==(const CircleShape&, const CircleShape&) = default;
};

using Shape = std::variant<LineShape, PathShape, FilledShape, CircleShape>;

// The rectangle the shape covers on screen, its strokes' half widths included.
ImRect visual_bounds(const Shape& shape);
// The union of the shapes' visual bounds; an empty rectangle at the origin for no shapes.
ImRect visual_bounds(std::span<const Shape> shapes);

// Every point p becomes p × scale + offset; widths and radii are scaled as well.
void transform_shapes(std::span<Shape> shapes, float scale, ImVec2 offset);

// One point per step i of first … last (inclusive), at (cx + r cos a, cy − r sin a) with
// a = i × 1.5π / 18: steps 0 to 18 run three quarters of a turn counter-clockwise on screen
// from the right of the centre; no points when first > last.
std::vector<ImVec2> arc_points(ImVec2 centre, float radius, int first, int last);

// Adds the shapes to `draw_list`, in order (greyed with the rest of a disabled scope).
void paint_shapes(ImDrawList& draw_list, std::span<const Shape> shapes);

}  // namespace quillbeam::gui
