#pragma once
// Second-order (P-Δ) solve of one load case: linear solves repeated with every element's
// stiffness including the geometric stiffness of the axial force of the previous solve, until
// two consecutive passes agree and the accepted displacements balance the loads under their
// own tangent stiffness. Axial forces N in N, tension positive.

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "core/src/model/records.hpp"
#include "fem/src/elements/frame.hpp"
#include "fem/src/errors.hpp"

namespace quillbeam::fem {

// A copy of the element carrying N, its geometric stiffness following from N. Errors name the
// element's member: "axial force {} N is not finite"; for a frame with releases that become a
// mechanism under N ≠ 0, StiffnessLostUnderAxialForce; other condensation errors unchanged.
FemResult<Element> element_tangent_stiffness(const Element& element, double axial_force);

// The tangent elements of a list for one axial force per element; DimensionMismatch
// "axial force count" (forces, elements) first.
FemResult<std::vector<Element>> elements_with_axial_forces(const std::vector<Element>& elements,
                                                           const std::vector<double>& axial_forces);

}  // namespace quillbeam::fem
