#pragma once
// File > Export SVG and File > Export report: opening the windows, the facts they are shown
// each frame, and Confirm, which asks for the file, writes the drawing or the report and
// logs the outcome. Everything runs on the interface thread; a report blocks the frame while
// its drawings are rendered.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "gui/src/app/app.hpp"
#include "report/src/svg/options.hpp"

namespace quillbeam::gui {

// Opens the window with its defaults (an open one starts again from them).
void open_svg_export(App& app);
void open_report_export(App& app);

SvgExportFacts svg_export_facts(const App& app);

// The drawing's subtitle: "Geometry" without a source; "Load case 3 Snow" or "Load
// combination 2 ULS" with one; the empty text for a case or combination that does not exist.
std::string drawing_subtitle(const core::Model& model, const std::optional<analysis::CaseRef>& source);
ReportExportFacts report_export_facts(const App& app);

// The drawing's options from the window's state and the canvas's result view.
report::SvgOptions svg_export_options(const App& app, const ExportSvgState& state, const SvgExportFacts& facts);

// The SVG drawing the window's state asks for: the shown buckling mode, else the structure
// with the shown current result, if any.
std::string export_svg_text(const App& app, const ExportSvgState& state);

// Writes `bytes` to the file at `path` as a project is saved: to a temporary file beside it
// that then takes its place, so that a failed write (a full disk) leaves the file that was
// there whole. Only a regular file is replaced. The operating system's error text on failure,
// or what the path names ("it is a named pipe (FIFO), not a regular file").
std::optional<std::string> write_file_bytes(const std::filesystem::path& path, std::string_view bytes);

// Writes `bytes` to `path`: `export-done` in the log, or `export-failed` in the log and the
// error dialog.
void write_export_file(App& app, const std::filesystem::path& path, std::string_view bytes);

// Confirm: the save dialog, then the file written to the chosen path (Export SVG) or, after
// a run when the results are not current, the report (Export report). A cancelled dialog
// keeps the window open; once a path is chosen the window closes.
void confirm_svg_export(App& app, Frame& frame);
void confirm_report_export(App& app, Frame& frame);
void write_svg_export(App& app, const ExportSvgState& state, const std::filesystem::path& path);
void write_report_export(App& app, const ExportReportState& state, const std::filesystem::path& path);

// The open export windows of this frame, with Confirm and Cancel carried out.
void export_windows_step(App& app, Frame& frame);

}  // namespace quillbeam::gui
