#pragma once
// How a widget is drawn in each of its states: the fill, text and outline of idle, hovered
// and pressed, and the colours of a selected widget. The styled widgets draw from one of
// these records; `accent_widget_visuals` builds one around a single fill colour.

#include "gui/src/foundation/theme/color.hpp"
#include "gui/src/foundation/theme/palette.hpp"

namespace quillbeam::gui {

struct StateVisuals {
    Color fill;
    Color text;
    Color outline;
    float outline_width = 0.0f;  // px; 0 draws no outline
    friend bool operator==(const StateVisuals&, const StateVisuals&) = default;
};

struct WidgetVisuals {
    StateVisuals idle;
    StateVisuals hovered;
    StateVisuals pressed;
    Color selection_fill;
    Color selection_text;
    friend bool operator==(const WidgetVisuals&, const WidgetVisuals&) = default;
};

// The theme's own visuals of one mode: idle, hovered and pressed fills, the hovered and
// pressed outline, the selection fill; `text` is the style's text colour.
WidgetVisuals base_widget_visuals(const UiPalette& palette, Color text);

// `visuals` recoloured around `fill`, with text = contrast_text_color(fill): idle fill; hovered
// fill moved 12 % and pressed fill 24 % toward the text, each with its own contrasting text;
// with `outline` a 1 px outline of fill moved 30 % toward the text in all three states, else
// none; selection fill = fill with the text colour. For (37, 99, 235): hovered (62, 117, 237),
// pressed (88, 135, 239), outline (100, 144, 240).
WidgetVisuals accent_widget_visuals(WidgetVisuals visuals, Color fill, bool outline);

}  // namespace quillbeam::gui
