/*
 * Runs the static and buckling analyses of the open model and turns their outcomes into log
 * messages, a choice of bottom tab and a stored result. Each analysis has two halves: the run
 * function picks what to solve and calls the solver, and the finish function does the reporting
 * and storing, given the model revision read before the solve. set_stage can start a static run on
 * entering the results stage. auto_solve_tick advances the automatic solve, which works on the
 * same app.outcome as the static run.
 */
#include "gui/src/app/analysis_commands.hpp"

#include <algorithm>
#include <vector>

#include "core/src/units/mod.hpp"

namespace quillbeam::gui {
namespace {

constexpr std::size_t buckling_modes = 4;

// The run notes, load cases then combinations in ascending id order, each note with the same
// subject, code and message logged once.
void report_notes(MessagesLog& log, const analysis::AnalysisResults& results) {
    // Holds pointers into `results`, which outlives this call, so no note is copied. A note raised
    // by case 1 and again by combination 2 is logged once, when case 1 is reported.
    std::vector<const core::Diagnostic*> seen;
    auto report = [&](const analysis::CaseResult& result) {
        for (const core::Diagnostic& note : result.warnings) {
            const bool repeated = std::any_of(seen.begin(), seen.end(), [&](const core::Diagnostic* earlier) {
                return earlier->subject == note.subject && earlier->code == note.code &&
                       earlier->message == note.message;
            });
            if (repeated) continue;
            seen.push_back(&note);
            push_message(log, finding_line(note), MessageSeverity::warning);
        }
    };
    for (const auto& [id, result] : results.cases) report(result);
    for (const auto& [id, result] : results.combinations) report(result);
}

}  // namespace

std::string finding_line(const core::Diagnostic& finding) {
    std::string line(core::diagnostic_code_text(finding.code));
    line += ": ";
    line += finding.message;
    return line;
}

MessageSeverity finding_severity(const core::Diagnostic& finding) {
    // Every severity other than Error is shown as a warning.
    return finding.severity == core::Severity::Error ? MessageSeverity::error : MessageSeverity::warning;
}

// Lets a sentence be inserted into a translated one without doubled full stops: "No supports.."
// becomes "No supports", and a text of dots alone becomes empty. The result points into the
// argument's characters, so those must outlive it.
std::string_view without_trailing_dots(std::string_view text) {
    while (text.ends_with('.')) text.remove_suffix(1);
    return text;
}

// Solves on the calling thread and returns true only when the solver gave results. With nothing to
// run, the stored outcome is left untouched.
bool run_static_analysis(App& app) {
    const core::Model& model = app.document.project.model;
    const RunLists lists = active_run_ids(model);
    if (lists.empty()) {
        push_message(app.messages, translate("analysis-nothing-to-run"), MessageSeverity::warning);
        app.bottom_tab = BottomTab::messages;
        return false;
    }
    // Read before the solve, so the outcome is filed under the state of the model that was
    // actually solved.
    const std::uint64_t revision = model.revision;
    return finish_static_run(app, revision, analysis::run_analysis(model, lists.cases, lists.combinations));
}

bool finish_static_run(App& app, std::uint64_t revision,
                       analysis::AnalysisResult<analysis::AnalysisResults> result) {
    const bool solved = result.has_value();
    if (solved) {
        push_info(app.messages,
                  translate_args("analysis-finished",
                                 {{"cases", static_cast<std::int64_t>(result->cases.size())},
                                  {"combinations", static_cast<std::int64_t>(result->combinations.size())}}));
        report_notes(app.messages, *result);
        app.bottom_tab = BottomTab::results;
    } else {
        const std::string text = analysis::analysis_error_display(result.error());
        push_message(app.messages,
                     translate_args("analysis-failed", {{"error", std::string(without_trailing_dots(text))}}),
                     MessageSeverity::error);
        for (const auto& finding : analysis::analysis_error_diagnostics(result.error()))
            push_message(app.messages, finding_line(finding), finding_severity(finding));
        app.bottom_tab = BottomTab::diagnostics;
    }
    // Has to come last, since the messages and notes above still read `result`, which is moved
    // from here. A failure is stored as well as a success.
    store_analysis_outcome(app.outcome, revision, std::move(result));
    return solved;
}

void run_buckling(App& app) {
    const core::Model& model = app.document.project.model;
    // The load case or combination to check comes from the current load case and result view;
    // without one, the earlier buckling outcome stays in place.
    const auto source = resolve_result_source(model, app.tool_state.load_case, app.canvas.result_view);
    if (!source) {
        push_message(app.messages, translate("buckling-nothing-to-run"), MessageSeverity::warning);
        app.bottom_tab = BottomTab::messages;
        return;
    }
    const std::uint64_t revision = model.revision;
    finish_buckling_run(app, revision, analysis::buckling_analysis(model, source->kind, source->id, buckling_modes));
}

// Replaces app.buckling on success and on failure alike. Here each finding is logged as an error
// whatever its own severity, unlike in the static run, and a failure leaves the selected buckling
// mode as it was.
void finish_buckling_run(App& app, std::uint64_t revision,
                         analysis::AnalysisResult<analysis::BucklingResult> result) {
    auto& view = app.canvas.result_view;
    if (!result) {
        // The error's text is inserted as it stands here, full stops and all.
        push_message(app.messages,
                     translate_args("buckling-failed", {{"error", analysis::analysis_error_display(result.error())}}),
                     MessageSeverity::error);
        for (const auto& finding : analysis::analysis_error_diagnostics(result.error()))
            push_message(app.messages, finding_line(finding), MessageSeverity::error);
        app.bottom_tab = BottomTab::messages;
        app.buckling = BucklingFailed{std::move(result.error()), revision};
        return;
    }
    // A solve without modes still counts as a success: it is stored as solved, but no mode is
    // selected. Otherwise the first mode is selected, the same one whose alpha_cr the message
    // quotes.
    if (!result->modes.empty()) {
        push_info(app.messages,
                  translate_args("buckling-finished",
                                 {{"modes", static_cast<std::int64_t>(result->modes.size())},
                                  {"alpha", core::format_significant(result->modes.front().alpha_cr, 4)}}));
        view.buckling_mode = 0;
    } else {
        push_info(app.messages, translate("buckling-no-compression"));
        view.buckling_mode.reset();
    }
    app.bottom_tab = BottomTab::results;
    app.buckling = BucklingSolved{std::move(*result), revision};
}

void set_stage(App& app, Stage stage) {
    app.stage = stage;
    const AnalysisStatus status = analysis_status(app);
    // A reference, so the assignments below change the app's active tool directly.
    ActiveTool& tool = app.tool_state.tool;
    const bool view_3d = app.canvas.view3d_active;
    switch (stage) {
        case Stage::geometry:
            // Only the support and load tools are dropped; a member or node tool in use carries
            // on.
            if (tool == Tool::support || tool == Tool::nodal_load || tool == Tool::member_load) tool = Tool::select;
            return;
        case Stage::supports:
            if (!view_3d) tool = Tool::support;
            return;
        case Stage::loads:
            app.canvas.show_loads = true;
            // A tool that already suits this stage, such as nodal_load, is kept, and in the 3D
            // view the tool is not changed at all.
            if (!view_3d && (tool == Tool::member || tool == Tool::node || tool == Tool::support))
                tool = Tool::member_load;
            return;
        case Stage::results:
            tool = Tool::select;
            // With any other status, coming back to this stage does not solve again. The run picks
            // the bottom tab itself, so its return value is not needed here.
            if ((status == AnalysisStatus::not_run || status == AnalysisStatus::stale) && !blocking_window_open(app))
                run_static_analysis(app);
            return;
    }
}

void auto_solve_tick(App& app, Frame& frame) {
    // The launcher is made only when the worker has yet to start, so a steady frame makes
    // nothing.
    SolverLauncher launch;
    if (!app.auto_solve.channels && app.settings.auto_solve)
        launch = thread_launcher(frame.wake ? RepaintRequest(frame.wake) : RepaintRequest{});
    // Called on every tick, even with the setting off, as the setting is one of its inputs.
    // `launch` is empty unless the setting is on and there are no channels yet.
    const AutoSolveReport report = advance_auto_solve(app.auto_solve, app.settings.auto_solve,
                                                      app.document.project.model, app.outcome, frame.now, launch);
    if (report.unavailable)
        push_message(app.messages, translate("auto-solve-unavailable"), MessageSeverity::warning);
    if (report.failed)
        push_message(app.messages,
                     translate_args("auto-solve-failed", {{"error", std::string(without_trailing_dots(*report.failed))}}),
                     MessageSeverity::error);
    // The automatic solve moves on only when this function is called, so the wait it reports is
    // passed on to the frame.
    if (report.repaint_after) frame.repaint_within(*report.repaint_after);
}

}  // namespace quillbeam::gui
