// Auto-solve with its worker on a real thread and a stand-in for the analysis. This program is
// built with ThreadSanitizer, so a data race between the interface side and the worker fails
// it.

#include <gtest/gtest.h>
#include <pthread.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "gui/src/app/auto_solve.hpp"
#include "gui/tests/solver/kept_channels.hpp"

using namespace quillbeam::gui;
namespace core = quillbeam::core;
namespace analysis = quillbeam::analysis;
using std::chrono::milliseconds;

namespace {

// A model of `revision` with the active load cases `cases`.
core::Model model_with_cases(std::uint64_t revision, std::initializer_list<core::Id> cases) {
    core::Model model;
    for (const core::Id id : cases) model.load_cases[id] = {.id = id, .name = "case"};
    model.revision = revision;
    return model;
}

// The stand-in for run_analysis. Each run records the revision of the job's model (the
// revision is kept in the model copy), may wait for the test to open its gate, and then
// returns a result per load case it was given, an error, or throws.
class FakeAnalysis {
public:
    // `other_error` fails with the same text as `error` ("model validation failed with 1
    // error(s)") but another finding.
    enum class Answer { results, error, other_error, exception };

    SolveRunner runner() {
        return [this](const core::Model& model, std::span<const core::Id> cases,
                      std::span<const core::Id>) -> analysis::AnalysisResult<analysis::AnalysisResults> {
            Answer answer;
            {
                std::unique_lock lock(mutex_);
                solved_.push_back(model.revision);
                ++started_;
                changed_.notify_all();
                changed_.wait(lock, [&] { return open_gates_ >= started_; });
                answer = answer_;
            }
            std::this_thread::sleep_for(delay_);
            if (answer == Answer::exception) throw std::runtime_error("out of memory in the solver");
            if (answer == Answer::error)
                return std::unexpected(analysis::AnalysisError{analysis::analysis_error::Validation{
                    {core::Diagnostic{std::nullopt, "the model has no members.",
                                      core::Severity::Error, core::DiagnosticCode::FEM008}}}});
            if (answer == Answer::other_error)
                return std::unexpected(analysis::AnalysisError{analysis::analysis_error::Validation{
                    {core::Diagnostic{core::Entity{core::EntityKind::material, 1},
                                      "Material 1 has Young's modulus E = 1e-314 Pa; it is positive but below the "
                                      "smallest normal number 2.2250738585072014e-308, too small to compute with.",
                                      core::Severity::Error, core::DiagnosticCode::FEM004}}}});
            analysis::AnalysisResults results;
            for (const core::Id id : cases) results.cases[id] = analysis::CaseResult{};
            return results;
        };
    }

    // Gates are opened in order: the n-th run waits until n gates are open.
    void open_gates(int count) {
        std::lock_guard lock(mutex_);
        open_gates_ += count;
        changed_.notify_all();
    }
    void open_all() { open_gates(1000); }
    void wait_until_started(int runs) {
        std::unique_lock lock(mutex_);
        EXPECT_TRUE(changed_.wait_for(lock, std::chrono::seconds(20), [&] { return started_ >= runs; }));
    }
    void answer(Answer answer) {
        std::lock_guard lock(mutex_);
        answer_ = answer;
    }
    void delay(milliseconds delay) { delay_ = delay; }  // set before the worker starts
    std::vector<std::uint64_t> solved() {
        std::lock_guard lock(mutex_);
        return solved_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::uint64_t> solved_;
    int started_ = 0;
    int open_gates_ = 0;
    Answer answer_ = Answer::results;
    milliseconds delay_{0};
};

class AutoSolve : public ::testing::Test {
protected:
    void TearDown() override {
        fake_.open_all();
        state_.channels.reset();  // closes the job channel: the worker ends
        if (worker_.joinable()) worker_.join();
    }

    // Starts the worker on a thread of the test's own, which TearDown waits for.
    SolverLauncher launcher() {
        return [this](Receiver<SolveJob> jobs, Sender<SolveReply> replies) {
            worker_ = std::thread(solver_thread_main, std::move(jobs), std::move(replies), fake_.runner(),
                                  [this] { ++repaints_; });
            return true;
        };
    }

