#include "core/src/model/section.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>

#include "core/src/model/built_up.hpp"

namespace quillbeam::core {

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double pi = std::numbers::pi;
// Shear correction of a solid rectangle, the double nearest 5/6.
constexpr double rectangle_shear_factor = 5.0 / 6.0;

// The last two values are the second moments about the rectangle's own centroid, first about the
// horizontal axis, then about the vertical one; sum_pieces moves them to the common centroid.
ShapePiece rectangle_piece(double width, double height, double centre_x, double centre_y) {
    return ShapePiece{width * height, centre_x, centre_y, width * height * height * height / 12.0,
                      height * width * width * width / 12.0};
}

ShapePiece fillet_piece(const RootFillet& fillet, double centroid_x, double centroid_y) {
    return ShapePiece{fillet.area, centroid_x, centroid_y, fillet.inertia, fillet.inertia};
}

// max that gives NaN when either candidate is NaN.
double max_or_nan(double a, double b) {
    // std::max compares with `<`, which is false for NaN, so max(1, NaN) would return 1 and hide a
    // bad dimension.
    if (std::isnan(a) || std::isnan(b)) return nan;
    return std::max(a, b);
}

// Two full-width flanges (bottom, top), the web centred at web_x, then a bottom and a top root
// fillet beside the web on each side the web faces (-1 left, +1 right).
std::vector<ShapePiece> flanged_web_pieces(double b, double h, double tw, double tf, double r,
                                           double web_x, std::initializer_list<int> sides) {
    // Coordinates start at the lower-left corner of the bounding box. A radius of 0 yields fillets
    // of zero area, which add nothing to the sums.
    const RootFillet f = root_fillet(r);
    std::vector<ShapePiece> pieces = {
        rectangle_piece(b, tf, b / 2, tf / 2),
        rectangle_piece(b, tf, b / 2, h - tf / 2),
        rectangle_piece(tw, h - 2 * tf, web_x, h / 2),
    };
    for (const int side : sides) {
        const double x = web_x + side * (tw / 2 + f.offset);
        pieces.push_back(fillet_piece(f, x, tf + f.offset));
        pieces.push_back(fillet_piece(f, x, h - tf - f.offset));
    }
    return pieces;
}

std::vector<ShapePiece> i_profile_pieces(const IProfileShape& s) {
    return flanged_web_pieces(s.flange_width, s.height, s.web_thickness, s.flange_thickness,
                              s.root_radius, s.flange_width / 2, {-1, +1});
}

// Opens to the right; the web is on the left edge.
std::vector<ShapePiece> channel_pieces(const ChannelShape& s) {
    return flanged_web_pieces(s.flange_width, s.height, s.web_thickness, s.flange_thickness,
                              s.root_radius, s.web_thickness / 2, {+1});
}

double asymmetric_width(const AsymmetricIShape& s) {
    return std::fmax(s.top_flange_width, s.bottom_flange_width);  // a NaN width is ignored
}

std::vector<ShapePiece> asymmetric_i_pieces(const AsymmetricIShape& s) {
    const double bm = asymmetric_width(s);
    const double h = s.height, tft = s.top_flange_thickness, tfb = s.bottom_flange_thickness;
    const double hw = h - tft - tfb;
    return {
        rectangle_piece(s.bottom_flange_width, tfb, bm / 2, tfb / 2),
        rectangle_piece(s.top_flange_width, tft, bm / 2, h - tft / 2),
        rectangle_piece(s.web_thickness, hw, bm / 2, tfb + hw / 2),
    };
}

// Flange at the top.
std::vector<ShapePiece> t_section_pieces(const TSectionShape& s) {
    const double b = s.flange_width, h = s.height, tw = s.web_thickness, tf = s.flange_thickness;
    return {
        rectangle_piece(b, tf, b / 2, h - tf / 2),
        rectangle_piece(tw, h - tf, b / 2, (h - tf) / 2),
    };
}

// Heel at the lower-left corner.
std::vector<ShapePiece> angle_pieces(const AngleShape& s) {
    const double b = s.width, h = s.height, t = s.thickness;
    const RootFillet f = root_fillet(s.root_radius);
    // The upright leg takes the whole height and the other leg starts at x = t, so the corner
    // square is counted once.
    return {
        rectangle_piece(t, h, t / 2, h / 2),
        rectangle_piece(b - t, t, t + (b - t) / 2, t / 2),
        fillet_piece(f, t + f.offset, t + f.offset),
    };
}

SectionProperties from_pieces(const std::vector<ShapePiece>& pieces, double width,
                              double height) {
    const PieceSums sums = sum_pieces(pieces);
    SectionProperties p;
    p.area = sums.area;
    p.inertia = sums.inertia;
    p.extents = SectionExtents{width, height, sums.centroid_x, sums.centroid_y};
    return p;
}

// Vertical shear goes first to match the inertia about the horizontal axis: both belong to bending
// in the upright plane, so one index picks the pair.
SectionProperties with_shear(SectionProperties p, double vertical, double horizontal) {
    p.shear_area = {vertical, horizontal};
    return p;
}

// The I-section shear areas shared by the rolled and the tapered I.
SectionProperties with_i_shear(SectionProperties p, double b, double h, double tw, double tf,
                               double r) {
    // Vertical shear takes the area less the flanges, plus the strip of flange over the web and
    // its fillets, but at least the web alone. In mm, with b 200, h 300, tw 10, tf 20 and r 0, the
    // area is 10600 and the web 2600: 10600 - 8000 + 200 = 2800 wins for vertical, and 10600 -
    // 2600 = 8000 is left for horizontal.
    const double a = p.area;
    const double web = (h - 2 * tf) * tw;
    return with_shear(std::move(p), max_or_nan(a - 2 * b * tf + (tw + 2 * r) * tf, web), a - web);
}

// 10-point Gauss–Legendre rule on [−1, 1].
constexpr std::array<double, 10> gauss_nodes = {
    -0.9739065285171717, -0.8650633666889845, -0.6794095682990244, -0.4333953941292472,
    -0.1488743389816312, 0.1488743389816312,  0.4333953941292472,  0.6794095682990244,
    0.8650633666889845,  0.9739065285171717,
};
constexpr std::array<double, 10> gauss_weights = {
    0.0666713443086881, 0.1494513491505806, 0.2190863625159820, 0.2692667193099963,
    0.2955242247147529, 0.2955242247147529, 0.2692667193099963, 0.2190863625159820,
    0.1494513491505806, 0.0666713443086881,
};

// ∮x dy, ∮x·y² dy, ∮x³/3 dy along a closed boundary: area and the second moments about the
// x and y axes through the origin (counter-clockwise boundary).
struct BoundarySums {
    double area = 0.0;
    double inertia_x = 0.0;
    double inertia_y = 0.0;

