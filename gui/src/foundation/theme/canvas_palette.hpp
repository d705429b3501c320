#pragma once
// The 20 colours of the structure canvas and the 3D view, light or dark, with the user's
// canvas colours of that mode written over the built-in table.

#include <optional>

#include "gui/src/foundation/settings.hpp"
#include "gui/src/foundation/theme/color.hpp"

namespace quillbeam::gui {

struct CanvasPalette {
    Color background;
    Color grid_minor;
    Color grid;
    Color axis_x;      // the x axis and its "X" label
    Color axis_y;      // the y axis and its "Y" label
    Color muted_text;  // origin label, empty-canvas hint, caption line
    Color frames;
    Color trusses;
    Color nodes;
    Color supports;
    Color labels;            // node and member labels
    Color label_background;  // behind label texts and captions; translucent
    Color hover;             // hovered object, grid-origin marker
    Color selection;
    Color loads;
    Color reactions;
    Color deformed;
    Color diagram_positive;
    Color diagram_negative;
    Color diagram_line;
    friend bool operator==(const CanvasPalette&, const CanvasPalette&) = default;
};

// The built-in table of one mode.
const CanvasPalette& built_in_canvas_palette(bool dark);

// `base` with every set colour of `colors` written over its entry at alpha 255: frames,
// trusses, supports, loads, nodes, deformed; labels over labels and muted_text; grid over grid,
// and over grid_minor moved halfway toward base's background. primary, secondary and the
// dimming leave the canvas alone.
CanvasPalette apply_canvas_colors(const CanvasPalette& base, const ThemeColors& colors);

// The built-in table of the mode with the user's colours of that mode applied.
CanvasPalette canvas_palette(const Appearance& appearance, bool dark);

// The spacing at which grid lines are drawn so that they stay at least 10 px apart: the first
// of spacing × d, 2 × spacing × d, 5 × spacing × d for d = 1, 10, 100, … that is, m; none
// when the spacing (m) or the scale (px per m) is not a finite number above 0, or when d
// overflows first.
std::optional<double> drawn_grid_step(double spacing, double scale);

}  // namespace quillbeam::gui
