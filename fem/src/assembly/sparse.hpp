#pragma once
// Sparse matrices of the engine and the operations on them. A sparse matrix is compressed by
// column with ascending row indices per column; both triangles of a symmetric matrix are
// stored, and an entry that is not stored is zero.

#include <cstddef>
#include <cstdint>
#include <vector>

#include <Eigen/Core>
#include <Eigen/SparseCore>

#include "fem/src/errors.hpp"

namespace quillbeam::fem {

using SparseIndex = std::int64_t;
using SparseMatrix = Eigen::SparseMatrix<double, Eigen::ColMajor, SparseIndex>;
using DenseMatrix = Eigen::MatrixXd;
// Global vectors (loads, displacements) with one entry per equation.
using Vector = Eigen::VectorXd;

struct Triplet {
    std::size_t row = 0;
    std::size_t column = 0;
    double value = 0.0;
};

// A triplet in half the space, for matrices of fewer than 2³² rows and columns.
struct CompactTriplet {
    std::uint32_t row = 0;
    std::uint32_t column = 0;
    double value = 0.0;
};

// AssemblyFailed "entry (row, column) is outside the rows×columns matrix".
FemError entry_outside_matrix(std::size_t row, std::size_t column, std::size_t rows,
                              std::size_t columns);

// Triplets at the same position are summed into one stored entry. A triplet outside the
// matrix, or a matrix the facility cannot hold, gives AssemblyFailed.
FemResult<SparseMatrix> sparse_from_triplets(std::size_t rows, std::size_t columns,
                                             const std::vector<Triplet>& triplets);
FemResult<SparseMatrix> sparse_from_compact_triplets(std::size_t rows, std::size_t columns,
                                                     const std::vector<CompactTriplet>& triplets);

// The stored value at (row, column), 0 when not stored. column must be below the column count.
double sparse_entry(const SparseMatrix& a, std::size_t row, std::size_t column);

// A·x; DimensionMismatch "vector multiplied by a sparse matrix" when x does not have one
// entry per column.
FemResult<Vector> sparse_mat_vec(const SparseMatrix& a, const Vector& x);

// √(Σ stored value²), 0 without stored entries.
double sparse_frobenius_norm(const SparseMatrix& a);

DenseMatrix sparse_to_dense(const SparseMatrix& a);

}  // namespace quillbeam::fem
