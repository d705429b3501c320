// The Analysis chapter: the theory, the second-order settings, the equilibrium statement,
// results that are missing or outdated, and the warnings of the reported results.

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/src/model/diagnostics.hpp"
#include "report/src/docx/chapters.hpp"
#include "report/src/docx/report.hpp"

namespace quillbeam::report {

namespace {

// Called for second-order models alone, since a first-order run has no iterations to describe.
// Numbers are turned into text here because table cells are plain strings, and the alignment flags
// run parallel to the headers: labels to the left, values to the right.
void push_second_order_settings(DocxBody& body, const core::AnalysisSettings& settings) {
    DocxTable table;
    table.headers = {"Second-order parameter", "Value"};
    table.right_aligned = {false, true};
    table.rows = {
        {"Maximum iterations", fmt::format("{}", settings.max_iterations)},
        {"Displacement tolerance (relative)", core::shortest_exponent_text(settings.displacement_tolerance)},
        {"Residual tolerance (relative)", core::shortest_exponent_text(settings.residual_tolerance)},
        {"Internal parts per frame member", fmt::format("{}", settings.member_subdivisions)},
    };
    push_table(body, table);
}

// The one-line texts of the warnings, sorted bytewise, each once.
std::vector<std::string> warning_lines(ReportedResults reported) {
    // The pointers in the reported span are dereferenced unchecked, so none may be null.
    // Collecting over all results first lets a warning shared by several load cases collapse into
    // one line.
    std::vector<std::string> lines;
    for (const analysis::CaseResult* result : reported)
        for (const core::Diagnostic& warning : result->warnings)
            if (warning.severity == core::Severity::Warning)
                lines.push_back(core::diagnostic_text(warning));
    // Sorting is needed for more than a stable order: unique drops only equal neighbours. B, A, B
    // becomes A, B, B and then A, B; unsorted, both copies of B would stay.
    std::ranges::sort(lines);
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

}  // namespace

// The stale counts come from the caller and are printed as given. They are tested apart from the
// empty check, so one report can carry several of these warnings.
void write_analysis_chapter(DocxBody& body, const ReportContext& context,
                            ReportedResults reported, std::size_t stale_results,
                            std::size_t stale_buckling) {
    const core::Model& model = context.model;
    push_heading(body, HeadingKind::heading1, "Analysis");
    push_label_paragraph(body, "Theory: ", analysis_theory_label(model));
    if (model.analysis.order == core::AnalysisOrder::second_order)
        push_second_order_settings(body, model.analysis);
    push_paragraph(body, "Each result passed the post-solve equilibrium check (global force and "
                         "moment balance of applied loads and reactions, and the algebraic "
                         "residual of the solved equations) before it was reported.");
    if (reported.empty())
        push_styled_paragraph(body, "Warning",
                              "No current analysis results: the result chapters are omitted. "
                              "Run the analysis and export the report again.");
    if (stale_results > 0)
        push_styled_paragraph(body, "Warning",
                              fmt::format("{} result(s) belong to an earlier model revision and "
                                          "are not reported.",
                                          stale_results));
    if (stale_buckling > 0)
        push_styled_paragraph(body, "Warning",
                              fmt::format("{} buckling result(s) belong to an earlier model "
                                          "revision and are not reported.",
                                          stale_buckling));
    // The style is given directly, which yields the same XML as push_heading with heading2, as
    // only heading1 is also recorded for the contents list.
    push_styled_paragraph(body, "Heading2", "Model warnings");
    const std::vector<std::string> lines = warning_lines(reported);
    // Keeps the heading from standing over nothing when no line was collected.
    if (lines.empty()) push_paragraph(body, "Validation reported no warnings.");
    for (const std::string& line : lines) push_paragraph(body, line);
}

}  // namespace quillbeam::report
