// The static and buckling run commands, their messages and stored outcomes, the stage change
// that may start a run, and auto-solve in the frame update with the real worker and analysis.

#include "gui/tests/headless_fixture.hpp"
#include "gui/tests/fixture_models.hpp"

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "core/src/model/edit.hpp"
#include "core/src/model/validate.hpp"
#include "gui/src/app/analysis_commands.hpp"
#include "gui/src/app/export_commands.hpp"
#include "gui/src/app/files.hpp"
#include "gui/src/app/shortcut_run.hpp"

using namespace quillbeam::gui;
namespace core = quillbeam::core;
namespace analysis = quillbeam::analysis;
namespace fem = quillbeam::fem;
namespace fs = std::filesystem;

namespace {

using quillbeam::gui::testing::cantilever_model;

// The message is stored without a code prefix: finding_line puts "FEM101: " in front when the note
// is logged. Two notes with the same member and message are equal in every part, which the test of
// repeated notes relies on.
core::Diagnostic note(core::Id member, std::string message) {
    return {core::Entity{core::EntityKind::member, member}, std::move(message), core::Severity::Warning,
            core::DiagnosticCode::FEM101};
}

// Nests the text three levels deep, as a sparse solver failure inside a numerical failure inside a
// finite element error. Both optional places stay empty, and the display text ends with the
// message as given, so trailing dots in it reach the code under test.
analysis::AnalysisError solver_failure(std::string message) {
    return analysis::analysis_error::Fem{
        std::nullopt, fem::fem_error::NumericalFailure{std::nullopt, fem::solver_error::SparseFailure{std::move(message)}}};
}

// Callers pass the log's size from before a command, so the result holds just what that command
// logged, oldest first. If nothing was added, first equals the size and the list is empty.
std::vector<std::string> texts_from(const MessagesLog& log, std::size_t first) {
    std::vector<std::string> texts;
    for (std::size_t i = first; i < log.size(); ++i) texts.push_back(log[i].text);
    return texts;
}

// The tests drive the commands in two ways. Some call the run command and let it compute; others
// pass a prepared result or error to the finish function, which fixes the exact messages without
// depending on a solver.
class AnalysisCommands : public quillbeam::gui::testing::Headless {
protected:
    // Auto-solve goes off before the model goes in, so an outcome found later comes from the
    // command under test and not from the background worker. Only the model is replaced; the rest
    // of the project stays as created.
    App with_model(core::Model model) {
        App app = create();
        app.settings.auto_solve = false;
        app.document.project.model = std::move(model);
        return app;
    }
    // Runs frames until auto-solve has stored an outcome for the model's revision (30 s at most).
    void frames_until_outcome_stored(App& app) {
        // The deadline uses the steady clock, so a change of the system time can neither cut the
        // wait short nor stretch it.
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // An empty revision (nothing stored yet) and the revision of an earlier outcome both
        // differ from the model's, so the wait goes on through either. If the outcome already
        // matches, no frame runs at all: a caller has to move the revision on first to get a new
        // solve.
        while (outcome_revision(app.outcome) != app.document.project.model.revision &&
               std::chrono::steady_clock::now() < give_up) {
            run_frame(app);
            // The pause gives the worker time to compute between frames instead of spinning
            // through them.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Separates a stored outcome from a timeout. A fatal assertion leaves only this helper,
        // not the test that called it, so after a timeout the test's own checks still run and may
        // fail as well.
        ASSERT_EQ(outcome_revision(app.outcome), app.document.project.model.revision);
    }
};

}  // namespace

TEST_F(AnalysisCommands, NothingToRunKeepsTheOldOutcome) {
    core::Model model = cantilever_model();
    // With its load case switched off and no combination in the model, a run has nothing to
    // compute.
    model.load_cases[1].active = false;
    App app = with_model(std::move(model));
    // An empty result stamped with revision 0 serves as a marker: the last check finds the same
    // revision, so the refused run has not replaced or cleared it.
    app.outcome = AnalysisSolved{{}, 0};
    // Starts on another tab, so that the switch to Messages can be seen.
    app.bottom_tab = BottomTab::results;
    EXPECT_FALSE(run_static_analysis(app));
    EXPECT_EQ(app.messages.back(),
              (MessageEntry{"Analysis not run: the model has no active load cases and no load combinations.",
                            MessageSeverity::warning}));
    EXPECT_EQ(app.bottom_tab, BottomTab::messages);
    EXPECT_EQ(outcome_revision(app.outcome), std::optional<std::uint64_t>(0));
}

TEST_F(AnalysisCommands, ARunStoresItsResultsForTheRevisionWithoutChangingTheStage) {
    App app = with_model(cantilever_model());
    const auto revision = app.document.project.model.revision;
    EXPECT_TRUE(run_static_analysis(app));
    EXPECT_EQ(app.messages.back(),
              (MessageEntry{"Linear static analysis finished: 1 active load case, 0 load combinations, "
                            "equilibrium checks passed.",
                            MessageSeverity::info}));
    // Fatal because the next line dereferences the pointer, which is null when the stored outcome
    // is not a result for this revision.
    ASSERT_NE(current_results(app.outcome, revision), nullptr);
    EXPECT_TRUE(current_results(app.outcome, revision)->cases.contains(1));
    EXPECT_EQ(app.bottom_tab, BottomTab::results);
    EXPECT_EQ(app.stage, Stage::geometry);
    EXPECT_EQ(analysis_status(app), AnalysisStatus::current);

    // Only inactive cases but a combination: the run goes ahead with no case of its own.
    app.document.project.model.load_cases[1].active = false;
    // Case 1 is inactive but still enters the combination with factor 1.35. That one combination
    // is enough for the run to start, and the results then hold combination 4 and no separate
    // case.
    ASSERT_TRUE(core::add_combination(app.document.project.model, {.id = 4, .name = "1.35 G", .factors = {{1, 1.35}}}));
    EXPECT_TRUE(run_static_analysis(app));
    // Reads the revision again: the model has been edited since the first run, and results are
    // looked up by the revision they were computed for.
    const auto* results = current_results(app.outcome, app.document.project.model.revision);
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->cases.empty());
    EXPECT_TRUE(results->combinations.contains(4));
}

