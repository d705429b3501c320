#pragma once
// Model validation: every check runs, nothing is changed and nothing fails; every finding is
// returned in one list sorted by code, then subject (see diagnostics.hpp). Errors stop an
// analysis, warnings do not.

#include <span>
#include <vector>

#include "core/src/model/diagnostics.hpp"
#include "core/src/model/records.hpp"

namespace quillbeam::core {

// The findings of the whole model; an empty list means none.
std::vector<Diagnostic> validate_model(const Model& model);

// The findings of validate_model, plus one FEM006 per requested load case or combination id
// that the model does not hold (an id requested twice gives two). Whether a requested case
// is active is not checked here.
std::vector<Diagnostic> validate_for_analysis(const Model& model, std::span<const Id> load_cases,
                                              std::span<const Id> combinations);
std::vector<Diagnostic> validate_for_load_cases(const Model& model, std::span<const Id> load_cases);
std::vector<Diagnostic> validate_for_load_case(const Model& model, Id load_case);

// True exactly when the settings equal the defaults of a new model (tolerances compared for
// equality, so not-a-number is never default).
bool is_default_analysis_settings(const AnalysisSettings& settings);

}  // namespace quillbeam::core
