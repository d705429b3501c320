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

}  // namespace

void NodeCover::begin(PixelGrid grid, const ViewRect& rect) {
    any_filled_ = false;
    covered_.begin(grid, rect);
    filled_.begin(grid, rect);
}

template <typename F>
bool NodeCover::each_pixel_within(ScreenPoint p, float radius, F&& f) const {
    // The centre in pixel numbers of the grid: pixel i's centre lies at i.
    const PixelGrid& grid = covered_.grid();
    const double cx = covered_.column_of(p.x), cy = covered_.row_of(p.y);
    const std::int64_t rows = covered_.rows(), columns = covered_.columns();
    if (!std::isfinite(cx) || !std::isfinite(cy)) return false;
    const double ry = radius * grid.pixels_y;
    const double j0 = std::max(std::ceil(cy - ry), 0.0), j1 = std::min(std::floor(cy + ry), static_cast<double>(rows - 1));
    for (double j = j0; j <= j1; j += 1.0) {
        const double dy = (j - cy) / grid.pixels_y;
        const double half = std::sqrt(std::max(static_cast<double>(radius) * radius - dy * dy, 0.0)) * grid.pixels_x;
        const double i0 = std::max(std::ceil(cx - half), 0.0);
        const double i1 = std::min(std::floor(cx + half), static_cast<double>(columns - 1));
        if (i1 < i0) continue;
        if (!f(static_cast<std::int64_t>(j), static_cast<std::int64_t>(i0), static_cast<std::int64_t>(i1) + 1)) return false;
    }
    return true;
}

void NodeCover::add_dot(ScreenPoint p) {
    if (!on()) return;
    each_pixel_within(p, opaque_radius, [&](std::int64_t j, std::int64_t i0, std::int64_t i1) {
        covered_.set_row(j, i0, i1);
        return true;
    });
}

void NodeCover::clear_around(ScreenPoint p, float radius) {
    if (!on()) return;
    each_pixel_within(p, radius, [&](std::int64_t j, std::int64_t i0, std::int64_t i1) {
        covered_.clear_row(j, i0, i1);
        return true;
    });
}

bool NodeCover::hides(float lo_x, float lo_y, float hi_x, float hi_y) const {
    if (!on() || !(hi_x - lo_x <= widest_box) || !(hi_y - lo_y <= widest_box)) return false;
    return covered_.all_set(lo_x, lo_y, hi_x, hi_y);
}

bool NodeCover::bury(ScreenPoint p) {
    if (!on()) return false;
    const bool hidden = each_pixel_within(p, footprint_radius, [&](std::int64_t j, std::int64_t i0, std::int64_t i1) {
        for (std::int64_t i = i0; i < i1; ++i)
            if (!covered_.test(i, j)) return false;
        return true;
    });
    if (!hidden) return false;
    each_pixel_within(p, footprint_radius, [&](std::int64_t j, std::int64_t i0, std::int64_t i1) {
        filled_.set_row(j, i0, i1);
        return true;
    });
    any_filled_ = true;
    return true;
}

}  // namespace quillbeam::gui
