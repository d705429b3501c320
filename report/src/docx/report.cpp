#include "report/src/docx/report.hpp"

#include <fmt/format.h>

#include "core/src/text/plural.hpp"
#include "core/src/text/unicode.hpp"
#include "core/src/version.hpp"

#include "report/src/docx/body_stream.hpp"
#include "report/src/docx/chapters.hpp"
#include "report/src/docx/figures.hpp"
#include "report/src/docx/package.hpp"
#include "report/src/docx/parallel_indices.hpp"
#include "report/src/svg/structure_svg.hpp"

namespace quillbeam::report {

namespace {

// Load-case results by ascending id, then combination results by ascending id.
std::vector<const analysis::CaseResult*> all_results(const analysis::AnalysisResults& results) {
    std::vector<const analysis::CaseResult*> all;
    all.reserve(results.cases.size() + results.combinations.size());
    for (const auto* map : {&results.cases, &results.combinations})
        for (const auto& [id, result] : *map) all.push_back(&result);
    return all;
}

std::vector<const analysis::CaseResult*> current_of(
    const std::vector<const analysis::CaseResult*>& all, const core::Model& model) {
    std::vector<const analysis::CaseResult*> current;
    for (const analysis::CaseResult* result : all)
        if (result_is_current(*result, model)) current.push_back(result);
    return current;
}

// The report's counted words follow the English plural rule: "1 load case", "2 load cases".
const core::CardinalPlurals& english_plurals() {
    static const core::CardinalPlurals plurals("en");
    return plurals;
}

std::string counted_text(std::size_t count, std::string_view one, std::string_view other) {
    return core::counted(english_plurals(), static_cast<std::int64_t>(count), one, other);
}

std::string results_reported_text(const std::vector<const analysis::CaseResult*>& current) {
    if (current.empty()) return "none";
    std::size_t cases = 0;
    for (const analysis::CaseResult* result : current)
        if (result->source.kind == analysis::CaseKind::load_case) ++cases;
    return counted_text(cases, "load case", "load cases") + " and " +
           counted_text(current.size() - cases, "load combination", "load combinations");
}

// The bare structure: no loads, no result, no labels, no title block.
SvgOptions title_figure_base() {
    SvgOptions base = figure_base_options("");
    base.title_block = false;
    return base;
}

ReportResult<void> write_title_page(DocxBody& body, const ReportContext& context,
                                    FigureContext& figures, std::string_view description,
                                    std::string_view author,
                                    const std::vector<const analysis::CaseResult*>& current) {
    const core::Model& model = context.model;
    push_styled_paragraph(body, "Title", context.title);
    push_styled_paragraph(body, "Subtitle", "Structural analysis report");
    if (context.include_figures && !model.members.empty()) {
        if (auto added = add_title_figure(context, body, figures, title_figure_base()); !added)
            return added;
    }
    if (!description.empty()) push_paragraph(body, description);

    DocxTable table;
    table.headers = {"Item", "Value"};
    table.right_aligned = {false, false};
    if (!author.empty()) table.rows.push_back({"Author", std::string(author)});
    table.rows.push_back({"Program", core::app_name_and_version});
    table.rows.push_back({"Model revision", fmt::format("{}", model.revision)});
    table.rows.push_back({"Analysis theory", analysis_theory_label(model)});
    table.rows.push_back({"Model", counted_text(model.nodes.size(), "node", "nodes") + ", " +
                                       counted_text(model.members.size(), "member", "members") + ", " +
                                       counted_text(model.supports.size(), "support", "supports")});
    table.rows.push_back({"Results reported", results_reported_text(current)});
    push_table(body, table);
    return {};
}

// The body of a report, deflated as it is written: hundreds of megabytes of tables are never
// held (nor the pages found for them), and a report's drawings' workers have the memory. What
// precedes the contents stays in the body until the contents are filled in; the rest is
// handed over chapter by chapter.
class StreamedBody {
public:
    // From here on the body's text is streamed.
    void start(const DocxBody& body) { kept_ = body.body.size(); }

    // Hands over what the body holds beyond the kept part once it fills a piece of the stream,
    // so that the text is deflated while the figure workers paint and not after the last
    // figure; never while a figure's paragraph waits to be inserted into the text.
    ReportResult<void> hand_over(DocxBody& body, const FigureContext& figures, bool all = false) {
        constexpr std::size_t piece = BodyStream::piece_bytes;
        if (body.body.size() <= kept_ || (!all && body.body.size() - kept_ < piece)) return {};
        for (const PendingFigure& figure : figures.pending)
            if (!figure.placed) return {};
        if (auto added = stream_.add(std::string_view(body.body).substr(kept_)); !added)
            return std::unexpected(report_error::Write{std::move(added.error())});
        body.body.resize(kept_);
        return {};
    }

