#include "report/src/svg/page.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quillbeam::report {

namespace {

constexpr double smallest_extent = 1e-6;  // m: a single node still gets a finite scale

// The sides of the box and F = max(dx, dy), at least 1e-6 (dx when dy is NaN); the 10 m
// square around (5, 5) without a box.
struct BoxSides {
    core::Vec2 centre{5.0, 5.0};
    double dx = 10.0;
    double dy = 10.0;
    double extent = 10.0;
};

BoxSides box_sides(const std::optional<core::Bounds>& bounds) {
    if (!bounds) return {};
    BoxSides sides;
    sides.centre = {(bounds->min_x + bounds->max_x) / 2.0, (bounds->min_y + bounds->max_y) / 2.0};
    sides.dx = bounds->max_x - bounds->min_x;
    sides.dy = bounds->max_y - bounds->min_y;
    // std::max(a, NaN) gives a; the floor is applied the same way.
    sides.extent = std::max(std::max(sides.dx, sides.dy), smallest_extent);
    return sides;
}

// The page length of one side: the side, at least 5 % of F, plus 30 % of F of air.
double padded(double side, double extent) { return std::max(side, 0.05 * extent) + 0.3 * extent; }

}  // namespace

PagePoint to_page(const PageTransform& t, double x, double y) {
    return {t.page_centre_x + t.scale * (x - t.centre_x), t.page_centre_y - t.scale * (y - t.centre_y)};
}

PagePoint to_page(const PageTransform& t, core::Vec2 point) { return to_page(t, point.x, point.y); }

PageFit fit_page(const std::optional<core::Bounds>& bounds, double width, double height,
                 double reserved) {
    const BoxSides sides = box_sides(bounds);
    const double usable_width = std::max(width - 2.0 * page_margin, 1.0);
    const double usable_height = std::max(height - 2.0 * page_margin - reserved, 1.0);
    const double sx = usable_width / padded(sides.dx, sides.extent);
    const double sy = usable_height / padded(sides.dy, sides.extent);
    PageFit fit;
    fit.transform.centre_x = sides.centre.x;
    fit.transform.centre_y = sides.centre.y;
    fit.transform.page_centre_x = width / 2.0;
    fit.transform.page_centre_y = page_margin + usable_height / 2.0;
    fit.transform.width = width;
    fit.transform.height = height;
    fit.transform.scale = std::isnan(sy) ? sx : std::min(sx, sy);
    fit.fit_extent = sides.extent;
    fit.model_extent = bounds ? sides.extent : 1.0;
    return fit;
}

PageTransform page_transform(const std::optional<core::Bounds>& bounds, double width,
                             double height) {
    return fit_page(bounds, width, height, title_block_height).transform;
}

double fitted_page_height(const std::optional<core::Bounds>& bounds, double width,
                          bool title_block, double minimum, double maximum) {
    // std::clamp is undefined for minimum > maximum.
    if (minimum > maximum) std::swap(minimum, maximum);
    if (!bounds) return maximum;
    const BoxSides sides = box_sides(bounds);
    double height = std::max(width - 2.0 * page_margin, 1.0) * padded(sides.dy, sides.extent) /
                        padded(sides.dx, sides.extent) +
                    2.0 * page_margin;
    if (title_block) height += title_block_height;
    if (!std::isfinite(height)) return maximum;
    return std::clamp(height, minimum, maximum);
}

PagePoint page_direction(double dx, double dy) {
    if (!std::isfinite(dx) || !std::isfinite(dy)) return {};
    const double length = std::hypot(dx, dy);
    if (length == 0.0 || !std::isfinite(length)) return {};
    return {dx / length, -dy / length};
}

}  // namespace quillbeam::report
