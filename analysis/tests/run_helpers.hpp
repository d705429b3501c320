#pragma once
// Helpers of the analysis run tests: the whole error of a failed run as text for a failure
// message, and a load combination added to a fixture model.

#include <string>
#include <utility>
#include <vector>

#include "analysis/src/errors.hpp"
#include "core/src/model/diagnostics.hpp"
#include "fem/tests/fixtures.hpp"

namespace quillbeam::analysis::testing {

// "no error", or the error's text followed by one line per diagnostic.
template <typename T>
std::string error_text(const AnalysisResult<T>& r) {
    if (r) return "no error";
    std::string text = analysis_error_display(r.error());
    for (const core::Diagnostic& d : analysis_error_diagnostics(r.error())) {
        text += "\n  " + core::diagnostic_text(d);
    }
    return text;
}

// The next free combination id, named "Combination", with the factors in their order.
inline core::Id add_combination(fem::fixtures::ModelBuilder& b,
                                std::vector<core::CombinationFactor> factors) {
    const core::Id id = fem::fixtures::ModelBuilder::next(b.model.load_combinations);
    core::LoadCombination c;
    c.id = id;
    c.name = "Combination";
    c.factors = std::move(factors);
    b.model.load_combinations[id] = c;
    return id;
}

}  // namespace quillbeam::analysis::testing
