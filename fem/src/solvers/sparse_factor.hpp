#pragma once
// The checked sparse Cholesky factorisation K = P·L·Lᵀ·Pᵀ (approximate-minimum-degree ordering,
// simplicial or supernodal kernel) and its solve with a relative residual gate.

#include <cstddef>
#include <memory>
#include <string>

#include "fem/src/assembly/sparse.hpp"
#include "fem/src/errors.hpp"
#include "fem/src/solvers/sparse.hpp"

namespace quillbeam::fem {

// The ordering, structure and numeric values of L; immutable once computed.
struct CholeskyFactor;
class SparseRows;

// The buffers of the triangular solves (solution, intermediate and work arrays), kept from one
// solve to the next for a caller that solves many times: the solves of a size after the first
// allocate nothing. It belongs to one caller and thread and serves any factorisation; a
// factorisation itself holds none, as several threads may solve with it at once.
class SolveWorkspace {
public:
    SolveWorkspace();
    ~SolveWorkspace();
    SolveWorkspace(const SolveWorkspace&) = delete;
    SolveWorkspace& operator=(const SolveWorkspace&) = delete;

    // The rows of `matrix` for the residual checks of a factorisation whose matrix is that
    // very object (a copy does not count), so that the workspace makes none of its own for it.
    // Both stay alive and unchanged while this workspace solves.
    void share_rows(const SparseMatrix& matrix, const SparseRows& rows);

    struct Buffers;
    Buffers& buffers() { return *buffers_; }

private:
    std::unique_ptr<Buffers> buffers_;
};

class SparseCholeskyFactorization final : public Factorization {
public:
    // The factorised matrix (compressed), kept for the residual of every solve. It is shared,
    // never copied, with the caller that handed it in: neither side changes it, and it lives as
    // long as the longer of the two. Set by every factorisation (never null in one).
    std::shared_ptr<const SparseMatrix> k;
    double norm = 0.0;   // Frobenius norm of k
    std::shared_ptr<const CholeskyFactor> factor;  // symbolic structure and values; null for n = 0
    double residual_tolerance = 1e-10;

    std::string debug_description() const override;
    std::size_t dimension() const override;
    SolverResult<Vector> solve(const Vector& rhs) const override;
    // solve(), leaving `product` with K·x, the product its residual check makes, for a caller
    // that needs it again (unchanged when the solve fails before it).
    SolverResult<Vector> solve(const Vector& rhs, Vector& product) const;
    // X with K·X = rhs, each column as solve() gives it and the error of the first column that
    // fails, in one triangular solve of all columns (the factor is read once, not per column).
    SolverResult<DenseMatrix> solve_columns(const DenseMatrix& rhs) const;
    // The same, through the caller's buffers.
    SolverResult<DenseMatrix> solve_columns(const DenseMatrix& rhs, SolveWorkspace& workspace) const;

    // Whether the factor has the supernodal structure (else simplicial, or n = 0).
    bool supernodal() const;
};

// X with K·X = rhs through any factorisation: the sparse one's solve_columns, else solve() for
// each column in turn (the error of the first column that fails).
SolverResult<DenseMatrix> solve_columns(const Factorization& factorization, const DenseMatrix& rhs);
SolverResult<DenseMatrix> solve_columns(const Factorization& factorization, const DenseMatrix& rhs,
                                        SolveWorkspace& workspace);

// The factorisation keeps its own copy of k; a temporary k is moved into it instead.
SolverResult<std::unique_ptr<SparseCholeskyFactorization>> sparse_cholesky_factorize(
    const SparseCholeskySolver& solver, const SparseMatrix& k);
SolverResult<std::unique_ptr<SparseCholeskyFactorization>> sparse_cholesky_factorize(
    const SparseCholeskySolver& solver, SparseMatrix&& k);
// The same, sharing k itself with the caller (a compressed copy only when k is not compressed).
SolverResult<std::unique_ptr<SparseCholeskyFactorization>> sparse_cholesky_factorize(
    const SparseCholeskySolver& solver, std::shared_ptr<const SparseMatrix> k);

// The same checks and result, reusing the ordering and structure of `previous` when k has
// exactly its stored pattern (else a fresh analysis).
SolverResult<std::unique_ptr<SparseCholeskyFactorization>> sparse_cholesky_refactorize(
    const SparseCholeskySolver& solver, const SparseMatrix& k,
    const SparseCholeskyFactorization& previous);

}  // namespace quillbeam::fem
