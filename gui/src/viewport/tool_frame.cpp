/*
 * Outlines the canvas in a colour that tells which tool is active and sets a small chip with the
 * tool's name in the top-right corner. One colour, picked from the tool and the lightness of the
 * background, serves both outline and chip at different strengths. The chip's text comes from a
 * per-language table indexed by the tool's enum value.
 */
#include "gui/src/viewport/tool_frame.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/state/tool_names.hpp"

namespace quillbeam::gui {
namespace {

constexpr float frame_inset = 5.0f;     // px
constexpr float badge_inset = 8.0f;     // px from the frame's top-right corner
constexpr float badge_text_size = 11.0f;
const ImVec2 badge_grow(7.0f, 3.0f);  // px around the badge text

// "Name  (Esc)": every tool is left with Esc.
std::array<std::string, tool_count> badge_texts() {
    std::array<std::string, tool_count> texts;
    // Slot i holds the text of the tool whose enum value is i, and draw_tool_frame looks it up the
    // same way, so the enumerators must run from 0 without gaps.
    for (std::size_t i = 0; i < tool_count; ++i)
        texts[i] = tool_name(static_cast<Tool>(i)) + "  (" + tool_shortcut(Tool::select) + ")";
    return texts;
}

}  // namespace

Color tool_frame_color(Tool tool, bool light_canvas) {
    switch (tool) {
        case Tool::node:
        case Tool::member: return light_canvas ? rgb(35, 100, 200) : rgb(95, 165, 255);
        case Tool::nodal_load:
        case Tool::member_load: return light_canvas ? rgb(210, 95, 25) : rgb(245, 145, 70);
        // These two share the green below, which also catches any value outside the enum.
        case Tool::select:
        case Tool::support: break;
    }
    return light_canvas ? rgb(20, 145, 105) : rgb(65, 205, 160);
}

void draw_tool_frame(Tool tool, const CanvasInteraction& canvas) {
    const ImVec2 clip_min = canvas.painter.draw_list->GetClipRectMin();
    const ImVec2 clip_max = canvas.painter.draw_list->GetClipRectMax();
    // The larger of the two minima and the smaller of the two maxima give the overlap: a canvas
    // starting at x = 0 under a clip starting at 20 gets its left edge at 25.
    const ImVec2 min(std::max(canvas.rect.min.x, clip_min.x) + frame_inset,
                     std::max(canvas.rect.min.y, clip_min.y) + frame_inset);
    const ImVec2 max(std::min(canvas.rect.max.x, clip_max.x) - frame_inset,
                     std::min(canvas.rect.max.y, clip_max.y) - frame_inset);
    // A canvas 10 px wide ends here, since both insets meet at 5; the negated tests also stop on
    // NaN.
    if (!(min.x < max.x) || !(min.y < max.y)) return;
    const CanvasClip clip(canvas);
    const Color color = tool_frame_color(tool, canvas.palette.background.r >= 128);
    const Painter& painter = canvas.painter;
    painter.rect(min, max, 4.0f, Color{0, 0, 0, 0}, 2.0f, scaled(color, 0.75f));

    const std::string& badge = per_language_texts<badge_texts>()[static_cast<std::size_t>(tool)];
    const ImVec2 extent = text_extent(badge, badge_text_size);
    // This is the text's corner, not the chip's: grown by 7 and 3 px, the chip ends 1 px from the
    // frame's right edge and starts 5 px below its top.
    const ImVec2 origin(max.x - badge_inset - extent.x, min.y + badge_inset);
    painter.rect(origin - badge_grow, origin + extent + badge_grow, 4.0f, scaled(color, 0.85f));
    painter.text(origin, extent, badge_text_size, FontFace::proportional, rgb(255, 255, 255), badge);
}

}  // namespace quillbeam::gui
