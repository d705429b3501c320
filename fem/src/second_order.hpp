#pragma once
// Second-order (P-Δ) solve of one load case: linear solves repeated with every element's
// stiffness including the geometric stiffness of the axial force of the previous solve, until
// two consecutive passes agree and the accepted displacements balance the loads under their
// own tangent stiffness. Axial forces N in N, tension positive.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "core/src/model/records.hpp"
#include "fem/src/constraints/blocks.hpp"
#include "fem/src/constraints/partition.hpp"
#include "fem/src/dof.hpp"
#include "fem/src/elements/frame.hpp"
#include "fem/src/errors.hpp"
#include "fem/src/recovery.hpp"
#include "fem/src/solvers/sparse.hpp"

namespace quillbeam::fem {

struct SecondOrderSettings {
    double displacement_tolerance = 1e-8;  // relative displacement change between passes
    double residual_tolerance = 1e-8;      // relative out-of-balance of the accepted pass
    std::uint32_t max_iterations = 50;     // passes after the linear pass 0
    std::uint32_t member_subdivisions = 4; // not used here: the callers refine members first
};

struct SecondOrderSolution {
    CaseSolution solution;         // of the accepted pass
    std::vector<Element> elements; // of the accepted pass, with the axial forces it was built with
    double displacement_change = 0.0;
    double residual = 0.0;         // under the stiffness of its own axial forces
    std::uint32_t iterations = 0;  // index of the accepted pass; the linear pass is 0
};

// Initial end displacements in element axes (u, v, θ at the start, then at the end) by member.
// A frame keeps v and θ as its initial imperfection (u is stored as 0); a truss ignores them.
using Imperfections = std::map<core::Id, std::array<double, 6>>;

// A copy of the element carrying N, its geometric stiffness following from N. Errors name the
// element's member: "axial force {} N is not finite"; for a frame with releases that become a
// mechanism under N ≠ 0, StiffnessLostUnderAxialForce; other condensation errors unchanged.
FemResult<Element> element_tangent_stiffness(const Element& element, double axial_force);

// The tangent elements of a list for one axial force per element; DimensionMismatch
// "axial force count" (forces, elements) first.
FemResult<std::vector<Element>> elements_with_axial_forces(const std::vector<Element>& elements,
                                                           const std::vector<double>& axial_forces);

// The blocks of the tangent elements for one axial force per element.
FemResult<PartitionedStiffness> stiffness_blocks_for_axial_forces(
    const std::vector<Element>& elements, const std::vector<double>& axial_forces,
    const DofMap& dof_map, const ConstraintPartition& partition);

// A singular factorisation or failed residual gate in pass ≥ 1 is the buckling load reached
// (FEM012 without a member); everything else is localised as in a linear solve.
FemError second_order_solver_error(std::uint32_t pass, const DofMap& dof_map,
                                   const ConstraintPartition& partition, SolverError error);

// The P-Δ solve of one load case. Every pass builds the tangent elements, the blocks, the load
// vector and a factorisation (reusing the previous pass's ordering and structure through
// LinearSolver::refactorize). FEM011 when the pass limit is passed without acceptance, FEM012
// when the loads reach the elastic buckling load.
FemResult<SecondOrderSolution> solve_case_second_order(const core::Model& model,
                                                       core::Id load_case_id,
                                                       const SecondOrderSettings& settings,
                                                       const Imperfections& imperfections,
                                                       const LinearSolver& solver);
// With the default sparse Cholesky solver and no imperfections.
FemResult<SecondOrderSolution> solve_case_second_order(const core::Model& model,
                                                       core::Id load_case_id,
                                                       const SecondOrderSettings& settings);

}  // namespace quillbeam::fem
