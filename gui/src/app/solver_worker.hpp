#pragma once
// The background solver: one worker thread that takes the newest job waiting in its job
// channel, runs the static analysis on the model copy in the job and sends the outcome back.
// The worker and the interface share nothing but the two channels and a repaint request.

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <variant>

#include "analysis/src/run.hpp"
#include "core/src/model/records.hpp"
#include "gui/src/app/solver_channel.hpp"
#include "gui/src/state/analysis.hpp"

namespace quillbeam::gui {

struct SolveJob {
    core::Model model;  // a full copy, owned by the job
    RunLists lists;
    std::uint64_t revision = 0;    // of the model copy
    std::uint64_t generation = 0;  // of the document the copy was taken from
};

// What escaped from a run instead of an outcome; the worker survives it.
struct SolveCrash {
    std::string what;
};

using SolveOutcome = std::variant<analysis::AnalysisResult<analysis::AnalysisResults>, SolveCrash>;

struct SolveReply {
    SolveOutcome outcome;
    std::chrono::nanoseconds duration{0};  // wall time of the run, monotonic clock
    std::uint64_t revision = 0;            // copied from the job
    std::uint64_t generation = 0;          // copied from the job
};

// The analysis a job runs: run_analysis, or a stand-in in tests.
using SolveRunner = std::function<analysis::AnalysisResult<analysis::AnalysisResults>(
    const core::Model&, std::span<const core::Id>, std::span<const core::Id>)>;

// Asks the interface for a repaint; callable from any thread.
using RepaintRequest = std::function<void()>;

SolveRunner default_solve_runner();

// One pass: waits for a job, skips to the newest one waiting, runs it, sends the reply and
// asks for a repaint. False when the thread is to end: the job channel closed, or the reply
// could not be delivered.
bool solver_worker_step(Receiver<SolveJob>& jobs, Sender<SolveReply>& replies,
                        const SolveRunner& run, const RepaintRequest& repaint);

// The body of the worker thread: steps until a step says to end.
void solver_thread_main(Receiver<SolveJob> jobs, Sender<SolveReply> replies, SolveRunner run,
                        RepaintRequest repaint);

// Starts the worker on its own thread, "quillbeam-solve", which nobody waits for. False when
// no thread could be started; the channel ends are then dropped. A name the system refuses
// does not stop the start.
bool start_solver_thread(Receiver<SolveJob> jobs, Sender<SolveReply> replies, SolveRunner run,
                         RepaintRequest repaint);

}  // namespace quillbeam::gui
