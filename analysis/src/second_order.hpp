#pragma once
// The second-order run: equilibrium on the deformed structure (P-Δ and P-δ, moderate
// rotations) of every requested load case and combination, on a refined working copy of the
// model with the sway and bow imperfections. A combination is not superposed: it becomes one
// synthetic load case with the factored loads of its terms and is solved directly.
//
// Results are told in the ids of the user's model and carry its revision.

#include <span>
#include <vector>

#include "analysis/src/errors.hpp"
#include "analysis/src/imperfections.hpp"
#include "analysis/src/refine.hpp"
#include "analysis/src/results.hpp"
#include "analysis/src/run.hpp"
#include "core/src/model/diagnostics.hpp"
#include "core/src/model/entity.hpp"
#include "core/src/model/records.hpp"
#include "fem/src/errors.hpp"
#include "fem/src/second_order.hpp"

namespace quillbeam::analysis {

// Displacement and residual tolerances, the iteration limit and the parts per member.
using SecondOrderSettings = fem::SecondOrderSettings;

SecondOrderSettings second_order_settings(const core::AnalysisSettings& settings);

// The run after validation found no error; `warnings` are the validation warnings, copied into
// every result. Each requested load case and combination is solved once, in the order first
// requested; the first error ends the run.
AnalysisResult<AnalysisResults> run_second_order(const core::Model& model,
                                                 std::span<const core::Id> load_cases,
                                                 std::span<const core::Id> combinations,
                                                 const std::vector<core::Diagnostic>& warnings);

// Adds to the working model one load case "{name} (combined)" with the factored nodal and
// member loads, support displacements and self-weight gravity of every term of the
// combination (a case named by two terms contributes twice), and no sway imperfection; returns
// its id.
core::ModelResult<core::Id> combined_load_case(core::Model& working, core::Id combination_id);
// The same, noting every load it adds with the load it was made from.
core::ModelResult<core::Id> combined_load_case(core::Model& working, core::Id combination_id,
                                               AddedLoads& added);

// The engine error of a source on the refined model as the run reports it: a part is told as
// its member, a load piece as its load, an intermediate node as the member it lies on (an
// entity directly; a degree of freedom through the `inner_nodes` of the error).
AnalysisError remap_element_error(CaseRef source, const RefinedModel& refined,
                                  fem::FemError error);

}  // namespace quillbeam::analysis
