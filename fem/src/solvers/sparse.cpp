/*
 * Adapts the sparse Cholesky routines to the solver interface: the solver passes itself along as
 * the settings, and the concrete result is handed back as a base-class pointer or as the unchanged
 * error.
 */
#include "fem/src/solvers/sparse.hpp"

#include <fmt/format.h>

#include "fem/src/solvers/sparse_factor.hpp"

namespace quillbeam::fem {

std::string SparseCholeskySolver::debug_description() const {
    // Indexed by the value of CholeskyKernel, so the order must follow the enum: Supernodal = 2
    // prints the third name.
    static constexpr const char* kernels[] = {"Auto", "Simplicial", "Supernodal"};
    return fmt::format(
        "SparseCholeskySolver {{ symmetry_tolerance: {}, zero_diagonal_tolerance: {}, "
        "pivot_ratio_tolerance: {}, residual_tolerance: {}, max_eigen_diagnosis_size: {}, "
        "kernel: {} }}",
        symmetry_tolerance, zero_diagonal_tolerance, pivot_ratio_tolerance, residual_tolerance,
        max_eigen_diagnosis_size, kernels[static_cast<std::size_t>(kernel)]);
}

namespace {

SolverResult<std::unique_ptr<Factorization>> as_factorization(
    SolverResult<std::unique_ptr<SparseCholeskyFactorization>> factorization) {
    if (!factorization) return std::unexpected(std::move(factorization.error()));
    return std::unique_ptr<Factorization>(std::move(*factorization));
}

}  // namespace

SolverResult<std::unique_ptr<Factorization>> SparseCholeskySolver::factorize(
    const SparseMatrix& k) const {
    // The matrix is copied here, so the caller may change k afterwards.
    return as_factorization(sparse_cholesky_factorize(*this, k));
}

SolverResult<std::unique_ptr<Factorization>> SparseCholeskySolver::factorize_shared(
    std::shared_ptr<const SparseMatrix> k) const {
    // A compressed matrix is kept without a copy; an uncompressed one is first copied and
    // compressed. k must not be null.
    return as_factorization(sparse_cholesky_factorize(*this, std::move(k)));
}

SolverResult<std::unique_ptr<Factorization>> SparseCholeskySolver::refactorize(
    const SparseMatrix& k, const Factorization& previous) const {
    const auto* sparse = dynamic_cast<const SparseCholeskyFactorization*>(&previous);
    // A factorisation of another type has no symbolic analysis to reuse, so the work starts
    // afresh.
    if (sparse == nullptr) return factorize(k);
    return as_factorization(sparse_cholesky_refactorize(*this, k, *sparse));
}

}  // namespace quillbeam::fem
