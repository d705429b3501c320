/*
 * Solves jobs on a detached background thread. The thread loops over solver_worker_step, which
 * waits for a job, runs it with exceptions caught and sends a reply carrying the job's revision
 * and generation. The loop ends when either channel is closed from the other side.
 */
#include "gui/src/app/solver_worker.hpp"

#include <pthread.h>

#include <exception>
#include <system_error>
#include <thread>

namespace quillbeam::gui {
namespace {

// Linux allows 15 characters and the final NUL in a thread name.
constexpr const char* solver_thread_name = "quillbeam-solve";

// Exceptions become a SolveCrash value, because one leaving the thread function would end the
// whole program.
SolveOutcome run_guarded(const SolveRunner& run, const SolveJob& job) {
    try {
        return run(job.model, job.lists.cases, job.lists.combinations);
    } catch (const std::exception& error) {
        return SolveCrash{error.what()};
    } catch (...) {
        return SolveCrash{"unknown exception"};
    }
}

}  // namespace

SolveRunner default_solve_runner() {
    return [](const core::Model& model, std::span<const core::Id> cases,
              std::span<const core::Id> combinations) {
        return analysis::run_analysis(model, cases, combinations);
    };
}

bool solver_worker_step(Receiver<SolveJob>& jobs, Sender<SolveReply>& replies,
                        const SolveRunner& run, const RepaintRequest& repaint) {
    auto job = jobs.receive();
    if (!job) return false;
    // Only the newest job is solved; the ones it overtook are dropped unsolved.
    while (auto newer = jobs.try_receive()) job = std::move(newer);

    const auto start = std::chrono::steady_clock::now();
    // The run happens inside this initialiser, so the duration starts at zero and is filled in
    // afterwards.
    SolveReply reply{run_guarded(run, *job), {}, job->revision, job->generation};
    reply.duration = std::chrono::steady_clock::now() - start;
    // Frees the model copy before the reply goes out and the wait for the next job begins.
    job.reset();
    if (!replies.send(std::move(reply))) return false;
    // Comes after the send, so the reply is already queued when the interface repaints.
    if (repaint) repaint();
    return true;
}

void solver_thread_main(Receiver<SolveJob> jobs, Sender<SolveReply> replies, SolveRunner run,
                        RepaintRequest repaint) {
    while (solver_worker_step(jobs, replies, run, repaint)) {
    }
}

bool start_solver_thread(Receiver<SolveJob> jobs, Sender<SolveReply> replies, SolveRunner run,
                         RepaintRequest repaint) {
    try {
        // `mutable` lets the body move the captured channel ends on to the loop.
        std::thread thread([jobs = std::move(jobs), replies = std::move(replies), run = std::move(run),
                            repaint = std::move(repaint)]() mutable {
            ::pthread_setname_np(::pthread_self(), solver_thread_name);  // a refusal is harmless
            solver_thread_main(std::move(jobs), std::move(replies), std::move(run), std::move(repaint));
        });
        // A std::thread destroyed while still joinable would terminate the program.
        thread.detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

}  // namespace quillbeam::gui
