/*
 * Builds the load vector of one load case in equation numbers. Nodal loads go in first, then the
 * case's member loads and self-weight are resolved into pieces and their equivalent nodal loads
 * are added to the same vector. The pieces are returned beside the vector, and any failure returns
 * an error without a partial vector.
 */
#include "fem/src/assembly/global.hpp"

#include <cmath>

#include "core/src/model/entity.hpp"

namespace quillbeam::fem {

FemResult<LoadVector> assemble_load_vector(const core::Model& model, core::Id load_case_id,
                                           const std::vector<Element>& elements,
                                           const DofMap& dof_map) {
    if (!core::load_case_by_id(model, load_case_id)) {
        return std::unexpected(
            fem_error::DoesNotExist{core::Entity{core::EntityKind::load_case, load_case_id}});
    }
    LoadVector result{Vector::Zero(static_cast<Eigen::Index>(dof_map.size())), {}};
    for (const auto& [id, load] : model.nodal_loads) {
        if (load.load_case_id != load_case_id) continue;
        // Checked before the zero test below, which a NaN would pass and then spread into the
        // sums.
        if (!std::isfinite(load.fx) || !std::isfinite(load.fy) || !std::isfinite(load.mz)) {
            return std::unexpected(fem_error::NonFiniteNodalLoad{id});
        }
        const std::pair<double, DofKind> components[] = {
            {load.fx, DofKind::Ux}, {load.fy, DofKind::Uy}, {load.mz, DofKind::Rz}};
        for (const auto& [value, kind] : components) {
            if (value == 0.0) continue;  // needs no degree of freedom
            const DofKey key{load.node_id, kind};
            const std::optional<std::size_t> equation = dof_map_get(dof_map, key);
            // With mz = 0 a node without an Rz equation is accepted; with mz = 2 the load fails
            // here.
            if (!equation) return std::unexpected(fem_error::NodalLoadNotCarried{id, key});
            result.f[static_cast<Eigen::Index>(*equation)] += value;
        }
    }
    auto pieces = case_load_pieces(model, load_case_id, elements);
    if (!pieces) return std::unexpected(pieces.error());
    auto added = add_element_loads(result.f, elements, *pieces, dof_map);
    if (!added) return std::unexpected(added.error());
    // Moved out only after add_element_loads has read them.
    result.member_loads = std::move(*pieces);
    return result;
}

}  // namespace quillbeam::fem
