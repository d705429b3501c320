#pragma once
// Geometric properties of cross-section shapes and the member constants of a section with its
// material(s). Pure functions: nothing is cached, every call recomputes from the shape.
//
// Shape coordinates: x to the right, y up, origin at the lower-left corner of the shape's
// bounding box. "About the horizontal axis" (index 0) is about the centroidal axis parallel
// to x, the one that governs bending of a section that is not turned; index 1 is about the
// centroidal axis parallel to y. Units: m, m², m⁴, N, N·m², kg/m.
//
// Nothing here fails on dimensions: non-finite or negative inputs propagate into the results
// (NaN, a negative area); validation keeps such sections out of an analysis.

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/src/model/records.hpp"

namespace quillbeam::core {

struct SectionExtents {
    double width = 0.0;       // extent along x, m
    double height = 0.0;      // extent along y, m
    double centroid_x = 0.0;  // from the left edge of the bounding box to the centroid, m
    double centroid_y = 0.0;  // from the bottom edge of the bounding box to the centroid, m

    friend bool operator==(const SectionExtents&, const SectionExtents&) = default;
};

struct SectionProperties {
    // Absent for a generic shape and for a built-up shape without parts.
    std::optional<SectionExtents> extents;
    // m²; [0] for shear along y (bending about the horizontal axis), [1] for shear along x.
    // Both absent for a generic shape, both present for every other kind.
    std::array<std::optional<double>, 2> shear_area;
    double area = 0.0;                  // m²
    std::array<double, 2> inertia{};    // m⁴; [0] about the horizontal, [1] about the vertical axis

    friend bool operator==(const SectionProperties&, const SectionProperties&) = default;
};

// Thermal data of a section of one material. For T(y) = ΔT + ΔT_g·(y − y_c)/depth the free
// axial strain is expansion·ΔT and the free curvature −expansion·ΔT_g/depth.
struct HomogeneousThermal {
    double expansion = 0.0;       // α, 1/K; 0 means not given
    std::optional<double> depth;  // depth in the member plane, m; absent without extents

    friend bool operator==(const HomogeneousThermal&, const HomogeneousThermal&) = default;
};

// Thermal data of a built-up section whose parts have their own materials. Free axial strain
// mean_expansion·ΔT + strain_per_gradient·ΔT_g; free curvature
// curvature_per_uniform·ΔT + curvature_per_gradient·ΔT_g.
struct CompositeThermal {
    bool missing_expansion = false;      // some part's material has α exactly 0
    double mean_expansion = 0.0;         // 1/K
    double strain_per_gradient = 0.0;    // axial strain per K across the depth
    double curvature_per_uniform = 0.0;  // 1/m per K of uniform change
    double curvature_per_gradient = 0.0; // 1/m per K across the depth

    friend bool operator==(const CompositeThermal&, const CompositeThermal&) = default;
};

// The variant index is the kind: 0 homogeneous, 1 composite.
using SectionThermal = std::variant<HomogeneousThermal, CompositeThermal>;

// Member constants for bending in the member plane.
struct SectionStiffness {
    double axial_rigidity = 0.0;          // E·A, N
    double bending_rigidity = 0.0;        // E·I, N·m²
    std::optional<double> shear_rigidity; // G·As, N; absent without a shear area
    double mass_per_length = 0.0;         // ρ·A, kg/m
    // From the bottom fibre (as the section lies in the member plane) to the centroid, m;
    // the modulus-weighted centroid for a built-up section. Absent without extents.
    std::optional<double> centroid_height;
    SectionThermal thermal = HomogeneousThermal{};

    friend bool operator==(const SectionStiffness&, const SectionStiffness&) = default;
};

struct SectionPoint {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const SectionPoint&, const SectionPoint&) = default;
};

// Key points of one quarter (x ≥ 0, y ≥ 0) of a tapered-flange I outline, origin at the
// centre of the section.
struct TaperedOutline {
    SectionPoint root_center;    // centre of the root circle
    SectionPoint web_tangent;    // where the root circle touches the web face
    SectionPoint root_tangent;   // where the root circle touches the inner flange face
    SectionPoint toe_center;     // centre of the toe circle
    SectionPoint toe_tangent;    // where the toe circle touches the inner flange face
    SectionPoint tip_tangent;    // where the toe circle touches the flange tip
    SectionPoint outer_corner;   // (b/2, h/2)
    double half_web = 0.0;       // t_w / 2
    double root_radius = 0.0;
    double toe_radius = 0.0;

    friend bool operator==(const TaperedOutline&, const TaperedOutline&) = default;
};

// A part of a profile decomposition, in shape coordinates.
struct ShapePiece {
    double area = 0.0;
    double centroid_x = 0.0;
    double centroid_y = 0.0;
    double inertia_horizontal = 0.0;  // own second moment about the horizontal centroidal axis
    double inertia_vertical = 0.0;    // own second moment about the vertical centroidal axis

    friend bool operator==(const ShapePiece&, const ShapePiece&) = default;
};

// The spandrel between two perpendicular faces and a root circle of radius r.
struct RootFillet {
    double area = 0.0;     // (1 − π/4)·r²
    double offset = 0.0;   // centroid distance from each face, ≈ 0.22337·r
    double inertia = 0.0;  // own second moment about either centroidal axis parallel to a face,
                           // ≈ 0.0075451·r⁴
};

RootFillet root_fillet(double radius);

// Pieces of the profile kinds (i_profile 7, channel 5, asymmetric_i 3, t_section 2, angle 3;
// fillets are kept with zero area when r = 0); empty for every other kind.
std::vector<ShapePiece> shape_pieces(const SectionShape& shape);

// Area, centroid and centroidal second moments of a piece list; an empty list has area 0
// and NaN centroid.
struct PieceSums {
    double area = 0.0;
    double centroid_x = 0.0;
    double centroid_y = 0.0;
    std::array<double, 2> inertia{};
};
PieceSums sum_pieces(const std::vector<ShapePiece>& pieces);

TaperedOutline tapered_outline(const TaperedIShape& shape);

// The root fillet arc: (π, angle of root_tangent seen from root_center).
std::pair<double, double> arc_angles_from_pi(const TaperedOutline& outline);
// The toe arc: (angle of toe_tangent seen from toe_center, 0).
std::pair<double, double> arc_angles_to_zero(const TaperedOutline& outline);

SectionProperties section_properties(const SectionShape& shape);

// Constants of a section of one material (a built-up section included, treated as if every
// part were of that material). G = E / (2·(1 + ν)).
SectionStiffness stiffness_properties(const Section& section, const Material& material);

// As stiffness_properties, except that the parts of a built-up section are weighted by their
// own materials (a part without material_id takes `material`). Error: the id of a part
// material that the model does not hold.
std::expected<SectionStiffness, Id> stiffness_properties_in_model(const Section& section,
                                                                  const Material& material,
                                                                  const Model& model);

// Values in the member plane: a section with rotated_90 is its shape turned a quarter turn
// counter-clockwise (bending about the shape's vertical axis, depth = the shape's width,
// bottom fibre = the shape's left edge). Optional results are absent without extents.
double section_area(const Section& section);
double section_inertia(const Section& section);
std::optional<double> section_out_of_plane_inertia(const Section& section);
std::optional<double> section_shear_area(const Section& section);
std::optional<double> section_depth(const Section& section);
std::optional<double> section_width(const Section& section);
std::optional<double> section_centroid_height(const Section& section);
std::optional<double> section_centroid_offset(const Section& section);

Section new_section(Id id, std::string name, SectionShape shape);

}  // namespace quillbeam::core
