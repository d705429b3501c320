/*
 * Sizes the report's drawings, numbers them and puts them into the document body and the media
 * list. Without a pool, a figure is rendered and stored at once. With one, its job is submitted
 * and an entry added to `pending`, in the same order, and `place_pending_figures` later matches
 * results to entries, stores the media and inserts the paragraphs that had to wait for their
 * picture. Until then the body may only grow at its end, because the entries hold offsets into it.
 */
#include "report/src/docx/figures.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/src/model/queries.hpp"
#include "report/src/docx/rasterize.hpp"
#include "report/src/svg/structure_svg.hpp"

namespace quillbeam::report {

namespace {

constexpr double drawing_width = 820.0;       // px between the page's side margins
constexpr double margin_height = 80.0;        // px above and below the drawing together
constexpr double title_block_height = 94.0;   // px
constexpr double min_figure_height = 320.0;
constexpr double max_figure_height = 640.0;

// The page height that gives the model's box the same scale in x and y, with room of 30 %
// of the larger side around it and no side below 5 % of the larger one.
double figure_page_height(const core::Model& model, bool title_block) {
    const std::optional<core::Bounds> box = core::finite_node_bounds(model);
    if (!box) return max_figure_height;
    const double dx = box->max_x - box->min_x;
    const double dy = box->max_y - box->min_y;
    // The floor keeps the division below from being 0 / 0 when all nodes lie at one point.
    const double extent = std::max(std::max(dx, dy), 1e-6);
    // A model 20 wide and 10 high gives 820 × (10 + 6) / (20 + 6) + 80 ≈ 585 px; a title block
    // makes it 679, cut to 640. A level beam 10 long gives 820 × 3.5 / 13 + 80 ≈ 301, raised to
    // 320.
    const double h = drawing_width * (std::max(dy, 0.05 * extent) + 0.3 * extent) /
                         (std::max(dx, 0.05 * extent) + 0.3 * extent) +
                     margin_height + (title_block ? title_block_height : 0.0);
    // Tested before the clamp, which would let a NaN through.
    if (!std::isfinite(h)) return max_figure_height;
    return std::clamp(h, min_figure_height, max_figure_height);
}

ReportResult<void> add_structure_figure(const ReportContext& context, DocxBody& body,
                                        FigureContext& figures, const analysis::CaseResult* result,
                                        std::span<const MemberExtremes> extremes, const SvgOptions& base,
                                        std::optional<std::string_view> caption) {
    // Nothing is counted either, so media and caption numbers don't move when figures are left
    // out.
    if (!context.include_figures) return {};
    const SvgOptions options = figure_svg_options(context, base);
    // The model, the result, its extremes and the units outlive the report's figures.
    const core::Model& model = context.model;
    const core::DisplayUnits& units = context.units;
    // The job may run on a worker after this function has returned, so the local `options` is
    // copied into it, while the model and units are referred to and `result` and `extremes` only
    // point to their data.
    return embed_drawing(figures, body, options.width, options.height,
                         [&model, &units, result, extremes, options](ElementSink& sink) {
                             return write_structure_svg(model, result, units, options, &sink, extremes);
                         },
                         caption);
}

}  // namespace

SvgOptions figure_base_options(std::string subtitle) {
    SvgOptions base;
    base.subtitle = std::move(subtitle);
    base.diagram_scale = 0.1;
    base.labels = false;
    base.deformed = false;
    base.reactions = false;
    base.title_block = true;
    base.diagram = DiagramKind::none;
    return base;
}

// The report decides page size, title and theme, whatever `base` holds for them; the other options
// are kept. The height depends on `base.title_block`, which takes room of its own.
SvgOptions figure_svg_options(const ReportContext& context, const SvgOptions& base) {
    SvgOptions options = base;
    options.width = figure_page_width;
    options.height = figure_page_height(context.model, base.title_block);
    options.title = context.title;
    options.print_theme = context.print_theme;
    return options;
}

ReportResult<void> add_title_figure(const ReportContext& context, DocxBody& body,
                                    FigureContext& figures, const SvgOptions& base) {
    // Without a caption the figure takes a media number but no caption number, so the media file
    // `figure2.png` can be the one captioned "Figure 1."
    return add_structure_figure(context, body, figures, nullptr, {}, base, std::nullopt);
}

ReportResult<void> add_report_figure(const ReportContext& context, DocxBody& body,
                                     FigureContext& figures, const analysis::CaseResult* result,
                                     const SvgOptions& base, std::optional<std::string_view> caption,
                                     std::span<const MemberExtremes> extremes) {
    return add_structure_figure(context, body, figures, result, extremes, base, caption);
}

namespace {

report_error::Render figure_error(std::size_t n, std::string_view message) {
    return {fmt::format("drawing {}: {}", n, message)};
}

// The media entries and the figure's paragraph must name the same ids, so both take them from
// these two functions.
std::string png_id_of(std::size_t n) { return fmt::format("rIdPng{}", n); }
std::string svg_id_of(std::size_t n) { return fmt::format("rIdSvg{}", n); }

// The picture's height ÷ width, from the drawing's own page size.
float aspect_of(const RasterizedPicture& picture) { return picture.height / picture.width; }

// The figure's two media files: the PNG `picture`, then the SVG source as the package stores
// it, deflated.
void push_media(FigureContext& figures, std::size_t n, RasterizedPicture&& picture, StoredBytes packed_svg) {
    figures.media.push_back({fmt::format("figure{}.png", n), png_id_of(n), std::move(picture.png)});
    figures.media.push_back({fmt::format("figure{}.svg", n), svg_id_of(n), {}, std::move(packed_svg)});
}

// The media number the next figure takes.
std::size_t next_number(const FigureContext& figures) {
    // A stored figure has two media files and a submitted one has a pending entry: 4 files and 1
    // entry make the next number 4. It must be read before the new figure is added to either list.
    return figures.media.size() / 2 + figures.pending.size() + 1;
}

// "Figure k. " + caption, counting the figure; none without a caption.
std::optional<std::string> numbered_caption(FigureContext& figures, std::optional<std::string_view> caption) {
    if (!caption) return std::nullopt;
    return fmt::format("Figure {}. {}", ++figures.caption_count, *caption);
}

// The view points into `text`, so the string must stay alive while the view is used.
std::optional<std::string_view> view_of(const std::optional<std::string>& text) {
    return text ? std::optional<std::string_view>(*text) : std::nullopt;
}

// A figure made on this thread, stored and placed; nothing when it failed.
ReportResult<void> place_now(FigureContext& figures, DocxBody& body, const FigureJob& job,
                             std::optional<std::string_view> caption) {
    const std::size_t n = next_number(figures);
    RenderedFigure rendered = render_figure(figures.renderer, job, figure_scale);
    // A failure returns before anything is stored or a caption counted, so the number `n` is not
    // used up.
    if (!rendered.picture) return std::unexpected(figure_error(n, rendered.picture.error()));
    if (!rendered.packed_svg) return std::unexpected(report_error::Write{rendered.packed_svg.error()});
    const float aspect = aspect_of(*rendered.picture);
    push_media(figures, n, std::move(*rendered.picture), std::move(*rendered.packed_svg));
    const auto numbered = numbered_caption(figures, caption);
    push_figure(body, png_id_of(n), svg_id_of(n), aspect, view_of(numbered));
    return {};
}

}  // namespace

ReportResult<void> embed_figure(FigureContext& figures, DocxBody& body, std::string_view svg,
                                std::optional<std::string_view> caption) {
    if (!figures.pool) return place_now(figures, body, rasterize_job(std::string(svg)), caption);
    const std::size_t n = next_number(figures);
    figures.pool->submit(rasterize_job(std::string(svg)));
    // The height of an SVG text is known only from its picture, so the paragraph waits. Its offset
    // is noted before the caption is written, which puts the picture above its caption later, and
    // its drawing number is taken now, in document order.
    figures.pending.push_back({body.body.size(), ++body.drawing_count, n, false});
    if (const auto numbered = numbered_caption(figures, caption)) push_styled_paragraph(body, "Caption", *numbered);
    return {};
}

ReportResult<void> embed_drawing(FigureContext& figures, DocxBody& body, double page_width,
                                 double page_height, DrawingWriter draw,
                                 std::optional<std::string_view> caption) {
    // `layers` is a bare pointer: what `figures.layers` holds must live until the job has run.
    FigureJob job = [page_width, page_height, draw = std::move(draw),
                     layers = figures.layers.get()](const RenderSettings& settings, float scale) {
        return paint_drawing(settings, page_width, page_height, scale, draw, painted_text_bytes, layers);
    };
    if (!figures.pool) return place_now(figures, body, job, caption);
    // The page size is known, and so is the paragraph: it is written now, in its place.
    const std::size_t n = next_number(figures);
    const float aspect = static_cast<float>(drawn_value(page_height)) / static_cast<float>(drawn_value(page_width));
    figures.pool->submit(std::move(job));
    // Marked as placed: only its media are still to come, and `drawing` is not read again.
    figures.pending.push_back({body.body.size(), body.drawing_count + 1, n, true});
    const auto numbered = numbered_caption(figures, caption);
    push_figure(body, png_id_of(n), svg_id_of(n), aspect, view_of(numbered));
    return {};
}

ReportResult<void> place_pending_figures(FigureContext& figures, DocxBody& body) {
    if (!figures.pool) return {};
    std::vector<RenderedFigure> rendered = figures.pool->finish();
    // With the pool gone, any figure embedded later is rendered at once by `place_now`.
    figures.pool.reset();
    const std::vector<PendingFigure> pending = std::move(figures.pending);
    // Emptied before the media are stored; otherwise `next_number` would count these figures
    // twice.
    figures.pending.clear();
    // Results and entries are matched by index alone, so each submitted job needs exactly one
    // entry.
    if (rendered.size() != pending.size())
        return std::unexpected(report_error::Render{"the figures and their pictures do not match"});
    // All results are checked before the first is stored, so a failed figure leaves the media and
    // the body as they were.
    for (std::size_t k = 0; k < pending.size(); ++k) {
        if (!rendered[k].picture)
            return std::unexpected(figure_error(pending[k].number, rendered[k].picture.error()));
        if (!rendered[k].packed_svg)
            return std::unexpected(report_error::Write{rendered[k].packed_svg.error()});
    }

    // The paragraphs not yet written go in before what followed them, in one pass over the
    // body; a report of drawings alone needs none.
    const bool insert = std::ranges::any_of(pending, [](const PendingFigure& f) { return !f.placed; });
    std::string text;
    if (insert) text.reserve(body.body.size() + 2048 * pending.size());
    std::size_t from = 0;
    for (std::size_t k = 0; k < pending.size(); ++k) {
        const PendingFigure& figure = pending[k];
        RenderedFigure& done = rendered[k];
        if (insert) {
            // Copies the body up to this figure's offset, then adds its paragraph. With offsets 40
            // and 70 in a body of 100 bytes, the pieces are 0–40, the first figure, 40–70, the
            // second, and 70–100 after the loop. The offsets must not decrease, which holds as
            // entries are added while the body grows.
            text.append(body.body, from, figure.at - from);
            from = figure.at;
            if (!figure.placed)
                append_figure_xml(text, figure.drawing, png_id_of(figure.number), svg_id_of(figure.number),
                                  aspect_of(*done.picture));
        }
        push_media(figures, figure.number, std::move(*done.picture), std::move(*done.packed_svg));
    }
    if (insert) {
        text.append(body.body, from);
        body.body = std::move(text);
    }
    return {};
}

}  // namespace quillbeam::report
