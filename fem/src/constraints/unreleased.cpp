/*
 * Turns each released frame end component into an equation of its own and assembles elastic and
 * geometric stiffness over the enlarged set of unknowns. check_partition_size comes first: it
 * lists the released components and extends the partition, and the other functions read the
 * resulting UnreleasedSystem. extended_transformation then gives an element its matrix A and
 * equation numbers, and both assembly functions send Aᵀ·K·A through one visitor.
 * extended_element_displacements applies the same A to a solution vector. The element list must
 * keep its order between these calls, because released components name their element by index.
 */
#include "fem/src/constraints/unreleased.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <variant>

#include "fem/src/solvers/diagnosis.hpp"

namespace quillbeam::fem {

namespace {

// A truss gets six false flags although its matrices have four rows, so callers can index the
// flags by row for either kind of element.
std::array<bool, 6> element_release_flags(const Element& element) {
    if (const auto* frame = std::get_if<Frame>(&element)) {
        return release_flags(frame->element.releases);
    }
    return {};
}

// The element matrix in local DOF order whose extended form E = Aᵀ·K·A is assembled.
using LocalMatrix = std::function<DenseMatrix(const Element& element, std::size_t index)>;

// The returned visitor holds system, elements and dof_map by reference and must not outlive them.
// The two functions are moved in, so they may be temporaries at the call.
ElementMatrixVisitor extended_visitor(const UnreleasedSystem& system,
                                      const std::vector<Element>& elements, const DofMap& dof_map,
                                      LocalMatrix local_matrix, TransformationSource source = {}) {
    return [&system, &elements, &dof_map, local_matrix = std::move(local_matrix),
            source = std::move(source)](const ElementMatrixSink& sink) -> FemResult<void> {
        // Declared outside the loop so that t can point either at this storage, overwritten for
        // each element, or at a transformation the source keeps.
        ExtendedTransformation made;
        for (std::size_t index = 0; index < elements.size(); ++index) {
            const ExtendedTransformation* t = &made;
            if (source) {
                auto kept = source(index);
                if (!kept) return std::unexpected(kept.error());
                // The pointer is borrowed and dereferenced below, so the source must hand out a
                // non-null one that stays valid until the sink has run.
                t = *kept;
            } else {
                auto fresh = extended_transformation(system, elements[index], index, dof_map);
                if (!fresh) return std::unexpected(fresh.error());
                made = std::move(*fresh);
            }
            const DenseMatrix e = t->a.transpose() * local_matrix(elements[index], index) * t->a;
            sink(t->equations, e);
        }
        return {};
    };
}

// At most the entries of every element's matrix over its own node freedoms and released
// components: sizes the triplet lists once instead of letting them grow by doubling.
std::size_t extended_entry_bound(const UnreleasedSystem& system,
                                 const std::vector<Element>& elements) {
    std::size_t bound = 0;
    for (const Element& element : elements) {
        // A truss has two translations per node and no rotation, hence 4 freedoms instead of 6.
        const std::size_t own = std::holds_alternative<Truss>(element) ? 4 : 6;
        bound += own * own;
    }
    // A released component adds a row and a column to its element's matrix.
    const std::size_t largest = 6 + 6;
    // Going from 11 to 12 unknowns adds 12² − 11² = 23 entries, the most one component can add. A
    // frame with two releases counts 36 + 2·23 = 82, above the 8·8 = 64 its matrix can reach.
    return bound + system.released_components.size() * (2 * largest - 1);
}

}  // namespace

// Besides the check, this builds the whole system. Coverage is tested first because the extra
// equations are numbered from the size of the map, which fits the partition only when both have
// the same equations.
FemResult<UnreleasedSystem> check_partition_size(const std::vector<Element>& elements,
                                                 const DofMap& dof_map,
                                                 const ConstraintPartition& partition) {
    if (auto covered = check_partition_covers(partition, dof_map); !covered) {
        return std::unexpected(covered.error());
    }
    UnreleasedSystem system;
    for (std::size_t index = 0; index < elements.size(); ++index) {
        for (const std::size_t dof :
             released_end_freedoms(element_release_flags(elements[index]), 0, 6)) {
            // The position in this list is the k of equation n + k. Elements are visited in
            // ascending order, which the binary search in extended_transformation depends on.
            system.released_components.push_back({index, dof});
        }
    }
    system.partition = extend_partition(partition, system.released_components.size());
    system.equation_count = dof_map.size();
    return system;
}

// A is made of two groups of columns: the connected global freedoms with the released rows left at
// zero, then one unit column per released component. A released row therefore reads its own
// unknown and nothing of the node's movement.
FemResult<ExtendedTransformation> extended_transformation(const UnreleasedSystem& system,
                                                          const Element& element,
                                                          std::size_t element_index,
                                                          const DofMap& dof_map) {
    // Dynamically sized, so the 4×4 truss and the 6×6 frame rotation go through the same loops
    // below.
    DenseMatrix t;
    std::vector<DofKey> dofs;
    if (const auto* truss = std::get_if<Truss>(&element)) {
        t = truss_transformation_matrix(truss->cos, truss->sin);
        dofs.assign(truss->dofs.begin(), truss->dofs.end());
    } else {
        const auto& frame = std::get<Frame>(element);
        t = transformation_matrix(frame.element.cos, frame.element.sin);
        dofs.assign(frame.dofs.begin(), frame.dofs.end());
    }
    const auto flags = element_release_flags(element);
    const Eigen::Index rows = t.rows();

    ExtendedTransformation result;
    std::vector<Eigen::Index> used;
    for (Eigen::Index column = 0; column < t.cols(); ++column) {
        bool connected = false;
        for (Eigen::Index row = 0; row < rows; ++row) {
            // With the start axial component released and sin = 0, the start Ux column has nothing
            // outside row 0 and is dropped. With sin = 0.6, row 1 holds −0.6 and the column stays.
            // The exact comparison works because entries outside the rotation blocks are set to
            // exact zeros.
            if (!flags[static_cast<std::size_t>(row)] && t(row, column) != 0.0) connected = true;
        }
        if (!connected) continue;
        const DofKey& key = dofs[static_cast<std::size_t>(column)];
        const auto equation = dof_map_get(dof_map, key);
        if (!equation) return std::unexpected(fem_error::MissingDof{key});
        result.equations.push_back(*equation);
        used.push_back(column);
    }
    // The components come in element order: the element's own are one run of them.
    const std::vector<ReleasedComponent>& components = system.released_components;
    // Binary search by element index. The run is empty for a truss or a frame without releases,
    // and A then equals the plain rotation matrix as long as every column is connected.
    const auto run = std::ranges::equal_range(components, element_index, {},
                                              &ReleasedComponent::element);
    std::vector<std::size_t> owned;
    for (auto it = run.begin(); it != run.end(); ++it) {
        // The position in the whole list is kept, not the one within the run, since equations are
        // numbered over all elements.
        owned.push_back(static_cast<std::size_t>(it - components.begin()));
    }

    result.a = DenseMatrix::Zero(rows, static_cast<Eigen::Index>(used.size() + owned.size()));
    for (std::size_t j = 0; j < used.size(); ++j) {
        for (Eigen::Index row = 0; row < rows; ++row) {
            if (!flags[static_cast<std::size_t>(row)]) {
                result.a(row, static_cast<Eigen::Index>(j)) = t(row, used[j]);
            }
        }
    }
    for (std::size_t j = 0; j < owned.size(); ++j) {
        const std::size_t k = owned[j];
        // With n = 12, the component at position 1 gets equation 13. This must agree with the
        // numbering extend_partition gives the extra free equations.
        result.equations.push_back(system.equation_count + k);
        result.a(static_cast<Eigen::Index>(system.released_components[k].local_dof),
                 static_cast<Eigen::Index>(used.size() + j)) = 1.0;
    }
    return result;
}

FemResult<PartitionedStiffness> unreleased_elastic_blocks(
    const UnreleasedSystem& system, const std::vector<Element>& elements, const DofMap& dof_map,
    const TransformationSource& transformations) {
    const auto elastic = [](const Element& element, std::size_t) -> DenseMatrix {
        if (const auto* truss = std::get_if<Truss>(&element)) {
            return truss_local_stiffness(truss->length, truss->ea, 0.0);
        }
        // Changed on a copy, because frame_local_stiffness adds geometric terms for any non-zero
        // axial force and those belong to the other matrix.
        FrameElement unloaded = std::get<Frame>(element).element;
        unloaded.axial_force = 0.0;
        return frame_local_stiffness(unloaded);
    };
    return assemble_element_matrices(system.partition,
                                     extended_visitor(system, elements, dof_map, elastic,
                                                      transformations),
                                     true, extended_entry_bound(system, elements));
}

// Despite its name, this also assembles the geometric stiffness once the forces pass. The count is
// compared first so that the loop and the lambda can index the forces by element.
FemResult<PartitionedStiffness> check_axial_force_count(
    const UnreleasedSystem& system, const std::vector<Element>& elements, const DofMap& dof_map,
    const std::vector<double>& axial_forces, const TransformationSource& transformations) {
    if (axial_forces.size() != elements.size()) {
        return std::unexpected(fem_error::DimensionMismatch{"axial force count",
                                                            axial_forces.size(), elements.size()});
    }
    for (std::size_t index = 0; index < elements.size(); ++index) {
        if (!std::isfinite(axial_forces[index])) {
            return std::unexpected(fem_error::ElementFailure{
                element_member_id(elements[index]),
                element_error::NonFiniteAxialForce{axial_forces[index]}});
        }
    }
    // Refers to the caller's force list, which must stay alive while the visitor runs. It has no
    // way to report an error, so every force is tested before assembly starts.
    const auto geometric = [&axial_forces](const Element& element,
                                           std::size_t index) -> DenseMatrix {
        const double n = axial_forces[index];
        if (const auto* truss = std::get_if<Truss>(&element)) {
            // With EA = 0 only the transverse ±N/L terms remain.
            return truss_local_stiffness(truss->length, 0.0, n);
        }
        return geometric_stiffness(std::get<Frame>(element).element, n);
    };
    return assemble_element_matrices(
        system.partition, extended_visitor(system, elements, dof_map, geometric, transformations),
        false, extended_entry_bound(system, elements));
}

namespace {

FemResult<void> check_extended_vector(const UnreleasedSystem& system,
                                      const std::vector<Element>& elements, std::size_t index,
                                      const Vector& x) {
    // Free and constrained equations of the extended partition add up to n plus the number of
    // released components.
    const std::size_t extended =
        system.partition.free.size() + system.partition.constrained.size();
    if (static_cast<std::size_t>(x.size()) != extended) {
        return std::unexpected(fem_error::DimensionMismatch{
            "extended displacement vector", static_cast<std::size_t>(x.size()), extended});
    }
    if (index >= elements.size()) {
        return std::unexpected(fem_error::DimensionMismatch{"element index", index,
                                                            elements.size()});
    }
    return {};
}

// For a released component the result is the displacement of the element's own end, which may
// differ from that of the node.
Vector6 transformed_displacements(const Element& element, const ExtendedTransformation& t,
                                  const Vector& x) {
    const Vector d = t.a * gather_entries(x, t.equations);
    if (std::holds_alternative<Truss>(element)) {
        // The four truss values are u₁, v₁, u₂, v₂, so they go to slots 0, 1, 3 and 4, around the
        // zero rotations.
        return Vector6{d(0), d(1), 0.0, d(2), d(3), 0.0};
    }
    return Vector6{d(0), d(1), d(2), d(3), d(4), d(5)};
}

}  // namespace

FemResult<Vector6> extended_element_displacements(const UnreleasedSystem& system,
                                                  const std::vector<Element>& elements,
                                                  const DofMap& dof_map, std::size_t index,
                                                  const Vector& x) {
    // Has to come before elements[index] is read below, as it is also the range check of the
    // index.
    if (auto checked = check_extended_vector(system, elements, index, x); !checked) {
        return std::unexpected(checked.error());
    }
    auto t = extended_transformation(system, elements[index], index, dof_map);
    if (!t) return std::unexpected(t.error());
    return transformed_displacements(elements[index], *t, x);
}

// The transformation must be the one made for elements[index] in this system; only the index and
// the vector length are checked here.
FemResult<Vector6> extended_element_displacements(const UnreleasedSystem& system,
                                                  const std::vector<Element>& elements,
                                                  std::size_t index,
                                                  const ExtendedTransformation& transformation,
                                                  const Vector& x) {
    if (auto checked = check_extended_vector(system, elements, index, x); !checked) {
        return std::unexpected(checked.error());
    }
    return transformed_displacements(elements[index], transformation, x);
}

}  // namespace quillbeam::fem
