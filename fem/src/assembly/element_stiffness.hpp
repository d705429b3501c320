#pragma once
// The element visitor of every stiffness assembly, and the whole stiffness of an element list
// (n × n in global equations, without springs or partition).

#include <cstddef>
#include <vector>

#include "fem/src/assembly/sparse.hpp"
#include "fem/src/constraints/blocks.hpp"
#include "fem/src/dof.hpp"
#include "fem/src/elements/frame.hpp"
#include "fem/src/errors.hpp"

namespace quillbeam::fem {

// Sends every entry of every element's global stiffness to the sink, in global equations:
// per element, rows in key order and, within a row, columns in key order. The Rz rows and
// columns of a frame end whose moment is released are skipped (condensed out). MissingDof
// for a key the map does not number.
FemResult<void> visit_element_stiffness(const std::vector<Element>& elements,
                                        const DofMap& dof_map, const StiffnessSink& sink);

// The number of entries visit_element_stiffness sends for these elements.
std::size_t element_stiffness_entries(const std::vector<Element>& elements);

FemResult<SparseMatrix> global_sparse_stiffness(const std::vector<Element>& elements,
                                                const DofMap& dof_map);
FemResult<DenseMatrix> global_dense_stiffness(const std::vector<Element>& elements,
                                              const DofMap& dof_map);

}  // namespace quillbeam::fem
