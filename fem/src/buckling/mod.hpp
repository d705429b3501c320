#pragma once
// The linearised buckling eigen problem of one reference state: the smallest positive factors
// α for which K_e + α·K_g is singular, K_e the elastic and K_g the geometric stiffness over the
// free equations of the unreleased system (released member ends as unknowns of their own).

#include <cstddef>
#include <vector>

#include "fem/src/assembly/sparse.hpp"
#include "fem/src/errors.hpp"
#include "fem/src/solvers/sparse.hpp"

namespace quillbeam::fem {

struct BucklingEigenPair {
    double theta = 0.0;  // 1/α, positive
    Vector x;            // over the free equations of the unreleased system, K_e-normalised
};

// At most `modes` pairs in descending order of θ. Empty at once for no modes, a K_e without
// rows, a K_g without columns or a K_g whose stored entries are all 0; otherwise the Krylov
// iteration of the pencil on `k_e_factor`, the factorisation of K_e.
FemResult<std::vector<BucklingEigenPair>> buckling_eigen_solve(const SparseMatrix& k_e,
                                                               const SparseMatrix& k_g,
                                                               const Factorization& k_e_factor,
                                                               std::size_t modes);

// α = (x·K_e·x) / (−x·K_g·x), the Rayleigh quotient of the pencil at x.
FemResult<double> pencil_rayleigh_quotient(const SparseMatrix& k_e, const SparseMatrix& k_g,
                                           const Vector& x);

// ‖K_e·y + α·K_g·y‖ / (‖K_e‖_F·‖y‖), Euclidean norms; ‖K_e‖_F is handed in.
FemResult<double> pencil_relative_residual(const SparseMatrix& k_e, const SparseMatrix& k_g,
                                           double k_e_frobenius, double alpha, const Vector& y);

}  // namespace quillbeam::fem
