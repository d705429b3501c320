#pragma once
// Placing the drawing of one part of a built-up section in the section's axes: the part's
// quarter turn, its mirrors and its offset applied to every point, mark, the box and the
// centroid. The quarter turn also serves a whole section turned for minor-axis bending.
//
// The maps keep the point order, so a ring mirrored once runs clockwise; users that need an
// orientation take it from the sign of the ring's area.

#include <optional>
#include <vector>

#include "core/src/model/records.hpp"
#include "gui/src/section_geometry/outlines.hpp"

namespace quillbeam::gui {

// Point maps on lists of rings or fill polygons, in place.
// (x, y) → (H/2 − y, W/2 + x): a quarter turn counter-clockwise inside a box of width W and
// height H centred on x = 0 with its bottom on y = 0.
void rotate_points_quarter(std::vector<PointList>& lists, double width, double height);
void translate_points(std::vector<PointList>& lists, double dx, double dy);
// x → (min x + max x) − x.
void mirror_points_x(std::vector<PointList>& lists, double min_x, double max_x);
// y → (min y + max y) − y.
void mirror_points_y(std::vector<PointList>& lists, double min_y, double max_y);

// The same maps on `from` and `to` of each mark, with the side remapped: a quarter turn takes
// below → right, above → left, left → below, right → above; a mirror in x swaps left and
// right, one in y swaps below and above; across and radius (and any code above 3) stay.
void rotate_marks_quarter(std::vector<DimensionMark>& marks, double width, double height);
void translate_marks(std::vector<DimensionMark>& marks, double dx, double dy);
void mirror_marks_x(std::vector<DimensionMark>& marks, double min_x, double max_x);
void mirror_marks_y(std::vector<DimensionMark>& marks, double min_y, double max_y);

// Turned a quarter turn counter-clockwise inside its own box; the new box is (−H/2, 0)–(H/2, W).
SectionDrawing rotate_drawing_quarter(SectionDrawing drawing);
// Rings, fills, marks, box and centroid moved by (dx, dy).
SectionDrawing translate_drawing(SectionDrawing drawing, double dx, double dy);

// The part's drawing turned (rotated_90), mirrored top to bottom (flipped_y) and left to
// right (flipped_x) within its box, in this order, then moved so that the box centre lies on
// (offset_x, offset_y). None when the part's shape has no outline.
std::optional<SectionDrawing> placed_part_outline(const core::SectionPart& part);

}  // namespace quillbeam::gui