TEST_F(AnalysisCommands, AFailedRunLogsItsTextWithoutTrailingDotsAndItsFindings) {
    App app = create();
    const analysis::AnalysisError error = solver_failure("the factor broke down..");
    const std::string display = analysis::analysis_error_display(error);
    ASSERT_TRUE(display.ends_with("down.."));
    const std::size_t before = app.messages.size();
    // Hands the error straight to the finishing step, with 7 as the revision. The stored failure
    // must carry that 7, whatever revision the app's model has.
    EXPECT_FALSE(finish_static_run(app, 7, std::unexpected(error)));
    const auto findings = analysis::analysis_error_diagnostics(error);
    // One headline, then one line for each finding of the error. The error is converted to
    // findings here in the same way, so the count follows the error type and is not fixed in the
    // test.
    ASSERT_EQ(app.messages.size(), before + 1 + findings.size());
    // Both dots at the end of the error's text are dropped and one full stop is added: "broke
    // down.." is logged as "broke down.".
    EXPECT_EQ(app.messages[before],
              (MessageEntry{"Analysis failed: " + display.substr(0, display.size() - 2) + ".", MessageSeverity::error}));
    EXPECT_EQ(app.messages[before + 1], (MessageEntry{finding_line(findings[0]), MessageSeverity::error}));
    // A failed run opens Diagnostics, where its findings are; a run that was refused for lack of
    // loads opens Messages.
    EXPECT_EQ(app.bottom_tab, BottomTab::diagnostics);
    ASSERT_TRUE(std::holds_alternative<AnalysisFailed>(app.outcome));
    EXPECT_EQ(std::get<AnalysisFailed>(app.outcome).revision, 7u);

    // A real one: the free cantilever is a mechanism.
    App free = with_model(cantilever_model(false));
    // Goes through the whole command this time, so the error comes from the solver and not from
    // the test.
    EXPECT_FALSE(run_static_analysis(free));
    EXPECT_EQ(analysis_status(free), AnalysisStatus::failed);
    // Entry 0 is the start message that create() logs, so the failure's headline is entry 1.
    EXPECT_TRUE(free.messages[1].text.starts_with("Analysis failed: ")) << free.messages[1].text;
    EXPECT_FALSE(free.messages[1].text.ends_with("..")) << free.messages[1].text;
}

