/*
 * Turns a list of elements into global stiffness in equation numbers, as a stream of entries, a
 * compressed matrix or a dense one. Both matrix builders run the same visitor and differ only in
 * the sink, so they receive the same entries in the same order. A visitor error ends the build and
 * the partly filled result is dropped.
 */
#include "fem/src/assembly/element_stiffness.hpp"

#include <array>
#include <cstddef>

namespace quillbeam::fem {

FemResult<void> visit_element_stiffness(const std::vector<Element>& elements,
                                        const DofMap& dof_map, const StiffnessSink& sink) {
    return for_each_element_stiffness_entry(elements, dof_map, sink);
}

// Adds the square of each element's connected keys: an element with six keys, one of them
// released, counts 5² = 25.
std::size_t element_stiffness_entries(const std::vector<Element>& elements) {
    std::size_t entries = 0;
    for (const Element& element : elements) {
        std::size_t active = 0;
        for (std::size_t i = 0; i < element_dofs(element).size(); ++i) {
            // The visitor skips keys by this same test, so the count matches what it sends.
            if (element_connects(element, i)) ++active;
        }
        entries += active * active;
    }
    return entries;
}

FemResult<SparseMatrix> global_sparse_stiffness(const std::vector<Element>& elements,
                                                const DofMap& dof_map) {
    std::vector<Triplet> triplets;
    triplets.reserve(element_stiffness_entries(elements));
    const auto visited = visit_element_stiffness(
        elements, dof_map,
        [&](std::size_t r, std::size_t c, double v) { triplets.push_back({r, c, v}); });
    if (!visited) return std::unexpected(visited.error());
    return sparse_from_triplets(dof_map.size(), dof_map.size(), triplets);
}

FemResult<DenseMatrix> global_dense_stiffness(const std::vector<Element>& elements,
                                              const DofMap& dof_map) {
    const auto n = static_cast<Eigen::Index>(dof_map.size());
    DenseMatrix k = DenseMatrix::Zero(n, n);
    const auto visited = visit_element_stiffness(
        elements, dof_map, [&](std::size_t r, std::size_t c, double v) {
            // Elements that share a node write to the same position, so values must add up; the
            // sparse builder leaves that summing to the triplet compression.
            k(static_cast<Eigen::Index>(r), static_cast<Eigen::Index>(c)) += v;
        });
    if (!visited) return std::unexpected(visited.error());
    return k;
}

}  // namespace quillbeam::fem
