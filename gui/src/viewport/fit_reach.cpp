#include "gui/src/viewport/fit_reach.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quillbeam::gui {
namespace {

constexpr float edge_room = 1.0f;  // px kept free inside each edge (anti-aliased fringes)
constexpr int search_steps = 100;  // halvings of the scale range, in log(scale)
constexpr double least_fit_span = 100.0;  // px the larger side of a fitted box spans at the least

// Half the box's extent per axis, m, taken as halves so that it does not overflow.
core::Vec2 half_extent(const core::Bounds& box) {
    return {box.max_x * 0.5 - box.min_x * 0.5, box.max_y * 0.5 - box.min_y * 0.5};
}

struct ReachSpan {
    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();
    double width() const { return hi - lo; }
};

// The screen spans, px, of the reaches at scale s, measured from the screen point of `mid`;
// y grows downwards.
struct ReachSpans {
    ReachSpan x, y;
};
ReachSpans spans_at(std::span<const ScreenReach> reaches, core::Vec2 mid, double s) {
    ReachSpans out;
    for (const ScreenReach& r : reaches) {
        const double px = s * (r.at.x - mid.x), py = -s * (r.at.y - mid.y);
        out.x.lo = std::min(out.x.lo, px + r.min.x);
        out.x.hi = std::max(out.x.hi, px + r.max.x);
        out.y.lo = std::min(out.y.lo, py + r.min.y);
        out.y.hi = std::max(out.y.hi, py + r.max.y);
    }
    return out;
}

}  // namespace

double lowest_fit_scale(const core::Bounds& box) {
    // The box 100 px across at the least: below min_canvas_scale only for a model of more than
    // a kilometre, whatever the size of the canvas.
    const core::Vec2 half = half_extent(box);
    const double larger = std::max(half.x, half.y);
    const double lowest = larger > 0.0 ? std::min(min_canvas_scale, 0.5 * least_fit_span / larger) : min_canvas_scale;
    return lowest > 0.0 ? lowest : std::numeric_limits<double>::min();
}

bool reaches_inside(const CanvasView& view, std::span<const ScreenReach> reaches, const CanvasRect& rect) {
    const ImVec2 c = rect.centre();
    const double lo_x = rect.min.x + edge_room, hi_x = rect.max.x - edge_room;
    const double lo_y = rect.min.y + edge_room, hi_y = rect.max.y - edge_room;
    return std::all_of(reaches.begin(), reaches.end(), [&](const ScreenReach& r) {
        const double x = c.x + view.scale * (r.at.x - view.centre_x), y = c.y - view.scale * (r.at.y - view.centre_y);
        return x + r.min.x >= lo_x && x + r.max.x <= hi_x && y + r.min.y >= lo_y && y + r.max.y <= hi_y;
    });
}

bool fit_reaches(CanvasView& view, std::span<const ScreenReach> reaches, const CanvasRect& rect, double highest) {
    if (reaches.empty()) return false;
    core::Bounds box{reaches[0].at.x, reaches[0].at.y, reaches[0].at.x, reaches[0].at.y};
    for (const ScreenReach& r : reaches) {
        if (!std::isfinite(r.at.x) || !std::isfinite(r.at.y)) return false;
        box = {std::min(box.min_x, r.at.x), std::min(box.min_y, r.at.y), std::max(box.max_x, r.at.x),
               std::max(box.max_y, r.at.y)};
    }
    const core::Vec2 mid{box.min_x * 0.5 + box.max_x * 0.5, box.min_y * 0.5 + box.max_y * 0.5};
    const double free_x = static_cast<double>(rect.width()) - 2.0 * edge_room;
    const double free_y = static_cast<double>(rect.height()) - 2.0 * edge_room;
    // How far the reaches overrun the free size at a scale, px: the larger overrun of the two
    // axes, a convex function of the scale (each span is a maximum of linear functions minus a
    // minimum of them), so the scales that fit form one interval.
    const auto overrun = [&](double log_s) {
        const ReachSpans s = spans_at(reaches, mid, std::exp(log_s));
        return std::max(s.x.width() - free_x, s.y.width() - free_y);
    };
    const double lo = std::log(lowest_fit_scale(box));
    const double hi = std::log(std::clamp(highest, lowest_fit_scale(box), max_canvas_scale));
    double best = hi;
    if (overrun(hi) > 0.0) {
        // The scale of least overrun (ternary search: convex in the scale, so unimodal in its
        // logarithm), then the largest scale above it that still fits.
        double a = lo, b = hi;
        for (int i = 0; i < search_steps; ++i) {
            const double m1 = a + (b - a) / 3.0, m2 = b - (b - a) / 3.0;
            if (overrun(m1) < overrun(m2)) b = m2;
            else a = m1;
        }
        double fits = 0.5 * (a + b);
        if (overrun(fits) > 0.0) return false;
        double too_large = hi;
        for (int i = 0; i < search_steps; ++i) {
            const double m = 0.5 * (fits + too_large);
            (overrun(m) > 0.0 ? too_large : fits) = m;
        }
        best = fits;
    }
    const double scale = std::exp(best);
    const ReachSpans s = spans_at(reaches, mid, scale);
    // Screen x = c.x + scale·(x − centre_x): the span's middle comes to the rectangle's centre.
    view.scale = scale;
    view.centre_x = mid.x + 0.5 * (s.x.lo + s.x.hi) / scale;
    view.centre_y = mid.y - 0.5 * (s.y.lo + s.y.hi) / scale;
    return true;
}

}  // namespace quillbeam::gui