// Six notes in four results leave three lines. A note is dropped only if it repeats one already
// logged: member 1 keeps two lines because its messages differ. The lines keep the order of first
// appearance, with the load cases ahead of the combinations.
TEST_F(AnalysisCommands, EqualNotesOfSeveralResultsAreLoggedOnce) {
    App app = create();
    analysis::AnalysisResults results;
    results.cases[2].warnings = {note(1, "member 1 is very short"), note(3, "member 3 is very short")};
    results.cases[1].warnings = {note(1, "member 1 is very short")};
    results.combinations[1].warnings = {note(1, "member 1 is very short"), note(1, "member 1 bends a lot")};
    results.combinations[2].warnings = {note(1, "member 1 bends a lot")};
    const std::size_t before = app.messages.size();
    // Warnings do not make a run fail: it still returns true and logs the success headline first,
    // with the notes after it.
    EXPECT_TRUE(finish_static_run(app, 1, results));
    EXPECT_EQ(texts_from(app.messages, before + 1),
              (std::vector<std::string>{"FEM101: member 1 is very short", "FEM101: member 3 is very short",
                                        "FEM101: member 1 bends a lot"}));
    // The counts are those of the results passed in, two cases and two combinations; the app's own
    // model plays no part in them.
    EXPECT_EQ(app.messages[before].text,
              "Linear static analysis finished: 2 active load cases, 2 load combinations, equilibrium checks passed.");
    EXPECT_EQ(app.messages.back().severity, MessageSeverity::warning);
}

TEST_F(AnalysisCommands, TheStageDecidesTheToolAndTheResultsStageRunsWhenNeeded) {
    struct Row {
        Stage stage;
        Tool before;
        bool view_3d;
        Tool after;
    };
    // Geometry gives up the support and load tools but keeps its own. Supports and Loads switch to
    // their own tool in the plan view and leave the tool alone in the 3D view. Loads also keeps
    // Select and the nodal load tool. Results goes to Select in either view. The Results row
    // stands last because it starts a run, whose outcome the checks after the loop use.
    const Row rows[] = {
        {Stage::geometry, Tool::support, false, Tool::select},
        {Stage::geometry, Tool::member_load, false, Tool::select},
        {Stage::geometry, Tool::node, false, Tool::node},
        {Stage::supports, Tool::member, false, Tool::support},
        {Stage::supports, Tool::member, true, Tool::member},
        {Stage::loads, Tool::member, false, Tool::member_load},
        {Stage::loads, Tool::support, false, Tool::member_load},
        {Stage::loads, Tool::nodal_load, false, Tool::nodal_load},
        {Stage::loads, Tool::select, false, Tool::select},
        {Stage::loads, Tool::node, true, Tool::node},
        {Stage::results, Tool::member, true, Tool::select},
    };
    App app = with_model(cantilever_model());
    for (const Row& row : rows) {
        app.tool_state.tool = row.before;
        app.canvas.view3d_active = row.view_3d;
        // Cleared before each change, so a true value afterwards can only come from entering the
        // Loads stage in this row.
        app.canvas.show_loads = false;
        set_stage(app, row.stage);
        EXPECT_EQ(app.stage, row.stage);
        EXPECT_EQ(app.tool_state.tool, row.after) << static_cast<int>(row.stage) << " " << static_cast<int>(row.before);
        EXPECT_EQ(app.canvas.show_loads, row.stage == Stage::loads);
    }

    // The Results stage ran the analysis above; with current results it does not run again.
    EXPECT_EQ(analysis_status(app), AnalysisStatus::current);
    // Each run logs at least a headline, so an unchanged message count shows that no run took
    // place.
    const std::size_t after_run = app.messages.size();
    set_stage(app, Stage::results);
    EXPECT_EQ(app.messages.size(), after_run);

    // A failure of the present revision starts nothing; of an older one, a new run.
    const auto revision = app.document.project.model.revision;
    // The model has not changed since this failure, so a new run would fail in the same way;
    // entering the stage must not repeat it.
    app.outcome = AnalysisFailed{solver_failure("broke"), revision};
    set_stage(app, Stage::results);
    EXPECT_EQ(app.messages.size(), after_run);
    app.outcome = AnalysisFailed{solver_failure("broke"), revision - 1};
    set_stage(app, Stage::results);
    EXPECT_EQ(analysis_status(app), AnalysisStatus::current);

    // Behind a blocking window the stage and tool change, but nothing runs.
    app.outcome = std::monostate{};
    // The About window counts as a blocking window. The outcome was cleared just before, so
    // without it this stage change would start a run.
    app.about_open = true;
    app.tool_state.tool = Tool::node;
    set_stage(app, Stage::results);
    EXPECT_EQ(app.tool_state.tool, Tool::select);
    EXPECT_EQ(analysis_status(app), AnalysisStatus::not_run);
}

