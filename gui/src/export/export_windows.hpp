#pragma once
// The bodies of the Export SVG and Export report windows. They only edit their state record
// and tell whether Confirm or Cancel was pressed; the shell asks for the file and writes it.

#include <cstdint>

#include "gui/src/state/exports.hpp"

namespace quillbeam::gui {

// The result group of the Export SVG window: Deformed shape, Reactions and the diagram row,
// all greyed while no current result is `available`; greyed controls keep their values.
void svg_result_options(bool available, bool& deformed, bool& reactions, std::uint8_t& diagram);

// The report window's "Elastic buckling result" box. Without an available buckling result of
// the present revision it is greyed, shows unticked and explains how to get one; the choice
// is written only while one is available, so it survives a time without one.
void report_buckling_option(bool& include_buckling, bool available);

// The window "Export SVG": labels; with a buckling mode shown only its notice, otherwise the
// loads box (disabled for a combination), the result group (disabled without a current
// result) and the no-results notice; then the theme and page rows and the buttons.
ExportWindowAnswer export_svg_window(ExportSvgState& state, const SvgExportFacts& facts);

// The window "Export report (DOCX)": whether the analysis runs first, the drawings box, the
// theme (disabled without drawings), the buckling box (disabled without a current buckling
// result) and the buttons.
ExportWindowAnswer export_report_window(ExportReportState& state, const ReportExportFacts& facts);

}  // namespace quillbeam::gui
