#pragma once
// The element visitor of every stiffness assembly, and the whole stiffness of an element list
// (n × n in global equations, without springs or partition).

#include <array>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <variant>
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

// The same with any callable sink(row, column, value), called directly.
template <typename Sink>
FemResult<void> for_each_element_stiffness_entry(const std::vector<Element>& elements,
                                                 const DofMap& dof_map, Sink&& sink) {
    // The equations of the element's connected keys, then the sink call for every pair.
    const auto scatter = [&](const Element& element, const auto& dofs,
                             const auto& k) -> FemResult<void> {
        constexpr std::size_t n = std::tuple_size_v<std::decay_t<decltype(dofs)>>;
        std::array<bool, n> skipped{};
        std::array<std::size_t, n> equation{};
        for (std::size_t i = 0; i < n; ++i) {
            skipped[i] = !element_connects(element, i);
            if (skipped[i]) continue;
            const auto found = dof_map_get(dof_map, dofs[i]);
            if (!found) return std::unexpected(fem_error::MissingDof{dofs[i]});
            equation[i] = *found;
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (skipped[i]) continue;
            for (std::size_t j = 0; j < n; ++j) {
                if (skipped[j]) continue;
                sink(equation[i], equation[j],
                     k(static_cast<Eigen::Index>(i), static_cast<Eigen::Index>(j)));
            }
        }
        return {};
    };
    for (const Element& element : elements) {
        FemResult<void> done;
        if (const auto* truss = std::get_if<Truss>(&element)) {
            done = scatter(element, truss->dofs, truss_global_stiffness(*truss));
        } else {
            const auto& frame = std::get<Frame>(element);
            done = scatter(element, frame.dofs, frame_global_stiffness(frame.element));
        }
        if (!done) return done;
    }
    return {};
}

// The number of entries visit_element_stiffness sends for these elements.
std::size_t element_stiffness_entries(const std::vector<Element>& elements);

FemResult<SparseMatrix> global_sparse_stiffness(const std::vector<Element>& elements,
                                                const DofMap& dof_map);
FemResult<DenseMatrix> global_dense_stiffness(const std::vector<Element>& elements,
                                              const DofMap& dof_map);

}  // namespace quillbeam::fem
