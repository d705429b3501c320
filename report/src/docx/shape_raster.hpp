#pragma once
// The filled shapes and strokes of a report picture rasterised without cairo, which gives each
// paint a fixed cost of its own and spans the whole extent of a large one: for a picture of
// thousands of small shapes and short strokes that costs several times their pixels.
//
// A stroke of width 2r, with round caps and joins as SVG draws it, is the union of the
// capsules (the points within r of a segment) of its segments or dashes, so each segment is
// covered apart; a pixel's coverage is the area of it inside the stroke's edges, taken as
// straight lines across the pixel. A polygon covers each pixel by the exact area of it inside
// (non-zero winding). The coverage of a colour's shapes is kept as their union (the largest)
// and laid over the picture at once.
//
// Positions are device pixels, x to the right and y downwards; pixels are cairo's ARGB32.

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "report/src/docx/glyph_masks.hpp"
#include "report/src/docx/page_buffer.hpp"
#include "report/src/svg/page.hpp"

namespace quillbeam::report {

class ShapeRaster {
public:
    // Shapes over a picture of `width` × `height` pixels. Throws std::bad_alloc.
    ShapeRaster(int width, int height);

    // The stroke of the polyline through `points` (closed back to the first when `closed`),
    // `half_width` px to either side; with `dash` (on and off lengths, px) dashed from the
    // first point on.
    void add(std::span<const PagePoint> points, bool closed, double half_width, std::span<const double> dash);

    // The inside of the polygon through `points` (closed back to the first; non-zero winding,
    // its parts wound alike), each pixel covered by its area inside, united with what was added.
    void fill(std::span<const PagePoint> points);

    // Lays the union of the shapes added since the last call over `data` (`stride` bytes a
    // row) in the opaque colour `rgb` (0xRRGGBB), and forgets them.
    void paint(std::uint8_t* data, int stride, std::uint32_t rgb);

private:
    void capsule(PagePoint a, PagePoint b, double r);
    void axis_capsule(PagePoint a, PagePoint b, double r);

    int width_, height_;
    PageBuffer coverage_;  // 0 … 255 a pixel, `width_` a row; 0 outside the runs
    struct Run {
        int y, from, to;  // pixels from … to of row y, both included
    };
    std::vector<Run> runs_;  // where the shapes added since the last paint may cover
    std::vector<PagePoint> path_;  // of the stroke being added, its straight runs joined
    std::vector<float> area_;      // signed area a pixel of the polygon being filled, by row
    std::vector<std::uint8_t> across_covers_;  // of a vertical stroke, along a row between its caps
    // The colours painted lately (a picture has a handful, painted in turn thousands of times).
    const OpaqueColour& colour(std::uint32_t rgb);
    std::vector<std::pair<std::uint32_t, OpaqueColour>> colours_;
};

}  // namespace quillbeam::report
