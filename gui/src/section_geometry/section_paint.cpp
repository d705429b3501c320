/*
 * Maps a section drawing from metres to screen pixels and paints it. A caller first fits the
 * drawing's box into a rectangle and can paint only if that yields a transform; the same transform
 * then carries fills and rings to the screen. Polygons pass one at a time through a per-thread
 * buffer, while dimension lines arrive already in pixels.
 */
#include "gui/src/section_geometry/section_paint.hpp"

#include <cmath>
#include <vector>

namespace quillbeam::gui {

namespace {

constexpr float section_outline_width = 1.2f;  // px
constexpr float tick_half = 4.0f;      // px
constexpr float tick_width = 1.4f;     // px

ImVec2 unit_or_same(ImVec2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 0.0f ? ImVec2(v.x / length, v.y / length) : v;
}

// The screen points of one polygon, in a buffer kept for the next call so that a frame that
// paints the same section again allocates nothing.
std::span<const ImVec2> screen_points(const PointList& points, const SectionTransform& transform) {
    // The returned span views this buffer and holds only until the next call on the same thread,
    // so each polygon is painted before the next is converted.
    thread_local std::vector<ImVec2> buffer;
    buffer.clear();
    for (const SectionPoint& p : points) buffer.push_back(transform(p));
    return buffer;
}

}  // namespace

std::optional<SectionTransform> fit_section_transform(const SectionDrawing& drawing, const ImRect& rect,
                                                      float margin) {
    const SectionPoint lo = drawing.bounds_min, hi = drawing.bounds_max;
    if (!std::isfinite(lo.x) || !std::isfinite(lo.y) || !std::isfinite(hi.x) || !std::isfinite(hi.y)) {
        return std::nullopt;
    }
    const double width = hi.x - lo.x, height = hi.y - lo.y;
    // The smallest positive single-precision value is 2^−149: a box thinner than half of it
    // cannot be scaled up to pixels.
    constexpr double thinnest = 0x1p-150;
    // The negated comparisons also reject NaN. Finite corners can still lie too far apart: −3e38
    // to 3e38 gives 6e38, above the float limit of about 3.4e38.
    if (!std::isfinite(static_cast<float>(width)) || !std::isfinite(static_cast<float>(height)) ||
        !(width > thinnest) || !(height > thinnest)) {
        return std::nullopt;
    }
    const ImVec2 inner_min = rect.Min + ImVec2(margin, margin), inner_max = rect.Max - ImVec2(margin, margin);
    const float inner_w = inner_max.x - inner_min.x, inner_h = inner_max.y - inner_min.y;
    if (!(inner_w > 0.0f) || !(inner_h > 0.0f)) return std::nullopt;
    // std::fmin takes the other quotient when one is NaN.
    const float scale = std::fmin(inner_w / static_cast<float>(width), inner_h / static_cast<float>(height));
    // A box from (0, 0) to (0.2, 0.4) m in a 292 px square at the origin with margin 46 has 200 px
    // inside: scale min(1000, 500) = 500, ox = 146 − 50 = 96, oy = 146 + 100 = 246.
    const float cx = (inner_min.x + inner_max.x) / 2, cy = (inner_min.y + inner_max.y) / 2;
    return SectionTransform{cx - scale * static_cast<float>((lo.x + hi.x) / 2),
                            cy + scale * static_cast<float>((lo.y + hi.y) / 2), scale};
}

void paint_section_drawing(const Painter& painter, const SectionDrawing& drawing,
                           const SectionTransform& transform, const SectionColours& colours) {
    const std::size_t fills = std::min(drawing.fills.size(), drawing.fill_slots.size());
    for (std::size_t i = 0; i < fills; ++i) {
        const std::uint64_t slot = drawing.fill_slots[i];
        // Slot 0 is the plain fill; slot n takes part colour n − 1 and starts over when the list
        // runs out: with 6 colours, slot 7 gets the first again.
        const Color colour = slot == 0 ? colours.fill : colours.part_fills[(slot - 1) % colours.part_fills.size()];
        painter.fill_convex(screen_points(drawing.fills[i], transform), colour);
    }
    if (colours.outline == Color{0, 0, 0, 0}) return;
    for (const PointList& ring : drawing.rings) {
        painter.polyline(screen_points(ring, transform), true, section_outline_width, colours.outline);
    }
}

void dimension_line(const Painter& painter, ImVec2 p0, ImVec2 p1, float width, Color colour) {
    painter.line(p0, p1, width, colour);
    const ImVec2 d = unit_or_same(p1 - p0);
    // This is d turned by 45° but √2 too long, hence normalised again: d = (1, 0) gives (−1, 1),
    // then about (−2.83, 2.83). Coincident ends give ticks without length.
    const ImVec2 e = unit_or_same(ImVec2(d.y - d.x, d.x + d.y)) * tick_half;
    for (const ImVec2 p : {p0, p1}) painter.line(p - e, p + e, tick_width, colour);
}

}  // namespace quillbeam::gui
