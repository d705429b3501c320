#pragma once
// Loads along an element, in its local axes (x from the start node, y perpendicular), turned
// into load functions and into exact fixed-end forces: the end forces of the element with all
// its end displacements held at zero, signed as forces the nodes exert on the element
// (N₁, V₁, M₁, N₂, V₂, M₂ = start Fx, Fy, Mz, end Fx, Fy, Mz).

#include <array>
#include <cstddef>
#include <variant>
#include <vector>

#include "fem/src/elements/frame.hpp"
#include "fem/src/polynomial/mod.hpp"

namespace quillbeam::fem {

namespace load_piece {
// Intensities in N/m varying linearly from start to end (m from the element start,
// 0 ≤ start < end ≤ L).
struct Distributed {
    double start = 0.0, end = 0.0;
    double qx_start = 0.0, qx_end = 0.0;
    double qy_start = 0.0, qy_end = 0.0;
    friend bool operator==(const Distributed&, const Distributed&) = default;
};
struct PointForce {
    double position = 0.0;  // m
    double fx = 0.0, fy = 0.0;  // N
    friend bool operator==(const PointForce&, const PointForce&) = default;
};
// Free thermal strain ε and free curvature κ (1/m) of the whole element.
struct Thermal {
    double strain = 0.0;
    double curvature = 0.0;
    friend bool operator==(const Thermal&, const Thermal&) = default;
};
struct PointMoment {
    double position = 0.0;  // m
    double mz = 0.0;        // N·m, counterclockwise positive
    friend bool operator==(const PointMoment&, const PointMoment&) = default;
};
}  // namespace load_piece

// The variant index is the kind's tag.
using LoadPiece = std::variant<load_piece::Distributed, load_piece::PointForce,
                               load_piece::Thermal, load_piece::PointMoment>;

// The load functions of one element over [0, L], one segment per interval between breakpoints.
struct ElementLoads {
    Diagram axial;       // A(x) = ∫₀ˣ qx dt + Σ fx at or before x
    Diagram transverse;  // S(x) = ∫₀ˣ qy dt + Σ fy at or before x
    Diagram moment;      // R(x) = ∫₀ˣ S dt − Σ mz at or before x
    double length = 0.0;
    double total_axial = 0.0;       // A(L), point loads at x = L included
    double total_transverse = 0.0;  // S(L)
    double total_moment = 0.0;      // R(L)
    double thermal_strain = 0.0;
    double thermal_curvature = 0.0;  // 1/m
};

// 0, the load positions strictly inside (positions within L·1e-12 of each other, or of an end,
// merged), L.
std::vector<double> load_breakpoints(double length, const std::vector<LoadPiece>& pieces);

// Linear polynomial in t = x − x0: (value at x0, slope).
struct LinearLoad {
    double value = 0.0;
    double slope = 0.0;
};
struct DistributedLoadAt {
    LinearLoad qx;
    LinearLoad qy;
};
// The summed distributed loads of the pieces that cover x strictly (callers pass the midpoint
// of an interval), about the interval start x0.
DistributedLoadAt distributed_load_at(const std::vector<LoadPiece>& pieces, double x0, double x);

ElementLoads load_diagrams(double length, const std::vector<LoadPiece>& pieces);
// load_diagrams into `loads`, whatever it held before, for a list that keeps them.
void load_diagrams_into(double length, const std::vector<LoadPiece>& pieces, ElementLoads& loads);

// Fixed-end forces of a fully fixed Timoshenko element (Euler–Bernoulli for s = 0) before
// condensation, plus the geometric forces of an imperfect element under axial force.
Vector6 frame_fixed_end_forces(const FrameElement& element, const ElementLoads& loads);
// A truss carries its transverse loads to its ends as a simple span (end moments 0).
Vector6 element_fixed_end_forces(const Element& element, const ElementLoads& loads);
// With the released components condensed out (their entries 0).
Vector6 condensed_fixed_end_forces(const FrameElement& element, const ElementLoads& loads);
// The local end displacements with the released entries replaced by the values that make the
// released end forces vanish (the element's own end rotation at a hinge, …).
Vector6 released_end_displacements(const FrameElement& element, const ElementLoads& loads,
                                   const Vector6& local_displacements);
// Negated fixed-end forces in global axes (condensed for a frame): 4 entries for a truss
// (start Ux, Uy, end Ux, Uy), 6 for a frame.
std::vector<double> element_equivalent_loads(const Element& element, const ElementLoads& loads);
// The same into `values`; returns how many entries it wrote (4 or 6).
std::size_t element_equivalent_loads_into(const Element& element, const ElementLoads& loads,
                                          std::array<double, 6>& values);

}  // namespace quillbeam::fem