    AutoSolveReport tick(const core::Model& model, double now) {
        return advance_auto_solve(state_, auto_solve_, model, outcome_, now, launcher());
    }

    // Ticks until the job for the model's revision has gone out: a second tick 0.1 s later
    // passes any debounce (60 ms at most), whatever the last solve took on a loaded machine.
    void send(const core::Model& model, double now) {
        tick(model, now);
        if (state_.job_sent_for != model.revision) tick(model, now + 0.1);
        EXPECT_EQ(state_.job_sent_for, std::optional<std::uint64_t>(model.revision));
    }

    // Ticks, as frames would, until the outcome is stored for the model's revision; the
    // toolkit time runs on from `start` with the clock, so a debounce ends. 20 s at most.
    std::vector<AutoSolveReport> tick_until_stored(const core::Model& model, double start) {
        std::vector<AutoSolveReport> reports;
        const auto begin = std::chrono::steady_clock::now();
        const auto give_up = begin + std::chrono::seconds(20);
        while (outcome_revision(outcome_) != model.revision && std::chrono::steady_clock::now() < give_up) {
            const double now = start + std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            reports.push_back(tick(model, now));
            std::this_thread::sleep_for(milliseconds(1));
        }
        EXPECT_EQ(outcome_revision(outcome_), model.revision);
        return reports;
    }

    // Waits until the worker's reply for the job now running has been sent.
    void wait_for_reply() {
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (repaints_.load() == repaints_seen_ && std::chrono::steady_clock::now() < give_up)
            std::this_thread::sleep_for(milliseconds(1));
        repaints_seen_ = repaints_.load();
    }

    FakeAnalysis fake_;
    AutoSolveState state_;
    bool auto_solve_ = true;
    AnalysisOutcome outcome_;
    std::thread worker_;
    std::atomic<int> repaints_{0};
    int repaints_seen_ = 0;
};

}  // namespace

TEST(AutoSolveDebounce, GrowsWithTheLastSolveWithinItsBounds) {
    struct Row {
        int last_ms;
        int delay_ms;
    };
    for (const Row row : {Row{20, 40}, Row{12, 30}, Row{45, 60}, Row{9, 0}, Row{10, 30}, Row{0, 0}, Row{500, 60}})
        EXPECT_EQ(debounce_delay(milliseconds(row.last_ms)), milliseconds(row.delay_ms)) << row.last_ms;
}

TEST_F(AutoSolve, AJobWaitsForItsDebounceFromTheFirstSightOfTheRevision) {
    quillbeam::gui::testing::KeptChannels kept;
    const SolverLauncher keep = kept.launcher();
    auto& jobs = kept.jobs;
    state_.last_duration = milliseconds(20);
    const core::Model model = model_with_cases(3, {1});
    auto report = advance_auto_solve(state_, auto_solve_, model, outcome_, 10.0, keep);
    EXPECT_FALSE(jobs->try_receive().has_value());
    ASSERT_TRUE(report.repaint_after.has_value());
    EXPECT_NEAR(*report.repaint_after, 0.040, 1e-9);
    EXPECT_EQ(state_.solving_since, std::optional<double>(10.0));

    report = advance_auto_solve(state_, auto_solve_, model, outcome_, 10.039, keep);
    EXPECT_FALSE(jobs->try_receive().has_value());
    EXPECT_NEAR(*report.repaint_after, 0.001, 1e-9);

    // A new revision starts its wait afresh; "solving…" counts from the first wait.
    const core::Model edited = model_with_cases(4, {1});
    advance_auto_solve(state_, auto_solve_, edited, outcome_, 10.05, keep);
    EXPECT_FALSE(jobs->try_receive().has_value());
    report = advance_auto_solve(state_, auto_solve_, edited, outcome_, 10.1, keep);
    auto job = jobs->try_receive();
    ASSERT_TRUE(job.has_value());
    EXPECT_EQ(job->revision, 4u);
    EXPECT_EQ(job->lists.cases, std::vector<core::Id>{1});
    EXPECT_EQ(state_.job_sent_for, std::optional<std::uint64_t>(4));
    ASSERT_TRUE(report.repaint_after.has_value());  // so that "solving…" appears at 10.12
    EXPECT_NEAR(*report.repaint_after, 0.02, 1e-9);
    EXPECT_TRUE(awaiting_reply(state_, 4));

    // One job per revision.
    advance_auto_solve(state_, auto_solve_, edited, outcome_, 10.2, keep);
    EXPECT_FALSE(jobs->try_receive().has_value());

    // Nothing to run: nothing is sent or reported.
    const core::Model idle = model_with_cases(5, {});
    report = advance_auto_solve(state_, auto_solve_, idle, outcome_, 10.3, keep);
    EXPECT_FALSE(jobs->try_receive().has_value());
    EXPECT_FALSE(report.failed || report.unavailable || report.repaint_after);
}

TEST_F(AutoSolve, TheFirstChangeGoesOutAtOnceAndItsReplyIsStored) {
    const core::Model model = model_with_cases(1, {1, 2});
    fake_.delay(milliseconds(25));
    fake_.open_all();
    const auto first = tick(model, 0.0);
    EXPECT_EQ(state_.job_sent_for, std::optional<std::uint64_t>(1));  // no debounce after 0 ms
    EXPECT_FALSE(first.unavailable);
    tick_until_stored(model, 0.5);
    const auto* results = current_results(outcome_, 1);
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->cases.size(), 2u);
    EXPECT_EQ(state_.reply_for, std::optional<std::uint64_t>(1));
    EXPECT_FALSE(state_.solving_since.has_value());
    EXPECT_FALSE(awaiting_reply(state_, 1));
    wait_for_reply();  // the repaint request follows the delivery
    EXPECT_EQ(repaints_.load(), 1);
    EXPECT_EQ(fake_.solved(), std::vector<std::uint64_t>{1});

