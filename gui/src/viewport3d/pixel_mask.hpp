#pragma once
// A bit for each pixel of the 3D view, for the pixels whose centres lie within a pixel of the
// view rectangle: which of them something paints whole.
//
// Screen points as the camera projects them; pixels those of the `PixelGrid`, pixel (i, j)
// centred at origin + ((i, j) + ½) / pixels per point. The renderer colours a pixel from a
// triangle when the pixel's centre lies inside it, so a box or a triangle is asked about the
// pixel centres it holds.

#include <cstdint>
#include <span>
#include <vector>

#include "gui/src/viewport3d/camera.hpp"

namespace quillbeam::gui {

// Where the renderer samples the screen: pixel centres lie at origin + (i + ½) / pixels per
// point, in x and in y. A triangle whose box holds no pixel centre colours no pixel; with 0
// pixels per point nothing is culled.
struct PixelGrid {
    float origin_x = 0.0f, origin_y = 0.0f;
    float pixels_x = 0.0f, pixels_y = 0.0f;  // pixels per point

    bool on() const { return pixels_x > 0.0f && pixels_y > 0.0f; }
    friend bool operator==(const PixelGrid&, const PixelGrid&) = default;
};

class PixelMask {
public:
    // Every pixel clear; off (no pixels) with a grid that is off or a rectangle that is not a
    // number. The storage is kept for a view of the same size.
    void begin(PixelGrid grid, const ViewRect& rect);
    bool on() const { return columns_ > 0 && rows_ > 0; }
    // Begun for this grid and rectangle, and on.
    bool made_for(PixelGrid grid, const ViewRect& rect) const { return on() && grid_ == grid && rect_ == rect; }

    // Pixel (i, j) of the mask, counted from its first column and row.
    bool test(std::int64_t i, std::int64_t j) const {
        return (words_[static_cast<std::size_t>(j * stride_ + i / 64)] >> (i % 64)) & 1u;
    }
    // Sets (clears) the pixels i0 ≤ i < i1 of row j, within the mask.
    void set_row(std::int64_t j, std::int64_t i0, std::int64_t i1);
    void clear_row(std::int64_t j, std::int64_t i0, std::int64_t i1);

    // Every pixel centre within the box [lo, hi] (points) that lies in the mask is set; true for
    // a box that holds none. False for a box that is not a number.
    bool all_set(float lo_x, float lo_y, float hi_x, float hi_y) const;
    // Sets the pixels whose centres lie inside the triangle by more than `margin` pixels (some
    // of those within √2 times the margin of an edge may be left clear).
    void fill_triangle(ScreenPoint a, ScreenPoint b, ScreenPoint c, double margin);
    // Every pixel centre of the mask within the convex polygon of three or four corners grown by
    // `margin` pixels is set; for corners that enclose no area, every one in their box so grown.
    bool all_set_in(std::span<const ScreenPoint> corners, double margin) const;
    // `all_set_in` of the triangle; when that is false and `fill` is set, `fill_triangle` too,
    // in one pass over its rows.
    bool cover_triangle(std::span<const ScreenPoint, 3> corners, double margin, bool fill);

    // The pixel centre nearest p, points, and whether its pixel lies in the mask and is clear.
    ScreenPoint nearest_centre(ScreenPoint p) const;
    bool clear_at(ScreenPoint centre) const;

    // A point in pixel numbers of the mask: pixel (i, j)'s centre lies at (i, j).
    double column_of(float x) const;
    double row_of(float y) const;

    const PixelGrid& grid() const { return grid_; }
    std::int64_t columns() const { return columns_; }
    std::int64_t rows() const { return rows_; }
    std::int64_t first_column() const { return first_i_; }
    std::int64_t first_row() const { return first_j_; }

private:
    // f(j, i0, i1) for the pixels i0 ≤ i < i1 of each row j whose centres lie inside the convex
    // polygon (three or four corners, either turn) by more than `margin` pixels (a negative
    // margin grows it); false from f stops. False when the polygon has no area.
    template <typename F>
    bool each_polygon_row(const ScreenPoint* corners, int n, double margin, F&& f) const;

    PixelGrid grid_;
    ViewRect rect_;
    std::int64_t first_i_ = 0, first_j_ = 0;  // the pixel numbers of the mask's first column and row
    std::int64_t columns_ = 0, rows_ = 0;
    std::int64_t stride_ = 0;  // words a row
    std::vector<std::uint64_t> words_;  // a bit a pixel, row by row
};

}  // namespace quillbeam::gui
