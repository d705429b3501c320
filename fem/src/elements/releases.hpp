#pragma once
// End releases of frame elements and their static condensation: released end components carry
// no force, get no unknowns of their own, and their displacements follow from the element.

#include <cstddef>
#include <expected>
#include <optional>
#include <vector>

#include <Eigen/Core>

#include "fem/src/elements/frame.hpp"
#include "fem/src/errors.hpp"

namespace quillbeam::fem {

// At most 6×6, kept on the stack.
using SmallMatrix = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::ColMajor, 6, 6>;
using SmallVector = Eigen::Matrix<double, Eigen::Dynamic, 1, Eigen::ColMajor, 6, 1>;

// The condensation of one frame element with at least one release flag. Never stored in the
// element: it is made again from the element's current data (the axial force changes in every
// second-order iteration).
struct Condensation {
    std::vector<std::size_t> released;  // local DOFs whose flag is set, ascending
    std::vector<std::size_t> kept;      // the others, ascending
    SmallMatrix factor;                 // lower Cholesky factor L of K_cc = L·Lᵀ
    Matrix6 stiffness;                  // the full local stiffness it was made from
};

// Nothing when no flag is set; Mechanism when the released block is not positive definite or
// keeps no more than 1e-10 of a diagonal entry as its pivot.
std::expected<std::optional<Condensation>, ElementError> condense_releases(
    const FrameElement& element);

// The element with these releases, or Mechanism.
std::expected<FrameElement, ElementError> check_releases(FrameElement element,
                                                         const core::EndReleases& releases);

// Kc = K_kk − K_kc·K_cc⁻¹·K_ck scattered into 6×6 (released rows and columns 0), made exactly
// symmetric; the uncondensed stiffness when no flag is set.
Matrix6 condensed_local_stiffness(const FrameElement& element);

// The element under the axial force n: NonFiniteAxialForce for a non-finite n,
// StiffnessLostUnderAxialForce when n ≠ 0 makes the releases a mechanism.
std::expected<FrameElement, ElementError> with_axial_force(FrameElement element,
                                                           double axial_force);

// The rows × columns block of a local matrix, and the entries of a local vector at indices.
SmallMatrix small_block(const Matrix6& k, const std::vector<std::size_t>& rows,
                        const std::vector<std::size_t>& columns);
SmallVector small_gather(const Vector6& v, const std::vector<std::size_t>& indices);

// K_cc⁻¹·rhs with the condensation's factor (rhs has one entry per released DOF).
SmallVector solve_released(const Condensation& condensation, const SmallVector& rhs);

}  // namespace quillbeam::fem
