/*
 * Turns the state of the two export windows into files on disk. While a window is open,
 * export_windows_step shows it with facts computed for that frame, and a confirmed window hands a
 * copy of its state to the save dialog's continuation. The continuation closes the window first,
 * then renders and writes. The SVG options and the choice of drawing come from one set of facts,
 * so subtitle and picture agree, while the report may first run the static analysis. Results enter
 * an export only when they match the model's present revision.
 */
#include "gui/src/app/export_commands.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "gui/src/app/analysis_commands.hpp"
#include "gui/src/app/files.hpp"
#include "gui/src/export/export_windows.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/state/result_selection.hpp"
#include "io/src/atomic_write.hpp"
#include "io/src/errors.hpp"
#include "io/src/io_error.hpp"
#include "report/src/docx/report.hpp"
#include "report/src/svg/buckling_svg.hpp"
#include "report/src/svg/structure_svg.hpp"

namespace quillbeam::gui {
namespace {

const core::Model& model_of(const App& app) { return app.document.project.model; }

// The current result the views show, or null; older results never count for an export.
const analysis::CaseResult* shown_current_result(const App& app) {
    return shown_result(app.outcome, model_of(app), app.tool_state.load_case, app.canvas.result_view, false);
}

// Resolved from the model and the view alone, without looking at the outcome. It can therefore
// name a source that has no current result, and a drawing may carry a subtitle and loads but no
// results.
std::optional<analysis::CaseRef> shown_source(const App& app) {
    return resolve_result_source(model_of(app), app.tool_state.load_case, app.canvas.result_view);
}

// A solved result counts only while its revision equals the model's. The pointer leads into
// app.buckling, so it must not be kept across anything that assigns a new buckling outcome.
const analysis::BucklingResult* current_buckling(const App& app) {
    const auto* solved = std::get_if<BucklingSolved>(&app.buckling);
    return solved && solved->revision == model_of(app).revision ? &solved->result : nullptr;
}

// The load case whose loads are drawn, when the box is ticked.
std::optional<core::Id> drawn_load_case(const App& app, const std::optional<analysis::CaseRef>& source) {
    const core::Model& model = model_of(app);
    // Load cases and combinations are numbered in separate maps, so a combination's id must not
    // pass as a load case: combination 2 draws no loads rather than those of load case 2.
    if (source) return source->kind == analysis::CaseKind::load_case ? std::optional(source->id) : std::nullopt;
    const auto current = app.tool_state.load_case;
    // The tool state may still hold the id of a case the model does not contain, hence the check
    // before the fallback to the first case in the map.
    if (current && model.load_cases.contains(*current)) return current;
    if (!model.load_cases.empty()) return model.load_cases.begin()->first;
    return std::nullopt;
}

void report_failure(App& app, const std::filesystem::path& path, std::string_view error) {
    std::string text = translate_args("export-failed", {{"path", io::path_text(path)}, {"error", std::string(error)}});
    // The log gets the text before it is moved into error_text; the other way round it would log a
    // moved-from string.
    push_message(app.messages, text, MessageSeverity::error);
    app.error_text = std::move(text);
}

}  // namespace

std::string drawing_subtitle(const core::Model& model, const std::optional<analysis::CaseRef>& source) {
    if (!source) return "Geometry";
    if (source->kind == analysis::CaseKind::load_case) {
        const auto found = model.load_cases.find(source->id);
        return found == model.load_cases.end() ? std::string()
                                               : fmt::format("Load case {} {}", source->id, found->second.name);
    }
    const auto found = model.load_combinations.find(source->id);
    return found == model.load_combinations.end()
               ? std::string()
               : fmt::format("Load combination {} {}", source->id, found->second.name);
}

void open_svg_export(App& app) { app.svg_export = default_svg_export(app.canvas); }

void open_report_export(App& app) { app.report_export = ExportReportState{}; }

SvgExportFacts svg_export_facts(const App& app) {
    SvgExportFacts facts;
    // The buckling mode comes from what the overlay resolves to, not from app.buckling directly. A
    // solved buckling result that is not the overlay leaves the export a structure drawing.
    const ResultOverlay overlay = result_overlay(app.outcome, app.buckling, app.document.project,
                                                 app.tool_state.load_case, app.canvas.result_view, false);
    if (const auto* mode = std::get_if<result_overlay_kind::Buckling>(&overlay))
        facts.buckling_mode = ShownBucklingMode{mode->mode, mode->result->modes[mode->mode].alpha_cr};
    const auto source = shown_source(app);
    facts.combination_source = source && source->kind == analysis::CaseKind::load_combination;
    facts.current_result = shown_current_result(app) != nullptr;
    return facts;
}

ReportExportFacts report_export_facts(const App& app) {
    return {.results_current = current_results(app.outcome, model_of(app).revision) != nullptr,
            .buckling_current = current_buckling(app) != nullptr};
}

report::SvgOptions svg_export_options(const App& app, const ExportSvgState& state, const SvgExportFacts& facts) {
    const ResultView& view = app.canvas.result_view;
    // A buckling drawing stands for the load case or combination its result was computed for.
    const analysis::BucklingResult* buckling = facts.buckling_mode ? current_buckling(app) : nullptr;
    const auto source = buckling ? std::optional(buckling->source) : shown_source(app);
    report::SvgOptions options;
    if (state.loads) options.loads = drawn_load_case(app, source);
    // Any other kind of deformation leaves the scale at the default of SvgOptions.
    if (const auto* manual = std::get_if<ManualDeformation>(&view.deformation)) options.deformation_scale = manual->factor;
    options.title = app.document.project.name;
    options.subtitle = drawing_subtitle(model_of(app), source);
    options.width = state.width;
    options.height = state.height;
    // The view's factor is held at 0.1 or more and then divided by ten: 1 gives 0.1, 2.5 gives
    // 0.25, and 0 gives 0.01, so a diagram keeps some height.
    options.diagram_scale = 0.1 * std::max(static_cast<double>(view.diagram_scale), 0.1);
    options.print_theme = state.theme == export_theme_print;
    options.labels = state.labels;
    // The window's boxes may stay ticked when the result is no longer current, so the facts are
    // applied again here and not only in the window.
    options.deformed = state.deformed && facts.current_result;
    options.reactions = state.reactions && facts.current_result;
    options.title_block = true;
    // The cast needs state.diagram to hold the numeric value of a report::DiagramKind. Without a
    // current result the choice is ignored.
    options.diagram = facts.current_result ? static_cast<report::DiagramKind>(state.diagram) : report::DiagramKind::none;
    return options;
}

std::string export_svg_text(const App& app, const ExportSvgState& state) {
    // Taken anew at writing time: with the in-app chooser the path may arrive many frames after
    // Confirm, and the facts shown then may be out of date.
    const SvgExportFacts facts = svg_export_facts(app);
    const report::SvgOptions options = svg_export_options(app, state, facts);
    const core::Model& model = model_of(app);
    const core::DisplayUnits& units = app.document.project.units;
    if (facts.buckling_mode)
        return report::write_buckling_svg(model, *current_buckling(app), facts.buckling_mode->index, units, options);
    return report::write_structure_svg(model, shown_current_result(app), units, options);
}

std::optional<std::string> write_file_bytes(const std::filesystem::path& path, std::string_view bytes) {
    if (auto written = io::atomic_write(path, bytes); !written) return written.error().description;
    return std::nullopt;
}

void write_export_file(App& app, const std::filesystem::path& path, std::string_view bytes) {
    if (const auto error = write_file_bytes(path, bytes)) {
        report_failure(app, path, *error);
        return;
    }
    push_info(app.messages, translate_args("export-done", {{"path", io::path_text(path)}}));
}

void write_svg_export(App& app, const ExportSvgState& state, const std::filesystem::path& path) {
    // The reset destroys the window's own state, so `state` must be a copy held elsewhere, as the
    // continuation in confirm_svg_export has it. A reference into app.svg_export would dangle on
    // the next line.
    app.svg_export.reset();
    write_export_file(app, path, export_svg_text(app, state));
}

void write_report_export(App& app, const ExportReportState& state, const std::filesystem::path& path) {
    app.report_export.reset();
    const core::Model& model = model_of(app);
    // The analysis runs only if results are missing or outdated and there is something to run. A
    // model with nothing to run goes straight on to a report without results.
    if (!current_results(app.outcome, model.revision) && has_anything_to_run(model)) {
        run_static_analysis(app);
        // The run leaves its outcome in the app, so success is judged by asking the same question
        // again. If results are still not current, the export ends before anything is written.
        if (!current_results(app.outcome, model.revision)) {
            app.error_text = translate("report-analysis-failed");
            return;
        }
    }
    // Only current results go to the report: with nothing to run there are none.
    static const analysis::AnalysisResults no_results;
    const analysis::AnalysisResults* results = current_results(app.outcome, model.revision);
    std::span<const analysis::BucklingResult> buckling;
    // A span over the one result inside app.buckling, with no copy made; app.buckling must stay
    // unchanged until write_report returns. The span is empty when the box is off or the result is
    // outdated.
    if (const auto* mode = current_buckling(app); mode && state.include_buckling) buckling = std::span<const analysis::BucklingResult>(mode, 1);

    const core::Project& project = app.document.project;
    const report::ReportOptions options{project.name, project.description.value_or(""), project.author.value_or(""),
                                        state.include_figures, state.theme == export_theme_print};
    auto bytes = report::write_report({model, project.units, results ? *results : no_results, buckling}, options);
    // A report that cannot be rendered fails before the chosen path is touched, so a file already
    // there stays as it was.
    if (!bytes) {
        report_failure(app, path, report::report_error_message(bytes.error()));
        return;
    }
    // The size is passed along because the document is binary and may hold zero bytes.
    write_export_file(app, path, {reinterpret_cast<const char*>(bytes->data()), bytes->size()});
}

void confirm_svg_export(App& app, Frame& frame) {
    // Copied because the continuation may run in a later frame and write_svg_export clears the
    // original before using it. The window must be open here, as the optional is read without a
    // check.
    const ExportSvgState state = *app.svg_export;
    save_file_dialog(app, frame, translate("export-filter-name"), "svg",
                     export_file_stem(app.document.project.name) + ".svg",
                     [state](App& app, Frame&, const std::filesystem::path& path) { write_svg_export(app, state, path); });
}

void confirm_report_export(App& app, Frame& frame) {
    const ExportReportState state = *app.report_export;
    save_file_dialog(
        app, frame, translate("report-filter-name"), "docx", export_file_stem(app.document.project.name) + ".docx",
        [state](App& app, Frame&, const std::filesystem::path& path) { write_report_export(app, state, path); });
}

namespace {

// One export window while it is open: Cancel drops its state, Confirm goes on to the file.
template <typename State, typename Facts>
void export_window_step(App& app, Frame& frame, std::optional<State>& state, Facts (*facts)(const App&),
                        ExportWindowAnswer (*window)(State&, const Facts&), void (*confirm)(App&, Frame&)) {
    if (!state) return;
    // The window edits the state in place, which is how its choices last from frame to frame.
    const ExportWindowAnswer answer = window(*state, facts(app));
    // Closing wins over confirming. After Confirm the state is left alone here, so a cancelled
    // save dialog returns to the window with its choices intact.
    if (!answer.open)
        state.reset();
    else if (answer.confirmed)
        confirm(app, frame);
}

}  // namespace

void export_windows_step(App& app, Frame& frame) {
    // While the in-app chooser asks for the file, the window waits behind it, hidden.
    if (app.path_chooser) return;
    export_window_step(app, frame, app.svg_export, svg_export_facts, export_svg_window, confirm_svg_export);
    export_window_step(app, frame, app.report_export, report_export_facts, export_report_window,
                       confirm_report_export);
}

}  // namespace quillbeam::gui
