#pragma once
// Validation checks concerning the structure itself.

#include <vector>

#include "core/src/model/diagnostics.hpp"
#include "core/src/model/records.hpp"

namespace quillbeam::core {

// Node coordinates (FEM005), supports on missing nodes (FEM003), support angles and
// springs (FEM005, FEM004), nodes without members (FEM101), the model without members
// (FEM007) and parts of the structure held by no support (FEM007).
void check_structure(const Model& model, std::vector<Diagnostic>& out);

// Prescribed support displacements on missing nodes (FEM003), non-finite ones
// (FEM005), and ones on degrees of freedom that are not rigidly restrained or that no
// member provides (FEM010).
void check_support_displacements(const Model& model, std::vector<Diagnostic>& out);

}  // namespace quillbeam::core
