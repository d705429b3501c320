#pragma once
// Views of column-major blocks of doubles, as the streaming kernels take them.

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

}  // namespace quillbeam::fem