    // The measured 25 ms or more hold the next revision back for at least 50 ms.
    EXPECT_GE(state_.last_duration, milliseconds(25));
    const auto held = tick(model_with_cases(2, {1, 2}), 1.0);
    EXPECT_FALSE(state_.job_sent_for == 2u);
    ASSERT_TRUE(held.repaint_after.has_value());
    EXPECT_GE(*held.repaint_after, 0.05);
}

TEST_F(AutoSolve, TheWorkerSolvesOnlyTheNewestJobAndStaleRepliesAreDropped) {
    fake_.open_gates(1);
    tick(model_with_cases(1, {1}), 0.0);
    fake_.wait_until_started(1);
    wait_for_reply();  // the reply of revision 1 waits, untaken

    // The next run is held while three edits each send their job.
    for (std::uint64_t revision = 2; revision <= 4; ++revision)
        send(model_with_cases(revision, {1}), static_cast<double>(revision));
    // The tick at revision 2 took the reply of 1, stale by then, and dropped it. The worker
    // is held on the first of the jobs 2..4 it found.
    fake_.wait_until_started(2);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(outcome_));
    for (std::uint64_t revision = 5; revision <= 7; ++revision)
        send(model_with_cases(revision, {1}), static_cast<double>(revision));
    fake_.open_all();
    tick_until_stored(model_with_cases(7, {1}), 8.0);
    // The jobs that waited behind the held run were overtaken by 7, the newest.
    const auto solved = fake_.solved();
    ASSERT_EQ(solved.size(), 3u);
    EXPECT_EQ(solved[0], 1u);
    EXPECT_GE(solved[1], 2u);
    EXPECT_LE(solved[1], 4u);
    EXPECT_EQ(solved[2], 7u);
    EXPECT_EQ(state_.reply_for, std::optional<std::uint64_t>(7));
}