    void add(double x, double y, double dy_weight) {
        area += x * dy_weight;
        inertia_x += x * y * y * dy_weight;
        inertia_y += x * x * x / 3.0 * dy_weight;
    }

    // Exact up to rounding: the integrands are at most cubic along a straight edge, well within
    // the degree 19 that ten points cover. Horizontal edges have dy 0 and add nothing.
    void line(SectionPoint from, SectionPoint to) {
        const double dy = to.y - from.y;
        for (std::size_t i = 0; i < gauss_nodes.size(); ++i) {
            const double u = (1.0 + gauss_nodes[i]) / 2.0;
            add(from.x + u * (to.x - from.x), from.y + u * dy, dy * gauss_weights[i] / 2.0);
        }
    }

    // The order of the angles gives the direction of travel, since the sweep keeps its sign; dy is
    // radius·cos θ dθ.
    void arc(SectionPoint centre, double radius, double from_angle, double to_angle) {
        const double sweep = to_angle - from_angle;
        for (std::size_t i = 0; i < gauss_nodes.size(); ++i) {
            const double theta = from_angle + (1.0 + gauss_nodes[i]) / 2.0 * sweep;
            add(centre.x + radius * std::cos(theta), centre.y + radius * std::sin(theta),
                radius * std::cos(theta) * sweep * gauss_weights[i] / 2.0);
        }
    }
};

SectionProperties tapered_i_properties(const TaperedIShape& s) {
    const TaperedOutline o = tapered_outline(s);
    const auto [root_from, root_to] = arc_angles_from_pi(o);
    const auto [toe_from, toe_to] = arc_angles_to_zero(o);
    BoundarySums q;
    // The path encloses the upper right quarter of the section, origin at the centroid: out along
    // the x axis, up the web, round the root, along the inner flange face, round the toe, up the
    // tip and back along the top. Each segment must start where the last one ended, or the
    // integrals no longer describe a closed area.
    q.line({0.0, 0.0}, {o.half_web, 0.0});
    q.line({o.half_web, 0.0}, o.web_tangent);
    q.arc(o.root_center, o.root_radius, root_from, root_to);
    q.line(o.root_tangent, o.toe_tangent);
    q.arc(o.toe_center, o.toe_radius, toe_from, toe_to);
    q.line(o.tip_tangent, o.outer_corner);
    q.line(o.outer_corner, {0.0, o.outer_corner.y});
    q.line({0.0, o.outer_corner.y}, {0.0, 0.0});

    const double b = s.flange_width, h = s.height;
    SectionProperties p;
    // The shape has two axes of symmetry, both through the origin, so the four quarters simply add
    // without a shift.
    p.area = 4 * q.area;
    p.inertia = {4 * q.inertia_x, 4 * q.inertia_y};
    p.extents = SectionExtents{b, h, b / 2, h / 2};
    return with_i_shear(std::move(p), b, h, s.web_thickness, s.flange_thickness, s.root_radius);
}

SectionProperties shape_properties(const RectangularShape& s) {
    const double b = s.width, h = s.height, a = b * h;
    return SectionProperties{SectionExtents{b, h, b / 2, h / 2},
                             {a * rectangle_shear_factor, a * rectangle_shear_factor},
                             a,
                             {b * h * h * h / 12.0, h * b * b * b / 12.0}};
}

SectionProperties shape_properties(const CircularShape& s) {
    const double d = s.diameter, a = pi * d * d / 4.0, i = pi * d * d * d * d / 64.0;
    return SectionProperties{SectionExtents{d, d, d / 2, d / 2}, {0.9 * a, 0.9 * a}, a, {i, i}};
}

SectionProperties shape_properties(const GenericShape& s) {
    // No second inertia is known, so its slot is NaN rather than a number that could pass for a
    // result; the missing extents tell callers that there is no geometry.
    return SectionProperties{std::nullopt, {std::nullopt, std::nullopt}, s.area, {s.inertia, nan}};
}

SectionProperties shape_properties(const IProfileShape& s) {
    const double b = s.flange_width, h = s.height;
    return with_i_shear(from_pieces(i_profile_pieces(s), b, h), b, h, s.web_thickness,
                        s.flange_thickness, s.root_radius);
}

SectionProperties shape_properties(const TaperedIShape& s) { return tapered_i_properties(s); }

SectionProperties shape_properties(const ChannelShape& s) {
    const double b = s.flange_width, h = s.height, tw = s.web_thickness, tf = s.flange_thickness,
                 r = s.root_radius;
    SectionProperties p = from_pieces(channel_pieces(s), b, h);
    const double a = p.area;
    // The flange width does not occur in this formula, so a NaN or infinite width would leave a
    // finite shear area; taking over the non-finite area prevents that. The last term is the area
    // of the two root fillets, 2·(1 − π/4)·r².
    const double vertical =
        std::isfinite(a) ? (h - tf) * tw + tf * r + (2.0 - pi / 2.0) * r * r : a;
    return with_shear(std::move(p), vertical, a - (h - 2 * tf) * tw);
}

SectionProperties shape_properties(const AsymmetricIShape& s) {
    SectionProperties p = from_pieces(asymmetric_i_pieces(s), asymmetric_width(s), s.height);
    const double web = (s.height - s.top_flange_thickness - s.bottom_flange_thickness) *
                       s.web_thickness;
    const double a = p.area;
    return with_shear(std::move(p), web, a - web);
}

SectionProperties shape_properties(const TSectionShape& s) {
    return with_shear(from_pieces(t_section_pieces(s), s.flange_width, s.height),
                      (s.height - s.flange_thickness / 2) * s.web_thickness,
                      s.flange_width * s.flange_thickness);
}

SectionProperties shape_properties(const AngleShape& s) {
    return with_shear(from_pieces(angle_pieces(s), s.width, s.height), s.height * s.thickness,
                      s.width * s.thickness);
}

SectionProperties shape_properties(const HollowRectangularShape& s) {
    const double b = s.width, h = s.height, t = s.thickness;
    const double bi = b - 2 * t, hi = h - 2 * t;
    const double a = b * h - bi * hi;
    // The shear area is shared out by side length and adds up to the whole: with b 100 and h 200,
    // two thirds go to vertical shear.
    return SectionProperties{SectionExtents{b, h, b / 2, h / 2},
                             {a * h / (b + h), a * b / (b + h)},
                             a,
                             {(b * h * h * h - bi * hi * hi * hi) / 12.0,
                              (h * b * b * b - hi * bi * bi * bi) / 12.0}};
}

SectionProperties shape_properties(const HollowCircularShape& s) {
    const double d_out = s.diameter, d_in = d_out - 2 * s.thickness;
    const double a = pi * (d_out * d_out - d_in * d_in) / 4.0;
    const double i = pi * (d_out * d_out * d_out * d_out - d_in * d_in * d_in * d_in) / 64.0;
    return SectionProperties{SectionExtents{d_out, d_out, d_out / 2, d_out / 2},
                             {2 * a / pi, 2 * a / pi},
                             a,
                             {i, i}};
}

SectionProperties shape_properties(const BuiltUpShape& s) { return built_up_properties(s.parts); }

struct PieceVisitor {
    std::vector<ShapePiece> operator()(const IProfileShape& s) const {
        return i_profile_pieces(s);
    }
    std::vector<ShapePiece> operator()(const ChannelShape& s) const {
        return channel_pieces(s);
    }
    std::vector<ShapePiece> operator()(const AsymmetricIShape& s) const {
        return asymmetric_i_pieces(s);
    }
    std::vector<ShapePiece> operator()(const TSectionShape& s) const {
        return t_section_pieces(s);
    }
    std::vector<ShapePiece> operator()(const AngleShape& s) const { return angle_pieces(s); }
    // Picked for the kinds without an overload above, since a non-template match is preferred; an
    // empty list means that the shape is not built from pieces, not that its area is zero.
    std::vector<ShapePiece> operator()(const auto&) const { return {}; }
};

// Index of the in-plane value in the [horizontal, vertical] pairs.
std::size_t in_plane_index(const Section& section) { return section.rotated_90 ? 1 : 0; }

// A value picked from the shape's extents by the section's rotated_90; absent without extents.
template <typename Pick>
std::optional<double> in_plane_extent(const Section& section, Pick pick) {
    const SectionProperties p = section_properties(section.shape);
    if (!p.extents) return std::nullopt;
    return pick(*p.extents, section.rotated_90);
}

}  // namespace

