/*
 * Turns, mirrors and moves section drawings by running their points through small coordinate maps.
 * Each map is a lambda built from box sizes or offsets; map_lists applies it to rings and fills,
 * and map_marks applies it to dimension marks while also changing their sides. The drawing-level
 * functions use one map for a whole drawing, so outline, fills, marks and centroid stay in
 * register. placed_part_outline chains them: turn, mirrors, then the shift to the part's offset.
 */
#include "gui/src/section_geometry/placement.hpp"

#include <array>
#include <initializer_list>
#include <utility>

namespace quillbeam::gui {

namespace {

template <typename Map>
void map_lists(std::vector<PointList>& lists, Map map) {
    for (PointList& list : lists) {
        for (SectionPoint& p : list) p = map(p);
    }
}

// `sides` is indexed by the old side's code, 0 to 3, and holds the new side; codes 4 and 5 fall
// outside it and stay. Values need no change because the maps used here keep lengths.
template <typename Map>
void map_marks(std::vector<DimensionMark>& marks, Map map,
               const std::array<DimensionSide, 4>& sides) {
    for (DimensionMark& m : marks) {
        m.from = map(m.from);
        m.to = map(m.to);
        const auto code = static_cast<std::size_t>(m.side);
        if (code < sides.size()) m.side = sides[code];
    }
}

using enum DimensionSide;
// Entries follow the enum order below, above, left, right, so renumbering DimensionSide would
// break these four tables.
constexpr std::array<DimensionSide, 4> quarter_turn_sides{right, left, below, above};
constexpr std::array<DimensionSide, 4> mirror_x_sides{below, above, right, left};
constexpr std::array<DimensionSide, 4> mirror_y_sides{above, below, left, right};
constexpr std::array<DimensionSide, 4> same_sides{below, above, left, right};

// With width 0.2 and height 0.4, the bottom right corner (0.1, 0) goes to (0.2, 0.2) and the top
// left corner (−0.1, 0.4) to (−0.2, 0).
auto quarter_map(double width, double height) {
    return [=](SectionPoint p) { return SectionPoint{height / 2 - p.y, width / 2 + p.x}; };
}
auto shift_map(double dx, double dy) {
    return [=](SectionPoint p) { return SectionPoint{p.x + dx, p.y + dy}; };
}
auto mirror_x_map(double min_x, double max_x) {
    return [=](SectionPoint p) { return SectionPoint{(min_x + max_x) - p.x, p.y}; };
}
auto mirror_y_map(double min_y, double max_y) {
    return [=](SectionPoint p) { return SectionPoint{p.x, (min_y + max_y) - p.y}; };
}

}  // namespace

void rotate_points_quarter(std::vector<PointList>& lists, double width, double height) {
    map_lists(lists, quarter_map(width, height));
}
void translate_points(std::vector<PointList>& lists, double dx, double dy) {
    map_lists(lists, shift_map(dx, dy));
}
void mirror_points_x(std::vector<PointList>& lists, double min_x, double max_x) {
    map_lists(lists, mirror_x_map(min_x, max_x));
}
void mirror_points_y(std::vector<PointList>& lists, double min_y, double max_y) {
    map_lists(lists, mirror_y_map(min_y, max_y));
}

void rotate_marks_quarter(std::vector<DimensionMark>& marks, double width, double height) {
    map_marks(marks, quarter_map(width, height), quarter_turn_sides);
}
void translate_marks(std::vector<DimensionMark>& marks, double dx, double dy) {
    map_marks(marks, shift_map(dx, dy), same_sides);
}
void mirror_marks_x(std::vector<DimensionMark>& marks, double min_x, double max_x) {
    map_marks(marks, mirror_x_map(min_x, max_x), mirror_x_sides);
}
void mirror_marks_y(std::vector<DimensionMark>& marks, double min_y, double max_y) {
    map_marks(marks, mirror_y_map(min_y, max_y), mirror_y_sides);
}

SectionDrawing rotate_drawing_quarter(SectionDrawing d) {
    const double width = d.bounds_max.x - d.bounds_min.x;
    const double height = d.bounds_max.y - d.bounds_min.y;
    rotate_points_quarter(d.rings, width, height);
    rotate_points_quarter(d.fills, width, height);
    rotate_marks_quarter(d.dimensions, width, height);
    // Written out instead of mapped: the turn sends the old lower left corner to the new lower
    // right, so mapped corners would no longer be minimum and maximum. This relies on the box
    // standing centred on y = 0, so turn before translating.
    d.bounds_min = {-height / 2, 0.0};
    d.bounds_max = {height / 2, width};
    d.centroid = quarter_map(width, height)(d.centroid);
    return d;
}

SectionDrawing translate_drawing(SectionDrawing d, double dx, double dy) {
    translate_points(d.rings, dx, dy);
    translate_points(d.fills, dx, dy);
    translate_marks(d.dimensions, dx, dy);
    const auto shift = shift_map(dx, dy);
    d.bounds_min = shift(d.bounds_min);
    d.bounds_max = shift(d.bounds_max);
    d.centroid = shift(d.centroid);
    return d;
}

namespace {

// Mirrored within its box, which stays as it is: left to right when `in_x`, else top to
// bottom.
void mirror_drawing(SectionDrawing& d, bool in_x) {
    const double lo = in_x ? d.bounds_min.x : d.bounds_min.y;
    const double hi = in_x ? d.bounds_max.x : d.bounds_max.y;
    for (std::vector<PointList>* lists : {&d.rings, &d.fills}) {
        in_x ? mirror_points_x(*lists, lo, hi) : mirror_points_y(*lists, lo, hi);
    }
    in_x ? mirror_marks_x(d.dimensions, lo, hi) : mirror_marks_y(d.dimensions, lo, hi);
    d.centroid = in_x ? mirror_x_map(lo, hi)(d.centroid) : mirror_y_map(lo, hi)(d.centroid);
}

}  // namespace

std::optional<SectionDrawing> placed_part_outline(const core::SectionPart& part) {
    std::optional<SectionDrawing> outline = shape_outline(part.shape);
    if (!outline) return std::nullopt;
    SectionDrawing d = std::move(*outline);
    // The turn comes first because it expects a box still in its builder's position. The flips
    // therefore act along the axes after the turn.
    if (part.rotated_90) d = rotate_drawing_quarter(std::move(d));
    if (part.flipped_y) mirror_drawing(d, false);
    if (part.flipped_x) mirror_drawing(d, true);
    // A 0.2 by 0.4 part, once turned, has its box centre at (0, 0.1); an offset of (0, 0.5) then
    // moves it up by 0.4.
    const double cx = d.bounds_min.x + (d.bounds_max.x - d.bounds_min.x) / 2;
    const double cy = d.bounds_min.y + (d.bounds_max.y - d.bounds_min.y) / 2;
    return translate_drawing(std::move(d), part.offset_x - cx, part.offset_y - cy);
}

}  // namespace quillbeam::gui
