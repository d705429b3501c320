/*
 * Paints a miniature model with fixed proportions at its edges, so that a set of canvas colours
 * can be judged together. Positions are offsets from the rectangle's sides, and later shapes cover
 * earlier ones: grid, members, deformed line, supports, load, then nodes and the label.
 */
#include "gui/src/settings/settings_preview.hpp"

#include <array>

#include "gui/src/viewport/support_symbol.hpp"

namespace quillbeam::gui {

void paint_settings_preview(const Painter& painter, const CanvasPalette& palette, ImVec2 min, ImVec2 max,
                            Color border) {
    constexpr float grid_step = 22.0f;  // px
    painter.rect(min, max, 4.0f, palette.background, 1.0f, border);
    // Starting one step in keeps the lines off the border. The vertical ones take grid_minor and
    // the horizontal ones grid, so both colours show.
    for (float x = min.x + grid_step; x < max.x; x += grid_step)
        painter.line(ImVec2(x, min.y), ImVec2(x, max.y), 1.0f, palette.grid_minor);
    for (float y = min.y + grid_step; y < max.y; y += grid_step)
        painter.line(ImVec2(min.x, y), ImVec2(max.x, y), 1.0f, palette.grid);

    const float left = min.x + 64.0f;
    const float right = max.x - 64.0f;
    const float mid = (min.x + max.x) / 2.0f;
    const float base = max.y - 26.0f;
    const float top = min.y + 26.0f;
    // In a 320 by 86 px rectangle these are (64, 60), (160, 26) and (256, 60), relative to min.
    const ImVec2 a(left, base), b(mid, top), c(right, base);
    painter.line(a, b, 2.5f, palette.frames);
    painter.line(b, c, 2.0f, palette.trusses);
    painter.line(a, c, 2.0f, palette.trusses);

    const std::array<ImVec2, 3> deformed{a, ImVec2(mid, top + 11.0f), c};
    float phase = 0.0f;
    dashed_polyline(painter, deformed, DashPattern{5.0f, 3.0f}, 1.5f, palette.deformed, phase);

    painter.shapes(draw_support_symbol(support_glyphs::Pinned{}, a, 0.0, palette.supports));
    painter.shapes(draw_support_symbol(support_glyphs::RollerX{}, c, 0.0, palette.supports));

    const CanvasPen load_pen{painter, palette.loads, palette.label_background};
    // The arrow ends 4 px above the apex, just clear of the node disc of radius 3.5 px.
    draw_arrow(load_pen, ImVec2(mid, top - 22.0f), ImVec2(mid, top - 4.0f));
    draw_anchored_text(load_pen, mid + 8.0f, top - 18.0f, anchor_left_top, "10 kN");

    for (const ImVec2& node : {a, b, c}) painter.disc(node, 3.5f, palette.nodes);
    anchored_text(painter, left - 10.0f, base - 10.0f, anchor_right_bottom, "N1",
                  TextFont{11.0f, FontFace::proportional}, palette.labels);
}

}  // namespace quillbeam::gui
