#pragma once
// Validation steps concerning loads, load cases, combinations, the analysis settings and the
// imperfections.

#include <vector>

#include "core/src/model/diagnostics.hpp"
#include "core/src/model/records.hpp"

namespace quillbeam::core {

// Step 7: nodal loads, member loads (references, values, positions, thermal loads) and load
// cases (gravity, inactive or empty cases).
void check_loads(const Model& model, std::vector<Diagnostic>& out);

// Step 9: empty combinations, missing cases, non-finite and repeated factors.
void check_combinations(const Model& model, std::vector<Diagnostic>& out);

// Step 10: tolerances, iteration limit and member subdivisions of second-order runs.
void check_analysis_settings(const AnalysisSettings& settings, std::vector<Diagnostic>& out);

// Step 11: bow imperfections of members, sway imperfections of cases and combinations.
void check_imperfections(const Model& model, std::vector<Diagnostic>& out);

}  // namespace quillbeam::core
