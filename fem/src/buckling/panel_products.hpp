#pragma once
// Products of tall, thin column-major blocks (tens of thousands of rows, a few dozen columns at
// most) with each other and with small coefficient blocks. A general matrix product copies both
// operands into packed buffers first; for these shapes that copy costs as much as the product,
// so these stream each block once, in row slices that stay in the first cache levels.
// The order of every sum is fixed, and no fused multiply–add is formed, so the results are the
// same bits on every processor, whichever instruction set the kernels are run with.

#include <cstddef>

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

// Y = S·X for a sparse S (rows × n), X n × q, Y rows × q not overlapping X: S is read once for
// all q columns, and each entry of Y is summed over the columns of S in ascending order, as a
// product of S with each column alone would sum it.
void sparse_panel_product(const SparseMatrix& s, ConstPanel x, Panel y);
// S·X as a matrix of its own, summed as above.
DenseMatrix sparse_panel_product(const SparseMatrix& s, const DenseMatrix& x);

}  // namespace quillbeam::fem