// Works out the corner left between two perpendicular faces and a rounding of radius r. The
// centroid lies about 0.223·r from each face, and the inertia is about 0.00755·r⁴ for an axis
// through that centroid parallel to a face.
RootFillet root_fillet(double r) {
    const double r2 = r * r, r4 = r2 * r2;
    const double area = (1.0 - pi / 4.0) * r2;
    const double offset = r * (10.0 - 3.0 * pi) / (12.0 - 3.0 * pi);
    // The r × r square about one face, less the quarter disc (about its diameter, moved to its
    // own centroid at w from the diameter, then on to the face at r − w), then moved to the
    // fillet's own centroid.
    const double quarter_area = pi * r2 / 4.0;
    const double w = 4.0 * r / (3.0 * pi);
    const double quarter_about_face =
        pi * r4 / 16.0 - quarter_area * w * w + quarter_area * (r - w) * (r - w);
    const double inertia = r4 / 3.0 - quarter_about_face - area * offset * offset;
    return RootFillet{area, offset, inertia};
}

std::vector<ShapePiece> shape_pieces(const SectionShape& shape) {
    return std::visit(PieceVisitor{}, shape);
}

PieceSums sum_pieces(const std::vector<ShapePiece>& pieces) {
    // Two passes, because the centroid must be known before the inertias can be moved to it. A T
    // with a flange 100 wide and 10 thick on a web 10 wide and 100 high has 1000 at y 105 and 1000
    // at y 50, so its centroid is at 77.5 and each piece adds 1000·27.5² to its own inertia.
    double area = 0.0, moment_x = 0.0, moment_y = 0.0;
    for (const ShapePiece& p : pieces) {
        area += p.area;
        moment_x += p.area * p.centroid_x;
        moment_y += p.area * p.centroid_y;
    }
    PieceSums sums;
    sums.area = area;
    if (pieces.empty()) {
        sums.centroid_x = nan;
        sums.centroid_y = nan;
        return sums;
    }
    sums.centroid_x = moment_x / area;
    sums.centroid_y = moment_y / area;
    for (const ShapePiece& p : pieces) {
        const double dy = p.centroid_y - sums.centroid_y;
        const double dx = p.centroid_x - sums.centroid_x;
        sums.inertia[0] += p.inertia_horizontal + p.area * dy * dy;
        sums.inertia[1] += p.inertia_vertical + p.area * dx * dx;
    }
    return sums;
}

