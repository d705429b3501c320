#pragma once
// The DOCX report of a model: title page, contents, the chapters in their fixed order and
// the footer, with every drawing as a PNG picture beside its SVG source. English only.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "report/src/docx/error.hpp"
#include "report/src/docx/report_context.hpp"

namespace quillbeam::report {

// The bytes of the .docx file, or the first error (a drawing that cannot be rendered, the
// package that cannot be written), in which case nothing of the report is returned. Only
// results of the model's revision from a finished run are reported; the others are counted
// as not current.
ReportResult<std::vector<std::uint8_t>> write_report(const ReportInput& input,
                                                     const ReportOptions& options);
// The same bytes, with the drawings rendered on `render_threads` worker threads (0: one by
// one on the calling thread) while the report is written. The call returns only when every
// worker has ended. The form above takes default_render_threads().
ReportResult<std::vector<std::uint8_t>> write_report(const ReportInput& input,
                                                     const ReportOptions& options,
                                                     std::size_t render_threads);

// The results of `buckling` computed from the model's revision by a finished run, in order.
std::vector<const analysis::BucklingResult*> current_buckling_results(
    std::span<const analysis::BucklingResult> buckling, const core::Model& model);

// "Second-order elastic (P-Δ and P-δ)" or "First-order linear elastic".
std::string analysis_theory_label(const core::Model& model);

}  // namespace quillbeam::report