    // word/document.xml: the document's head and the finished kept part before the stream,
    // the document's tail after it.
    ReportResult<StoredBytes> finish(std::string_view finished_prefix) {
        if (auto added = stream_.add(document_xml_tail()); !added)
            return std::unexpected(report_error::Write{std::move(added.error())});
        auto stored = stream_.finish(document_xml_head() + std::string(finished_prefix));
        if (!stored) return std::unexpected(report_error::Write{std::move(stored.error())});
        return std::move(*stored);
    }

private:
    BodyStream stream_;
    std::size_t kept_ = 0;
};

// The chapters in their order; the first failure ends them. `step` runs after each chapter.
template <typename Step>
ReportResult<void> write_chapters(DocxBody& body, const ReportContext& context,
                                  FigureContext& figures,
                                  const std::vector<const analysis::CaseResult*>& all,
                                  const std::vector<const analysis::CaseResult*>& current,
                                  const std::vector<const analysis::BucklingResult*>& buckling,
                                  std::size_t stale_buckling, ReportedExtremes extremes,
                                  std::size_t threads, Step step) {
    write_key_results(body, context, current, extremes, threads);
    if (auto written = write_model_chapter(body, context, figures); !written) return written;
    if (auto stepped = step(); !stepped) return stepped;
    if (auto written = write_loads_chapter(body, context, figures); !written) return written;
    if (auto stepped = step(); !stepped) return stepped;
    write_analysis_chapter(body, context, current, all.size() - current.size(),
                           stale_buckling);
    for (std::size_t r = 0; r < current.size(); ++r) {
        if (auto written = write_result_section(body, context, figures, *current[r], extremes[r]);
            !written)
            return written;
        if (auto stepped = step(); !stepped) return stepped;
    }
    if (!buckling.empty())
        if (auto written = write_buckling_chapter(body, figures, context, buckling); !written)
            return written;
    write_conventions(body, context.units);
    return {};
}

}  // namespace

std::vector<const analysis::BucklingResult*> current_buckling_results(
    std::span<const analysis::BucklingResult> buckling, const core::Model& model) {
    std::vector<const analysis::BucklingResult*> current;
    for (const analysis::BucklingResult& result : buckling)
        if (result.revision == model.revision && result.status == analysis::result_status_complete)
            current.push_back(&result);
    return current;
}

std::string analysis_theory_label(const core::Model& model) {
    return model.analysis.order == core::AnalysisOrder::second_order
               ? "Second-order elastic (P-\u0394 and P-\u03b4)"
               : "First-order linear elastic";
}

ReportResult<std::vector<std::uint8_t>> write_report(const ReportInput& input,
                                                     const ReportOptions& options) {
    return write_report(input, options, default_render_threads());
}

ReportResult<std::vector<std::uint8_t>> write_report(const ReportInput& input,
                                                     const ReportOptions& options,
                                                     std::size_t render_threads) {
    const std::vector<const analysis::CaseResult*> all = all_results(input.results);
    const std::vector<const analysis::CaseResult*> current = current_of(all, input.model);
    const std::vector<const analysis::BucklingResult*> buckling =
        current_buckling_results(input.buckling, input.model);

    const std::string_view trimmed_title = core::trim_white_space(options.title);
    const std::string_view description = core::trim_white_space(options.description);
    const std::string_view author = core::trim_white_space(options.author);
    const ReportContext context{
        trimmed_title.empty() ? std::string("Untitled project") : std::string(trimmed_title),
        input.model, input.units, options.print_theme, options.include_figures};

    DocxBody body;
    // The body is handed over to the stream about a chapter at a time.
    StreamedBody streamed;
    body.body.reserve(std::size_t{32} << 20);
    // The threads that work falling into pieces (one per result) may take: the report's own
    // and the figure workers, idle until the first drawings are asked for.
    const std::size_t threads = render_threads + 1;
    std::vector<std::vector<MemberExtremes>> extremes(current.size());
    FigureContext figures{{}, figure_render_options(), 0};
    if (options.include_figures && render_threads > 0)
        figures.pool = std::make_unique<FigurePool>(figures.renderer, figure_scale, render_threads);

    if (auto page = write_title_page(body, context, figures, description, author, current); !page)
        return std::unexpected(page.error());
    push_page_break(body);
    push_contents(body);
    streamed.start(body);
    const auto step = [&]() -> ReportResult<void> { return streamed.hand_over(body, figures); };
    // The extremes of every reported result's diagrams, found once, on the figure workers'
    // share of the machine too: the Key results, the results' extremes tables and their
    // drawings read them, so they stay until the pool is gone (declared before it).
    for_each_index(current.size(), threads, [&](std::size_t r) { extremes[r] = result_extremes(*current[r]); });
    if (auto chapters = write_chapters(body, context, figures, all, current, buckling,
                                       input.buckling.size() - buckling.size(), extremes, threads, step);
        !chapters)
        return std::unexpected(chapters.error());

    if (auto placed = place_pending_figures(figures, body); !placed)
        return std::unexpected(placed.error());
    const DocProperties properties{context.title, "Structural analysis report",
                                   std::string(author), std::string(description)};
    if (auto rest = streamed.hand_over(body, figures, true); !rest) return std::unexpected(rest.error());
    auto document = streamed.finish(finish_body(std::move(body)));
    if (!document) return std::unexpected(document.error());
    return write_docx_package(std::move(*document), std::move(figures.media), properties);
}

}  // namespace quillbeam::report
