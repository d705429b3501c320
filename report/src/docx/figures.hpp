#pragma once
// The report's figures: each drawing is drawn as SVG on a page fitted to the model, turned
// into a PNG picture at twice the page size, stored with its SVG source in the package's
// media and placed in the body, with a numbered caption when it has one.
//
// A figure's media number n counts every figure of the report (its files are figure<n>.png
// and figure<n>.svg); its caption number counts captioned figures only, so a report whose
// title page has a drawing numbers its first caption 1 while that figure's files are the
// second pair.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/src/results.hpp"
#include "report/src/docx/body.hpp"
#include "report/src/docx/error.hpp"
#include "report/src/docx/figure_pool.hpp"
#include "report/src/docx/package.hpp"
#include "report/src/docx/painter.hpp"
#include "report/src/docx/render_settings.hpp"
#include "report/src/docx/report_context.hpp"
#include "report/src/svg/options.hpp"
#include "report/src/svg/reference_magnitudes.hpp"

namespace quillbeam::report {

// A figure handed to the pool. The paragraph of a drawing whose page size is known is written
// at once; that of an SVG text, whose size its picture tells, goes in at `at` once the
// picture is made.
struct PendingFigure {
    std::size_t at = 0;         // byte offset in the body text
    std::uint32_t drawing = 0;  // the body's drawing id
    std::size_t number = 0;     // the media number n
    bool placed = false;        // the paragraph is written already
};

// Owned by the report for one call.
struct FigureContext {
    std::vector<MediaFile> media;  // word/media/, in push order: PNG then SVG per figure
    RenderSettings renderer;
    std::uint64_t caption_count = 0;  // figures given a caption so far
    // The structure layers the drawings repeat, painted once; before the pool, which uses it.
    std::unique_ptr<SharedLayers> layers = std::make_unique<SharedLayers>();
    // When set, drawings are rendered on its threads while the report goes on, and placed in
    // the body and the media by `place_pending_figures`; else each is placed as it comes.
    std::unique_ptr<FigurePool> pool = nullptr;
    std::vector<PendingFigure> pending = {};
};

inline constexpr double figure_page_width = 900.0;  // px; 820 px of drawing between margins
inline constexpr float figure_scale = 2.0f;         // PNG pixels per page pixel

// What a report drawing starts from: no loads, the automatic deformation scale, `subtitle`,
// labels, deformed shape and reactions off, the title block on, no diagram, diagram scale 0.1.
SvgOptions figure_base_options(std::string subtitle);

// The base options with the report's page size, title and palette: 900 px wide; as high as
// makes the model's scale the same both ways (plus the title block), within 320 … 640 px;
// 640 px without a finite node.
SvgOptions figure_svg_options(const ReportContext& context, const SvgOptions& base);

// The drawing of the whole structure on the title page, without caption; nothing when the
// report has no figures.
ReportResult<void> add_title_figure(const ReportContext& context, DocxBody& body,
                                    FigureContext& figures, const SvgOptions& base);

// A structure drawing with `result` (may be null) and an optional caption; nothing when the
// report has no figures. `extremes`, those of the result's diagrams found before
// (`result_extremes`), must stay valid until `place_pending_figures`, as the result must;
// without them the drawing finds its own.
ReportResult<void> add_report_figure(const ReportContext& context, DocxBody& body,
                                     FigureContext& figures, const analysis::CaseResult* result,
                                     const SvgOptions& base, std::optional<std::string_view> caption,
                                     std::span<const MemberExtremes> extremes = {});

// Places a drawing that is already SVG text: rasterised, stored and appended with its
// caption ("Figure k. " + caption). On failure nothing is added and the error names the
// figure: "drawing n: …". With a pool, the caption is appended now and the rest is left to
// `place_pending_figures`.
ReportResult<void> embed_figure(FigureContext& figures, DocxBody& body, std::string_view svg,
                                std::optional<std::string_view> caption);

// Places the drawing that `draw` writes on a page of `page_width` × `page_height` px: its
// picture is painted as it is written, the figure stored and appended as `embed_figure` does.
// With a pool, the figure's paragraph and caption are appended now and the drawing is made on
// a worker (so `draw` must stay valid until `place_pending_figures`).
ReportResult<void> embed_drawing(FigureContext& figures, DocxBody& body, double page_width,
                                 double page_height, DrawingWriter draw,
                                 std::optional<std::string_view> caption);

// Waits for the pool's pictures and puts each figure's files (and the paragraphs not yet
// written) where the serial path would have put them, then drops the pool; the bytes of the
// report are the same. The error of the first failed figure in order, as `embed_figure` gives
// it ("drawing n: …"), in which case nothing is placed. Nothing to do without a pool.
ReportResult<void> place_pending_figures(FigureContext& figures, DocxBody& body);

}  // namespace quillbeam::report
