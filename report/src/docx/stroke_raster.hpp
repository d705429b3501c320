#pragma once
// The strokes of a report picture, with round caps and joins as SVG draws them, rasterised
// without cairo: a stroke of width 2r is the union of the capsules (the points within r of a
// segment) of its segments or dashes, so each segment is covered apart, the coverage of a
// colour's strokes kept as their union (the largest), and the union laid over the picture at
// once. A pixel's coverage is the area of it inside the stroke's edges, taken as straight
// lines across the pixel; cairo gives each stroke a fixed cost of its own and spans the whole
// extent of a large one, which for a picture of thousands of short strokes costs several
// times their pixels.
//
// Positions are device pixels, x to the right and y downwards; pixels are cairo's ARGB32.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "report/src/svg/page.hpp"

namespace quillbeam::report {

class StrokeRaster {
public:
    // Strokes over a picture of `width` × `height` pixels.
    StrokeRaster(int width, int height);

    // The stroke of the polyline through `points` (closed back to the first when `closed`),
    // `half_width` px to either side; with `dash` (on and off lengths, px) dashed from the
    // first point on.
    void add(std::span<const PagePoint> points, bool closed, double half_width, std::span<const double> dash);

    // Lays the union of the strokes added since the last call over `data` (`stride` bytes a
    // row) in the opaque colour `rgb` (0xRRGGBB), and forgets them.
    void paint(std::uint8_t* data, int stride, std::uint32_t rgb);

private:
    void capsule(PagePoint a, PagePoint b, double r);
    void axis_capsule(PagePoint a, PagePoint b, double r);

    int width_, height_;
    std::vector<std::uint8_t> coverage_;  // 0 … 255 a pixel; 0 outside the runs
    struct Run {
        int y, from, to;  // pixels from … to of row y, both included
    };
    std::vector<Run> runs_;  // where the strokes added since the last paint may cover
    std::vector<PagePoint> path_;  // of the stroke being added, its straight runs joined
};

}  // namespace quillbeam::report
