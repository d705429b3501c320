/*
 * Fills in the colours of a widget's states, either from the theme's neutral greys or around one
 * given fill. The second form overwrites every field of the record it receives, deriving its
 * shades by moving the fill toward its own readable text colour.
 */
#include "gui/src/foundation/theme/visuals.hpp"

namespace quillbeam::gui {

WidgetVisuals base_widget_visuals(const UiPalette& palette, Color text) {
    const bool dark = palette.dark;
    const Color outline = dark ? rgb(90, 97, 108) : rgb(176, 182, 191);
    WidgetVisuals visuals;
    // The idle state carries the outline colour at width 0, so only hovering or pressing shows it.
    visuals.idle = {dark ? rgb(48, 52, 59) : rgb(229, 231, 235), text, outline, 0.0f};
    visuals.hovered = {dark ? rgb(60, 65, 74) : rgb(218, 221, 226), text, outline, 1.0f};
    visuals.pressed = {dark ? rgb(72, 78, 88) : rgb(205, 209, 215), text, outline, 1.0f};
    visuals.selection_fill = palette.accent_soft;
    visuals.selection_text = contrast_text_color(palette.accent_soft);
    return visuals;
}

WidgetVisuals accent_widget_visuals(WidgetVisuals visuals, Color fill, bool outline) {
    const Color text = contrast_text_color(fill);
    const Color hovered = blend(fill, text, 0.12f);
    const Color pressed = blend(fill, text, 0.24f);
    // Without an outline the edge is fully transparent as well as zero wide.
    const Color edge = outline ? blend(fill, text, 0.3f) : Color{0, 0, 0, 0};
    const float width = outline ? 1.0f : 0.0f;
    visuals.idle = {fill, text, edge, width};
    // Moving toward the text lowers the contrast, so the text colour is chosen again for the
    // shifted fill.
    visuals.hovered = {hovered, contrast_text_color(hovered), edge, width};
    visuals.pressed = {pressed, contrast_text_color(pressed), edge, width};
    visuals.selection_fill = fill;
    visuals.selection_text = text;
    return visuals;
}

}  // namespace quillbeam::gui
