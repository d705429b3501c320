#pragma once
// Small pieces the outline builders share: rectangles as point lists, marks and the default
// box of a shape of width b and height h.

#include <string_view>

#include "gui/src/section_geometry/outlines.hpp"

namespace quillbeam::gui::outline_parts {

// cos 45° and sin 45° as the marks use them.
inline constexpr double c45 = 0.7071067811865476;
inline constexpr double s45 = 0.7071067811865475;

// (x0, y0), (x1, y0), (x1, y1), (x0, y1).
inline PointList rect(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

inline DimensionMark mark(std::string_view label, SectionPoint from, SectionPoint to,
                          double value, DimensionSide side) {
    return DimensionMark{label, from, to, value, side, 0};
}

// Box (−b/2, 0)–(b/2, h) with its centre (0, h/2) as the centroid.
inline void set_box(SectionDrawing& drawing, double b, double h) {
    drawing.bounds_min = {-b / 2, 0.0};
    drawing.bounds_max = {b / 2, h};
    drawing.centroid = {0.0, h / 2};
}

inline void append(PointList& to, const PointList& points) {
    to.insert(to.end(), points.begin(), points.end());
}

// Every builder paints all its fills in the section's own colour.
inline void own_colour_slots(SectionDrawing& drawing) {
    drawing.fill_slots.assign(drawing.fills.size(), 0);
}

}  // namespace quillbeam::gui::outline_parts
