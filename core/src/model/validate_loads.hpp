#pragma once
// Validation checks concerning loads, load cases, combinations, the analysis settings and the
// imperfections.

#include <vector>

#include "core/src/model/diagnostics.hpp"
#include "core/src/model/records.hpp"

namespace quillbeam::core {

// Nodal loads, member loads (references, values, positions, thermal loads) and load
// cases (gravity, inactive or empty cases).
void check_loads(const Model& model, std::vector<Diagnostic>& out);

// Empty combinations, missing cases, non-finite and repeated factors.
void check_combinations(const Model& model, std::vector<Diagnostic>& out);

// Tolerances, iteration limit and member subdivisions of second-order runs.
void check_analysis_settings(const AnalysisSettings& settings, std::vector<Diagnostic>& out);

// Bow imperfections of members, sway imperfections of cases and combinations.
void check_imperfections(const Model& model, std::vector<Diagnostic>& out);

}  // namespace quillbeam::core
