#include "gui/src/viewport3d/pixel_mask.hpp"

#include <algorithm>
#include <cmath>

namespace quillbeam::gui {
namespace {

// The most pixels a view is taken to have across, so that a mask from a broken rectangle stays
// small.
constexpr std::int64_t most_mask_pixels = std::int64_t{1} << 15;

// A whole pixel number, held far beyond any mask so that it converts.
std::int64_t whole_pixel(double whole) { return static_cast<std::int64_t>(std::clamp(whole, -1e12, 1e12)); }

// The bits i0 ≤ i < i1 (0 ≤ i < 64) of one word.
std::uint64_t bits_between(std::int64_t i0, std::int64_t i1) {
    const std::uint64_t below_i1 = i1 >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << i1) - 1;
    return below_i1 & ~((std::uint64_t{1} << i0) - 1);
}

// f(word index, bits) for the words of row j that hold the pixels i0 ≤ i < i1.
template <typename F>
void each_row_word(std::int64_t stride, std::int64_t j, std::int64_t i0, std::int64_t i1, F&& f) {
    for (std::int64_t w = i0 / 64; w * 64 < i1; ++w) {
        const std::int64_t from = std::max(i0 - w * 64, std::int64_t{0});
        const std::int64_t to = std::min(i1 - w * 64, std::int64_t{64});
        if (!f(static_cast<std::size_t>(j * stride + w), bits_between(from, to))) return;
    }
}

}  // namespace

void PixelMask::begin(PixelGrid grid, const ViewRect& rect) {
    grid_ = grid;
    rect_ = rect;
    columns_ = rows_ = stride_ = 0;
    if (!grid.on()) return;
    // The pixels whose centres lie within a pixel of the view.
    const auto span = [](float lo, float hi, float origin, float ppp, std::int64_t& first) {
        const double a = std::ceil((static_cast<double>(lo) - origin) * ppp - 1.5);
        const double b = std::floor((static_cast<double>(hi) - origin) * ppp + 0.5);
        if (!std::isfinite(a) || !std::isfinite(b) || !(b >= a) || b - a >= static_cast<double>(most_mask_pixels))
            return std::int64_t{0};
        first = static_cast<std::int64_t>(a);
        return static_cast<std::int64_t>(b - a) + 1;
    };
    columns_ = span(rect.min_x, rect.max_x, grid.origin_x, grid.pixels_x, first_i_);
    rows_ = span(rect.min_y, rect.max_y, grid.origin_y, grid.pixels_y, first_j_);
    if (columns_ == 0 || rows_ == 0) {
        columns_ = rows_ = 0;
        return;
    }
    stride_ = (columns_ + 63) / 64;
    words_.assign(static_cast<std::size_t>(rows_ * stride_), 0);
}

void PixelMask::set_row(std::int64_t j, std::int64_t i0, std::int64_t i1) {
    if (j < 0 || j >= rows_) return;
    i0 = std::max(i0, std::int64_t{0}), i1 = std::min(i1, columns_);
    each_row_word(stride_, j, i0, i1, [&](std::size_t at, std::uint64_t bits) {
        words_[at] |= bits;
        return true;
    });
}

void PixelMask::clear_row(std::int64_t j, std::int64_t i0, std::int64_t i1) {
    if (j < 0 || j >= rows_) return;
    i0 = std::max(i0, std::int64_t{0}), i1 = std::min(i1, columns_);
    each_row_word(stride_, j, i0, i1, [&](std::size_t at, std::uint64_t bits) {
        words_[at] &= ~bits;
        return true;
    });
}

double PixelMask::column_of(float x) const {
    return (static_cast<double>(x) - grid_.origin_x) * grid_.pixels_x - 0.5 - static_cast<double>(first_i_);
}

double PixelMask::row_of(float y) const {
    return (static_cast<double>(y) - grid_.origin_y) * grid_.pixels_y - 0.5 - static_cast<double>(first_j_);
}

ScreenPoint PixelMask::nearest_centre(ScreenPoint p) const {
    const auto centre = [](float v, float origin, float ppp) {
        return origin + static_cast<float>((std::round((static_cast<double>(v) - origin) * ppp - 0.5) + 0.5) / ppp);
    };
    return {centre(p.x, grid_.origin_x, grid_.pixels_x), centre(p.y, grid_.origin_y, grid_.pixels_y)};
}

