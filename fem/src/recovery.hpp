#pragma once
// Recovery of a solved load case: the displacement of every degree of freedom, the support
// reactions (rigid restraints, springs, inclined supports), the end forces of every element,
// the load scales and the algebraic residual of the solve.
//
// Everything returned is in global axes except element end forces and displacements, which
// are in element axes (x from the start node to the end node, y turned +90°).

#include <cstddef>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "fem/src/assembly/element_loads.hpp"
#include "fem/src/assembly/sparse.hpp"
#include "fem/src/constraints/blocks.hpp"
#include "fem/src/constraints/partition.hpp"
#include "fem/src/dof.hpp"
#include "fem/src/elements/frame.hpp"
#include "fem/src/errors.hpp"
#include "fem/src/member_loads/mod.hpp"

namespace quillbeam::fem {

// A support reaction: the force (N) or moment (N·m) the support exerts on the structure.
struct ReactionEntry {
    double value = 0.0;
    core::Id node_id = 0;
    DofKind kind = DofKind::Ux;

    friend bool operator==(const ReactionEntry&, const ReactionEntry&) = default;
};

struct ElementEndForces {
    // Forces and moments the nodes exert on the element: start Fx, Fy, Mz, end Fx, Fy, Mz.
    Vector6 end_forces{};
    // The same ends as internal forces N, V, M (N > 0 is tension): N₁ = −Fx₁, V₁ = Fy₁,
    // M₁ = −Mz₁, N₂ = Fx₂, V₂ = −Fy₂, M₂ = Mz₂.
    Vector6 section_forces{};
    // u, v, θ at the start, then at the end; θ at a released end is the element's own rotation.
    Vector6 end_displacements{};
    core::Id member_id = 0;

    friend bool operator==(const ElementEndForces&, const ElementEndForces&) = default;
};

struct CaseSolution {
    DofMap dof_map;
    // One value per DOF key in equation order (m, rad); constrained DOFs hold their
    // prescribed values.
    Vector displacements;
    std::vector<ReactionEntry> reactions;
    std::vector<ElementEndForces> element_forces;  // one per element, in element order
    std::vector<MemberLoadPiece> member_loads;     // the case's element loads, as applied
    double force_scale = 0.0;   // N, largest load component on a translation
    double moment_scale = 0.0;  // N·m, largest load component on a rotation
    double algebraic_residual = 0.0;
    // F of a solved load case over all equations (global axes) and that case's id, kept so
    // that superposition need not assemble it again; empty for a superposed solution.
    Vector load_vector;
    core::Id load_vector_case = 0;
};

struct LoadScales {
    double force = 0.0;
    double moment = 0.0;
};

FemResult<CaseSolution> recover_case_solution(const DofMap& dof_map,
                                              const std::vector<Element>& elements,
                                              std::vector<MemberLoadPiece> member_loads,
                                              const ConstraintPartition& partition,
                                              const PartitionedStiffness& stiffness,
                                              const Vector& f_f, const Vector& f_c,
                                              const Vector& u_c, const Vector& u_f);

// ‖K_ff·u_f − (F_f − K_fc·u_c)‖ / max(‖F_f − K_fc·u_c‖ + ‖K_ff‖_F·‖u_f‖, floor); a NaN floor
// is ignored, and a zero denominator gives the residual norm itself.
FemResult<double> free_system_residual(const PartitionedStiffness& stiffness, const Vector& f_f,
                                       const Vector& u_c, const Vector& u_f, double floor);

// End forces k·(T·d) + fixed-end forces of one element from the global displacements.
FemResult<ElementEndForces> element_end_forces(const Element& element, const DofMap& dof_map,
                                               const Vector& displacements,
                                               const ElementLoads& loads);

// The mean axial force (N, tension positive) of every element of a solution.
FemResult<std::vector<double>> element_axial_forces(const std::vector<Element>& elements,
                                                    const CaseSolution& solution);
FemResult<double> element_axial_force(const Element& element,
                                      const std::map<core::Id, std::vector<LoadPiece>>& loads,
                                      const std::vector<ElementEndForces>& element_forces);
FemResult<ElementEndForces> element_recovery_step(
    const Element& element, const std::map<core::Id, std::vector<LoadPiece>>& loads,
    const Vector& displacements, const DofMap& dof_map);

FemResult<LoadScales> case_load_scales(const std::vector<DofKey>& keys,
                                       const ConstraintPartition& partition,
                                       const PartitionedStiffness& stiffness, const Vector& f_f,
                                       const Vector& f_c, const Vector& u_c);

// The reactions at inclined supports summed per equation and turned into one global x and
// one global y entry per node; the whole list sorted by equation index.
FemResult<std::vector<ReactionEntry>> rotate_inclined_reactions(
    const DofMap& dof_map, const std::vector<SupportRotation>& inclined,
    const std::vector<ReactionEntry>& reactions);

bool has_reaction(const std::vector<ReactionEntry>& reactions, core::Id node_id, DofKind kind);

// The equation index of a numbered key; the index must be below `length` (a precondition).
std::optional<std::size_t> checked_equation_index(const DofMap& dof_map, const DofKey& key,
                                                  std::size_t length);

}  // namespace quillbeam::fem
