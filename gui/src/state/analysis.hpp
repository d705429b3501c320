#pragma once
// What the shell keeps of the last static and buckling runs, each tagged with the model
// revision it was computed from, the status the interface shows for them, and what a run
// is asked to compute.

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "analysis/src/buckling.hpp"
#include "analysis/src/errors.hpp"
#include "analysis/src/run.hpp"
#include "core/src/model/records.hpp"

namespace quillbeam::gui {

struct AnalysisSolved {
    analysis::AnalysisResults results;
    std::uint64_t revision = 0;
};
struct AnalysisFailed {
    analysis::AnalysisError error;
    std::uint64_t revision = 0;
};
// None (nothing stored), or the outcome of the last static run.
using AnalysisOutcome = std::variant<std::monostate, AnalysisSolved, AnalysisFailed>;

struct BucklingSolved {
    analysis::BucklingResult result;
    std::uint64_t revision = 0;
};
struct BucklingFailed {
    analysis::AnalysisError error;
    std::uint64_t revision = 0;
};
using BucklingOutcome = std::variant<std::monostate, BucklingSolved, BucklingFailed>;

// The model revision a stored outcome was computed for; none when nothing is stored.
std::optional<std::uint64_t> outcome_revision(const AnalysisOutcome& outcome);

// The results when the outcome is a success for `revision`, else null.
const analysis::AnalysisResults* current_results(const AnalysisOutcome& outcome,
                                                 std::uint64_t revision);

// Replaces the stored outcome by the result of a run made for `revision`.
void store_analysis_outcome(AnalysisOutcome& outcome, std::uint64_t revision,
                            analysis::AnalysisResult<analysis::AnalysisResults> result);

// What a static run computes: the active load cases and every combination, ascending ids.
struct RunLists {
    std::vector<core::Id> cases;
    std::vector<core::Id> combinations;

    bool empty() const { return cases.empty() && combinations.empty(); }
    friend bool operator==(const RunLists&, const RunLists&) = default;
};

RunLists active_run_ids(const core::Model& model);
// Whether active_run_ids would give anything, without building the lists.
bool has_anything_to_run(const core::Model& model);

// The automatic deformation scale of one static result, kept so that a result the canvas has
// no copy of (while the 3D view is shown) is measured once, not in every frame. A result is
// named by its document's generation, its load case or combination and its model revision.
struct KeptAutoScale {
    struct Key {
        std::uint64_t generation = 0;
        analysis::CaseRef source;
        std::uint64_t revision = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };
    std::optional<Key> key;
    std::optional<double> scale;
};

enum class AnalysisStatus : std::uint8_t { not_run = 0, stale = 1, current = 2, failed = 3 };

// The message id of a status ("status-analysis-not-run", …).
const char* analysis_status_message(AnalysisStatus status);

}  // namespace quillbeam::gui