bool PixelMask::clear_at(ScreenPoint centre) const {
    const double i = std::round(column_of(centre.x)), j = std::round(row_of(centre.y));
    if (!(i >= 0.0 && j >= 0.0 && i < static_cast<double>(columns_) && j < static_cast<double>(rows_))) return false;
    return !test(static_cast<std::int64_t>(i), static_cast<std::int64_t>(j));
}

bool PixelMask::all_set(float lo_x, float lo_y, float hi_x, float hi_y) const {
    if (!on() || !(lo_x <= hi_x) || !(lo_y <= hi_y)) return false;
    // The pixel centres in the box; those beyond the mask lie outside the view, where nothing
    // is painted.
    const std::int64_t i0 = std::max(whole_pixel(std::ceil(column_of(lo_x))), std::int64_t{0});
    const std::int64_t i1 = std::min(whole_pixel(std::floor(column_of(hi_x))) + 1, columns_);
    const std::int64_t j0 = std::max(whole_pixel(std::ceil(row_of(lo_y))), std::int64_t{0});
    const std::int64_t j1 = std::min(whole_pixel(std::floor(row_of(hi_y))) + 1, rows_);
    bool all = true;
    for (std::int64_t j = j0; all && j < j1; ++j)
        each_row_word(stride_, j, i0, i1, [&](std::size_t at, std::uint64_t bits) {
            all = (words_[at] & bits) == bits;
            return all;
        });
    return all;
}

namespace {

// A convex polygon of three or four corners in pixel numbers (pixel (i, j)'s centre at (i, j)),
// row by row. Edge k from corner k to the next: a point (x, y) lies inside by more than m pixels
// where e_k(x, y) = turn · ((x1 − x0)(y − y0) − (y1 − y0)(x − x0)) ≥ m · (|dx| + |dy|), which is
// at least m times the edge's length, so that the spans of a positive m lie inside the polygon
// shrunk by m and those of a negative m hold it grown by −m. For a row y each edge bounds x
// from one side.
struct PolygonRows {
    int n = 0;
    double slope[4], inverse[4], rise[4], base[4], length[4];  // inverse: −1 / slope, 0 for none
    double lo_y = 0.0, hi_y = 0.0;

    // False for corners that enclose no area.
    bool make(const double* px, const double* py, int count) {
        n = count;
        double area = 0.0;
        for (int k = 0; k < n; ++k) area += px[k] * py[(k + 1) % n] - px[(k + 1) % n] * py[k];
        if (!(std::abs(area) > 0.0) || !std::isfinite(area)) return false;
        const double turn = area > 0.0 ? 1.0 : -1.0;
        lo_y = hi_y = py[0];
        for (int k = 0; k < n; ++k) {
            const int next = (k + 1) % n;
            const double dx = px[next] - px[k], dy = py[next] - py[k];
            slope[k] = -turn * dy;
            inverse[k] = slope[k] != 0.0 ? -1.0 / slope[k] : 0.0;
            rise[k] = turn * dx;
            base[k] = turn * (dy * px[k] - dx * py[k]);
            length[k] = std::abs(dx) + std::abs(dy);
            lo_y = std::min(lo_y, py[k]), hi_y = std::max(hi_y, py[k]);
        }
        return true;
    }
    // The columns x0 ≤ x ≤ x1 of row y inside by m; false when there are none.
    bool span(double y, double m, double& x0, double& x1) const {
        x0 = -INFINITY, x1 = INFINITY;
        for (int k = 0; k < n; ++k) {
            const double rest = rise[k] * y + base[k] - m * length[k];  // e_k − m·|edge| at x = 0
            if (slope[k] > 0.0) x0 = std::max(x0, rest * inverse[k]);
            else if (slope[k] < 0.0) x1 = std::min(x1, rest * inverse[k]);
            else if (rest < 0.0) return false;
        }
        return x0 <= x1;
    }
};

}  // namespace

