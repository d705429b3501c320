#pragma once
// Auto-solve, the interface side: decides when the model's present revision is sent to the
// solver worker, takes the worker's replies and stores the one that matches the model. It runs
// on the interface thread and never blocks on the channels.
//
// Revisions restart with every document, so jobs and replies also carry the generation of the
// document they were made for; installing a document starts a new generation and forgets the
// revisions of the old one.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/src/model/diagnostics.hpp"
#include "core/src/model/records.hpp"
#include "gui/src/app/solver_worker.hpp"
#include "gui/src/state/analysis.hpp"

namespace quillbeam::gui {

struct PendingSolve {
    std::uint64_t revision = 0;
    double since = 0.0;  // toolkit time the debounce began, s
};

// What tells one failure from another: its English text and its findings.
struct ReportedFailure {
    std::string text;
    std::vector<core::Diagnostic> findings;

    friend bool operator==(const ReportedFailure&, const ReportedFailure&) = default;
};

struct AutoSolveState {
    // The two channel ends, present together once the worker runs.
    struct Channels {
        Sender<SolveJob> job_sender;
        Receiver<SolveReply> reply_receiver;
    };
    std::optional<Channels> channels;
    std::optional<std::uint64_t> job_sent_for;  // revision a job was sent for
    std::optional<PendingSolve> pending_since;  // revision waiting for its debounce
    std::optional<double> solving_since;        // toolkit time the wait for this revision began, s
    std::optional<std::uint64_t> reply_for;     // revision of the last reply that matched the model
    std::chrono::nanoseconds last_duration{0};  // of the last solve, as the worker measured it
    bool failure_reported = false;              // auto-solve-failed logged for this series
    ReportedFailure reported_failure;           // the failure last logged, in this series
    std::uint64_t generation = 0;               // of the open document
};

// Starts the worker on the two channel ends it is handed; false when it cannot run.
using SolverLauncher = std::function<bool(Receiver<SolveJob>, Sender<SolveReply>)>;

// The launcher of the program: start_solver_thread with run_analysis.
SolverLauncher thread_launcher(RepaintRequest repaint);

// How long a new revision waits before its job goes out, from the last solve's duration:
// nothing under 10 ms, else twice the duration held to 30..60 ms.
std::chrono::nanoseconds debounce_delay(std::chrono::nanoseconds last_duration);

// What one tick has to tell the user and the frame loop.
struct AutoSolveReport {
    bool unavailable = false;           // no worker: auto-solve was switched off
    // English text of a failure that is not the one last logged in its series.
    std::optional<std::string> failed;
    std::optional<double> repaint_after;  // run a frame after this many seconds at the latest
};

// One tick (twice in a frame when the central panel changed the model). `auto_solve` is the
// setting in force; it is switched off when the worker cannot start or has gone.
AutoSolveReport advance_auto_solve(AutoSolveState& state, bool& auto_solve, const core::Model& model,
                                   AnalysisOutcome& outcome, double now, const SolverLauncher& launch);

// A new document: its revisions are not the old one's. The worker and its channels, the last
// duration and the failure flag stay.
void forget_document_revisions(AutoSolveState& state);

// A job for `revision` waits for its debounce or has been sent, and no reply for it came.
bool awaiting_reply(const AutoSolveState& state, std::uint64_t revision);

// The delay after which "solving…" shows without a reply, s.
inline constexpr double solving_status_delay = 0.12;

}  // namespace quillbeam::gui
