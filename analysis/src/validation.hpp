#pragma once
// The validation that opens every analysis and buckling run: the model is validated for the
// requested load cases and combinations; an error stops the run with every finding, and the
// warnings travel with the results.

#include <span>
#include <vector>

#include "analysis/src/errors.hpp"
#include "core/src/model/diagnostics.hpp"
#include "core/src/model/records.hpp"

namespace quillbeam::analysis {

// The findings of severity Warning, in their order.
std::vector<core::Diagnostic> warnings_of(const std::vector<core::Diagnostic>& diagnostics);

// The validation warnings, or the Validation error with every finding when any is an error.
AnalysisResult<std::vector<core::Diagnostic>> validate_run(const core::Model& model,
                                                           std::span<const core::Id> load_cases,
                                                           std::span<const core::Id> combinations);

}  // namespace quillbeam::analysis