template <typename F>
bool PixelMask::each_polygon_row(const ScreenPoint* corners, int n, double margin, F&& f) const {
    double px[4], py[4];
    for (int k = 0; k < n; ++k) px[k] = column_of(corners[k].x), py[k] = row_of(corners[k].y);
    PolygonRows rows;
    if (!rows.make(px, py, n)) return false;
    // A grown polygon reaches past its corners by the margin at its sharpest, which the rows'
    // spans settle; the rows looked at reach a pixel further.
    const double pad = margin < 0.0 ? 1.0 - margin : 0.0;
    const double first = std::max(std::ceil(rows.lo_y - pad), 0.0);
    const double last = std::min(std::floor(rows.hi_y + pad), static_cast<double>(rows_ - 1));
    const double right = static_cast<double>(columns_ - 1);
    for (double y = first; y <= last; y += 1.0) {
        double x0, x1;
        if (!rows.span(y, margin, x0, x1)) continue;
        const double i0 = std::max(std::ceil(x0), 0.0), i1 = std::min(std::floor(x1), right);
        if (i1 < i0) continue;
        if (!f(static_cast<std::int64_t>(y), static_cast<std::int64_t>(i0), static_cast<std::int64_t>(i1) + 1)) break;
    }
    return true;
}

void PixelMask::fill_triangle(ScreenPoint a, ScreenPoint b, ScreenPoint c, double margin) {
    if (!on()) return;
    const ScreenPoint corners[3] = {a, b, c};
    each_polygon_row(corners, 3, margin, [&](std::int64_t j, std::int64_t i0, std::int64_t i1) {
        set_row(j, i0, i1);
        return true;
    });
}

bool PixelMask::cover_triangle(std::span<const ScreenPoint, 3> corners, double margin, bool fill) {
    if (!on()) return false;
    double px[3], py[3];
    for (int k = 0; k < 3; ++k) px[k] = column_of(corners[k].x), py[k] = row_of(corners[k].y);
    PolygonRows rows;
    if (!rows.make(px, py, 3)) return all_set_in(corners, margin);
    bool all = true;
    const double first = std::max(std::ceil(rows.lo_y - 1.0 - margin), 0.0);
    const double last = std::min(std::floor(rows.hi_y + 1.0 + margin), static_cast<double>(rows_ - 1));
    const double right = static_cast<double>(columns_ - 1);
    for (double y = first; y <= last && (all || fill); y += 1.0) {
        double x0, x1;
        const auto j = static_cast<std::int64_t>(y);
        if (all && rows.span(y, -margin, x0, x1)) {
            const double i0 = std::max(std::ceil(x0), 0.0), i1 = std::min(std::floor(x1), right);
            if (i0 <= i1)
                each_row_word(stride_, j, static_cast<std::int64_t>(i0), static_cast<std::int64_t>(i1) + 1,
                              [&](std::size_t at, std::uint64_t bits) {
                                  all = (words_[at] & bits) == bits;
                                  return all;
                              });
        }
        if (fill && rows.span(y, margin, x0, x1)) {
            const double i0 = std::max(std::ceil(x0), 0.0), i1 = std::min(std::floor(x1), right);
            if (i0 <= i1) set_row(j, static_cast<std::int64_t>(i0), static_cast<std::int64_t>(i1) + 1);
        }
    }
    return all;
}

bool PixelMask::all_set_in(std::span<const ScreenPoint> corners, double margin) const {
    if (!on() || corners.size() < 3 || corners.size() > 4) return false;
    bool all = true;
    const bool polygon = each_polygon_row(corners.data(), static_cast<int>(corners.size()), -margin,
                                          [&](std::int64_t j, std::int64_t i0, std::int64_t i1) {
                                              each_row_word(stride_, j, i0, i1, [&](std::size_t at, std::uint64_t bits) {
                                                  all = (words_[at] & bits) == bits;
                                                  return all;
                                              });
                                              return all;
                                          });
    if (polygon) return all;
    // No area: the corners' box, grown by the margin.
    float lo_x = corners[0].x, hi_x = lo_x, lo_y = corners[0].y, hi_y = lo_y;
    for (const ScreenPoint& p : corners) lo_x = std::min(lo_x, p.x), hi_x = std::max(hi_x, p.x), lo_y = std::min(lo_y, p.y), hi_y = std::max(hi_y, p.y);
    const auto mx = static_cast<float>(margin / grid_.pixels_x), my = static_cast<float>(margin / grid_.pixels_y);
    return all_set(lo_x - mx, lo_y - my, hi_x + mx, hi_y + my);
}

}  // namespace quillbeam::gui
