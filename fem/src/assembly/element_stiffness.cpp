#include "fem/src/assembly/element_stiffness.hpp"

#include <array>
#include <cstddef>

namespace quillbeam::fem {

namespace {

// The equations of the element's connected keys (entries of `dofs`), then the sink call for
// every pair of them.
template <std::size_t N, typename Matrix>
FemResult<void> scatter(const Element& element, const std::array<DofKey, N>& dofs,
                        const Matrix& k, const DofMap& dof_map, const StiffnessSink& sink) {
    std::array<bool, N> skipped{};
    std::array<std::size_t, N> equation{};
    for (std::size_t i = 0; i < N; ++i) {
        skipped[i] = !element_connects(element, i);
        if (skipped[i]) continue;
        const auto found = dof_map_get(dof_map, dofs[i]);
        if (!found) return std::unexpected(fem_error::MissingDof{dofs[i]});
        equation[i] = *found;
    }
    for (std::size_t i = 0; i < N; ++i) {
        if (skipped[i]) continue;
        for (std::size_t j = 0; j < N; ++j) {
            if (skipped[j]) continue;
            sink(equation[i], equation[j],
                 k(static_cast<Eigen::Index>(i), static_cast<Eigen::Index>(j)));
        }
    }
    return {};
}

}  // namespace

FemResult<void> visit_element_stiffness(const std::vector<Element>& elements,
                                        const DofMap& dof_map, const StiffnessSink& sink) {
    for (const Element& element : elements) {
        FemResult<void> done;
        if (const auto* truss = std::get_if<Truss>(&element)) {
            done = scatter(element, truss->dofs, truss_global_stiffness(*truss), dof_map, sink);
        } else {
            const auto& frame = std::get<Frame>(element);
            done = scatter(element, frame.dofs, frame_global_stiffness(frame.element), dof_map,
                           sink);
        }
        if (!done) return done;
    }
    return {};
}

std::size_t element_stiffness_entries(const std::vector<Element>& elements) {
    std::size_t entries = 0;
    for (const Element& element : elements) {
        std::size_t active = 0;
        for (std::size_t i = 0; i < element_dofs(element).size(); ++i) {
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
            k(static_cast<Eigen::Index>(r), static_cast<Eigen::Index>(c)) += v;
        });
    if (!visited) return std::unexpected(visited.error());
    return k;
}

}  // namespace quillbeam::fem
