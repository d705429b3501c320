#pragma once
// A report drawing painted as it is written: the SVG writer hands each element to the painter,
// which draws it with cairo (and its texts with Pango, in the report's font set) the way an
// SVG renderer draws the element's text, so the picture needs no second reading of the text.
//
// Pictures are in PNG pixels: `scale` of them per page pixel, x to the right and y downwards.

#include <cstdint>
#include <expected>
#include <functional>
#include <string>

#include "report/src/docx/rasterize.hpp"
#include "report/src/docx/render_settings.hpp"
#include "report/src/svg/writer.hpp"

namespace quillbeam::report {

// A drawing and its picture, made in one pass.
struct PaintedDrawing {
    std::string svg;
    RasterizedPicture picture;
};

// Draws into a sink and returns the SVG text of what it drew.
using DrawingWriter = std::function<std::string(ElementSink& sink)>;

// The picture of a page of `page_width` × `page_height` px (as the drawing's text writes
// them) at `scale`, painted while `draw` writes the drawing, on a transparent ground in the
// fonts of `settings`. Fails as `rasterize_svg` fails for the page size, the font set or the
// PNG encoder ("invalid scale …", "a W×H px picture is empty or larger than 16384 px", …).
std::expected<PaintedDrawing, std::string> paint_drawing(const RenderSettings& settings,
                                                         double page_width, double page_height,
                                                         float scale, const DrawingWriter& draw);

}  // namespace quillbeam::report
