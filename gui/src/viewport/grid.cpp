/*
 * Paints the canvas's drafting aids: grid lines, the two model axes and the mark of a moved grid
 * origin. The grid, axes and marker convert model positions to pixels through the view and leave
 * early when there is nothing to show. The grid takes its step from choose_drawn_spacing, its line
 * positions from grid_line_positions and its choice of colour from is_major_grid_line. Only the
 * grid painter writes to the canvas state, where it records the drawn spacing; the others just
 * paint.
 */
#include "gui/src/viewport/grid.hpp"

#include <cmath>
#include <numbers>

#include "gui/src/viewport/grid_lines.hpp"

namespace quillbeam::gui {
namespace {

constexpr float axis_arrow_length = 40.0f;  // px
constexpr float axis_head_length = 10.0f;   // px
constexpr float axis_head_angle = 36.0f * std::numbers::pi_v<float> / 180.0f;
constexpr float axis_text_size = 12.0f;

// An arrow from `from` along the unit direction u: the shaft and two head strokes turned
// ±36° from the backward direction.
void axis_arrow(const Painter& painter, ImVec2 from, ImVec2 u, Color color) {
    const ImVec2 tip = from + u * axis_arrow_length;
    painter.line(from, tip, 2.0f, color);
    const float c = std::cos(axis_head_angle), s = std::sin(axis_head_angle);
    const ImVec2 back(-u.x, -u.y);
    for (const float side : {1.0f, -1.0f}) {
        // Rotates the backward direction by side × 36°. For u = (1, 0) this gives d ≈ (−0.81,
        // ∓0.59), so the head strokes end about 8.1 px behind the tip and 5.9 px to either side.
        const ImVec2 d(back.x * c - side * back.y * s, side * back.x * s + back.y * c);
        painter.line(tip, tip + d * axis_head_length, 2.0f, color);
    }
}

}  // namespace

std::optional<double> choose_drawn_spacing(const CanvasState& state) {
    return drawn_grid_step(state.grid_spacing, state.view.scale);
}

void draw_grid(const Painter& painter, CanvasState& state, const CanvasRect& rect, Color minor, Color grid) {
    const auto g = choose_drawn_spacing(state);
    // Leaving here or at the next check keeps the drawn spacing of an earlier call in the state.
    if (!g) return;
    const auto visible = visible_model_rect(state.view, rect);
    if (!visible) return;
    state.drawn_grid_spacing = *g;
    const core::Vec2 o = state.grid_origin;
    const GridLineRange columns = grid_line_positions(visible->min_x, visible->max_x, *g, o.x);
    for (std::size_t i = 0; i < columns.count; ++i) {
        const double x = columns.position(i);
        // Only x is used, so the model y passed in is arbitrary; the line spans the full height of
        // the rectangle.
        const float sx = model_to_screen(state.view, rect, x, 0.0).x;
        painter.line(ImVec2(sx, rect.min.y), ImVec2(sx, rect.max.y), 1.0f,
                     is_major_grid_line(x, *g, o.x) ? grid : minor);
    }
    const GridLineRange rows = grid_line_positions(visible->min_y, visible->max_y, *g, o.y);
    for (std::size_t i = 0; i < rows.count; ++i) {
        const double y = rows.position(i);
        const float sy = model_to_screen(state.view, rect, 0.0, y).y;
        painter.line(ImVec2(rect.min.x, sy), ImVec2(rect.max.x, sy), 1.0f,
                     is_major_grid_line(y, *g, o.y) ? grid : minor);
    }
}

void draw_axes(const Painter& painter, const CanvasView& view, const CanvasRect& rect,
               const CanvasPalette& palette) {
    const ImVec2 o = model_to_screen(view, rect, 0.0, 0.0);
    const bool x_in = o.y >= rect.min.y && o.y <= rect.max.y;
    const bool y_in = o.x >= rect.min.x && o.x <= rect.max.x;
    if (x_in) painter.line(ImVec2(rect.min.x, o.y), ImVec2(rect.max.x, o.y), 1.0f, scaled(palette.axis_x, 0.6f));
    if (y_in) painter.line(ImVec2(o.x, rect.min.y), ImVec2(o.x, rect.max.y), 1.0f, scaled(palette.axis_y, 0.6f));
    // Each axis line needs just one coordinate of the origin in view; the arrows and letters need
    // both.
    if (!x_in || !y_in) return;
    axis_arrow(painter, o, ImVec2(1.0f, 0.0f), palette.axis_x);
    axis_arrow(painter, o, ImVec2(0.0f, -1.0f), palette.axis_y);
    const TextFont font{axis_text_size};
    // The letters give way to every text of the model.
    TextRole letter;
    letter.last = true;
    // 44 px is the 40 px arrow plus a 4 px gap before the letter.
    anchored_text(painter, o.x + 44.0f, o.y, anchor_left_centre, "X", font, palette.axis_x, letter);
    anchored_text(painter, o.x, o.y - 44.0f, anchor_centre_bottom, "Y", font, palette.axis_y, letter);
    anchored_text(painter, o.x - 4.0f, o.y + 4.0f, anchor_right_top, "0", font, palette.muted_text, letter);
}

void draw_grid_origin_marker(const Painter& painter, const CanvasView& view, const CanvasRect& rect,
                             core::Vec2 origin, const CanvasPalette& palette) {
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y)) return;
    // A grid origin within 1e-12 of (0, 0) coincides with the model origin, so it gets no mark.
    if (std::abs(origin.x) <= 1e-12 && std::abs(origin.y) <= 1e-12) return;
    const ImVec2 l = model_to_screen(view, rect, origin.x, origin.y);
    if (!usable(l) || !rect.contains(l)) return;
    const Color h = palette.hover;
    painter.line(l - ImVec2(12.0f, 0.0f), l + ImVec2(12.0f, 0.0f), 1.6f, h);
    painter.line(l - ImVec2(0.0f, 12.0f), l + ImVec2(0.0f, 12.0f), 1.6f, h);
    painter.circle(l, 4.5f, 1.6f, h);
    TextRole letter;
    letter.last = true;
    anchored_text(painter, l.x + 6.0f, l.y + 5.0f, anchor_left_top, "0'", TextFont{11.0f}, h, letter);
}

}  // namespace quillbeam::gui
