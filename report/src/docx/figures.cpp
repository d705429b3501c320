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
    const double extent = std::max(std::max(dx, dy), 1e-6);
    const double h = drawing_width * (std::max(dy, 0.05 * extent) + 0.3 * extent) /
                         (std::max(dx, 0.05 * extent) + 0.3 * extent) +
                     margin_height + (title_block ? title_block_height : 0.0);
    if (!std::isfinite(h)) return max_figure_height;
    return std::clamp(h, min_figure_height, max_figure_height);
}

ReportResult<void> add_structure_figure(const ReportContext& context, DocxBody& body,
                                        FigureContext& figures, const analysis::CaseResult* result,
                                        const SvgOptions& base,
                                        std::optional<std::string_view> caption) {
    if (!context.include_figures) return {};
    const SvgOptions options = figure_svg_options(context, base);
    const std::string svg = write_structure_svg(context.model, result, context.units, options);
    return embed_figure(figures, body, svg, caption);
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
    return add_structure_figure(context, body, figures, nullptr, base, std::nullopt);
}

ReportResult<void> add_report_figure(const ReportContext& context, DocxBody& body,
                                     FigureContext& figures, const analysis::CaseResult* result,
                                     const SvgOptions& base,
                                     std::optional<std::string_view> caption) {
    return add_structure_figure(context, body, figures, result, base, caption);
}

namespace {

report_error::Render figure_error(std::size_t n, std::string_view message) {
    return {fmt::format("drawing {}: {}", n, message)};
}

std::string png_id_of(std::size_t n) { return fmt::format("rIdPng{}", n); }
std::string svg_id_of(std::size_t n) { return fmt::format("rIdSvg{}", n); }

// The picture's height ÷ width, from the drawing's own page size.
float aspect_of(const RasterizedPicture& picture) { return picture.height / picture.width; }

// The figure's two media files: the PNG `picture`, then the SVG source, as its bytes or as
// the package stores it when it was deflated ahead.
void push_media(FigureContext& figures, std::size_t n, RasterizedPicture&& picture,
                std::vector<std::uint8_t> svg, std::optional<StoredBytes> packed_svg) {
    figures.media.push_back({fmt::format("figure{}.png", n), png_id_of(n), std::move(picture.png)});
    figures.media.push_back(
        {fmt::format("figure{}.svg", n), svg_id_of(n), std::move(svg), std::move(packed_svg)});
}

std::vector<std::uint8_t> bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace

ReportResult<void> embed_figure(FigureContext& figures, DocxBody& body, std::string_view svg,
                                std::optional<std::string_view> caption) {
    const std::size_t n = figures.media.size() / 2 + figures.pending.size() + 1;
    std::string numbered;
    if (figures.pool) {
        figures.pool->submit(std::string(svg));
        figures.pending.push_back({body.body.size(), ++body.drawing_count, n});
        if (caption) {
            numbered = fmt::format("Figure {}. {}", ++figures.caption_count, *caption);
            push_styled_paragraph(body, "Caption", numbered);
        }
        return {};
    }

    auto picture = rasterize_svg(figures.renderer, svg, figure_scale);
    if (!picture) return std::unexpected(figure_error(n, picture.error()));
    const float aspect = aspect_of(*picture);
    push_media(figures, n, std::move(*picture), bytes_of(svg), std::nullopt);
    if (caption) numbered = fmt::format("Figure {}. {}", ++figures.caption_count, *caption);
    push_figure(body, png_id_of(n), svg_id_of(n), aspect,
                caption ? std::optional<std::string_view>(numbered) : std::nullopt);
    return {};
}

ReportResult<void> place_pending_figures(FigureContext& figures, DocxBody& body) {
    if (!figures.pool) return {};
    std::vector<RenderedFigure> rendered = figures.pool->finish();
    figures.pool.reset();
    const std::vector<PendingFigure> pending = std::move(figures.pending);
    figures.pending.clear();
    if (rendered.size() != pending.size())
        return std::unexpected(report_error::Render{"the figures and their pictures do not match"});
    for (std::size_t k = 0; k < pending.size(); ++k) {
        if (!rendered[k].picture)
            return std::unexpected(figure_error(pending[k].number, rendered[k].picture.error()));
        if (!rendered[k].packed_svg)
            return std::unexpected(report_error::Write{rendered[k].packed_svg.error()});
    }

    // One pass over the body: each figure's paragraph goes in before what followed it.
    std::string text;
    text.reserve(body.body.size() + 2048 * pending.size());
    std::size_t from = 0;
    for (std::size_t k = 0; k < pending.size(); ++k) {
        const PendingFigure& figure = pending[k];
        RenderedFigure& done = rendered[k];
        text.append(body.body, from, figure.at - from);
        from = figure.at;
        append_figure_xml(text, figure.drawing, png_id_of(figure.number), svg_id_of(figure.number),
                          aspect_of(*done.picture));
        push_media(figures, figure.number, std::move(*done.picture), {}, std::move(*done.packed_svg));
    }
    text.append(body.body, from);
    body.body = std::move(text);
    return {};
}

}  // namespace quillbeam::report
