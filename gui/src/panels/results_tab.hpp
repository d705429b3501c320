#pragma once
// The Results tab of the bottom panel: the elastic buckling section, then the stored static
// outcome in words (not run, out of date, failed) or, for a success of the present model, one
// solved load case or combination as its summary or as one of three tables. The tab keeps its
// own choice of result in its `ResultsTabState`.
//
// The summary texts and the tables are built once per result (document generation, model
// revision, load case or combination, display units and language) and kept with the toolkit
// context; each frame lays out only what is in view.

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/src/results.hpp"
#include "analysis/src/run.hpp"
#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/state/analysis.hpp"
#include "gui/src/state/result_view.hpp"
#include "gui/src/state/results_tab.hpp"

namespace quillbeam::gui {

// Lays out the tab; true when Run analysis was clicked in this frame. `generation` is that of
// the open document (revisions restart with each document).
bool results_tab(ResultsTabState& state, const AnalysisOutcome& outcome, const BucklingOutcome& buckling,
                 ResultView& view, const core::Model& model, const core::DisplayUnits& units,
                 std::uint64_t generation);

// `results-title-case` or `results-title-combination` with the id and the name the model
// gives it (empty when the model no longer has it).
std::string result_title(const analysis::CaseRef& source, const core::Model& model);

// The results of the load cases by id, then those of the combinations by id.
void solved_results(const analysis::AnalysisResults& results, std::vector<const analysis::CaseResult*>& out);

// The primary button "▶  Run analysis (F5)".
bool run_analysis_button();

}  // namespace quillbeam::gui
