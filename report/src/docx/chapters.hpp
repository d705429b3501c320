#pragma once
// The chapters of the report, in the order the report writes them. Each appends to the one
// body; those that draw can fail only with a figure's error, returned at once (the blocks
// written before it stay in the body, and the report is abandoned).
//
// "Reported" results are those of the model's revision from a finished run: load-case results
// by ascending id, then combination results by ascending id.

#include <cstddef>
#include <span>
#include <vector>

#include "analysis/src/results.hpp"
#include "core/src/units/mod.hpp"
#include "report/src/docx/body.hpp"
#include "report/src/docx/error.hpp"
#include "report/src/docx/figures.hpp"
#include "report/src/docx/report_context.hpp"
#include "report/src/svg/reference_magnitudes.hpp"

namespace quillbeam::report {

// The extremes of the diagrams of each reported result (`result_extremes`), in report order:
// the Key results and each result's extremes table read them, found once.
using ReportedExtremes = std::span<const std::vector<MemberExtremes>>;

// 1. Governing extremes and the overview of the reported results; nothing without any. The
// extremes of each result are found on up to `threads` threads.
void write_key_results(DocxBody& body, const ReportContext& context, ReportedResults reported);
void write_key_results(DocxBody& body, const ReportContext& context, ReportedResults reported,
                       ReportedExtremes extremes, std::size_t threads = 1);
// 2. The model as entered, with its geometry drawing.
ReportResult<void> write_model_chapter(DocxBody& body, const ReportContext& context,
                                       FigureContext& figures);
// 3. Load cases with their loads and drawings, and the combinations.
ReportResult<void> write_loads_chapter(DocxBody& body, const ReportContext& context,
                                       FigureContext& figures);
// 4. Theory, second-order settings, equilibrium, missing or outdated results, and the
// warnings of the reported results (results of another revision describe another model, so
// their warnings are not listed).
void write_analysis_chapter(DocxBody& body, const ReportContext& context,
                            ReportedResults reported, std::size_t stale_results,
                            std::size_t stale_buckling);
// 5. One section per reported result; `extremes` are those of its diagrams, which its drawings
// read too: they must stay valid until `place_pending_figures`.
ReportResult<void> write_result_section(DocxBody& body, const ReportContext& context,
                                        FigureContext& figures,
                                        const analysis::CaseResult& result);
ReportResult<void> write_result_section(DocxBody& body, const ReportContext& context,
                                        FigureContext& figures, const analysis::CaseResult& result,
                                        std::span<const MemberExtremes> extremes);
// 6. The current buckling results; written only when there is one.
ReportResult<void> write_buckling_chapter(DocxBody& body, FigureContext& figures,
                                          const ReportContext& context,
                                          ReportedBuckling buckling);
// 7. Sign conventions and display units.
void write_conventions(DocxBody& body, const core::DisplayUnits& units);

}  // namespace quillbeam::report