TaperedOutline tapered_outline(const TaperedIShape& shape) {
    const double b = shape.flange_width, h = shape.height, tf = shape.flange_thickness;
    const double r = shape.root_radius, r2 = shape.toe_radius, s = shape.flange_slope;
    const double half_web = shape.web_thickness / 2;
    // g is the length of the slope vector (1, s): dividing by it gives unit normals, multiplying
    // turns a perpendicular distance from the face into a vertical one.
    const double g = std::sqrt(1.0 + s * s);
    // Inner flange face y = y0 + s·x: t_f below the outer face a quarter of the flange width
    // in from the toe, where the flange thickness is given.
    const double y0 = h / 2 - tf - s * b / 4;

    // For b 200 and s 0.14 the inner face rises 7 over a quarter of the width, so the flange is 7
    // thinner than t_f at the tip, before the toe is rounded.
    TaperedOutline o;
    o.half_web = half_web;
    o.root_radius = r;
    o.toe_radius = r2;
    // The root circle lies below the inner face, outside the material, and the toe circle above
    // it, inside the flange; hence r·g is subtracted here and r2·g added for the toe centre.
    o.root_center = {half_web + r, y0 + s * (half_web + r) - r * g};
    o.web_tangent = {half_web, o.root_center.y};
    o.root_tangent = {o.root_center.x + r * (-s) / g, o.root_center.y + r / g};
    o.toe_center = {b / 2 - r2, y0 + s * (b / 2 - r2) + r2 * g};
    o.toe_tangent = {o.toe_center.x + r2 * s / g, o.toe_center.y - r2 / g};
    o.tip_tangent = {b / 2, o.toe_center.y};
    o.outer_corner = {b / 2, h / 2};
    return o;
}

