/*
 * Turns load directions and points into the screen geometry of arrows, labels and moment symbols.
 * Most functions only compute; the two moment functions also draw, and they share the arc
 * constants so that a swept symbol matches a single one. An arrow's tail and tip feed
 * arrow_label_placement, which passes a unit direction on to label_beyond.
 */
#include "gui/src/viewport/load_arrows.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillbeam::gui {
namespace {

// From −45° to 225° the arc covers 270°, so each of its 24 segments spans 11.25°.
constexpr double arc_from = -std::numbers::pi / 4.0;       // rad, counter-clockwise on screen
constexpr double arc_to = 5.0 * std::numbers::pi / 4.0;
constexpr int arc_segments = 24;
constexpr double head_span = 0.35;  // rad of arc the arrow head runs along
constexpr float row_spacing = 28.0f;  // px between the arrows of a row

}  // namespace

std::optional<ImVec2> screen_direction(double vx, double vy) {
    const double length = std::hypot(vx, vy);
    // The negated test catches NaN as well as zero, and the second one an infinite length, so the
    // divisions below are well defined.
    if (!(length > 0.0) || !std::isfinite(length)) return std::nullopt;
    // The minus turns y from up to down: (3, 4) becomes (0.6, −0.8).
    return ImVec2(static_cast<float>(vx / length), static_cast<float>(-vy / length));
}

LoadArrow force_arrow(ImVec2 point, ImVec2 u) {
    // For the point (100, 100) and u = (0, 1) the tip is at (100, 96) and the tail at (100, 54).
    const ImVec2 tip = point - u * arrow_tip_gap;
    return {tip - u * force_arrow_length, tip};
}

LabelSpot label_beyond(ImVec2 from, ImVec2 d) {
    // A direction within about 17° of the vertical counts as vertical, since sin 17.5° is about
    // 0.3.
    const Anchor anchor = d.x > 0.3f    ? anchor_left_centre
                          : d.x < -0.3f ? anchor_right_centre
                          : d.y > 0.0f  ? anchor_centre_top
                                        : anchor_centre_bottom;
    return {from + d * label_gap, anchor};
}

LabelSpot arrow_label_placement(ImVec2 tail, ImVec2 tip) {
    ImVec2 d = tail - tip;
    const float length = std::hypot(d.x, d.y);
    // Without a length d stays zero, and label_beyond then puts the label at the tail itself,
    // anchored centre-bottom.
    if (length > 0.0f) d = d / length;
    return label_beyond(tail, d);
}

void draw_moment_symbol(const CanvasPen& pen, ImVec2 point, bool positive) {
    // Kept from call to call, so that a frame of moments allocates nothing.
    thread_local std::vector<ImVec2> points;
    points.clear();
    moment_arc_points(point, arc_from, arc_to, arc_segments, 0, arc_segments, points);
    pen.painter.polyline(points, false, load_stroke_width(pen.color), pen.color);
    points.clear();
    // The head is a single chord ending where the arc ends, at arc_to or arc_from, so points[0] is
    // its back and points[1] its tip.
    if (positive)
        moment_arc_points(point, arc_to - head_span, arc_to, 1, 0, 1, points);
    else
        moment_arc_points(point, arc_from + head_span, arc_from, 1, 0, 1, points);
    draw_arrow(pen, points[0], points[1]);
}

void draw_moment_symbol_swept(const CanvasPen& pen, ImVec2 from, ImVec2 to, bool positive) {
    thread_local std::vector<ImVec2> points;
    points.clear();
    moment_arc_points(from, arc_from, arc_to, arc_segments, 0, arc_segments, points);
    const ImVec2 shift = to - from;
    const float width = load_stroke_width(pen.color);
    // The arc is built once, at `from`, and each pair of neighbouring points is swept by the same
    // shift.
    for (std::size_t i = 1; i < points.size(); ++i)
        fill_swept_segment(pen.painter, points[i - 1], points[i], width, shift, pen.color);
    points.clear();
    if (positive)
        moment_arc_points(from, arc_to - head_span, arc_to, 1, 0, 1, points);
    else
        moment_arc_points(from, arc_from + head_span, arc_from, 1, 0, 1, points);
    draw_arrow_swept(pen, points[0], points[1], shift);
}

void segment_points(ImVec2 a, ImVec2 b, int n, std::vector<ImVec2>& out) {
    const ImVec2 d = b - a;
    // n must be at least 1, as n = 0 would divide zero by zero.
    for (int i = 0; i <= n; ++i) out.push_back(a + d * (static_cast<float>(i) / static_cast<float>(n)));
}

int arrow_row_intervals(float length) {
    const float count = std::round(length / row_spacing);  // halves away from zero
    if (!(count >= 2.0f)) return 2;
    // Capped before the cast, so a huge or infinite length cannot overflow the int.
    return static_cast<int>(std::min(count, 40.0f));
}

}  // namespace quillbeam::gui
