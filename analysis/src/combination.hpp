#pragma once
// The first-order result of a load combination: the factored superposition of the stored
// solutions of its load cases, checked for equilibrium against the factored loads.

#include <map>
#include <vector>

#include "analysis/src/equilibrium.hpp"
#include "analysis/src/errors.hpp"
#include "analysis/src/results.hpp"
#include "core/src/model/diagnostics.hpp"
#include "core/src/model/records.hpp"
#include "fem/src/problem.hpp"
#include "fem/src/recovery.hpp"

namespace quillbeam::analysis {

// Solutions of the load cases solved so far in a run, by load-case id.
using CaseSolutionStore = std::map<core::Id, fem::CaseSolution>;

// Every failure names the combination as its source. The store is only read.
AnalysisResult<CaseResult> combination_result(const core::Model& model,
                                              const fem::FemProblem& problem,
                                              core::Id combination_id,
                                              const CaseSolutionStore& store,
                                              const std::vector<core::Diagnostic>& warnings);
// The same with the loads of the model grouped once for all the checks of a run, a list to
// keep the combined load functions in from the recovery to the member diagrams (its contents
// are overwritten; a run passes the same list to every combination), and the start points of
// the problem's members looked up once for all the results of a run.
AnalysisResult<CaseResult> combination_result(
    const core::Model& model, const fem::FemProblem& problem, const EquilibriumLoads& loads,
    core::Id combination_id, const CaseSolutionStore& store,
    const std::vector<core::Diagnostic>& warnings,
    std::vector<fem::ElementLoads>* load_functions = nullptr,
    const MemberStartPoints* starts = nullptr);

}  // namespace quillbeam::analysis
