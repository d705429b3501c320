#pragma once
// The system in which every released end component of every frame element is an unknown of
// its own (for the elastic buckling eigenproblem, where static condensation would make the
// geometric stiffness non-linear in the load factor). With n the equation count of the
// DofMap, the k-th released component owns equation n + k; element matrices are used
// unreleased. Released components of an element, in local DOF order: u₁, v₁, θ₁, u₂, v₂, θ₂.

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "fem/src/assembly/sparse.hpp"
#include "fem/src/constraints/blocks.hpp"
#include "fem/src/constraints/partition.hpp"
#include "fem/src/dof.hpp"
#include "fem/src/elements/frame.hpp"
#include "fem/src/errors.hpp"

namespace quillbeam::fem {

struct ReleasedComponent {
    std::size_t element = 0;    // index in the element list
    std::size_t local_dof = 0;  // 0 … 5
    friend bool operator==(const ReleasedComponent&, const ReleasedComponent&) = default;
};

struct UnreleasedSystem {
    // The problem's partition with one extra free equation per released component.
    ConstraintPartition partition;
    std::vector<ReleasedComponent> released_components;
    std::size_t equation_count = 0;  // n, the number of equations of the DofMap
};

// Local end displacements of one element = a · (extended unknowns at `equations`).
struct ExtendedTransformation {
    DenseMatrix a;                       // 4 (truss) or 6 (frame) rows, one column per unknown
    std::vector<std::size_t> equations;  // extended equation numbers, column order
};

// The partition with one extra free equation per released component of every frame element
// (element order, then local DOF order); DimensionMismatch "partition size" when the
// partition does not cover the DofMap.
FemResult<UnreleasedSystem> check_partition_size(const std::vector<Element>& elements,
                                                 const DofMap& dof_map,
                                                 const ConstraintPartition& partition);

// A global DOF that reaches the element only through released rows is not connected to it
// (and not looked up); MissingDof for a connected key that is not numbered.
FemResult<ExtendedTransformation> extended_transformation(const UnreleasedSystem& system,
                                                          const Element& element,
                                                          std::size_t element_index,
                                                          const DofMap& dof_map);

// The extended transformation of the element at an index, kept by the caller (made on demand
// by extended_transformation, or made once for several uses).
using TransformationSource =
    std::function<FemResult<const ExtendedTransformation*>(std::size_t index)>;

// The elastic stiffness over the extended unknowns (springs included), whatever the elements'
// axial forces. The element transformations come from `transformations` when it is given, else
// are made here.
FemResult<PartitionedStiffness> unreleased_elastic_blocks(
    const UnreleasedSystem& system, const std::vector<Element>& elements, const DofMap& dof_map,
    const TransformationSource& transformations = {});

// The geometric stiffness over the extended unknowns under one axial force per element
// (N, tension positive); DimensionMismatch "axial force count", then the first non-finite force.
// The element transformations come from `transformations` as above.
FemResult<PartitionedStiffness> check_axial_force_count(
    const UnreleasedSystem& system, const std::vector<Element>& elements, const DofMap& dof_map,
    const std::vector<double>& axial_forces, const TransformationSource& transformations = {});

// The six local end displacements (u₁, v₁, θ₁, u₂, v₂, θ₂) of one element from an extended
// displacement vector of n + m values; a truss has zero rotations.
FemResult<Vector6> extended_element_displacements(const UnreleasedSystem& system,
                                                  const std::vector<Element>& elements,
                                                  const DofMap& dof_map, std::size_t index,
                                                  const Vector& x);

// The same with the element's transformation at hand (made by extended_transformation), for
// several vectors of one system.
FemResult<Vector6> extended_element_displacements(const UnreleasedSystem& system,
                                                  const std::vector<Element>& elements,
                                                  std::size_t index,
                                                  const ExtendedTransformation& transformation,
                                                  const Vector& x);

}  // namespace quillbeam::fem
