/*
 * Draws the additions around the model in the 3D view: a ground grid, an axis triad and text
 * badges. The grid is worked out in world coordinates on the plane z = 0 and then projected line
 * by line, while the triad depends on the camera's angles alone and stays in its corner. Places
 * are computed apart from the painting, by ground_grid, axis_triad_box and badge_chip, and share
 * constants with it, so both sides must change together.
 */
#include "gui/src/viewport3d/decor.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quillbeam::gui {
namespace {

constexpr float triad_inset = 46.0f;  // origin from the left and bottom edges
constexpr float triad_length = 34.0f;
constexpr float triad_letter = 43.0f;
constexpr float badge_size = 12.5f;

// Rounds a sixteenth of the extent up to 1, 2, 5 or 10 times a power of ten. An extent of 10 gives
// 0.625, so p = 0.1, t = 6.25 and the step is 1. The extent must be finite and above 0 for the
// logarithm.
double grid_step(double extent) {
    const double e = extent / 16.0;
    const double p = std::pow(10.0, std::floor(std::log10(e)));
    const double t = e / p;
    return p * (t <= 1.0 ? 1.0 : t <= 2.0 ? 2.0 : t <= 5.0 ? 5.0 : 10.0);
}

// Number of cells, one less than the lines drawn. Rounding absorbs the error of the division; NaN
// is caught because converting it to an integer is undefined.
long long line_count(double span, double step) {
    const double n = std::round(span / step);
    return std::isnan(n) ? 0 : static_cast<long long>(n);
}

// Counts steps from the world origin, not from the box, so major lines stay put when the box grows
// at the same step. Rounding is needed: 0.6 / 0.2 falls just below 3 in doubles.
bool major_line(double coordinate, double step) {
    const double k = std::round(coordinate / step);
    return std::fmod(k, 5.0) == 0.0;  // ±0 for every multiple, negative ones too
}

}  // namespace

std::optional<GroundGrid> ground_grid(const Bounds3& box) {
    const double ex = box.max.x - box.min.x, ey = box.max.y - box.min.y;
    const double extent = std::isnan(ey) ? ex : std::max(ex, ey);
    // Written as a negation so that NaN is refused too, along with a box that has no size in x and
    // y.
    if (!(extent > 0.0) || !std::isfinite(extent)) return std::nullopt;
    GroundGrid grid;
    grid.step = grid_step(extent);
    const double s = grid.step;
    // Snaps outwards to whole steps and adds one cell on each side: with step 1, a box from 0.3 to
    // 9.7 gets lines from −1 to 11, 13 in all.
    const double x0 = (std::floor(box.min.x / s) - 1.0) * s, x1 = (std::ceil(box.max.x / s) + 1.0) * s;
    const double y0 = (std::floor(box.min.y / s) - 1.0) * s, y1 = (std::ceil(box.max.y / s) + 1.0) * s;
    auto add = [&](GroundLine line) {
        // Lines beyond the fixed array are dropped, never written past its end.
        if (grid.count < grid.lines.size()) grid.lines[grid.count++] = line;
    };
    for (long long i = 0, n = line_count(x1 - x0, s); i <= n; ++i) {
        // Computed from the index and not by repeated addition, so rounding errors do not build
        // up.
        const double x = x0 + static_cast<double>(i) * s;
        add({{x, y0, 0.0}, {x, y1, 0.0}, major_line(x, s)});
    }
    for (long long k = 0, n = line_count(y1 - y0, s); k <= n; ++k) {
        const double y = y0 + static_cast<double>(k) * s;
        add({{x0, y, 0.0}, {x1, y, 0.0}, major_line(y, s)});
    }
    return grid;
}

