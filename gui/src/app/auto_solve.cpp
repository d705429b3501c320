#include "gui/src/app/auto_solve.hpp"

#include <algorithm>

#include "analysis/src/errors.hpp"

namespace quillbeam::gui {
namespace {

using std::chrono::milliseconds;
using Seconds = std::chrono::duration<double>;

void request_repaint(AutoSolveReport& report, double seconds) {
    report.repaint_after = report.repaint_after ? std::min(*report.repaint_after, seconds) : seconds;
}

// So that "solving…" shows even when no input comes to run a frame.
void repaint_for_solving_status(const AutoSolveState& state, double now, AutoSolveReport& report) {
    if (!state.solving_since) return;
    const double left = *state.solving_since + solving_status_delay - now;
    if (left > 0.0) request_repaint(report, left);
}

// A model that fails the same way on every edit is reported once; a failure that differs
// from the one last logged, in its text or in its findings, is a new one and is reported too.
void note_failure(AutoSolveState& state, std::string text, std::vector<core::Diagnostic> findings,
                  AutoSolveReport& report) {
    ReportedFailure failure{text, std::move(findings)};
    if (state.failure_reported && state.reported_failure == failure) return;
    state.failure_reported = true;
    state.reported_failure = std::move(failure);
    report.failed = std::move(text);
}

// The newest reply waiting; the older ones are dropped unread.
std::optional<SolveReply> newest_reply(Receiver<SolveReply>& replies) {
    std::optional<SolveReply> newest;
    while (auto reply = replies.try_receive()) newest = std::move(reply);
    return newest;
}

void take_reply(AutoSolveState& state, SolveReply reply, std::uint64_t revision,
                AnalysisOutcome& outcome, AutoSolveReport& report) {
    state.last_duration = reply.duration;
    if (reply.generation != state.generation || reply.revision != revision) return;
    state.reply_for = revision;
    state.solving_since.reset();
    if (auto* crash = std::get_if<SolveCrash>(&reply.outcome)) {
        // Nothing to store: the outcome stays as it was, and no second job goes out for this
        // revision.
        note_failure(state, std::move(crash->what), {}, report);
        return;
    }
    auto& result = std::get<0>(reply.outcome);
    if (result)
        state.failure_reported = false;
    else
        note_failure(state, analysis::analysis_error_display(result.error()),
                     analysis::analysis_error_diagnostics(result.error()), report);
    store_analysis_outcome(outcome, revision, std::move(result));
}

// The worker is gone: no background solve can happen any more.
void switch_off(AutoSolveState& state, bool& auto_solve, AutoSolveReport& report) {
    state.channels.reset();
    state.job_sent_for.reset();
    state.pending_since.reset();
    state.solving_since.reset();
    auto_solve = false;
    report.unavailable = true;
}

}  // namespace

SolverLauncher thread_launcher(RepaintRequest repaint) {
    return [repaint = std::move(repaint)](Receiver<SolveJob> jobs, Sender<SolveReply> replies) {
        return start_solver_thread(std::move(jobs), std::move(replies), default_solve_runner(), repaint);
    };
}

std::chrono::nanoseconds debounce_delay(std::chrono::nanoseconds last_duration) {
    if (last_duration < milliseconds(10)) return std::chrono::nanoseconds(0);
    return std::clamp<std::chrono::nanoseconds>(2 * last_duration, milliseconds(30), milliseconds(60));
}

AutoSolveReport advance_auto_solve(AutoSolveState& state, bool& auto_solve, const core::Model& model,
                                   AnalysisOutcome& outcome, double now, const SolverLauncher& launch) {
    AutoSolveReport report;
    if (!auto_solve) {
        state.job_sent_for.reset();
        state.pending_since.reset();
        state.solving_since.reset();
        return report;
    }
    if (!state.channels) {
        auto [job_sender, job_receiver] = make_channel<SolveJob>();
        auto [reply_sender, reply_receiver] = make_channel<SolveReply>();
        if (!launch || !launch(std::move(job_receiver), std::move(reply_sender))) {
            auto_solve = false;
            report.unavailable = true;
            return report;
        }
        state.channels.emplace(AutoSolveState::Channels{std::move(job_sender), std::move(reply_receiver)});
    }

    const std::uint64_t revision = model.revision;
    if (auto reply = newest_reply(state.channels->reply_receiver))
        take_reply(state, std::move(*reply), revision, outcome, report);

    if (outcome_revision(outcome) == revision) return report;
    // The job of this revision was sent, so its lists were not empty: a frame that waits for
    // the reply builds nothing.
    if (state.job_sent_for == revision) {
        repaint_for_solving_status(state, now, report);
        return report;
    }
    if (!has_anything_to_run(model)) return report;

    if (!state.solving_since) state.solving_since = now;
    double elapsed = 0.0;
    if (state.pending_since && state.pending_since->revision == revision)
        elapsed = now - state.pending_since->since;
    else
        state.pending_since = PendingSolve{revision, now};
    const double wait = Seconds(debounce_delay(state.last_duration)).count() - elapsed;
    if (wait > 0.0) {
        request_repaint(report, wait);
        return report;
    }

    state.job_sent_for = revision;
    SolveJob job{model, active_run_ids(model), revision, state.generation};
    if (!state.channels->job_sender.send(std::move(job))) {
        switch_off(state, auto_solve, report);
        return report;
    }
    repaint_for_solving_status(state, now, report);
    return report;
}

void forget_document_revisions(AutoSolveState& state) {
    state.job_sent_for.reset();
    state.pending_since.reset();
    state.solving_since.reset();
    state.reply_for.reset();
    ++state.generation;
}

bool awaiting_reply(const AutoSolveState& state, std::uint64_t revision) {
    const bool waiting = (state.pending_since && state.pending_since->revision == revision) ||
                         state.job_sent_for == revision;
    return waiting && state.reply_for != revision;
}

}  // namespace quillbeam::gui
