/*
 * Runs the model validation and splits its outcome in two: a list containing an error becomes the
 * failure value, and otherwise the warnings are filtered out of it and returned.
 */
#include "analysis/src/validation.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/src/model/validate.hpp"

namespace quillbeam::analysis {

std::vector<core::Diagnostic> warnings_of(const std::vector<core::Diagnostic>& diagnostics) {
    std::vector<core::Diagnostic> warnings;
    std::copy_if(diagnostics.begin(), diagnostics.end(), std::back_inserter(warnings),
                 [](const core::Diagnostic& d) { return d.severity == core::Severity::Warning; });
    return warnings;
}

AnalysisResult<std::vector<core::Diagnostic>> validate_run(const core::Model& model,
                                                           std::span<const core::Id> load_cases,
                                                           std::span<const core::Id> combinations) {
    std::vector<core::Diagnostic> diagnostics =
        core::validate_for_analysis(model, load_cases, combinations);
    if (core::has_errors(diagnostics)) {
        // The whole list moves into the error, warnings included, so the caller sees everything at
        // once and not just the finding that stopped the run.
        return std::unexpected(analysis_error::Validation{std::move(diagnostics)});
    }
    return warnings_of(diagnostics);
}

}  // namespace quillbeam::analysis
