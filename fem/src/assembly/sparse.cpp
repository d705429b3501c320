/*
 * Builds column-compressed matrices from triplets in any order and reads them back. Both public
 * builders share one template, which checks the entries, distributes them to their columns, sorts
 * each column by row and merges duplicates in place. The entry lookup depends on the ascending
 * rows this leaves, while the product, norm and dense copy only walk the stored entries column by
 * column.
 */
#include "fem/src/assembly/sparse.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <utility>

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

namespace {

// The compressed matrix of the entries: each column gets its entries in ascending rows, with
// the entries of one position adjacent in their given order and summed in that order. The
// entries go to their columns in one counting pass; a column, a few dozen entries long, is
// then ordered by row with a stable sort (insertion for short columns).
template <typename Entry>
FemResult<SparseMatrix> compress(std::size_t rows, std::size_t columns,
                                 const std::vector<Entry>& entries) {
    // Must come before the counting pass, which uses the column of each entry as an unchecked
    // index.
    for (const Entry& t : entries) {
        if (t.row >= rows || t.column >= columns) {
            return std::unexpected(entry_outside_matrix(t.row, t.column, rows, columns));
        }
    }
    constexpr auto index_max = static_cast<std::size_t>(std::numeric_limits<SparseIndex>::max());
    // The entry count is tested before duplicates merge, because the arrays are first sized for
    // all of them.
    if (rows > index_max || columns > index_max || entries.size() > index_max) {
        return std::unexpected(assembly_failed("IndexOverflow"));
    }
    try {
        const std::size_t n = entries.size();
        SparseMatrix matrix(static_cast<SparseIndex>(rows), static_cast<SparseIndex>(columns));
        matrix.resizeNonZeros(static_cast<SparseIndex>(n));
        SparseIndex* outer = matrix.outerIndexPtr();
        SparseIndex* inner = matrix.innerIndexPtr();
        double* values = matrix.valuePtr();
        // The count of column c is kept at c + 1, so the running sum turns counts into start
        // slots: counts 2, 0, 3 give 0, 2, 2, 5.
        std::vector<SparseIndex> next(columns + 1, 0);
        for (const Entry& t : entries) ++next[t.column + 1];
        for (std::size_t c = 0; c < columns; ++c) next[c + 1] += next[c];
        for (const Entry& t : entries) {
            // Each placement advances its column's start, so after this loop next[c] is the end of
            // column c. In the example next becomes 2, 2, 5, 5.
            const SparseIndex slot = next[t.column]++;
            inner[slot] = static_cast<SparseIndex>(t.row);
            values[slot] = t.value;
        }

        // A column is copied here before it is written back, since the merged entries go into the
        // same arrays. The write position never passes the column's start, so columns still to be
        // read stay intact.
        std::vector<std::pair<SparseIndex, double>> column;
        SparseIndex stored = 0;
        SparseIndex begin = 0;
        for (std::size_t c = 0; c < columns; ++c) {
            const SparseIndex end = next[c];
            column.clear();
            for (SparseIndex k = begin; k < end; ++k) column.emplace_back(inner[k], values[k]);
            const auto by_row = [](const auto& a, const auto& b) { return a.first < b.first; };
            // Both branches must keep entries of equal row in their given order, because the order
            // of a floating-point sum can change its last digits.
            if (column.size() > 64) {
                std::stable_sort(column.begin(), column.end(), by_row);
            } else {
                for (std::size_t i = 1; i < column.size(); ++i) {  // insertion sort, stable
                    const auto moving = column[i];
                    std::size_t j = i;
                    for (; j > 0 && by_row(moving, column[j - 1]); --j) column[j] = column[j - 1];
                    column[j] = moving;
                }
            }
            // Set before the column is written, so that the merge test below cannot join its first
            // entry to an equal row at the end of the column before.
            outer[c] = stored;
            for (const auto& [row, value] : column) {
                // Rows 2, 0, 2 with values 1, 4, 0.5 are sorted to 0, 2, 2 and stored as 4 at row
                // 0 and 1.5 at row 2. A sum that cancels to zero stays stored.
                if (stored > outer[c] && inner[stored - 1] == row) {
                    values[stored - 1] += value;
                } else {
                    inner[stored] = row;
                    values[stored] = value;
                    ++stored;
                }
            }
            begin = end;
        }
        outer[columns] = stored;
        // Drops the tail that merging left free; the entries before it are kept.
        matrix.resizeNonZeros(stored);
        return matrix;
    } catch (const std::bad_alloc&) {
        return std::unexpected(assembly_failed("OutOfMemory"));
    }
}

}  // namespace

FemResult<SparseMatrix> sparse_from_triplets(std::size_t rows, std::size_t columns,
                                             const std::vector<Triplet>& triplets) {
    return compress(rows, columns, triplets);
}

FemResult<SparseMatrix> sparse_from_compact_triplets(std::size_t rows, std::size_t columns,
                                                     const std::vector<CompactTriplet>& triplets) {
    return compress(rows, columns, triplets);
}

// Finds the row by binary search within one column, so the rows there must ascend. An uncompressed
// matrix may have gaps between columns, hence the end taken from the column's own entry count.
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

// Works by columns, adding x[j] times column j to the result. The length check comes first because
// x is indexed by matrix column.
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

// Both triangles of a symmetric matrix are stored, so off-diagonal entries need no doubling.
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
