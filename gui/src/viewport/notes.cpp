/*
 * Paints three kinds of overlay: a card of translated hints, a notice chip and a marker for the
 * snapped point. The functions are independent and keep no state: they work out a place from the
 * canvas rectangle or view, then hand plain rectangles, lines and texts to the painter,
 * backgrounds before the text that lies on them. The chip and the marker hold a CanvasClip while
 * they paint; the card has none.
 */
#include "gui/src/viewport/notes.hpp"

#include <algorithm>
#include <string>

#include "core/src/overloaded.hpp"
#include "gui/src/foundation/i18n/mod.hpp"

namespace quillbeam::gui {

void draw_empty_hint(const Painter& painter, const CanvasRect& rect, Color text, Color background) {
    // Ten pixels stay free on either side until the cap holds: a 200 px rectangle gives a 180 px
    // card, 340 px and more give 320.
    const float w = std::min(rect.width() - 20.0f, 320.0f);
    if (w <= 0.0f || rect.height() < 88.0f) return;
    const ImVec2 c = rect.centre();
    const ImVec2 min(c.x - w * 0.5f, c.y - 56.0f);
    const ImVec2 max(c.x + w * 0.5f, c.y + 56.0f);
    painter.rect(min, max, 6.0f, scaled(blend(background, text, 0.04f), 0.92f), 1.0f,
                 blend(background, text, 0.18f));
    const std::string title = translate("canvas-empty-title");
    const ImVec2 title_extent = text_extent(title, 16.0f);
    painter.text(ImVec2(c.x - title_extent.x * 0.5f, min.y + 14.0f), title_extent, 16.0f,
                 FontFace::proportional, text, title);
    const char* lines[] = {"canvas-empty-nodes", "canvas-empty-members", "canvas-empty-open"};
    for (int i = 0; i < 3; ++i) {
        const std::string line = translate(lines[i]);
        painter.text(ImVec2(min.x + 28.0f, min.y + 44.0f + 20.0f * static_cast<float>(i)),
                     text_extent(line, 13.0f), 13.0f, FontFace::proportional, text, line);
    }
}

void draw_canvas_notice(const CanvasInteraction& canvas, std::string_view text) {
    const CanvasClip clip(canvas);
    // The background's red channel alone decides between light and dark, from 128 up counting as
    // light.
    const Color color = canvas.palette.background.r >= 128 ? rgb(202, 138, 4) : rgb(250, 204, 21);
    const ImVec2 extent = text_extent(text, 13.0f);
    const ImVec2 origin((canvas.rect.min.x + canvas.rect.max.x - extent.x) * 0.5f, canvas.rect.min.y + 12.0f);
    canvas.painter.rect(origin - ImVec2(10.0f, 5.0f), origin + extent + ImVec2(10.0f, 5.0f), 5.0f,
                        canvas.palette.label_background, 1.0f, color);
    canvas.painter.text(origin, extent, 13.0f, FontFace::proportional, color, text);
}

void draw_cursor_marker(const CanvasInteraction& canvas, const SnapTarget& target) {
    const core::Vec2 p = snap_point(target);
    const ImVec2 s = model_to_screen(canvas.view, canvas.rect, p.x, p.y);
    if (!usable(s)) return;
    const CanvasClip clip(canvas);
    const Color h = canvas.palette.hover;
    const Painter& painter = canvas.painter;
    // The visitor has one handler for each snap kind, so a kind added to SnapTarget must get its
    // mark here before this compiles.
    std::visit(core::Overloaded{
                   [&](const SnapNode&) {
                       painter.rect(s - ImVec2(7.0f, 7.0f), s + ImVec2(7.0f, 7.0f), 0.0f, Color{0, 0, 0, 0},
                                    1.5f, h);
                   },
                   [&](const SnapGrid&) {
                       painter.line(s - ImVec2(7.0f, 0.0f), s + ImVec2(7.0f, 0.0f), 1.5f, h);
                       painter.line(s - ImVec2(0.0f, 7.0f), s + ImVec2(0.0f, 7.0f), 1.5f, h);
                   },
                   [&](const SnapFree&) {
                       // 4.2 px on both axes makes a diagonal arm of about 5.9 px.
                       painter.line(s + ImVec2(-4.2f, -4.2f), s + ImVec2(4.2f, 4.2f), 1.5f, h);
                       painter.line(s + ImVec2(-4.2f, 4.2f), s + ImVec2(4.2f, -4.2f), 1.5f, h);
                   },
               },
               target);
}

}  // namespace quillbeam::gui
