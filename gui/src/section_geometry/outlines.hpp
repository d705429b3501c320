#pragma once
// The outline geometry of cross-section shapes: closed rings to stroke and extrude, convex
// fill polygons whose union is the section's area, dimension marks, the bounding box and a
// centre point. Pure functions of the shape's dimensions; nothing is validated here (the
// section drawing rejects sections with bad dimensions before it calls a builder).
//
// Coordinates are metres in the shape's own axes, x to the right and y up. Every builder
// places its shape with the bounding box centred on x = 0 and its bottom edge on y = 0.
// Angles are degrees. Rings run counter-clockwise, holes included, and do not repeat their
// first point.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/src/model/records.hpp"
#include "core/src/model/section.hpp"

namespace quillbeam::gui {

using core::SectionPoint;
using PointList = std::vector<SectionPoint>;

// Where and how a dimension mark is drawn. The quarter turn and the mirrors of built-up parts
// remap below, above, left and right and keep across and radius.
enum class DimensionSide : std::uint8_t {
    below = 0,   // dimension line under the drawing, parallel to x
    above = 1,   // over the drawing, parallel to x
    left = 2,    // left of the drawing, parallel to y
    right = 3,   // right of the drawing, parallel to y
    across = 4,  // on the measured points themselves (thicknesses)
    radius = 5,  // leader callout from `from`
};

struct DimensionMark {
    std::string_view label;  // "b", "h", "t_f", "t_w", "r", "r_2", "Ø d", "t", "b_b", …
    SectionPoint from;
    SectionPoint to;         // equal to `from` for a radius callout
    double value = 0.0;      // m
    DimensionSide side = DimensionSide::below;
    std::uint8_t tier = 0;   // stacking level of a dimension line outside the drawing

    friend bool operator==(const DimensionMark&, const DimensionMark&) = default;
};

struct SectionDrawing {
    std::vector<PointList> rings;  // closed boundary loops: the outline and any hole
    std::vector<PointList> fills;  // convex polygons without holes, together the section's area
    // One per fill: 0 the section's own colour, k ≥ 1 the k-th distinct part material.
    std::vector<std::uint64_t> fill_slots;
    std::vector<DimensionMark> dimensions;
    SectionPoint bounds_min;
    SectionPoint bounds_max;
    // The builders store the centre of the box; the section drawing puts the true centroid here.
    SectionPoint centroid;

    friend bool operator==(const SectionDrawing&, const SectionDrawing&) = default;
};

// The n + 1 points centre + radius·(cos aᵢ, sin aᵢ), aᵢ = start + i·(end − start)/n degrees,
// both ends included; an end below the start runs clockwise.
PointList arc_point_list(double start_deg, double end_deg, unsigned n, SectionPoint centre,
                         double radius);
// The material between a fillet arc (10 segments) and the corner where its two straight faces
// would meet: the 10 triangles (corner, pₖ, pₖ₊₁). None for a radius of 0 or less; a NaN
// radius gives triangles of NaN points.
std::vector<PointList> fillet_fan(SectionPoint corner, SectionPoint centre, double radius,
                                  double start_deg, double end_deg);
// The quads (outerᵢ, outerᵢ₊₁, innerᵢ₊₁, innerᵢ), i + 1 modulo the ring size.
std::vector<PointList> annulus_quads(const PointList& outer, const PointList& inner);
// Drops every point whose x and y both lie within 1e-15 of the last point kept (the last
// point is not compared with the first), so a zero-radius arc counts as one corner.
PointList merge_close_points(const PointList& points);

SectionDrawing rectangle_outline(double width, double height);
SectionDrawing circle_outline(double diameter);
SectionDrawing hollow_circle_outline(double diameter, double thickness);
SectionDrawing hollow_rectangle_outline(double width, double height, double thickness);
SectionDrawing i_profile_outline(double height, double flange_width, double web_thickness,
                                 double flange_thickness, double root_radius);
// The web on the left.
SectionDrawing channel_outline(double height, double flange_width, double web_thickness,
                               double flange_thickness, double root_radius);
SectionDrawing asymmetric_i_outline(double height, double top_flange_width,
                                    double top_flange_thickness, double bottom_flange_width,
                                    double bottom_flange_thickness, double web_thickness);
// The flange on top.
SectionDrawing t_section_outline(double height, double flange_width, double web_thickness,
                                 double flange_thickness);
// One leg along the bottom, the other up the left side.
SectionDrawing angle_outline(double height, double width, double thickness, double root_radius);
// flange_slope is the rise per run of the inner flange face.
SectionDrawing tapered_i_outline(double height, double flange_width, double web_thickness,
                                 double flange_thickness, double root_radius, double toe_radius,
                                 double flange_slope);

// The drawing of a shape; none for the generic and the built-up shapes.
std::optional<SectionDrawing> shape_outline(const core::SectionShape& shape);

}  // namespace quillbeam::gui
