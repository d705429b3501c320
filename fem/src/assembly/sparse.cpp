#include "fem/src/assembly/sparse.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include <fmt/format.h>

namespace quillbeam::fem {

namespace {

FemError assembly_failed(std::string message) {
    return fem_error::AssemblyFailed{std::move(message)};
}

}  // namespace

FemError entry_outside_matrix(std::size_t row, std::size_t column, std::size_t rows,
                              std::size_t columns) {
    return assembly_failed(
        fmt::format("entry ({}, {}) is outside the {}\u00d7{} matrix", row, column, rows, columns));
}

FemResult<SparseMatrix> sparse_from_triplets(std::size_t rows, std::size_t columns,
                                             const std::vector<Triplet>& triplets) {
    // Eigen asserts on triplets outside the matrix; refuse them here instead.
    for (const Triplet& t : triplets) {
        if (t.row >= rows || t.column >= columns) {
            return std::unexpected(entry_outside_matrix(t.row, t.column, rows, columns));
        }
    }
    constexpr auto index_max = static_cast<std::size_t>(std::numeric_limits<SparseIndex>::max());
    if (rows > index_max || columns > index_max || triplets.size() > index_max) {
        return std::unexpected(assembly_failed("IndexOverflow"));
    }
    try {
        // Two stable counting passes, by row and then by column, give each column its entries
        // in ascending rows with the triplets of one position adjacent in their given order;
        // these are then summed in that order.
        const std::size_t n = triplets.size();
        std::vector<std::size_t> row_start(rows + 1, 0);
        for (const Triplet& t : triplets) ++row_start[t.row + 1];
        for (std::size_t r = 0; r < rows; ++r) row_start[r + 1] += row_start[r];
        std::vector<std::size_t> by_row(n);
        for (std::size_t k = 0; k < n; ++k) by_row[row_start[triplets[k].row]++] = k;

        SparseMatrix matrix(static_cast<SparseIndex>(rows), static_cast<SparseIndex>(columns));
        matrix.resizeNonZeros(static_cast<SparseIndex>(n));
        SparseIndex* outer = matrix.outerIndexPtr();
        SparseIndex* inner = matrix.innerIndexPtr();
        double* values = matrix.valuePtr();
        std::vector<SparseIndex> next(columns + 1, 0);
        for (const Triplet& t : triplets) ++next[t.column + 1];
        for (std::size_t c = 0; c < columns; ++c) next[c + 1] += next[c];
        for (const std::size_t k : by_row) {
            const Triplet& t = triplets[k];
            const SparseIndex slot = next[t.column]++;
            inner[slot] = static_cast<SparseIndex>(t.row);
            values[slot] = t.value;
        }

        SparseIndex stored = 0;
        SparseIndex begin = 0;
        for (std::size_t c = 0; c < columns; ++c) {
            const SparseIndex end = next[c];
            outer[c] = stored;
            for (SparseIndex k = begin; k < end; ++k) {
                if (stored > outer[c] && inner[stored - 1] == inner[k]) {
                    values[stored - 1] += values[k];
                } else {
                    inner[stored] = inner[k];
                    values[stored] = values[k];
                    ++stored;
                }
            }
            begin = end;
        }
        outer[columns] = stored;
        matrix.resizeNonZeros(stored);
        return matrix;
    } catch (const std::bad_alloc&) {
        return std::unexpected(assembly_failed("OutOfMemory"));
    }
}

double sparse_entry(const SparseMatrix& a, std::size_t row, std::size_t column) {
    const SparseIndex* outer = a.outerIndexPtr();
    const SparseIndex* inner = a.innerIndexPtr();
    const auto c = static_cast<SparseIndex>(column);
    const SparseIndex* begin = inner + outer[c];
    const SparseIndex* end =
        a.isCompressed() ? inner + outer[c + 1] : begin + a.innerNonZeroPtr()[c];
    const SparseIndex* found = std::lower_bound(begin, end, static_cast<SparseIndex>(row));
    if (found == end || *found != static_cast<SparseIndex>(row)) return 0.0;
    return a.valuePtr()[found - inner];
}

FemResult<Vector> sparse_mat_vec(const SparseMatrix& a, const Vector& x) {
    if (x.size() != a.cols()) {
        return std::unexpected(fem_error::DimensionMismatch{
            "vector multiplied by a sparse matrix", static_cast<std::size_t>(x.size()),
            static_cast<std::size_t>(a.cols())});
    }
    Vector y = Vector::Zero(a.rows());
    for (SparseIndex j = 0; j < a.outerSize(); ++j) {
        const double xj = x[j];
        for (SparseMatrix::InnerIterator it(a, j); it; ++it) y[it.row()] += it.value() * xj;
    }
    return y;
}

double sparse_frobenius_norm(const SparseMatrix& a) {
    double sum = 0.0;
    for (SparseIndex j = 0; j < a.outerSize(); ++j) {
        for (SparseMatrix::InnerIterator it(a, j); it; ++it) sum += it.value() * it.value();
    }
    return std::sqrt(sum);
}

DenseMatrix sparse_to_dense(const SparseMatrix& a) {
    DenseMatrix dense = DenseMatrix::Zero(a.rows(), a.cols());
    for (SparseIndex j = 0; j < a.outerSize(); ++j) {
        for (SparseMatrix::InnerIterator it(a, j); it; ++it) dense(it.row(), j) += it.value();
    }
    return dense;
}

}  // namespace quillbeam::fem
