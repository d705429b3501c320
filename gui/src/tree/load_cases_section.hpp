#pragma once
// The Load cases section of the project tree: one row per case (current-case radio, id,
// name field, delete), the button that adds a case, and the deletion of a case with its loads.

#include <cstddef>

#include "gui/src/tree/tree_context.hpp"

namespace quillbeam::gui {

struct LoadCaseDeletion {
    std::size_t nodal_loads = 0;
    std::size_t member_loads = 0;
};

// Removes the case's nodal loads, then its member loads, then the case. Refused, with the
// model unchanged, for a case that does not exist or that a combination uses (the in-use
// error names the combination with the lowest id).
core::ModelResult<LoadCaseDeletion> delete_load_case(core::Model& model, core::Id load_case_id);

// The section body. The current case shown is the effective one (the stored id while that
// case exists, else the lowest id); the stored id is written only by a pick or an add.
void load_cases_section(TreeContext& context);

}  // namespace quillbeam::gui
