/*
 * Reads and replaces the stored outcome of a static run, and works out what a run would cover. The
 * revision stored with an outcome decides whether its results still count for a given model.
 */
#include "gui/src/state/analysis.hpp"

#include <algorithm>

namespace quillbeam::gui {

std::optional<std::uint64_t> outcome_revision(const AnalysisOutcome& outcome) {
    if (const auto* solved = std::get_if<AnalysisSolved>(&outcome)) return solved->revision;
    if (const auto* failed = std::get_if<AnalysisFailed>(&outcome)) return failed->revision;
    return std::nullopt;
}

// The pointer refers into `outcome`, so it is valid only until that outcome is replaced or
// destroyed. Results stored for revision 7 give null when asked for 8.
const analysis::AnalysisResults* current_results(const AnalysisOutcome& outcome,
                                                 std::uint64_t revision) {
    const auto* solved = std::get_if<AnalysisSolved>(&outcome);
    return solved && solved->revision == revision ? &solved->results : nullptr;
}

// Success or failure, the previous outcome is dropped, so a failed run also discards older good
// results.
void store_analysis_outcome(AnalysisOutcome& outcome, std::uint64_t revision,
                            analysis::AnalysisResult<analysis::AnalysisResults> result) {
    if (result)
        outcome = AnalysisSolved{std::move(*result), revision};
    else
        outcome = AnalysisFailed{std::move(result.error()), revision};
}

RunLists active_run_ids(const core::Model& model) {
    RunLists lists;
    for (const auto& [id, load_case] : model.load_cases)
        if (load_case.active) lists.cases.push_back(id);
    // Combinations have no active flag checked here, so they are listed even when every load case
    // is inactive.
    for (const auto& [id, combination] : model.load_combinations) lists.combinations.push_back(id);
    return lists;
}

// Must keep the same conditions as active_run_ids, or the two disagree on whether a run is empty.
bool has_anything_to_run(const core::Model& model) {
    return !model.load_combinations.empty() ||
           std::any_of(model.load_cases.begin(), model.load_cases.end(),
                       [](const auto& entry) { return entry.second.active; });
}

const char* analysis_status_message(AnalysisStatus status) {
    switch (status) {
        case AnalysisStatus::not_run: return "status-analysis-not-run";
        case AnalysisStatus::stale: return "status-analysis-stale";
        case AnalysisStatus::current: return "status-analysis-current";
        case AnalysisStatus::failed: return "status-analysis-failed";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "status-analysis-not-run";
}

}  // namespace quillbeam::gui
