#pragma once
// Plane truss and frame elements: one per member of the analysis model.
//
// Axes: local x runs from the start node to the end node, local y is x turned +90°
// (counterclockwise); cos = Δx/L, sin = Δy/L. Local end displacements of a frame are
// (u₁, v₁, θ₁, u₂, v₂, θ₂), of a truss (u₁, v₁, u₂, v₂). End forces are the forces and moments
// that the nodes exert on the element, in the same order and sign (positive along +x, +y and
// counterclockwise); an axial force N is positive in tension.
// Units: m, N, N·m; EA in N, EI in N·m², G·As in N.

#include <array>
#include <cstddef>
#include <expected>
#include <span>
#include <variant>
#include <vector>

#include <Eigen/Core>

#include "core/src/model/records.hpp"
#include "fem/src/dof.hpp"
#include "fem/src/errors.hpp"

namespace quillbeam::fem {

using Matrix6 = Eigen::Matrix<double, 6, 6>;
using Matrix4 = Eigen::Matrix<double, 4, 4>;
using Vector6 = std::array<double, 6>;
using Vector4 = std::array<double, 4>;

// Elements shorter than this (m) are refused.
inline constexpr double min_element_length = 1e-9;

struct FrameElement {
    double length = 0.0;  // L, m
    double cos = 1.0;
    double sin = 0.0;
    double ea = 0.0;  // N
    double ei = 0.0;  // N·m², bending in the member plane
    // s = EI / (G·As), m²; 0 for Euler–Bernoulli bending. Shear parameter φ = 12·s / L².
    double shear_flexibility = 0.0;
    double axial_force = 0.0;  // N, tension positive; set by the second-order iteration
    // Initial imperfection in local end-displacement order; acts only through the geometric
    // stiffness. The axial entries stay 0.
    Vector6 initial_displacements{};
    // Flag i releases local DOF i (start axial, shear, moment, end axial, shear, moment).
    core::EndReleases releases;

    friend bool operator==(const FrameElement&, const FrameElement&) = default;
};

// Axial force only; two translations per node.
struct Truss {
    std::array<DofKey, 4> dofs{};  // start Ux, Uy, end Ux, Uy
    core::Id member_id = 0;
    double length = 0.0;  // m
    double cos = 1.0;
    double sin = 0.0;
    double ea = 0.0;           // N
    double axial_force = 0.0;  // N, tension positive; 0 when built

    friend bool operator==(const Truss&, const Truss&) = default;
};

struct Frame {
    std::array<DofKey, 6> dofs{};  // start Ux, Uy, Rz, end Ux, Uy, Rz
    core::Id member_id = 0;
    FrameElement element;

    friend bool operator==(const Frame&, const Frame&) = default;
};

using Element = std::variant<Truss, Frame>;

// The element of one member: MissingReference for a missing node, material or section,
// ElementFailure for a member whose geometry or constants cannot make an element.
FemResult<Element> element_from_member(const core::Model& model, const core::Member& member);
// The elements of all members in ascending id order, each as element_from_member makes it;
// the first member that cannot make one gives the error. Nodes are found through a flat index
// and the section constants are computed once per (material, section) pair.
FemResult<std::vector<Element>> elements_of_members(const core::Model& model);

// The keys through which the element is connected to the nodes, in `dofs` order; a frame end
// whose moment is released contributes no Rz key.
std::vector<DofKey> element_dof_keys(const Element& element);
// All keys of the element (4 or 6), connected or not.
std::span<const DofKey> element_dofs(const Element& element);
// Whether entry i of the element's `dofs` is connected to its node (false only for the Rz of a
// frame end whose moment is released).
bool element_connects(const Element& element, std::size_t i);
core::Id element_member_id(const Element& element);
double element_length(const Element& element);
// A frame element under a non-zero axial force with an initial imperfection: its geometric
// stiffness acting on the imperfection gives end forces of their own.
bool has_imperfection_effect(const FrameElement& element);
bool has_imperfection_effect(const Element& element);

// The release flags in local DOF order.
std::array<bool, 6> release_flags(const core::EndReleases& releases);

// Uncondensed local stiffness, including the geometric terms of the element's axial force.
Matrix6 frame_local_stiffness(const FrameElement& element);
// The geometric terms alone for the axial force n (axial entries 0).
Matrix6 geometric_stiffness(const FrameElement& element, double axial_force);
// Order (u₁, v₁, u₂, v₂); the transverse terms N/L carry the axial force.
Matrix4 truss_local_stiffness(double length, double ea, double axial_force);

struct Point {
    double x = 0.0;
    double y = 0.0;
};
// Length, direction and EA of a truss between two points (no DOF keys, member id 0).
std::expected<Truss, ElementError> truss_from_points(Point start, Point end, double ea);

// Global to local: u_local = T·u_global.
Matrix6 transformation_matrix(double cos, double sin);
Matrix4 truss_transformation_matrix(double cos, double sin);

// Tᵀ·Kc·T with Kc the condensed local stiffness.
Matrix6 frame_global_stiffness(const FrameElement& element);
Matrix4 truss_global_stiffness(const Truss& truss);

// Kc·(T·u): the local end forces caused by the global end displacements alone.
Vector6 frame_local_end_forces(const FrameElement& element, const Vector6& global_displacements);
Vector4 truss_local_end_forces(const Truss& truss, const Vector4& global_displacements);

}  // namespace quillbeam::fem
