#include "fem/src/solvers/sparse.hpp"

#include <fmt/format.h>

#include "fem/src/solvers/sparse_factor.hpp"

namespace quillbeam::fem {

std::string SparseCholeskySolver::debug_description() const {
    static constexpr const char* kernels[] = {"Auto", "Simplicial", "Supernodal"};
    return fmt::format(
        "SparseCholeskySolver {{ symmetry_tolerance: {}, zero_diagonal_tolerance: {}, "
        "pivot_ratio_tolerance: {}, residual_tolerance: {}, max_eigen_diagnosis_size: {}, "
        "kernel: {} }}",
        symmetry_tolerance, zero_diagonal_tolerance, pivot_ratio_tolerance, residual_tolerance,
        max_eigen_diagnosis_size, kernels[static_cast<std::size_t>(kernel)]);
}

SolverResult<std::unique_ptr<Factorization>> SparseCholeskySolver::factorize(
    const SparseMatrix& k) const {
    auto factorization = sparse_cholesky_factorize(*this, k);
    if (!factorization) return std::unexpected(std::move(factorization.error()));
    return std::unique_ptr<Factorization>(std::move(*factorization));
}

SolverResult<std::unique_ptr<Factorization>> SparseCholeskySolver::refactorize(
    const SparseMatrix& k, const Factorization& previous) const {
    const auto* sparse = dynamic_cast<const SparseCholeskyFactorization*>(&previous);
    if (sparse == nullptr) return factorize(k);
    auto factorization = sparse_cholesky_refactorize(*this, k, *sparse);
    if (!factorization) return std::unexpected(std::move(factorization.error()));
    return std::unique_ptr<Factorization>(std::move(*factorization));
}

}  // namespace quillbeam::fem
