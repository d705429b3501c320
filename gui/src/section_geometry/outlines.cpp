/*
 * Turns the dimensions of a cross-section into a drawing made of outline rings, fill polygons,
 * dimension marks and a bounding box. shape_outline picks the builder for the shape's type and
 * passes its measures on. The builders here put the bottom edge at y = 0 and the vertical axis of
 * symmetry at x = 0, and keep the unit of their input. Concave or hollow outlines are filled by
 * several convex pieces, while the rings keep the true contour. The arc and fan helpers supply the
 * points for round parts.
 */
#include "gui/src/section_geometry/outlines.hpp"

#include <algorithm>
#include <cmath>
#include <variant>

#include "core/src/overloaded.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/section_geometry/outline_parts.hpp"

namespace quillbeam::gui {

using namespace outline_parts;

namespace {


// A full circle of 72 points 5° apart, starting at centre + (r, 0), counter-clockwise.
PointList circle_ring(SectionPoint centre, double radius) {
    PointList ring = arc_point_list(0.0, 360.0, 72, centre, radius);
    // The arc from 0° to 360° has 73 points, the last of which repeats the first; dropping it
    // leaves 72 distinct corners.
    ring.pop_back();
    return ring;
}

}  // namespace

// Divides the arc into n equal steps and returns both ends, so n + 1 points; n must be at least 1
// because it is a divisor. From 180° to 270° with n = 10 the step is 9°. An end angle below the
// start runs clockwise.
PointList arc_point_list(double start_deg, double end_deg, unsigned n, SectionPoint centre,
                         double radius) {
    PointList points;
    points.reserve(n + 1);
    for (unsigned i = 0; i <= n; ++i) {
        const double angle =
            (static_cast<double>(i) * (end_deg - start_deg) / n + start_deg) * core::radians_per_degree;
        points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return points;
}

// Fills the area between a corner and its rounding with ten triangles that share the corner point.
// A quarter circle gives 9° to each triangle. A radius of zero or less means a sharp corner and
// gives no triangles.
std::vector<PointList> fillet_fan(SectionPoint corner, SectionPoint centre, double radius,
                                  double start_deg, double end_deg) {
    if (radius <= 0.0) return {};
    const PointList arc = arc_point_list(start_deg, end_deg, 10, centre, radius);
    std::vector<PointList> triangles;
    triangles.reserve(10);
    for (std::size_t k = 0; k + 1 < arc.size(); ++k) triangles.push_back({corner, arc[k], arc[k + 1]});
    return triangles;
}

// Joins the rings point by point, so both must start at the same angle and run the same way round.
// If their sizes differ, the surplus points of the longer ring are left out.
std::vector<PointList> annulus_quads(const PointList& outer, const PointList& inner) {
    const std::size_t n = std::min(outer.size(), inner.size());
    std::vector<PointList> quads;
    quads.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Wraps round to the first point, so the last quad closes the ring: with 72 points, quad
        // 71 joins points 71 and 0.
        const std::size_t next = (i + 1) % n;
        quads.push_back({outer[i], outer[next], inner[next], inner[i]});
    }
    return quads;
}

// Compares each point with the last one kept, not with its neighbour in the input. With x at 0,
// 0.6e-15 and 1.2e-15 and equal y, the second is dropped and the third stays. The last point is
// not compared with the first, so a repeated closing point remains.
PointList merge_close_points(const PointList& points) {
    constexpr double tolerance = 1e-15;
    PointList kept;
    kept.reserve(points.size());
    for (const SectionPoint& p : points) {
        if (!kept.empty() && std::abs(p.x - kept.back().x) < tolerance &&
            std::abs(p.y - kept.back().y) < tolerance) {
            continue;
        }
        kept.push_back(p);
    }
    return kept;
}

SectionDrawing rectangle_outline(double b, double h) {
    SectionDrawing d;
    d.rings = {rect(-b / 2, 0.0, b / 2, h)};
    d.fills = d.rings;
    // Has to follow the assignment of the fills, since it creates one slot for each fill present
    // at that moment.
    own_colour_slots(d);
    d.dimensions = {mark("b", {-b / 2, 0.0}, {b / 2, 0.0}, b, DimensionSide::below),
                    mark("h", {b / 2, 0.0}, {b / 2, h}, h, DimensionSide::right)};
    set_box(d, b, h);
    return d;
}

SectionDrawing circle_outline(double diameter) {
    const double r = diameter / 2;
    SectionDrawing d;
    d.rings = {circle_ring({0.0, r}, r)};
    d.fills = d.rings;
    own_colour_slots(d);
    d.dimensions = {mark("Ø d", {-r, r}, {r, r}, diameter, DimensionSide::below)};
    set_box(d, diameter, diameter);
    return d;
}

SectionDrawing hollow_circle_outline(double diameter, double t) {
    // The inner radius is the outer one less the wall: a diameter of 200 and t = 10 give 100 and
    // 90. Both rings share the centre (0, r), as annulus_quads needs.
    const double r = diameter / 2, ri = (diameter - 2 * t) / 2;
    SectionDrawing d;
    d.rings = {circle_ring({0.0, r}, r), circle_ring({0.0, r}, ri)};
    d.fills = annulus_quads(d.rings[0], d.rings[1]);
    own_colour_slots(d);
    // The wall mark runs along the 45° ray from the outer to the inner circle, so its length is r
    // − ri = t.
    d.dimensions = {mark("Ø d", {-r, r}, {r, r}, diameter, DimensionSide::below),
                    mark("t", {r * c45, r + r * s45}, {ri * c45, r + ri * s45}, t,
                         DimensionSide::across)};
    set_box(d, diameter, diameter);
    return d;
}

SectionDrawing hollow_rectangle_outline(double b, double h, double t) {
    SectionDrawing d;
    d.rings = {rect(-b / 2, 0.0, b / 2, h), rect(-b / 2 + t, t, b / 2 - t, h - t)};
    // The bottom and top strips take the full width and the side strips only the height between
    // them, so no corner is painted twice. For 100 × 200 with t = 10 the areas are 2 · 1000 + 2 ·
    // 1800 = 5600, equal to 20000 − 80 · 180.
    d.fills = {rect(-b / 2, 0.0, b / 2, t), rect(-b / 2, h - t, b / 2, h),
               rect(-b / 2, t, -b / 2 + t, h - t), rect(b / 2 - t, t, b / 2, h - t)};
    own_colour_slots(d);
    d.dimensions = {mark("b", {-b / 2, 0.0}, {b / 2, 0.0}, b, DimensionSide::below),
                    mark("h", {b / 2, 0.0}, {b / 2, h}, h, DimensionSide::right),
                    mark("t", {-b / 2, 0.7 * h}, {-b / 2 + t, 0.7 * h}, t, DimensionSide::across)};
    set_box(d, b, h);
    return d;
}

SectionDrawing asymmetric_i_outline(double h, double bt, double tft, double bb, double tfb,
                                    double tw) {
    const double w = tw / 2;
    SectionDrawing d;
    // One closed contour of twelve corners, counter-clockwise from the bottom left; the web edges
    // lie at ±w.
    d.rings = {{{-bb / 2, 0.0}, {bb / 2, 0.0}, {bb / 2, tfb}, {w, tfb}, {w, h - tft},
                {bt / 2, h - tft}, {bt / 2, h}, {-bt / 2, h}, {-bt / 2, h - tft}, {-w, h - tft},
                {-w, tfb}, {-bb / 2, tfb}}};
    // The web piece fills only the gap between the flanges: with h = 300, tfb = 15 and tft = 10 it
    // reaches from 15 to 290.
    d.fills = {rect(-bb / 2, 0.0, bb / 2, tfb), rect(-bt / 2, h - tft, bt / 2, h),
               rect(-w, tfb, w, h - tft)};
    own_colour_slots(d);
    // std::fmax takes the other operand when one is NaN.
    const double m = std::fmax(bb / 2, bt / 2);
    // m is half the wider flange, which puts the height mark at the outermost right edge: flanges
    // of 200 and 300 place it at x = 150.
    d.dimensions = {mark("b_b", {-bb / 2, 0.0}, {bb / 2, 0.0}, bb, DimensionSide::below),
                    mark("b_t", {-bt / 2, h}, {bt / 2, h}, bt, DimensionSide::above),
                    mark("h", {m, 0.0}, {m, h}, h, DimensionSide::right),
                    mark("t_ft", {-bt / 2, h - tft}, {-bt / 2, h}, tft, DimensionSide::left),
                    mark("t_fb", {-bb / 2, 0.0}, {-bb / 2, tfb}, tfb, DimensionSide::left),
                    mark("t_w", {w, 0.4 * h}, {-w, 0.4 * h}, tw, DimensionSide::across)};
    set_box(d, std::fmax(bt, bb), h);
    return d;
}

SectionDrawing t_section_outline(double h, double b, double tw, double tf) {
    const double w = tw / 2;
    SectionDrawing d;
    d.rings = {{{-w, 0.0}, {w, 0.0}, {w, h - tf}, {b / 2, h - tf}, {b / 2, h}, {-b / 2, h},
                {-b / 2, h - tf}, {-w, h - tf}}};
    // The flange lies at the top and the stem ends at its underside, h − tf, so the two pieces
    // meet without overlapping.
    d.fills = {rect(-b / 2, h - tf, b / 2, h), rect(-w, 0.0, w, h - tf)};
    own_colour_slots(d);
    d.dimensions = {mark("b", {-b / 2, h}, {b / 2, h}, b, DimensionSide::above),
                    mark("h", {-b / 2, 0.0}, {-b / 2, h}, h, DimensionSide::left),
                    mark("t_f", {b / 2, h - tf}, {b / 2, h}, tf, DimensionSide::right),
                    mark("t_w", {-w, 0.35 * h}, {w, 0.35 * h}, tw, DimensionSide::across)};
    set_box(d, b, h);
    return d;
}

std::optional<SectionDrawing> shape_outline(const core::SectionShape& shape) {
    using Result = std::optional<SectionDrawing>;
    // std::visit needs a handler for each alternative and one common return type, hence the
    // explicit Result on every lambda. A shape type added to the variant without a handler here
    // does not compile.
    return std::visit(
        core::Overloaded{
            [](const core::RectangularShape& s) -> Result {
                return rectangle_outline(s.width, s.height);
            },
            [](const core::CircularShape& s) -> Result { return circle_outline(s.diameter); },
            [](const core::IProfileShape& s) -> Result {
                return i_profile_outline(s.height, s.flange_width, s.web_thickness,
                                         s.flange_thickness, s.root_radius);
            },
            [](const core::TaperedIShape& s) -> Result {
                return tapered_i_outline(s.height, s.flange_width, s.web_thickness,
                                         s.flange_thickness, s.root_radius, s.toe_radius,
                                         s.flange_slope);
            },
            [](const core::ChannelShape& s) -> Result {
                return channel_outline(s.height, s.flange_width, s.web_thickness,
                                       s.flange_thickness, s.root_radius);
            },
            [](const core::AsymmetricIShape& s) -> Result {
                // The measures are all plain numbers, so a swapped pair would still compile. This
                // builder takes each flange's width and thickness first and the web last, while
                // t_section_outline takes the web before the flange thickness.
                return asymmetric_i_outline(s.height, s.top_flange_width, s.top_flange_thickness,
                                            s.bottom_flange_width, s.bottom_flange_thickness,
                                            s.web_thickness);
            },
            [](const core::TSectionShape& s) -> Result {
                return t_section_outline(s.height, s.flange_width, s.web_thickness,
                                         s.flange_thickness);
            },
            [](const core::AngleShape& s) -> Result {
                return angle_outline(s.height, s.width, s.thickness, s.root_radius);
            },
            [](const core::HollowRectangularShape& s) -> Result {
                return hollow_rectangle_outline(s.width, s.height, s.thickness);
            },
            [](const core::HollowCircularShape& s) -> Result {
                return hollow_circle_outline(s.diameter, s.thickness);
            },
            [](const core::GenericShape&) -> Result { return std::nullopt; },
            [](const core::BuiltUpShape&) -> Result { return std::nullopt; },
        },
        shape);
}

}  // namespace quillbeam::gui
