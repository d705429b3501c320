#pragma once
// Test matrices written densely and handed to the engine in its sparse form.

#include <cstddef>
#include <vector>

#include "fem/src/assembly/sparse.hpp"

namespace quillbeam::fem {

// Every entry that is not 0 is stored (NaN included).
inline SparseMatrix sparse_from_dense(const DenseMatrix& a) {
    std::vector<Triplet> triplets;
    for (Eigen::Index j = 0; j < a.cols(); ++j) {
        for (Eigen::Index i = 0; i < a.rows(); ++i) {
            if (a(i, j) != 0.0) {
                triplets.push_back(
                    {static_cast<std::size_t>(i), static_cast<std::size_t>(j), a(i, j)});
            }
        }
    }
    return *sparse_from_triplets(static_cast<std::size_t>(a.rows()),
                                 static_cast<std::size_t>(a.cols()), triplets);
}

}  // namespace quillbeam::fem
