#pragma once
// Diagnosis of a stiffness matrix that failed to factorise, the mapping of solver errors to
// engine errors, and the small index-list operations shared by the solvers, the element
// releases and the buckling analysis.
//
// The suspects of a singular matrix are the equations with large components in the
// eigenvectors of its near-zero (or negative) eigenvalues: the motions without resistance.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "fem/src/assembly/sparse.hpp"
#include "fem/src/constraints/partition.hpp"
#include "fem/src/dof.hpp"
#include "fem/src/errors.hpp"

namespace quillbeam::fem {

// Eigenvalues at or below this fraction of the largest absolute eigenvalue are near zero.
inline constexpr double near_zero_eigenvalue_ratio = 1e-10;
// An equation takes part in a mode when its component reaches this fraction of the largest.
inline constexpr double participation_cut = 0.3;
// Largest matrix the dense solver's diagnosis decomposes.
inline constexpr std::size_t dense_diagnosis_size_limit = 1500;

// The equations marked by the near-zero modes of the symmetric matrix A, ascending; nothing
// when the eigen-decomposition does not converge.
std::optional<std::vector<std::size_t>> diagnose_singular_dense(const DenseMatrix& a);

// Singular with the suspects of K: the dense diagnosis up to max_size equations, else (or when
// it marks nothing) the failing equation alone.
SolverError diagnose_singular_sparse(const SparseMatrix& k, std::string_view reason,
                                     std::size_t max_size, std::size_t failing);

// Singular with the suspects of the dense diagnosis of A up to 1500 equations, else none.
SolverError diagnose_singular_if_small(const DenseMatrix& a, std::string_view reason);

// The engine error of a failed factorisation or solve of K_ff: SingularStiffness (FEM002) with
// the keys of the suspects, else NumericalFailure located at the first index where there is one.
FemError localize_solver_error(SolverError error, const ConstraintPartition& partition,
                               const DofMap& dof_map);

// The keys of free-equation indices, in the given order; indices that map to no key are skipped.
std::vector<DofKey> dof_keys_of_indices(std::vector<std::size_t> indices,
                                        const ConstraintPartition& partition,
                                        const DofMap& dof_map);

// Index-list operations: each visits [start, end) ascending and keeps the indices that pass.

// flags[i] == 1.
std::vector<std::size_t> flagged_indices(std::span<const std::uint8_t> flags, std::size_t start,
                                         std::size_t end);
// 0 ≤ diagonal[i] ≤ threshold.
std::vector<std::size_t> zero_diagonal_indices(std::span<const double> diagonal, double threshold,
                                               std::size_t start, std::size_t end);
// 0 ≤ A(i, i) ≤ threshold.
std::vector<std::size_t> zero_diagonal_indices(const DenseMatrix& a, double threshold,
                                               std::size_t start, std::size_t end);
// v[i] > 1e-10 · reference (never for NaN).
std::vector<std::size_t> significant_indices(const Vector& values, std::size_t start,
                                             std::size_t end, double reference);
// flags[i] set / clear, over an element's six end freedoms (end ≤ 6).
std::vector<std::size_t> released_end_freedoms(const std::array<bool, 6>& flags,
                                               std::size_t start, std::size_t end);
std::vector<std::size_t> retained_end_freedoms(const std::array<bool, 6>& flags,
                                               std::size_t start, std::size_t end);

// The index of the first entry that is not finite, or nothing.
std::optional<std::size_t> first_non_finite(const Vector& values);

// The entries at the indices, in list order.
Vector gather_entries(const Vector& values, const std::vector<std::size_t>& indices);
std::vector<double> gather_entries(const std::array<double, 6>& values,
                                   const std::vector<std::size_t>& indices);

}  // namespace quillbeam::fem
