#pragma once
// Products of a sparse matrix with tall column-major blocks, each entry of the result summed
// over the columns of the matrix in ascending order, as a product with each column alone.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "fem/src/assembly/sparse.hpp"
#include "fem/src/solvers/panel.hpp"

namespace quillbeam::fem {

// The stored entries of a sparse matrix by row, for a matrix multiplied many times: row i's
// entries at [starts()[i], starts()[i + 1]), in ascending column order, with 32-bit column
// indices, and without the stored zeros (an assembled stiffness stores many: a member along
// an axis couples its axial and transverse freedoms by an exact 0). A product then reads 12
// bytes per entry instead of 16, skips the zeros, and sums each entry of the result in a
// register, where a product by columns reads and writes the result at every stored entry.
class SparseRows {
public:
    // The rows of s; std::nullopt when s has 2³² columns or more.
    static std::optional<SparseRows> of(const SparseMatrix& s);

    std::ptrdiff_t rows() const { return static_cast<std::ptrdiff_t>(starts_.size()) - 1; }
    std::ptrdiff_t cols() const { return cols_; }
    const std::size_t* starts() const { return starts_.data(); }
    const std::uint32_t* columns() const { return columns_.get(); }
    const double* values() const { return values_.get(); }

private:
    std::vector<std::size_t> starts_;
    std::unique_ptr<std::uint32_t[]> columns_;
    std::unique_ptr<double[]> values_;
    std::ptrdiff_t cols_ = 0;
};

// A sparse matrix as the left factor of products, with its rows where the caller keeps them
// (they must be those of `matrix`); both views must outlive it. A product through the rows
// sums each entry from +0 over the columns in ascending order, as the product by columns adds
// into a cleared result, so the two give the same bits: a sum from +0 is never −0, so adding
// the ±0 product of a stored zero with a finite entry leaves it as it is. A column of X with
// an infinite or NaN entry is multiplied by columns.
struct SparseOperand {
    // Implicit: a matrix alone is multiplied by columns.
    SparseOperand(const SparseMatrix& s, const SparseRows* by_rows = nullptr)
        : matrix(&s), rows(by_rows) {}
    SparseOperand(const SparseMatrix& s, const std::optional<SparseRows>& by_rows)
        : matrix(&s), rows(by_rows ? &*by_rows : nullptr) {}

    const SparseMatrix* matrix;
    const SparseRows* rows;
};

// Y = S·X for a sparse S (rows × n), X n × q, Y rows × q not overlapping X: S is read once for
// all q columns (at most four at a time), and each entry of Y is summed over the columns of S
// in ascending order, as a product of S with each column alone would sum it.
void sparse_panel_product(SparseOperand s, ConstPanel x, Panel y);
// S·X as a matrix of its own, summed as above.
DenseMatrix sparse_panel_product(SparseOperand s, const DenseMatrix& x);
// S·x, summed as above; x has one entry per column of S.
Vector sparse_vector_product(SparseOperand s, const Vector& x);

}  // namespace quillbeam::fem