TEST_F(AnalysisCommands, BucklingReportsItsLowestFactorAndShowsTheFirstMode) {
    App app = create();
    // Mode 3 does not exist among the two modes below, so the finished run has to replace the old
    // choice with the first mode, index 0.
    app.canvas.result_view.buckling_mode = 3;
    analysis::BucklingResult result;
    result.modes.resize(2);
    result.modes[0].alpha_cr = 12.3456789;
    result.modes[1].alpha_cr = 20.0;
    // Revision 3 is stored as passed in, so a later reader can tell which state of the model the
    // factors belong to.
    finish_buckling_run(app, 3, result);
    EXPECT_EQ(app.messages.back(),
              (MessageEntry{"Elastic buckling: 2 mode(s), lowest critical load factor α_cr = 12.35.",
                            MessageSeverity::info}));
    EXPECT_EQ(app.canvas.result_view.buckling_mode, std::optional<std::size_t>(0));
    EXPECT_EQ(app.bottom_tab, BottomTab::results);
    ASSERT_TRUE(std::holds_alternative<BucklingSolved>(app.buckling));
    EXPECT_EQ(std::get<BucklingSolved>(app.buckling).revision, 3u);

    // A result without modes is a success with nothing to show: it is logged as information, and
    // the mode chosen by the previous run is cleared so that no index points into an empty list.
    finish_buckling_run(app, 4, analysis::BucklingResult{});
    EXPECT_EQ(app.messages.back(),
              (MessageEntry{"No critical load factor: no member is in compression.", MessageSeverity::info}));
    EXPECT_FALSE(app.canvas.result_view.buckling_mode.has_value());

    // A failure keeps its full stops and logs every finding as an error.
    const analysis::AnalysisError error = solver_failure("the factor broke down..");
    const std::size_t before = app.messages.size();
    finish_buckling_run(app, 5, std::unexpected(error));
    EXPECT_EQ(app.messages[before],
              (MessageEntry{"Elastic buckling failed: " + analysis::analysis_error_display(error), MessageSeverity::error}));
    EXPECT_TRUE(app.messages[before].text.ends_with(".."));
    EXPECT_EQ(app.messages.back().severity, MessageSeverity::error);
    // Here buckling differs from the static run, whose failure opens Diagnostics and has its
    // trailing dots trimmed.
    EXPECT_EQ(app.bottom_tab, BottomTab::messages);
    EXPECT_TRUE(std::holds_alternative<BucklingFailed>(app.buckling));

    // Without any load case there is nothing to analyse.
    app.document.project.model = core::Model{};
    // The empty model is caught before any analysis starts and gives a warning, not an error.
    run_buckling(app);
    EXPECT_EQ(app.messages.back(),
              (MessageEntry{"There is no load case or combination to analyse for buckling.", MessageSeverity::warning}));
}

TEST_F(AnalysisCommands, TheExampleProjectAnalysesCleanly) {
    App app = create();
    app.settings.auto_solve = false;
    Frame frame;
    // The action opens the example as the app's document; the frame object takes whatever the
    // action asks of the window.
    run_file_action(app, FileAction::example, frame);
    ASSERT_TRUE(run_static_analysis(app));
    const auto* results = current_results(app.outcome, app.document.project.model.revision);
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->cases.size(), 5u);
    EXPECT_EQ(results->combinations.size(), 5u);

    // Buckling of the chosen combination: the rafters are in compression.
    app.canvas.result_view.source = CombinationSource{1};
    run_buckling(app);
    ASSERT_TRUE(std::holds_alternative<BucklingSolved>(app.buckling)) << app.messages.back().text;
    const auto& buckling = std::get<BucklingSolved>(app.buckling).result;
    EXPECT_EQ(buckling.source, analysis::load_combination_ref(1));
    ASSERT_FALSE(buckling.modes.empty());
    EXPECT_TRUE(app.messages.back().text.starts_with("Elastic buckling: 4 mode(s)")) << app.messages.back().text;
}

