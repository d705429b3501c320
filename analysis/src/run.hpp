#pragma once
// The front door of the analysis package: one static analysis of a model for the requested
// load cases and combinations.
//
// A run is a pure function of the model and the two id lists: it only reads the model (by
// shared reference), keeps nothing between calls and uses no globals, so the interface
// thread and the solver worker may each run it on their own copy of a model at the same time.

#include <map>
#include <set>
#include <span>

#include "analysis/src/errors.hpp"
#include "analysis/src/results.hpp"
#include "core/src/model/records.hpp"

namespace quillbeam::analysis {

struct AnalysisResults {
    std::map<core::Id, CaseResult> cases;         // one per distinct requested load case
    std::map<core::Id, CaseResult> combinations;  // one per distinct requested combination

    friend bool operator==(const AnalysisResults&, const AnalysisResults&) = default;
};

// The analysis order of the model's settings.
AnalysisResult<AnalysisResults> run_analysis(const core::Model& model,
                                             std::span<const core::Id> load_cases,
                                             std::span<const core::Id> combinations);

// Validate; build the problem and factorise once; solve every needed load case in ascending
// id order, check it and build the results of the requested ones; then superpose the
// requested combinations in request order. The first error ends the run.
AnalysisResult<AnalysisResults> analysis_driver(const core::Model& model,
                                                std::span<const core::Id> load_cases,
                                                std::span<const core::Id> combinations,
                                                core::AnalysisOrder order);

AnalysisResult<std::map<core::Id, CaseResult>> run_load_cases(
    const core::Model& model, std::span<const core::Id> load_cases);

AnalysisResult<CaseResult> run_load_case(const core::Model& model, core::Id load_case);

// The load cases named by the factors of the listed combinations that exist, ascending.
std::set<core::Id> combination_load_cases(const core::Model& model,
                                          std::span<const core::Id> combinations);

}  // namespace quillbeam::analysis
