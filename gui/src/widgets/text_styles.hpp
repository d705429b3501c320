#pragma once
// Text in the interface's three styles, plain, strong (headers, names, key values) and weak
// (secondary lines, empty states), in the proportional or the monospace face, optionally in a
// colour of the palette (status and problem texts) and wrapped at the region's right edge.
// Strong and monospace text is drawn from the face baked at the current text size, never a
// scaled copy of another size.

#include <optional>
#include <string_view>

#include "gui/src/foundation/fonts.hpp"
#include "gui/src/foundation/theme/color.hpp"

namespace quillbeam::gui {

struct TextStyle {
    FontFace face = FontFace::proportional;
    bool weak = false;             // the style's dimmed text colour
    std::optional<Color> colour{};  // overrides the text colour (and `weak`)
    bool wrap = false;             // break lines at the right edge of the region
    bool no_wrap = false;          // never broken, also inside a region that wraps (a card)
};

// Records a label of the text and its colour for the widget records of tests.
void styled_text(std::string_view text, const TextStyle& style);

inline void strong_text(std::string_view text) { styled_text(text, {.face = FontFace::strong}); }
inline void weak_text(std::string_view text) { styled_text(text, {.weak = true, .wrap = true}); }
inline void mono_text(std::string_view text) { styled_text(text, {.face = FontFace::monospace}); }
// A number as a table cell shows it: monospace and whole on one line, wherever it is.
inline void number_text(std::string_view text) {
    styled_text(text, {.face = FontFace::monospace, .no_wrap = true});
}
inline void coloured_text(std::string_view text, Color colour) {
    styled_text(text, {.colour = colour, .wrap = true});
}

// The colour plain text is drawn in now, and that of weak text.
Color text_colour();
Color weak_text_colour();

// The font of `face` at the current text size.
ImFont* face_font(FontFace face);

}  // namespace quillbeam::gui