// The order is the chosen combination if it exists, then the current load case if it exists, then
// the first case of the model. With cases 2 and 4, a missing combination 9 gives case 4 when that
// is current and case 2 when none is.
TEST_F(AnalysisCommands, TheResultSourceFallsBackToTheCurrentThenTheFirstLoadCase) {
    core::Model model;
    model.load_cases[4] = {.id = 4};
    model.load_cases[2] = {.id = 2};
    model.load_combinations[7] = {.id = 7};
    struct Row {
        ResultSource source;
        std::optional<core::Id> current;
        std::optional<analysis::CaseRef> expected;
    };
    const Row rows[] = {
        {CombinationSource{7}, 4, analysis::load_combination_ref(7)},
        {CombinationSource{9}, 4, analysis::load_case_ref(4)},  // a deleted combination
        {CombinationSource{9}, std::nullopt, analysis::load_case_ref(2)},
        {CurrentCaseSource{}, 3, analysis::load_case_ref(2)},  // a deleted current case
        {CurrentCaseSource{}, 4, analysis::load_case_ref(4)},
    };
    for (const Row& row : rows) {
        ResultView view;
        view.source = row.source;
        EXPECT_EQ(resolve_result_source(model, row.current, view), row.expected);
    }
    // Current case 1 does not exist in an empty model and there is no first case to fall back to,
    // so the answer is empty.
    EXPECT_EQ(resolve_result_source(core::Model{}, 1, ResultView{}), std::nullopt);
}

TEST_F(AnalysisCommands, AutoSolveInTheFrameStoresTheOutcomeAndReportsAFailureOnce) {
    App app = create();
    // The test depends on auto-solve being on by default; if it were off, the wait below would run
    // to its time limit.
    ASSERT_TRUE(app.settings.auto_solve);
    app.document.project.model = cantilever_model(false);
    const auto frames_until_stored = [&] { frames_until_outcome_stored(app); };
    frames_until_stored();
    EXPECT_EQ(analysis_status(app), AnalysisStatus::failed);
    // Counts over the whole log, so a repeated report is found wherever it was added.
    const auto failures = [&] {
        return std::count_if(app.messages.begin(), app.messages.end(),
                             [](const MessageEntry& m) { return m.text.starts_with("Auto-solve: the analysis failed ("); });
    };
    EXPECT_EQ(failures(), 1);
    const auto& failed = *std::find_if(app.messages.begin(), app.messages.end(),
                                       [](const MessageEntry& m) { return m.text.starts_with("Auto-solve"); });
    EXPECT_EQ(failed.severity, MessageSeverity::error);
    // The error's text stands in brackets inside a longer sentence, "(…). Results stay hidden", so
    // a full stop of its own would leave ".)" in the line.
    EXPECT_NE(failed.text.find(". Results stay hidden"), std::string::npos);
    EXPECT_EQ(failed.text.find(".)"), std::string::npos);  // the error's own full stop is gone

    // The next failing revision is not reported again; a success stores results.
    ++app.document.project.model.revision;
    frames_until_stored();
    EXPECT_EQ(failures(), 1);
    // Fixing node 1 in both directions and in rotation turns the mechanism into a cantilever. The
    // edit has to move the revision on by itself, as otherwise the wait would return at once with
    // the old failure.
    core::set_support(app.document.project.model, 1, {.ux = true, .uy = true, .rz = true});
    frames_until_stored();
    EXPECT_EQ(analysis_status(app), AnalysisStatus::current);
    EXPECT_FALSE(app.auto_solve.failure_reported);
}