TEST_F(AutoSolve, AThrowingRunIsReportedAndTheWorkerGoesOn) {
    fake_.answer(FakeAnalysis::Answer::exception);
    fake_.open_all();
    const core::Model model = model_with_cases(1, {1});
    tick(model, 0.0);
    std::vector<AutoSolveReport> reports;
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (state_.reply_for != 1u && std::chrono::steady_clock::now() < give_up) {
        reports.push_back(tick(model, 0.2));
        std::this_thread::sleep_for(milliseconds(1));
    }
    ASSERT_EQ(state_.reply_for, std::optional<std::uint64_t>(1));
    ASSERT_TRUE(reports.back().failed.has_value());
    EXPECT_EQ(*reports.back().failed, "out of memory in the solver");
    EXPECT_FALSE(state_.solving_since.has_value());  // "solving…" does not stay
    EXPECT_TRUE(std::holds_alternative<std::monostate>(outcome_));
    EXPECT_FALSE(awaiting_reply(state_, 1));
    tick(model, 0.3);
    EXPECT_EQ(fake_.solved().size(), 1u);  // no second job for the revision

    // The worker lives on: the next revision is solved.
    fake_.answer(FakeAnalysis::Answer::results);
    tick_until_stored(model_with_cases(2, {1}), 0.4);
    EXPECT_FALSE(state_.failure_reported);
}

TEST_F(AutoSolve, AFailureIsReportedOncePerSeriesUnlessItChangesAndStored) {
    fake_.answer(FakeAnalysis::Answer::error);
    fake_.open_all();
    auto failures_until_stored = [&](std::uint64_t revision) {
        int failures = 0;
        for (const auto& report : tick_until_stored(model_with_cases(revision, {1}), 10.0 * static_cast<double>(revision)))
            if (report.failed) ++failures;
        return failures;
    };
    EXPECT_EQ(failures_until_stored(1), 1);
    ASSERT_TRUE(std::holds_alternative<AnalysisFailed>(outcome_));
    EXPECT_EQ(analysis::analysis_error_display(std::get<AnalysisFailed>(outcome_).error),
              "model validation failed with 1 error(s)");
    EXPECT_EQ(failures_until_stored(2), 0);  // the same series
    fake_.answer(FakeAnalysis::Answer::results);
    EXPECT_EQ(failures_until_stored(3), 0);
    fake_.answer(FakeAnalysis::Answer::error);
    EXPECT_EQ(failures_until_stored(4), 1);  // a new series after a success
    // Another failure within the series, with the same text but other findings, is new.
    fake_.answer(FakeAnalysis::Answer::other_error);
    EXPECT_EQ(failures_until_stored(5), 1);
    EXPECT_EQ(failures_until_stored(6), 0);
    fake_.answer(FakeAnalysis::Answer::error);
    EXPECT_EQ(failures_until_stored(7), 1);
}

TEST_F(AutoSolve, EqualRevisionsOfAnotherDocumentDoNotMix) {
    // The old document's job for revision 5 is running when another document, also at
    // revision 5, is installed.
    fake_.open_gates(1);
    tick(model_with_cases(5, {1}), 0.0);
    fake_.wait_until_started(1);
    forget_document_revisions(state_);
    outcome_ = std::monostate{};
    const core::Model other = model_with_cases(5, {2});
    send(other, 1.0);  // without the new generation no job would go out for revision 5
    wait_for_reply();
    tick(other, 2.0);  // the old document's reply is dropped
    EXPECT_TRUE(std::holds_alternative<std::monostate>(outcome_));
    EXPECT_NE(state_.reply_for, std::optional<std::uint64_t>(5));
    fake_.open_all();
    tick_until_stored(other, 3.0);
    const auto* results = current_results(outcome_, 5);
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->cases.contains(2));  // the new model's results
    EXPECT_FALSE(results->cases.contains(1));
}

TEST_F(AutoSolve, SwitchedOffWhileAJobRunsTheReplyWaitsForTheSameRevision) {
    fake_.open_gates(1);
    const core::Model model = model_with_cases(2, {1});
    tick(model, 0.0);
    fake_.wait_until_started(1);
    wait_for_reply();
    auto_solve_ = false;
    tick(model, 0.1);
    EXPECT_FALSE(state_.job_sent_for || state_.pending_since || state_.solving_since);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(outcome_));
    auto_solve_ = true;
    tick(model, 0.2);
    EXPECT_EQ(outcome_revision(outcome_), std::optional<std::uint64_t>(2));
    EXPECT_EQ(fake_.solved().size(), 1u);
}

