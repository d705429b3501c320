#pragma once
// The global load vector of one load case: nodal loads plus the equivalent nodal loads of the
// member loads, thermal loads and self-weight, one entry per equation in global axes
// (N on Ux and Uy, N·m on Rz).

#include <utility>
#include <vector>

#include "core/src/model/records.hpp"
#include "fem/src/assembly/element_loads.hpp"
#include "fem/src/assembly/sparse.hpp"
#include "fem/src/dof.hpp"
#include "fem/src/elements/frame.hpp"
#include "fem/src/errors.hpp"

namespace quillbeam::fem {

struct LoadVector {
    Vector f;
    std::vector<MemberLoadPiece> member_loads;  // the case's element loads, as applied
};

FemResult<LoadVector> assemble_load_vector(const core::Model& model, core::Id load_case_id,
                                           const std::vector<Element>& elements,
                                           const DofMap& dof_map);

}  // namespace quillbeam::fem
