#pragma once
// The four stiffness blocks of a constraint partition, assembled straight from the element
// entries: K_ff (free × free), K_fc (free × constrained), K_cf (constrained × free) and
// K_cc (constrained × constrained). Rows and columns are free- or constrained-equation
// indices; at inclined supports the node's translations are in support axes (Rᵀ·K·R).

#include <cstddef>
#include <functional>
#include <vector>

#include "fem/src/assembly/sparse.hpp"
#include "fem/src/constraints/partition.hpp"
#include "fem/src/dof.hpp"
#include "fem/src/elements/frame.hpp"
#include "fem/src/errors.hpp"

namespace quillbeam::fem {

struct PartitionedStiffness {
    SparseMatrix K_ff;
    SparseMatrix K_fc;
    SparseMatrix K_cf;  // the transpose of K_fc, stored as well
    SparseMatrix K_cc;
};

// Takes one stiffness entry (row equation, column equation, value) in global equation indices.
using StiffnessSink = std::function<void(std::size_t row, std::size_t column, double value)>;
// Calls the sink once for every entry of every element stiffness matrix.
using ElementVisitor = std::function<FemResult<void>(const StiffnessSink& sink)>;

// The blocks of the visitor's entries; with `add_springs` the partition's springs on free
// equations are added to the K_ff diagonal (along support axes at inclined supports).
// An entry on an equation beyond the partition gives AssemblyFailed. `expected_entries`, the
// number of entries the visitor is expected to send, only sizes the working storage.
FemResult<PartitionedStiffness> assemble_constraint_blocks(const ConstraintPartition& partition,
                                                           const ElementVisitor& visitor,
                                                           bool add_springs,
                                                           std::size_t expected_entries = 0);

// Takes one element's matrix: entry (r, c) belongs at (equations[r], equations[c]).
using ElementMatrixSink =
    std::function<void(const std::vector<std::size_t>& equations, const DenseMatrix& matrix)>;
// Calls the sink once for every element.
using ElementMatrixVisitor = std::function<FemResult<void>(const ElementMatrixSink& sink)>;

// assemble_constraint_blocks for a visitor of whole element matrices, with the same result as
// a visitor sending the entries of each matrix row by row, each row column by column.
FemResult<PartitionedStiffness> assemble_element_matrices(const ConstraintPartition& partition,
                                                          const ElementMatrixVisitor& visitor,
                                                          bool add_springs,
                                                          std::size_t expected_entries = 0);

// The blocks of the elements' stiffness with the springs: DimensionMismatch "partition size"
// when the partition does not cover exactly the equations of the map.
FemResult<PartitionedStiffness> build_partitioned_stiffness(const std::vector<Element>& elements,
                                                            const DofMap& dof_map,
                                                            const ConstraintPartition& partition);

// F_f − K_fc·u_c.
FemResult<Vector> free_right_hand_side(const PartitionedStiffness& stiffness, const Vector& f_f,
                                       const Vector& u_c);

}  // namespace quillbeam::fem