// E = 1e-320 MPa, below the smallest normal double once in Pa: the model check names it, and
// every run command stops with that finding and logs its failure.
TEST_F(AnalysisCommands, ASubnormalModulusStopsEveryRunAndEachLogsItsFailure) {
    const std::string finding =
        "FEM004: Material 1 has Young's modulus E = 9.99988867e-315 Pa; it is positive but below the smallest normal "
        "number 2.2250738585072014e-308, too small to compute with.";
    auto tiny_modulus = [] {
        core::Model model = cantilever_model();
        // Doubles this small lie about 4.94e-324 apart, so 1e-320 is held as 2024 such steps,
        // 9.99988867e-321. Times 1e6 that gives the 9.99988867e-315 Pa of the expected line, and
        // not 1e-314.
        model.materials[1].young_modulus = 1e-320 * 1e6;  // as the editor stores it, to 9 digits
        return model;
    };
    const auto diagnostics = core::validate_model(tiny_modulus());
    // This is the one error that the "1 error(s)" in the expected headlines counts.
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_EQ(diagnostics[0].severity, core::Severity::Error);
    EXPECT_EQ(finding_line(diagnostics[0]), finding);

    const fs::path report_path = fs::path(::testing::TempDir()) / "subnormal-modulus-report.pdf";
    // Each row is one way for the user to start a run. The static ones share a headline ending in
    // a full stop; buckling has its own opening words and keeps the error's text as it is.
    const struct {
        const char* name;
        std::function<void(App&)> run;
        const char* failed;  // the start of the failure's line
    } rows[] = {
        {"Solve, the menu and the Results tab's button", [](App& app) { run_static_analysis(app); },
         "Analysis failed: model validation failed with 1 error(s)."},
        {"F5",
         [](App& app) {
             Frame frame;
             run_shortcut(app, frame, ShortcutCommand{ShortcutAction::RunAnalysis});
         },
         "Analysis failed: model validation failed with 1 error(s)."},
        {"the Results stage", [](App& app) { set_stage(app, Stage::results); },
         "Analysis failed: model validation failed with 1 error(s)."},
        {"elastic buckling", [](App& app) { run_buckling(app); },
         "Elastic buckling failed: model validation failed with 1 error(s)"},
        {"the report", [&](App& app) { write_report_export(app, ExportReportState{}, report_path); },
         "Analysis failed: model validation failed with 1 error(s)."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new app for each row: an outcome left by the row before could keep the Results stage
        // from running, since it does not retry a failure of the same revision.
        App app = with_model(tiny_modulus());
        const std::size_t before = app.messages.size();
        row.run(app);
        const std::vector<std::string> logged = texts_from(app.messages, before);
        // Exactly two lines, the headline and the finding. The whole log is printed if the count
        // is wrong, as the later checks index into it.
        ASSERT_EQ(logged.size(), 2u) << ::testing::PrintToString(logged);
        EXPECT_TRUE(logged[0].starts_with(row.failed)) << logged[0];
        EXPECT_EQ(logged[1], finding);
        EXPECT_EQ(app.messages.back().severity, MessageSeverity::error);
    }
    // The report's analysis failed, so no file may have been written at its path.
    EXPECT_FALSE(fs::exists(report_path));
}

// Within a series of auto-solve failures a failure of another kind gets its own line, even
// when its text ("model validation failed with 1 error(s)") is the same as the last one's.
TEST_F(AnalysisCommands, AutoSolveLogsAFailureThatDiffersFromTheLastOne) {
    App app = create();
    ASSERT_TRUE(app.settings.auto_solve);
    app.document.project.model = cantilever_model(false);  // free: a mechanism
    const auto frames_until_stored = [&] { frames_until_outcome_stored(app); };
    const auto failures = [&] {
        return std::count_if(app.messages.begin(), app.messages.end(),
                             [](const MessageEntry& m) { return m.text.starts_with("Auto-solve: the analysis failed ("); });
    };
    frames_until_stored();
    ASSERT_EQ(failures(), 1);
    // Held now, but with a modulus too small to compute with.
    core::Model& model = app.document.project.model;
    core::set_support(model, 1, {.ux = true, .uy = true, .rz = true});
    model.materials[1].young_modulus = 1e-314;
    // Writing the modulus directly does not move the revision, and both the solve and the wait go
    // by it.
    ++model.revision;
    frames_until_stored();
    EXPECT_EQ(analysis_status(app), AnalysisStatus::failed);
    // The first failure was a mechanism and this one is the model check refusing the modulus, so
    // the series gets a second line although no success came between them.
    EXPECT_EQ(failures(), 2);
    // The same failure on the next edit is not logged again.
    ++model.revision;
    frames_until_stored();
    EXPECT_EQ(failures(), 2);
}
