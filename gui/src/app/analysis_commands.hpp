#pragma once
// The analysis commands: the static run and the elastic buckling run on the interface thread,
// the change of workflow stage that may start a run, and the auto-solve tick of each frame.
// Every run reports to the messages log and stores its outcome with the model revision.

#include <string>
#include <string_view>

#include "core/src/model/diagnostics.hpp"
#include "gui/src/app/app.hpp"

namespace quillbeam::gui {

// Runs the active load cases and every combination. Nothing to run: `analysis-nothing-to-run`
// and the Messages tab, the stored outcome kept. Otherwise `analysis-finished` with the notes
// of the results (each distinct one once) and the Results tab, or `analysis-failed` with the
// error's findings and the Diagnostics tab. True when results were stored.
bool run_static_analysis(App& app);

// The reporting and storing of a static run made for `revision`; true for results.
bool finish_static_run(App& app, std::uint64_t revision,
                       analysis::AnalysisResult<analysis::AnalysisResults> result);

// Elastic buckling, 4 modes, of the load case or combination the result view stands for:
// `buckling-nothing-to-run` and the Messages tab without one.
void run_buckling(App& app);

// The reporting and storing of a buckling run made for `revision`: with modes
// `buckling-finished` (α_cr to 4 significant digits) and the first mode shown, without
// `buckling-no-compression`, on failure `buckling-failed` with every finding as an error.
void finish_buckling_run(App& app, std::uint64_t revision,
                         analysis::AnalysisResult<analysis::BucklingResult> result);

// The stage of the stage strip, the toolbar and the keys 1 to 4, with its tool and, for the
// Results stage, a run when there are no results for the present model.
void set_stage(App& app, Stage stage);

// The interface side of auto-solve for this frame, with its messages and repaint request.
void auto_solve_tick(App& app, Frame& frame);

// "FEM008: message": the code as written, a colon, a blank and the English message.
std::string finding_line(const core::Diagnostic& finding);

// The log severity of a finding: error for an error, else warning.
MessageSeverity finding_severity(const core::Diagnostic& finding);

// `text` without the full stops at its end, however many.
std::string_view without_trailing_dots(std::string_view text);

}  // namespace quillbeam::gui
