// What a frame costs while the window waits: the autosave step with a recovery copy pending,
// the auto-solve tick waiting for the worker's reply, and the unsaved-changes test, each on a
// changed project of 10,000 members.

#include <benchmark/benchmark.h>

#include <optional>

#include "core/src/model/edit.hpp"
#include "gui/src/app/app.hpp"
#include "gui/src/app/auto_solve.hpp"
#include "gui/src/state/autosave.hpp"
#include "gui/tests/solver/kept_channels.hpp"

using namespace quillbeam::gui;
namespace core = quillbeam::core;

namespace {

// A row of 10,001 nodes joined by 10,000 members, with one load case.
core::Project large_project() {
    core::Project project = core::new_project("Row");
    auto& model = project.model;
    for (core::Id id = 1; id <= 10'001; ++id) core::add_node(model, {.id = id, .x = static_cast<double>(id)});
    for (core::Id id = 1; id <= 10'000; ++id)
        core::add_member(model, {.id = id, .start_node = id, .end_node = id + 1, .material_id = 1, .section_id = 1});
    core::add_load_case(model, {.id = 1, .name = "G"});
    for (core::Id id = 1; id <= 40; ++id) project.joint_through[id] = id;
    return project;
}

void BM_AutosaveStepWithACopyPending(benchmark::State& state) {
    Document document = document_from_project(large_project(), std::nullopt);
    document.project.name = "Row 2";  // unsaved
    AutosaveState autosave;
    MessagesLog log;
    autosave_step(autosave, document, true, 0.0, log);  // pending, due at 60 s
    double now = 1.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(autosave_step(autosave, document, true, now, log));
        now += 1e-6;
    }
}
BENCHMARK(BM_AutosaveStepWithACopyPending);

void BM_AutoSolveTickWaitingForTheReply(benchmark::State& state) {
    const core::Project project = large_project();
    quillbeam::gui::testing::KeptChannels kept;
    const SolverLauncher keep = kept.launcher();
    AutoSolveState solve;
    bool on = true;
    AnalysisOutcome outcome;
    advance_auto_solve(solve, on, project.model, outcome, 0.0, keep);  // the job goes out
    double now = 1.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(advance_auto_solve(solve, on, project.model, outcome, now, {}));
        now += 1e-6;
    }
}
BENCHMARK(BM_AutoSolveTickWaitingForTheReply);

void BM_UnsavedChangesOfAChangedLargeProject(benchmark::State& state) {
    App app;
    app.document = document_from_project(large_project(), std::nullopt);
    reset_history(app.history, app.document.project.model);
    app.document.project.joint_through.erase(40);  // the model saved, a presentation map changed
    for (auto _ : state) benchmark::DoNotOptimize(has_unsaved_changes(app));
}
BENCHMARK(BM_UnsavedChangesOfAChangedLargeProject);

}  // namespace
