#pragma once
// The per-member records of a result: end forces, internal-force diagrams N, V, M and the
// deflection line, built from a solved case, and the read operations that sample a deflection.
//
// Local member axes: x from the start node to the end node, y is x turned 90°
// counter-clockwise; (c, s) is the member direction in global axes. x along a diagram is the
// distance from the start node (m). N > 0 is tension; V and M follow the diagram convention
// V = dM/dx, M > 0 sagging (tension on the −y face).

#include <array>
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "analysis/src/member_table.hpp"
#include "core/src/model/queries.hpp"
#include "core/src/model/records.hpp"
#include "fem/src/elements/frame.hpp"
#include "fem/src/errors.hpp"
#include "fem/src/polynomial/mod.hpp"
#include "fem/src/recovery.hpp"

namespace quillbeam::analysis {

// Fx₁, Fy₁, M₁, Fx₂, Fy₂, M₂ (local axes, the forces the nodes exert on the member, N and
// N·m), then the internal forces N, V, M at the start and N, V, M at the end:
// N₁ = −Fx₁, V₁ = Fy₁, M₁ = −M₁, N₂ = Fx₂, V₂ = −Fy₂, M₂ = M₂.
using MemberEndForces = std::array<double, 12>;

struct MemberForceDiagrams {
    fem::Diagram n;  // N
    fem::Diagram v;  // N
    fem::Diagram m;  // N·m
    double length = 0.0;  // m

    friend bool operator==(const MemberForceDiagrams&, const MemberForceDiagrams&) = default;
};

struct MemberDeflection {
    fem::Diagram u;  // local axial displacement, m
    fem::Diagram v;  // local transverse displacement, m
    double x0 = 0.0;  // start point, m
    double y0 = 0.0;
    double length = 0.0;  // m
    double c = 1.0;
    double s = 0.0;
    std::array<double, 6> end_displacements{};  // u₁, v₁, θ₁, u₂, v₂, θ₂ (m, m, rad)
    bool no_bending = false;  // a truss: v is the straight line between v₁ and v₂

    friend bool operator==(const MemberDeflection&, const MemberDeflection&) = default;
};

struct DeflectionSample {
    double x = 0.0;  // undeformed axis point, m
    double y = 0.0;
    double dx = 0.0;  // global displacement, m
    double dy = 0.0;
    double distance = 0.0;  // along the member from its start, m

    friend bool operator==(const DeflectionSample&, const DeflectionSample&) = default;
};

struct MemberResults {
    MemberTable<MemberEndForces> end_forces;
    MemberTable<MemberForceDiagrams> diagrams;
    MemberTable<MemberDeflection> deflections;
};

// The constants of an element as the deflection line needs them (m, N, N·m², 1/N).
struct ElementConstants {
    double length = 0.0;
    double c = 1.0;
    double s = 0.0;
    double ea = 0.0;
    double ei = 0.0;                 // 0 for a truss
    double shear_flexibility = 0.0;  // 1/(G·A_s); 0 without shear deformation and for a truss
    bool no_bending = false;         // a truss element
};
ElementConstants element_constants(const fem::Element& element);

// The end-force record of every member id of a solution (the first one met for an id).
std::map<core::Id, const fem::ElementEndForces*> end_forces_by_member(
    const fem::CaseSolution& solution);

// The start point of every element's member (m), in element order, looked up once for all the
// results of a run: the model's members and nodes are maps, and walking them again for every
// result costs more than a result's own arithmetic. Holds no reference into the model.
class MemberStartPoints {
public:
    MemberStartPoints(const core::Model& model, const std::vector<fem::Element>& elements);

    // Made for these very elements (the same members in the same order).
    bool covers(const std::vector<fem::Element>& elements) const;
    // Element i's start point; nullptr when its member or one of the member's end nodes does
    // not exist.
    const core::Vec2* at(std::size_t i) const {
        return entries_[i].found ? &entries_[i].start : nullptr;
    }

private:
    struct Entry {
        core::Id member = 0;
        core::Vec2 start;
        bool found = false;
    };
    std::vector<Entry> entries_;
};

// The three records of every element's member, in element order. Fails with "member {} does
// not exist" when the solution holds no end forces for an element's member or the model has
// no end points for it. `load_functions`, when it holds one entry per element (those the
// recovery of this very solution derived, see recover_case_solution), is taken over (its
// diagrams are moved out) instead of deriving the load functions again. `starts`, when made
// for these elements, saves looking the start points up again.
fem::FemResult<MemberResults> member_results(
    const core::Model& model, const std::vector<fem::Element>& elements,
    const fem::CaseSolution& solution, std::vector<fem::ElementLoads>* load_functions = nullptr,
    const MemberStartPoints* starts = nullptr);

struct DeflectionLine {
    fem::Diagram u;
    fem::Diagram v;
};

// u = u₁ + ∫(N/EA + ε_T); for a beam θ = θ₁ + ∫(M/EI + κ_T) and v = v₁ + ∫(θ − φ·V) with φ
// the shear flexibility 1/(G·A_s) (0 without shear deformation); without bending v is the
// chord from v₁ to v₂.
DeflectionLine member_deflection_line(const fem::Diagram& n, const fem::Diagram& v,
                                      const fem::Diagram& m, double ea, double ei,
                                      double thermal_strain, double thermal_curvature,
                                      double shear_flexibility, bool no_bending,
                                      const std::array<double, 6>& end_displacements,
                                      double length);

// The cubic Hermite shape of the end displacements (the chord without bending), u linear.
DeflectionLine hermite_deflection(const std::array<double, 6>& end_displacements, double length,
                                  bool no_bending);

// The diagrams of n equal parts, in order from the start, joined into one over [0, L].
fem::Diagram join_part_diagrams(const std::vector<fem::Diagram>& parts, double length);

// "member {} does not exist": a member, one of its end nodes, its parts or its end-force
// record is missing where its results are built.
fem::FemError member_missing(core::Id member_id);

// The deflection of a member of the user's model joined from the u and v lines of its parts,
// in order from its start: lines over the chord length L, the start point and direction of
// the chord, the first part's start displacements and the last part's end displacements, and
// the no-bending flag of a member that acts as a truss. Fails with `member_missing` when the
// member or an end node does not exist.
fem::FemResult<MemberDeflection> joined_member_deflection(
    const core::Model& model, core::Id member_id, const std::vector<fem::Diagram>& u_parts,
    const std::vector<fem::Diagram>& v_parts, const fem::Vector6& first_part_ends,
    const fem::Vector6& last_part_ends);

// (u, v) at x clamped onto [0, L]; NaN where a diagram has no value.
std::pair<double, double> member_local_displacement_at(const MemberDeflection& deflection,
                                                       double x);
// (dx, dy) in global axes at x.
std::pair<double, double> member_global_displacement_at(const MemberDeflection& deflection,
                                                        double x);
// max(n, 1) + 1 samples from x = 0 to exactly x = L.
std::vector<DeflectionSample> member_deflection_samples(const MemberDeflection& deflection,
                                                        std::size_t n);

}  // namespace quillbeam::analysis
