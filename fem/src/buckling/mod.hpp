#pragma once
// The linearised buckling eigen problem of one reference state: the smallest positive factors
// α for which K_e + α·K_g is singular, K_e the elastic and K_g the geometric stiffness over the
// free equations of the unreleased system (released member ends as unknowns of their own).
//
// Mode vectors are dimensionless and describe the perfect structure: each is normalised to a
// largest nodal translation of 1 with its dominant component positive (to a largest rotation
// of +1 when no translation counts).

#include <cstddef>
#include <vector>

#include "core/src/model/records.hpp"
#include "fem/src/assembly/sparse.hpp"
#include "fem/src/constraints/unreleased.hpp"
#include "fem/src/dof.hpp"
#include "fem/src/elements/frame.hpp"
#include "fem/src/errors.hpp"
#include "fem/src/problem.hpp"
#include "fem/src/recovery.hpp"
#include "fem/src/solvers/sparse.hpp"
#include "fem/src/solvers/sparse_products.hpp"

namespace quillbeam::fem {

struct BucklingEigenPair {
    double theta = 0.0;  // 1/α, positive
    Vector x;            // over the free equations of the unreleased system, K_e-normalised
};

// The axial force of one element in the reference state.
struct ElementAxialForce {
    core::Id member_id = 0;    // of the element (a part id in a refined model)
    double axial_force = 0.0;  // N, tension positive
    friend bool operator==(const ElementAxialForce&, const ElementAxialForce&) = default;
};

// One element's end displacements in a mode, local axes: u_s, v_s, r_s, u_e, v_e, r_e. A
// released end carries its own value (a hinge rotation, not the node's rotation); a truss has
// zero rotations.
struct ElementEndDisplacements {
    core::Id member_id = 0;
    Vector6 values{};
    friend bool operator==(const ElementEndDisplacements&,
                           const ElementEndDisplacements&) = default;
};

struct ModeSolution {
    // One value per equation of the problem's DofMap (free and constrained, equation order),
    // global axes: 0 at a rigid restraint, inclined supports turned back to global axes.
    Vector displacements;
    std::vector<ElementEndDisplacements> element_end_displacements;  // element order
    double alpha_cr = 0.0;           // critical load factor, finite
    double relative_residual = 0.0;  // ‖K_e·y + α·K_g·y‖ / (‖K_e‖_F·‖y‖), finite
};

struct BucklingSolution {
    DofMap dof_map;                               // a copy of the problem's
    std::vector<ElementAxialForce> element_forces;  // element order
    std::vector<ModeSolution> modes;              // ascending α_cr; empty without compression
};

// The lowest `modes` buckling modes of the reference state, a solution of the same problem.
// Without an element in compression (every axial force ≥ 0) nothing is assembled or
// factorised and the modes are empty.
FemResult<BucklingSolution> solve_buckling_modes(const FemProblem& problem,
                                                 const CaseSolution& reference,
                                                 std::size_t modes);

// At most `modes` pairs in descending order of θ. Empty at once for no modes, a K_e without
// rows, a K_g without columns or a K_g whose stored entries are all 0; otherwise the Krylov
// iteration of the pencil on `k_e_factor`, the factorisation of K_e.
FemResult<std::vector<BucklingEigenPair>> buckling_eigen_solve(SparseOperand k_e,
                                                               SparseOperand k_g,
                                                               const Factorization& k_e_factor,
                                                               std::size_t modes);

// α = (x·K_e·x) / (−x·K_g·x), the Rayleigh quotient of the pencil at x.
FemResult<double> pencil_rayleigh_quotient(const SparseMatrix& k_e, const SparseMatrix& k_g,
                                           const Vector& x);

// ‖K_e·y + α·K_g·y‖ / (‖K_e‖_F·‖y‖), Euclidean norms; ‖K_e‖_F is handed in.
FemResult<double> pencil_relative_residual(const SparseMatrix& k_e, const SparseMatrix& k_g,
                                           double k_e_frobenius, double alpha, const Vector& y);

// The extended transformation of each element of one system, made when first asked for and
// kept for the other modes.
class ElementTransformations {
public:
    FemResult<const ExtendedTransformation*> of(const UnreleasedSystem& system,
                                                const FemProblem& problem, std::size_t index);

private:
    std::vector<std::optional<ExtendedTransformation>> made_;
};

// One eigen pair as a mode: α by the Rayleigh quotient of x as returned (θ only chose the
// pair), the normalised vector, its residual, the model displacements and element ends.
FemResult<ModeSolution> mode_from_ritz_pair(const UnreleasedSystem& system,
                                            const FemProblem& problem, const SparseMatrix& k_e,
                                            const SparseMatrix& k_g, double k_e_frobenius,
                                            const BucklingEigenPair& pair,
                                            ElementTransformations& transformations);

// x scaled so that the largest nodal translation over the DofMap's nodes is 1 with its
// dominant component (ux unless |uy| > |ux|) positive, when that translation is above 1e-9 of
// the largest entry of the expanded vector; else so that the largest |rz| becomes +1; else
// unchanged.
Vector normalize_mode(const UnreleasedSystem& system, const DofMap& dof_map, const Vector& x);

// A vector over the free equations of the unreleased system spread over all its equations
// (zeros at the constrained ones) and turned into global axes at inclined supports.
Vector expand_mode_vector(const UnreleasedSystem& system, const Vector& free_values);

// The mode of a normalised vector y; NumericalFailure "solution entry 0 is not finite" when α,
// the residual or a displacement is not finite.
FemResult<ModeSolution> mode_solution(const UnreleasedSystem& system, const FemProblem& problem,
                                      double alpha, const Vector& y, double relative_residual,
                                      ElementTransformations& transformations);

// The member id and six local end displacements of element `index` from an expanded vector.
FemResult<ElementEndDisplacements> unreleased_element_step(
    const UnreleasedSystem& system, const FemProblem& problem, std::size_t index,
    const Vector& expanded, ElementTransformations& transformations);

}  // namespace quillbeam::fem