void draw_ground_grid(const Painter& painter, const Camera3d& camera, const ViewRect& rect, const Bounds3& box,
                      Color minor, Color major) {
    const auto grid = ground_grid(box);
    if (!grid) return;
    for (std::size_t i = 0; i < grid->count; ++i) {
        const GroundLine& line = grid->lines[i];
        const auto s = project_segment(camera, line.a, line.b, rect);
        if (!s) continue;
        painter.line(ImVec2(s->first.x, s->first.y), ImVec2(s->second.x, s->second.y), 1.0f,
                     line.major ? major : minor);
    }
}

void draw_axis_triad(const Painter& painter, const Camera3d& camera, const ViewRect& rect, Color x_axis,
                     Color y_axis, bool dark) {
    const std::array<ScreenPoint, 3> axes = screen_axes(camera);
    const double sy = std::sin(camera.yaw), cy = std::cos(camera.yaw);
    const double sp = std::sin(camera.pitch), cp = std::cos(camera.pitch);
    // The component of each world axis along the direction from the target to the eye; a greater
    // value points more towards the viewer.
    const std::array<double, 3> towards{sy * cp, sp, cy * cp};
    const std::array<Color, 3> colours{x_axis, y_axis, dark ? rgb(110, 160, 255) : rgb(50, 95, 205)};
    constexpr std::array<std::string_view, 3> letters{"X", "Y", "Z"};
    std::array<int, 3> order{0, 1, 2};
    // Insertion sort: stable, and unlike std::stable_sort it needs no buffer from the heap.
    for (std::size_t i = 1; i < order.size(); ++i)
        for (std::size_t j = i; j > 0 && std::strong_order(towards[order[j]], towards[order[j - 1]]) < 0; --j)
            std::swap(order[j], order[j - 1]);
    const ImVec2 o(rect.min_x + triad_inset, rect.max_y - triad_inset);
    for (const int i : order) {
        const ImVec2 d(axes[i].x, axes[i].y);
        painter.line(o, o + d * triad_length, 2.0f, colours[i]);
        // An axis seen almost end-on gets no letter, as it would land on the origin: at 0.15 it
        // would be about 6 points away.
        if (std::hypot(d.x, d.y) > 0.15f) {
            const ImVec2 at = o + d * triad_letter;
            anchored_text(painter, at.x, at.y, anchor_centre, letters[i], TextFont{11.0f}, colours[i]);
        }
    }
}

ViewRect axis_triad_box(const ViewRect& rect) {
    // A letter is centred at most triad_letter points out; half a size-11 letter reaches beyond.
    const float reach = triad_letter + 8.0f;
    const float x = rect.min_x + triad_inset, y = rect.max_y - triad_inset;
    return ViewRect{x - reach, y - reach, x + reach, y + reach};
}

BadgeChip badge_chip(const ViewRect& rect, int index, std::string_view text) {
    const ImVec2 size = text_extent(text, badge_size);
    const ImVec2 chip = size + ImVec2(18.0f, 8.0f);
    // Badges stack upwards from 12 points above the bottom edge. For a chip 21 high, index 1 ends
    // 39 above the edge, 6 clear of the top of index 0. The spacing uses this chip's own height,
    // so it is even only for texts of equal height.
    const float bottom = rect.max_y - 12.0f - static_cast<float>(index) * (chip.y + 6.0f);
    const ImVec2 min((rect.min_x + rect.max_x - chip.x) / 2.0f, bottom - chip.y);
    return BadgeChip{min, min + chip, size};
}

void draw_badge(const Painter& painter, const ViewRect& rect, int index, std::string_view text, Color fill,
                Color text_color) {
    const BadgeChip chip = badge_chip(rect, index, text);
    // Half the height gives fully rounded ends.
    const float rounding = std::clamp(std::round((chip.max.y - chip.min.y) / 2.0f), 0.0f, 255.0f);
    painter.rect(chip.min, chip.max, rounding, fill);
    if (!text.empty())
        painter.text(chip.min + ImVec2(9.0f, 4.0f), chip.text, badge_size, FontFace::proportional, text_color, text);
}

}  // namespace quillbeam::gui