std::pair<double, double> arc_angles_from_pi(const TaperedOutline& o) {
    // Starts on the web face, due left of the centre, and runs clockwise to the flange; for a
    // positive slope the tangent point lies up and to the left, so its angle is between π/2 and π.
    return {pi, std::atan2(o.root_tangent.y - o.root_center.y, o.root_tangent.x - o.root_center.x)};
}

std::pair<double, double> arc_angles_to_zero(const TaperedOutline& o) {
    // With radius 0 the computed angle means nothing, but the arc then adds nothing either, since
    // its dy is scaled by the radius.
    return {std::atan2(o.toe_tangent.y - o.toe_center.y, o.toe_tangent.x - o.toe_center.x), 0.0};
}

SectionProperties section_properties(const SectionShape& shape) {
    // Overload resolution picks the formula, so a new kind in SectionShape will not compile until
    // it has its own shape_properties.
    return std::visit([](const auto& s) { return shape_properties(s); }, shape);
}

SectionStiffness stiffness_properties(const Section& section, const Material& material) {
    // A single material is applied to the whole shape here, built-up ones included.
    const SectionProperties p = section_properties(section.shape);
    const std::size_t k = in_plane_index(section);
    const double e = material.young_modulus;
    SectionStiffness st;
    st.axial_rigidity = e * p.area;
    st.bending_rigidity = e * p.inertia[k];
    if (p.shear_area[k]) {
        // With E 210 GPa and ν 0.3 the shear modulus is about 80.8 GPa. A shape without shear
        // areas leaves the rigidity at its default.
        st.shear_rigidity = e / ((material.poisson_ratio + 1.0) * 2.0) * *p.shear_area[k];
    }
    st.mass_per_length = material.density * p.area;
    HomogeneousThermal thermal{material.thermal_expansion, std::nullopt};
    if (p.extents) {
        st.centroid_height = section.rotated_90 ? p.extents->centroid_x : p.extents->centroid_y;
        thermal.depth = section.rotated_90 ? p.extents->width : p.extents->height;
    }
    st.thermal = thermal;
    return st;
}

