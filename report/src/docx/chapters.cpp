#include "report/src/docx/chapters.hpp"

// The chapters' contents are not written yet: each chapter appends nothing, so a report
// holds its title page and contents only.

namespace quillbeam::report {

void write_key_results(DocxBody&, const ReportContext&, ReportedResults) {}

ReportResult<void> write_model_chapter(DocxBody&, const ReportContext&, FigureContext&) {
    return {};
}

ReportResult<void> write_loads_chapter(DocxBody&, const ReportContext&, FigureContext&) {
    return {};
}

void write_analysis_chapter(DocxBody&, const ReportContext&, ReportedResults, ReportedResults,
                            std::size_t, std::size_t) {}

ReportResult<void> write_result_section(DocxBody&, const ReportContext&, FigureContext&,
                                        const analysis::CaseResult&) {
    return {};
}

ReportResult<void> write_buckling_chapter(DocxBody&, FigureContext&, const ReportContext&,
                                          ReportedBuckling) {
    return {};
}

void write_conventions(DocxBody&, const core::DisplayUnits&) {}

}  // namespace quillbeam::report
