// The rolled-profile outlines with root fillets: I, channel, angle and the tapered-flange I.
// Each fillet arc has 10 segments; the assembled rings are merged so that the 11 coincident
// points of a zero-radius fillet count as one corner.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/src/model/section.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/section_geometry/outline_parts.hpp"
#include "gui/src/section_geometry/outlines.hpp"

namespace quillbeam::gui {

using namespace outline_parts;

namespace {

// Has to match the segment count of fillet_fan: the ring's arc points then coincide with the
// fan's, and stroke and fill meet along the same chords.
constexpr unsigned fillet_segments = 10;

PointList fillet_arc(SectionPoint centre, double radius, double start_deg, double end_deg) {
    return arc_point_list(start_deg, end_deg, fillet_segments, centre, radius);
}

// The returned list lives until the loop ends, so its triangles can be moved out. A radius of 0 or
// less appends nothing.
void append_fan(std::vector<PointList>& fills, SectionPoint corner, SectionPoint centre,
                double radius, double start_deg, double end_deg) {
    for (PointList& triangle : fillet_fan(corner, centre, radius, start_deg, end_deg)) {
        fills.push_back(std::move(triangle));
    }
}

// A fillet callout at the point of a circle of radius r about `centre` at `angle_deg`.
SectionPoint on_circle(SectionPoint centre, double r, double angle_deg) {
    const double a = angle_deg / core::degrees_per_radian;
    return {centre.x + r * std::cos(a), centre.y + r * std::sin(a)};
}

// The tapered I is built in one quarter (origin at mid-height on the web's centre line) and
// mirrored: x → sx·x, y → half_height + sy·y, the point order reversed on request.
PointList quarter_mapped(const PointList& quarter, double sx, double sy, double half_height,
                         bool reversed) {
    // One mirror flips a polygon's orientation and two restore it, so `reversed` keeps the
    // orientation when exactly one of sx and sy is negative.
    PointList out;
    out.reserve(quarter.size());
    for (const SectionPoint& p : quarter) out.push_back({sx * p.x, half_height + sy * p.y});
    if (reversed) std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace

// Walks the boundary counter-clockwise from the bottom left corner, while the concave fillets are
// swept clockwise. With tw = 0.008, tf = 0.01 and r = 0.015 the lower right arc is centred on
// (0.019, 0.025) and runs from (0.019, 0.01) on the flange to (0.004, 0.025) on the web. The fills
// are two full-width flanges, the web between them and a fan in each of the four corners, so they
// share edges but no area.
SectionDrawing i_profile_outline(double h, double b, double tw, double tf, double r) {
    const double w = tw / 2;
    const SectionPoint lower_right{w + r, tf + r}, upper_right{w + r, h - tf - r};
    const SectionPoint upper_left{-w - r, h - tf - r}, lower_left{-w - r, tf + r};

    PointList ring{{-b / 2, 0.0}, {b / 2, 0.0}, {b / 2, tf}};
    append(ring, fillet_arc(lower_right, r, -90.0, -180.0));
    append(ring, fillet_arc(upper_right, r, 180.0, 90.0));
    append(ring, {{b / 2, h - tf}, {b / 2, h}, {-b / 2, h}, {-b / 2, h - tf}});
    append(ring, fillet_arc(upper_left, r, 90.0, 0.0));
    append(ring, fillet_arc(lower_left, r, 0.0, -90.0));
    ring.push_back({-b / 2, tf});

    SectionDrawing d;
    // With r = 0 each arc collapses onto its corner and the merge leaves 12 points; when no
    // neighbouring points coincide there are 52.
    d.rings = {merge_close_points(ring)};
    d.fills = {rect(-b / 2, 0.0, b / 2, tf), rect(-b / 2, h - tf, b / 2, h),
               rect(-w, tf, w, h - tf)};
    append_fan(d.fills, {w, tf}, lower_right, r, -90.0, -180.0);
    append_fan(d.fills, {w, h - tf}, upper_right, r, 180.0, 90.0);
    append_fan(d.fills, {-w, h - tf}, upper_left, r, 90.0, 0.0);
    append_fan(d.fills, {-w, tf}, lower_left, r, 0.0, -90.0);
    // fill_slots holds one entry per fill, so this has to follow the last fan.
    own_colour_slots(d);
    d.dimensions = {mark("b", {-b / 2, 0.0}, {b / 2, 0.0}, b, DimensionSide::below),
                    mark("h", {b / 2, 0.0}, {b / 2, h}, h, DimensionSide::right),
                    mark("t_f", {-b / 2, h - tf}, {-b / 2, h}, tf, DimensionSide::left),
                    mark("t_w", {w, 0.4 * h}, {-w, 0.4 * h}, tw, DimensionSide::across)};
    if (r > 0.0) {
        // The point at 135° on the upper right arc, halfway through its sweep from 180° to 90°.
        const SectionPoint p{w + r - r * c45, h - tf - r + r * s45};
        d.dimensions.push_back(mark("r", p, p, r, DimensionSide::radius));
    }
    set_box(d, b, h);
    return d;
}

SectionDrawing channel_outline(double h, double b, double tw, double tf, double r) {
    const double xw = -b / 2 + tw;  // inner face of the web
    const SectionPoint lower{xw + r, tf + r}, upper{xw + r, h - tf - r};

    PointList ring{{-b / 2, 0.0}, {b / 2, 0.0}, {b / 2, tf}};
    append(ring, fillet_arc(lower, r, -90.0, -180.0));
    append(ring, fillet_arc(upper, r, 180.0, 90.0));
    append(ring, {{b / 2, h - tf}, {b / 2, h}, {-b / 2, h}});

    SectionDrawing d;
    d.rings = {merge_close_points(ring)};
    d.fills = {rect(-b / 2, 0.0, b / 2, tf), rect(-b / 2, h - tf, b / 2, h),
               rect(-b / 2, tf, xw, h - tf)};
    append_fan(d.fills, {xw, tf}, lower, r, -90.0, -180.0);
    append_fan(d.fills, {xw, h - tf}, upper, r, 180.0, 90.0);
    own_colour_slots(d);
    d.dimensions = {mark("b", {-b / 2, 0.0}, {b / 2, 0.0}, b, DimensionSide::below),
                    mark("h", {-b / 2, 0.0}, {-b / 2, h}, h, DimensionSide::left),
                    mark("t_f", {b / 2, h - tf}, {b / 2, h}, tf, DimensionSide::right),
                    mark("t_w", {-b / 2, 0.4 * h}, {xw, 0.4 * h}, tw, DimensionSide::across)};
    if (r > 0.0) {
        const SectionPoint p{xw + r - r * c45, h - tf - r + r * s45};
        d.dimensions.push_back(mark("r", p, p, r, DimensionSide::radius));
    }
    set_box(d, b, h);  // the box centre, not the channel's centroid
    return d;
}

// The bottom leg takes the full width and the vertical leg starts at y = t, so their shared corner
// is filled once. With h = b = 0.1, t = 0.01 and r = 0 the fills add up to 0.001 + 0.0009 =
// 0.0019.
SectionDrawing angle_outline(double h, double b, double t, double r) {
    const double xi = -b / 2 + t;  // inner face of the vertical leg
    const SectionPoint centre{xi + r, t + r};

    PointList ring{{-b / 2, 0.0}, {b / 2, 0.0}, {b / 2, t}};
    append(ring, fillet_arc(centre, r, -90.0, -180.0));
    append(ring, {{xi, h}, {-b / 2, h}});

    SectionDrawing d;
    d.rings = {merge_close_points(ring)};
    d.fills = {rect(-b / 2, 0.0, b / 2, t), rect(-b / 2, t, xi, h)};
    append_fan(d.fills, {xi, t}, centre, r, -90.0, -180.0);
    own_colour_slots(d);
    d.dimensions = {mark("b", {-b / 2, 0.0}, {b / 2, 0.0}, b, DimensionSide::below),
                    mark("h", {-b / 2, 0.0}, {-b / 2, h}, h, DimensionSide::left),
                    mark("t", {-b / 2, 0.7 * h}, {xi, 0.7 * h}, t, DimensionSide::across)};
    if (r > 0.0) {
        const SectionPoint p{xi + r - r * c45, t + r - r * s45};
        d.dimensions.push_back(mark("r", p, p, r, DimensionSide::radius));
    }
    set_box(d, b, h);
    return d;
}

SectionDrawing tapered_i_outline(double h, double b, double tw, double tf, double r, double r2,
                                 double slope) {
    const core::TaperedOutline o = core::tapered_outline(core::TaperedIShape{h, b, tw, tf, r, r2, slope});
    const double half_h = h / 2;
    // Core gives the arc angles in radians, while arc_point_list and fillet_fan take degrees.
    const double root_end = core::arc_angles_from_pi(o).second * core::degrees_per_radian;
    const double toe_start = core::arc_angles_to_zero(o).first * core::degrees_per_radian;
    // Where the inner flange face meets the web face.
    const double face_at_web = half_h - tf - slope * b / 4 + slope * tw / 2;
    // The face is a line of rise `slope` lying tf below the top at x = b/4. With h = 0.3, b =
    // 0.12, tw = 0.01, tf = 0.012 and slope = 0.14 it is at 0.138 there and at 0.138 − 0.0042 +
    // 0.0007 = 0.1345 at the web.
    const SectionPoint web_corner{tw / 2, face_at_web};

    const PointList toe_arc = fillet_arc(o.toe_center, r2, toe_start, 0.0);
    // Runs from the web outwards: root arc, toe arc, then the flange's top corner. The sloped face
    // has no points of its own; it is the edge joining the two arcs.
    PointList quarter = fillet_arc(o.root_center, r, 180.0, root_end);
    append(quarter, toe_arc);
    quarter.push_back({b / 2, half_h});
    quarter = merge_close_points(quarter);

    // The quarters are chained end to end: bottom right corner in to the web, web out to the top
    // right, top left in to the web, web out to the bottom left. Reversing the first and third
    // keeps the ring counter-clockwise, and the bottom edge closes it.
    PointList ring = quarter_mapped(quarter, 1.0, -1.0, half_h, true);
    append(ring, quarter_mapped(quarter, 1.0, 1.0, half_h, false));
    append(ring, quarter_mapped(quarter, -1.0, 1.0, half_h, true));
    append(ring, quarter_mapped(quarter, -1.0, -1.0, half_h, false));

    // The web rectangle reaches up through the flange's depth, so the flange polygon starts at x =
    // tw/2 and the two only touch. The fan then fills the gap between the web corner and the root
    // arc.
    PointList flange{web_corner};
    append(flange, toe_arc);
    append(flange, {{b / 2, half_h}, {tw / 2, half_h}});
    std::vector<PointList> quarter_fills{rect(0.0, 0.0, tw / 2, half_h), merge_close_points(flange)};
    append_fan(quarter_fills, web_corner, o.root_center, r, 180.0, root_end);

    SectionDrawing d;
    d.rings = {merge_close_points(ring)};
    // Mirrored once the point order is reversed, so every fill stays counter-clockwise.
    const struct { double sx, sy; bool reversed; } quadrants[] = {
        {1.0, 1.0, false}, {-1.0, 1.0, true}, {-1.0, -1.0, false}, {1.0, -1.0, true}};
    for (const auto& q : quadrants) {
        for (const PointList& fill : quarter_fills) {
            d.fills.push_back(quarter_mapped(fill, q.sx, q.sy, half_h, q.reversed));
        }
    }
    own_colour_slots(d);
    d.dimensions = {mark("b", {-b / 2, 0.0}, {b / 2, 0.0}, b, DimensionSide::below),
                    mark("h", {b / 2, 0.0}, {b / 2, h}, h, DimensionSide::right),
                    mark("t_f", {-b / 4, h - tf}, {-b / 4, h}, tf, DimensionSide::across),
                    mark("t_w", {tw / 2, 0.4 * h}, {-tw / 2, 0.4 * h}, tw, DimensionSide::across)};
    // Both callouts sit on the top left flange, at the middle of their arcs.
    if (r > 0.0) {
        // Found in the quarter's axes, then mirrored to the left by negating x and lifted by
        // half_h.
        const SectionPoint p = on_circle(o.root_center, r, (180.0 + root_end) / 2);
        const SectionPoint at{-p.x, half_h + p.y};
        d.dimensions.push_back(mark("r", at, at, r, DimensionSide::radius));
    }
    if (r2 > 0.0) {
        const SectionPoint p = on_circle(o.toe_center, r2, toe_start / 2);
        const SectionPoint at{-p.x, half_h + p.y};
        d.dimensions.push_back(mark("r_2", at, at, r2, DimensionSide::radius));
    }
    set_box(d, b, h);
    return d;
}

}  // namespace quillbeam::gui