TEST_F(AutoSolve, AWorkerThatCannotStartOrHasEndedSwitchesAutoSolveOff) {
    const core::Model model = model_with_cases(1, {1});
    const SolverLauncher refuse = [](Receiver<SolveJob>, Sender<SolveReply>) { return false; };
    auto report = advance_auto_solve(state_, auto_solve_, model, outcome_, 0.0, refuse);
    EXPECT_TRUE(report.unavailable);
    EXPECT_FALSE(auto_solve_);
    EXPECT_FALSE(state_.channels.has_value());

    // A worker that ended at once (its ends dropped): the send fails.
    auto_solve_ = true;
    const SolverLauncher ended = [](Receiver<SolveJob>, Sender<SolveReply>) { return true; };
    report = advance_auto_solve(state_, auto_solve_, model, outcome_, 1.0, ended);
    EXPECT_TRUE(report.unavailable);
    EXPECT_FALSE(auto_solve_);
    EXPECT_FALSE(state_.channels.has_value());
    EXPECT_FALSE(awaiting_reply(state_, 1));  // no "solving…" for a job nobody runs
}

TEST(SolverThread, IsNamedSolvesAndEndsWhenItsJobChannelCloses) {
    auto [job_sender, job_receiver] = make_channel<SolveJob>();
    auto [reply_sender, reply_receiver] = make_channel<SolveReply>();
    auto name = std::make_shared<std::string>();
    const SolveRunner runner = [name](const core::Model&, std::span<const core::Id>,
                                      std::span<const core::Id>) -> analysis::AnalysisResult<analysis::AnalysisResults> {
        char buffer[32] = {};
        ::pthread_getname_np(::pthread_self(), buffer, sizeof buffer);
        *name = buffer;  // read by the test only after the reply has crossed the channel
        return analysis::AnalysisResults{};
    };
    ASSERT_TRUE(start_solver_thread(std::move(job_receiver), std::move(reply_sender), runner, {}));
    ASSERT_TRUE(job_sender.send(SolveJob{model_with_cases(9, {1}), {{1}, {}}, 9, 3}));
    auto reply = reply_receiver.receive();
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->revision, 9u);
    EXPECT_EQ(reply->generation, 3u);
    EXPECT_EQ(*name, "quillbeam-solve");

    // Dropping the reply end makes the next delivery fail and the worker end.
    { auto gone = std::move(reply_receiver); }
    EXPECT_TRUE(job_sender.send(SolveJob{model_with_cases(10, {1}), {{1}, {}}, 10, 3}));
}

TEST(SolverWorkerStep, EndsWhenTheJobChannelClosesAndTakesTheNewestJob) {
    auto [job_sender, job_receiver] = make_channel<SolveJob>();
    auto [reply_sender, reply_receiver] = make_channel<SolveReply>();
    std::vector<std::uint64_t> solved;
    const SolveRunner runner = [&](const core::Model& model, std::span<const core::Id>,
                                   std::span<const core::Id>) -> analysis::AnalysisResult<analysis::AnalysisResults> {
        solved.push_back(model.revision);
        return analysis::AnalysisResults{};
    };
    for (std::uint64_t revision : {1, 2, 3}) job_sender.send(SolveJob{model_with_cases(revision, {}), {}, revision, 0});
    int repaints = 0;
    std::thread worker([&] {
        solver_thread_main(std::move(job_receiver), std::move(reply_sender), runner, [&] { ++repaints; });
    });
    auto reply = reply_receiver.receive();
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->revision, 3u);
    { auto closed = std::move(job_sender); }
    worker.join();  // returns: the thread ended with its job channel
    EXPECT_EQ(solved, std::vector<std::uint64_t>{3});
    EXPECT_EQ(repaints, 1);
    EXPECT_FALSE(reply_receiver.receive().has_value());  // and closed its reply end
}
