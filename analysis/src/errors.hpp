#pragma once
// The error of an analysis or buckling run, its one-line English text, and its translation
// into coded diagnostics (the code is shown in a column of its own, so the messages drop the
// "FEM0xx: " prefixes of the engine's texts).

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "analysis/src/equilibrium.hpp"
#include "analysis/src/results.hpp"
#include "core/src/model/diagnostics.hpp"
#include "core/src/model/entity.hpp"
#include "fem/src/errors.hpp"

namespace quillbeam::analysis {

namespace analysis_error {
// The check of a load case or combination did not pass.
struct Equilibrium {
    CaseRef source;
    EquilibriumCheck check;
    friend bool operator==(const Equilibrium&, const Equilibrium&) = default;
};
// Every finding of the failed validation, errors and warnings, in validation order.
struct Validation {
    std::vector<core::Diagnostic> diagnostics;
    friend bool operator==(const Validation&, const Validation&) = default;
};
// An engine error; no source when it belongs to no particular case (building the problem).
struct Fem {
    std::optional<CaseRef> source;
    fem::FemError error;
    // The nodes the error names that exist only in the refined copy of a second-order or
    // buckling run, each with the user's member it lies inside: the text tells their degrees
    // of freedom as "Uy inside member 2", and such a node as subject becomes that member.
    std::map<core::Id, core::Id> inner_nodes{};
    friend bool operator==(const Fem&, const Fem&) = default;
};
// Met while the model was subdivided or prepared for a second-order or buckling run.
struct Subdivision {
    core::ModelError error;
    friend bool operator==(const Subdivision&, const Subdivision&) = default;
};
}  // namespace analysis_error

using AnalysisError = std::variant<analysis_error::Equilibrium, analysis_error::Validation,
                                   analysis_error::Fem, analysis_error::Subdivision>;

template <typename T>
using AnalysisResult = std::expected<T, AnalysisError>;

// The one-line English text.
std::string analysis_error_display(const AnalysisError& error);

// Validation: its own findings unchanged; every other variant: one Error diagnostic.
std::vector<core::Diagnostic> analysis_error_diagnostics(const AnalysisError& error);

}  // namespace quillbeam::analysis
