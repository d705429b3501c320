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

ReportResult<void> embed_figure(FigureContext& figures, DocxBody& body, std::string_view svg,
                                std::optional<std::string_view> caption) {
    const std::size_t n = figures.media.size() / 2 + 1;
    auto picture = rasterize_svg(figures.renderer, svg, figure_scale);
    if (!picture)
        return std::unexpected(report_error::Render{fmt::format("drawing {}: {}", n, picture.error())});

    const std::string png_id = fmt::format("rIdPng{}", n);
    const std::string svg_id = fmt::format("rIdSvg{}", n);
    figures.media.push_back({fmt::format("figure{}.png", n), png_id, std::move(picture->png)});
    figures.media.push_back(
        {fmt::format("figure{}.svg", n), svg_id, std::vector<std::uint8_t>(svg.begin(), svg.end())});
    const float aspect = picture->height / picture->width;

    std::string numbered;
    if (caption) numbered = fmt::format("Figure {}. {}", ++figures.caption_count, *caption);
    push_figure(body, png_id, svg_id, aspect,
                caption ? std::optional<std::string_view>(numbered) : std::nullopt);
    return {};
}

}  // namespace quillbeam::report