std::expected<SectionStiffness, Id> stiffness_properties_in_model(const Section& section,
                                                                  const Material& material,
                                                                  const Model& model) {
    // Parts of a built-up section may name their own materials by id, which takes the model to
    // look up; the other kinds cannot return an error here.
    if (const auto* built_up = std::get_if<BuiltUpShape>(&section.shape)) {
        return built_up_stiffness_in_model(*built_up, section.rotated_90, material, model);
    }
    return stiffness_properties(section, material);
}

double section_area(const Section& section) { return section_properties(section.shape).area; }

double section_inertia(const Section& section) {
    return section_properties(section.shape).inertia[in_plane_index(section)];
}

std::optional<double> section_out_of_plane_inertia(const Section& section) {
    const SectionProperties p = section_properties(section.shape);
    // For a generic shape the second inertia is NaN; the missing extents turn that into an absent
    // value.
    if (!p.extents) return std::nullopt;
    return p.inertia[1 - in_plane_index(section)];
}

std::optional<double> section_shear_area(const Section& section) {
    return section_properties(section.shape).shear_area[in_plane_index(section)];
}

std::optional<double> section_depth(const Section& section) {
    return in_plane_extent(section, [](const SectionExtents& e, bool rotated) {
        return rotated ? e.width : e.height;
    });
}

std::optional<double> section_width(const Section& section) {
    return in_plane_extent(section, [](const SectionExtents& e, bool rotated) {
        return rotated ? e.height : e.width;
    });
}

std::optional<double> section_centroid_height(const Section& section) {
    return in_plane_extent(section, [](const SectionExtents& e, bool rotated) {
        return rotated ? e.centroid_x : e.centroid_y;
    });
}

std::optional<double> section_centroid_offset(const Section& section) {
    return in_plane_extent(section, [](const SectionExtents& e, bool rotated) {
        // A quarter turn counterclockwise takes the top to the left, so the distance from the left
        // edge is measured from the old top: height 110 with centroid_y 77.5 gives 32.5.
        return rotated ? e.height - e.centroid_y : e.centroid_x;
    });
}

Section new_section(Id id, std::string name, SectionShape shape) {
    return Section{id, std::move(name), std::move(shape), false};
}

}  // namespace quillbeam::core
