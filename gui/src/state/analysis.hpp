#pragma once
// What the shell keeps of the last static and buckling runs, tagged with the model revision
// they were computed from, and the status the interface shows for them.

#include <cstdint>
#include <optional>

namespace quillbeam::gui {

struct AnalysisOutcome {
    enum class Kind : std::uint8_t { none, results, error };
    Kind kind = Kind::none;
    std::uint64_t revision = 0;
};

struct BucklingOutcome {
    enum class Kind : std::uint8_t { none, result, error };
    Kind kind = Kind::none;
    std::uint64_t revision = 0;
};

enum class AnalysisStatus : std::uint8_t { not_run = 0, stale = 1, current = 2, failed = 3 };

// The message id of a status ("status-analysis-not-run", …).
const char* analysis_status_message(AnalysisStatus status);

// The background solver's state as the interface sees it.
struct AutoSolveState {
    bool job_waiting = false;              // a job for `job_revision` waits for its debounce or was sent
    std::uint64_t job_revision = 0;
    bool reply_for_current = false;        // a reply for the current revision has arrived
    std::optional<double> solving_since;   // toolkit time the job was first waited for, s
};

}  // namespace quillbeam::gui
