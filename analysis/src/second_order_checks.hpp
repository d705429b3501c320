#pragma once
// The checks of an accepted second-order solution: global equilibrium on the deformed
// structure, and the rotation limit of moderate-rotation theory.

#include <optional>
#include <vector>

#include "analysis/src/equilibrium.hpp"
#include "analysis/src/refine.hpp"
#include "core/src/model/diagnostics.hpp"
#include "core/src/model/records.hpp"
#include "fem/src/elements/frame.hpp"
#include "fem/src/recovery.hpp"

namespace quillbeam::analysis {

// Largest rotation (rad) for which second-order theory of moderate rotations is trusted.
inline constexpr double moderate_rotation_limit = 0.1;

// The axial force every element's tangent stiffness was formed with (N, tension positive).
std::vector<double> tangent_axial_forces(const std::vector<fem::Element>& elements);

// check_equilibrium of the working case (factor 1) with the moment of the axial forces through
// the chord offsets of the elements taken off the moment sum: M2 = Σ Nᵢ·dᵢ with
// dᵢ = (v_end − v_start) + (v0_end − v0_start) in element axes (initial offsets included);
// sum_mz −= M2, p_delta_moment = M2, moment_scale += Σ |Nᵢ·dᵢ|. Elements, end-force records
// and forces are walked together as far as the shortest reaches.
EquilibriumCheck second_order_equilibrium(const core::Model& working, core::Id load_case_id,
                                          const std::vector<fem::Element>& elements,
                                          const fem::CaseSolution& solution,
                                          const std::vector<double>& axial_forces);

// The FEM105 warning when the largest of |θ_start|, |θ_end| and |(v_end − v_start)/ℓ| over all
// elements is above the limit, naming the user's member of the element that has it.
std::optional<core::Diagnostic> rotation_warning(const RefinedModel& refined,
                                                 const std::vector<fem::Element>& elements,
                                                 const fem::CaseSolution& solution);

}  // namespace quillbeam::analysis
