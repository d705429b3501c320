#include "gui/src/viewport3d/node_cover.hpp"

#include <algorithm>
#include <cmath>

namespace quillbeam::gui {
namespace {

// Points. The baked disc of radius 3 is the toolkit's polygon of 8 corners (apothem 2.77)
// blurred over 1 point and filtered from texels a point apart: a pixel centre within
// 2.77 − 0.5 − √½ ≈ 1.56 of the centre reads opaque texels only, and none beyond 3 + 0.5 + √½
// reads a texel that is not empty.
constexpr float opaque_radius = 1.5f;
constexpr float footprint_radius = 4.25f;
// The most pixels a view is taken to have across, so that a grid from a broken rectangle stays
// small.
constexpr std::int64_t most_pixels = std::int64_t{1} << 15;

// A whole pixel number, held far beyond any grid so that it converts.
std::int64_t pixel_number(double whole) {
    return static_cast<std::int64_t>(std::clamp(whole, -1e12, 1e12));
}

}  // namespace

void NodeCover::begin(PixelGrid grid, const ViewRect& rect) {
    grid_ = grid;
    columns_ = rows_ = 0;
    any_filled_ = false;
    if (!grid.on()) return;
    // The pixels whose centres lie within a pixel of the view.
    const auto span = [](float lo, float hi, float origin, float ppp, std::int64_t& first) {
        const double a = std::ceil((static_cast<double>(lo) - origin) * ppp - 1.5);
        const double b = std::floor((static_cast<double>(hi) - origin) * ppp + 0.5);
        if (!std::isfinite(a) || !std::isfinite(b) || !(b >= a) || b - a >= static_cast<double>(most_pixels))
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
    const auto words = static_cast<std::size_t>(rows_ * ((columns_ + 63) / 64));
    covered_.assign(words, 0);
    filled_.assign(words, 0);
}

template <typename F>
bool NodeCover::each_pixel_within(ScreenPoint p, float radius, F&& f) const {
    // The centre in pixel numbers of the grid: pixel i's centre lies at i.
    const double cx = (static_cast<double>(p.x) - grid_.origin_x) * grid_.pixels_x - 0.5 - static_cast<double>(first_i_);
    const double cy = (static_cast<double>(p.y) - grid_.origin_y) * grid_.pixels_y - 0.5 - static_cast<double>(first_j_);
    if (!std::isfinite(cx) || !std::isfinite(cy)) return false;
    const double ry = radius * grid_.pixels_y;
    const double j0 = std::max(std::ceil(cy - ry), 0.0), j1 = std::min(std::floor(cy + ry), static_cast<double>(rows_ - 1));
    for (double j = j0; j <= j1; j += 1.0) {
        const double dy = (j - cy) / grid_.pixels_y;
        const double half = std::sqrt(std::max(static_cast<double>(radius) * radius - dy * dy, 0.0)) * grid_.pixels_x;
        const double i0 = std::max(std::ceil(cx - half), 0.0);
        const double i1 = std::min(std::floor(cx + half), static_cast<double>(columns_ - 1));
        if (i1 < i0) continue;
        if (!f(static_cast<std::int64_t>(j), static_cast<std::int64_t>(i0), static_cast<std::int64_t>(i1) + 1)) return false;
    }
    return true;
}

bool NodeCover::covered(std::int64_t i, std::int64_t j) const {
    const std::int64_t at = j * ((columns_ + 63) / 64) * 64 + i;
    return (covered_[static_cast<std::size_t>(at / 64)] >> (at % 64)) & 1u;
}

void NodeCover::add_dot(ScreenPoint p) {
    if (!on()) return;
    const std::int64_t words = (columns_ + 63) / 64;
    each_pixel_within(p, opaque_radius, [&](std::int64_t j, std::int64_t i0, std::int64_t i1) {
        for (std::int64_t i = i0; i < i1; ++i) covered_[static_cast<std::size_t>(j * words + i / 64)] |= std::uint64_t{1} << (i % 64);
        return true;
    });
}

void NodeCover::clear_around(ScreenPoint p, float radius) {
    if (!on()) return;
    const std::int64_t words = (columns_ + 63) / 64;
    each_pixel_within(p, radius, [&](std::int64_t j, std::int64_t i0, std::int64_t i1) {
        for (std::int64_t i = i0; i < i1; ++i)
            covered_[static_cast<std::size_t>(j * words + i / 64)] &= ~(std::uint64_t{1} << (i % 64));
        return true;
    });
}

bool NodeCover::hides(float lo_x, float lo_y, float hi_x, float hi_y) const {
    if (!on() || !(hi_x - lo_x <= widest_box) || !(hi_y - lo_y <= widest_box)) return false;
    // The pixel centres in the box; those beyond the grid lie outside the view, where nothing is
    // painted.
    const auto first = [](float lo, float origin, float ppp, std::int64_t base) {
        return pixel_number(std::ceil((static_cast<double>(lo) - origin) * ppp - 0.5)) - base;
    };
    const auto last = [](float hi, float origin, float ppp, std::int64_t base) {
        return pixel_number(std::floor((static_cast<double>(hi) - origin) * ppp - 0.5)) - base;
    };
    const std::int64_t i0 = std::max<std::int64_t>(first(lo_x, grid_.origin_x, grid_.pixels_x, first_i_), 0);
    const std::int64_t i1 = std::min(last(hi_x, grid_.origin_x, grid_.pixels_x, first_i_), columns_ - 1);
    const std::int64_t j0 = std::max<std::int64_t>(first(lo_y, grid_.origin_y, grid_.pixels_y, first_j_), 0);
    const std::int64_t j1 = std::min(last(hi_y, grid_.origin_y, grid_.pixels_y, first_j_), rows_ - 1);
    for (std::int64_t j = j0; j <= j1; ++j)
        for (std::int64_t i = i0; i <= i1; ++i)
            if (!covered(i, j)) return false;
    return true;
}

bool NodeCover::bury(ScreenPoint p) {
    if (!on()) return false;
    const bool hidden = each_pixel_within(p, footprint_radius, [&](std::int64_t j, std::int64_t i0, std::int64_t i1) {
        for (std::int64_t i = i0; i < i1; ++i)
            if (!covered(i, j)) return false;
        return true;
    });
    if (!hidden) return false;
    const std::int64_t words = (columns_ + 63) / 64;
    each_pixel_within(p, footprint_radius, [&](std::int64_t j, std::int64_t i0, std::int64_t i1) {
        for (std::int64_t i = i0; i < i1; ++i) filled_[static_cast<std::size_t>(j * words + i / 64)] |= std::uint64_t{1} << (i % 64);
        return true;
    });
    any_filled_ = true;
    return true;
}

}  // namespace quillbeam::gui
