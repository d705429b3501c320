// The Elastic buckling chapter: per current buckling result its critical load factors α_cr
// with their residuals, the parts per member used, and a drawing of the first mode.

#include <fmt/format.h>

#include "report/src/docx/case_caption.hpp"
#include "report/src/docx/chapter_tables.hpp"
#include "report/src/docx/chapters.hpp"
#include "report/src/svg/buckling_svg.hpp"

namespace quillbeam::report {

namespace {

constexpr double mode_page_height = 640.0;  // px, on the report's 900 px wide page

// One row per mode in stored order, numbered from 1, so index 0 shows as Mode 1, the same mode
// that `push_first_mode` draws. Only the Mode column is left-aligned; the two numeric columns come
// out of `value_table` right-aligned.
void push_mode_table(DocxBody& body, const analysis::BucklingResult& result) {
    DocxTable table = value_table({"Mode", "\u03b1_cr", "Relative residual"});
    for (std::size_t k = 0; k < result.modes.size(); ++k)
        table.rows.push_back({fmt::format("{}", k + 1),
                              core::format_significant(result.modes[k].alpha_cr, 4),
                              core::exponent_text(result.modes[k].relative_residual, 2)});
    push_table(body, table);
}

// `result.modes` must not be empty: the caption reads `front()` and the drawing asks for mode
// index 0. The chapter loop ensures this by moving on before the call when there are no modes.
// With figures switched off nothing is appended and the call still succeeds.
ReportResult<void> push_first_mode(DocxBody& body, FigureContext& figures,
                                   const ReportContext& context,
                                   const analysis::BucklingResult& result,
                                   const std::string& caption) {
    if (!context.include_figures) return {};
    SvgOptions options = figure_base_options(caption);
    options.title = context.title;
    options.width = figure_page_width;
    options.height = mode_page_height;
    options.print_theme = context.print_theme;
    // The model, the result and the units outlive the report's figures.
    const core::Model& model = context.model;
    const core::DisplayUnits& units = context.units;
    // The callback may run after this function has returned, so it holds its own copy of the local
    // `options`; a reference would dangle. The other three are captured by reference, which relies
    // on their owners staying alive until the figures are placed.
    return embed_drawing(figures, body, options.width, options.height,
                         [&model, &result, &units, options](ElementSink& sink) {
                             // The mode index counts from 0 here, while the caption counts from 1.
                             return write_buckling_svg(model, result, 0, units, options, &sink);
                         },
                         fmt::format("Buckling mode 1, \u03b1_cr = {}, {}.",
                                     core::format_significant(result.modes.front().alpha_cr, 4),
                                     caption));
}

}  // namespace

ReportResult<void> write_buckling_chapter(DocxBody& body, FigureContext& figures,
                                          const ReportContext& context,
                                          ReportedBuckling buckling) {
    // Written even when `buckling` is empty, which would leave a heading and an introduction with
    // no results under them, so the caller decides whether the chapter appears.
    push_heading(body, HeadingKind::heading1, "Elastic buckling");
    push_paragraph(body, "Linearized elastic buckling of the reference state of each load case or "
                         "combination: the loads multiplied by the critical load factor \u03b1_cr "
                         "buckle the structure. Mode shapes are normalized and dimensionless.");
    for (const analysis::BucklingResult* result : buckling) {
        // The same text serves as the section heading and ends the figure caption, so a drawing
        // can be matched to its section.
        const std::string caption = case_caption(context.model, result->source);
        push_styled_paragraph(body, "Heading2", caption);
        // Also guards `push_first_mode`, which reads the first mode unchecked.
        if (result->modes.empty()) {
            push_paragraph(body, "No member is in compression: no critical load factor exists.");
            continue;
        }
        push_mode_table(body, *result);
        push_paragraph(body, fmt::format("Computed with {} internal parts per frame member.",
                                         result->parts_per_member));
        // A failed drawing ends the chapter; the results after it are not written.
        if (auto drawn = push_first_mode(body, figures, context, *result, caption); !drawn)
            return drawn;
    }
    return {};
}

}  // namespace quillbeam::report
