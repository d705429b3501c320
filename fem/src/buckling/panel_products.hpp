#pragma once
// Products of tall, thin column-major blocks (tens of thousands of rows, a few dozen columns at
// most) with each other and with small coefficient blocks. A general matrix product copies both
// operands into packed buffers first; for these shapes that copy costs as much as the product,
// so these stream each block once, in row slices that stay in the first cache levels.
// The order of every sum is fixed, and no fused multiply–add is formed, so the results are the
// same bits on every processor, whichever instruction set the kernels are run with.

#include <cstddef>
#include <span>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "fem/src/assembly/sparse.hpp"

namespace quillbeam::fem {

// A column-major block: element (i, j) at data[i + j·stride], stride ≥ rows.
struct ConstPanel {
    const double* data = nullptr;
    std::ptrdiff_t rows = 0;
    std::ptrdiff_t cols = 0;
    std::ptrdiff_t stride = 0;
};

struct Panel {
    double* data = nullptr;
    std::ptrdiff_t rows = 0;
    std::ptrdiff_t cols = 0;
    std::ptrdiff_t stride = 0;
};

// Views of an Eigen block (column-major, its outer stride as the stride).
inline ConstPanel const_panel(const Eigen::Ref<const DenseMatrix>& m) {
    return {m.data(), m.rows(), m.cols(), m.outerStride()};
}
inline Panel panel(Eigen::Ref<DenseMatrix> m) {
    return {m.data(), m.rows(), m.cols(), m.outerStride()};
}

// C = Aᵀ·B: A is n × p, B is n × q, C is p × q and does not overlap A or B.
void panel_transposed_product(ConstPanel a, ConstPanel b, Panel c);

// Y += α·A·C: A is n × p, C is p × q, Y is n × q and does not overlap A or C.
void panel_add_product(double alpha, ConstPanel a, ConstPanel c, Panel y);

// The same two products for A the columns of several panels side by side, in their order
// (each n rows; p the sum of their columns): each slice of B, or of Y, is read once for all of
// them, and every entry is summed as with A in one panel.
void panels_transposed_product(std::span<const ConstPanel> a, ConstPanel b, Panel c);
void panels_add_product(double alpha, std::span<const ConstPanel> a, ConstPanel c, Panel y);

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
