#pragma once
// The member results of an accepted second-order solution: end forces, N/V/M diagrams and
// deflection lines of every member of the user's model, assembled from its parts in the
// refined model, in the same records as first-order results.
//
// Each part's moment carries its axial force through the deflected shape: the chord rotation
// of the part (P-Δ) and its deflection off the chord (P-δ), both with the initial bow. The
// shear is the derivative of that moment. Axes and signs as in diagrams.hpp.

#include <map>
#include <vector>

#include "analysis/src/diagrams.hpp"
#include "core/src/model/records.hpp"
#include "fem/src/elements/frame.hpp"
#include "fem/src/errors.hpp"
#include "fem/src/recovery.hpp"

namespace quillbeam::analysis {

// `member_parts`: every member of the user's model to its part ids from the start node;
// `elements` and `solution` of the final iteration on the refined model (each element with
// the axial force its tangent stiffness was formed with). Fails with "member {} does not
// exist" naming a part without end forces in the solution, or a member of `member_parts`
// without part results or end points in the user's model.
fem::FemResult<MemberResults> second_order_member_results(
    const core::Model& model, const std::map<core::Id, std::vector<core::Id>>& member_parts,
    const std::vector<fem::Element>& elements, const fem::CaseSolution& solution);

// The axial force an element's tangent stiffness was formed with (N, tension positive).
double element_tangent_axial_force(const fem::Element& element);
// The initial transverse offsets of an element at its start and end (m, local y); 0 for a
// truss.
std::pair<double, double> element_initial_offsets(const fem::Element& element);

}  // namespace quillbeam::analysis
