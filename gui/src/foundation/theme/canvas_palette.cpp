/*
 * Supplies the colours of the drawing canvas and the spacing of its grid. A palette starts as one
 * of two constant tables, chosen by mode, and is copied before the user's set colours are written
 * over it, so the shared tables never change. The grid step is worked out separately, from the
 * spacing and the zoom alone.
 */
#include "gui/src/foundation/theme/canvas_palette.hpp"

#include <cmath>

#include "gui/src/foundation/theme/palette.hpp"

namespace quillbeam::gui {

const CanvasPalette& built_in_canvas_palette(bool dark) {
    // The entries are positional and must follow the member order of CanvasPalette. The one
    // translucent entry is premultiplied: (216, 216, 214) at alpha 220 is the background (250,
    // 250, 248) times 220 / 255.
    static const CanvasPalette light{
        rgb(250, 250, 248), rgb(234, 235, 237), rgb(214, 216, 220), rgb(190, 60, 50),
        rgb(50, 140, 65),   rgb(110, 115, 122), rgb(37, 99, 235),   rgb(56, 130, 190),
        rgb(34, 44, 56),    rgb(5, 150, 105),   rgb(70, 78, 90),    Color{216, 216, 214, 220},
        rgb(30, 120, 220),  rgb(220, 110, 0),   rgb(185, 30, 70),   rgb(20, 130, 60),
        rgb(204, 51, 170),  rgb(40, 110, 200),  rgb(210, 70, 50),   rgb(60, 60, 70),
    };
    static const CanvasPalette dark_table{
        rgb(27, 30, 34),    rgb(38, 42, 47),    rgb(54, 59, 66),    rgb(220, 95, 85),
        rgb(95, 185, 105),  rgb(140, 146, 154), rgb(96, 165, 250),  rgb(125, 211, 252),
        rgb(216, 222, 228), rgb(52, 211, 153),  rgb(170, 178, 188), Color{23, 26, 29, 220},
        rgb(90, 170, 255),  rgb(255, 170, 60),  rgb(250, 115, 140), rgb(110, 220, 130),
        rgb(240, 120, 220), rgb(90, 160, 255),  rgb(255, 120, 95),  rgb(220, 224, 230),
    };
    return dark ? dark_table : light;
}

CanvasPalette apply_canvas_colors(const CanvasPalette& base, const ThemeColors& colors) {
    CanvasPalette palette = base;
    // An unset colour leaves the table's entry as it is.
    auto set = [](Color& entry, const std::optional<Rgb8>& colour) {
        if (colour) entry = opaque(*colour);
    };
    set(palette.frames, colors.frames);
    set(palette.trusses, colors.trusses);
    set(palette.supports, colors.supports);
    set(palette.loads, colors.loads);
    set(palette.nodes, colors.nodes);
    set(palette.deformed, colors.deformed);
    set(palette.labels, colors.labels);
    set(palette.muted_text, colors.labels);
    set(palette.grid, colors.grid);
    // Minor lines follow only a user's grid colour. On the light table a grid of (100, 100, 100)
    // gives (175, 175, 174).
    if (colors.grid) palette.grid_minor = blend(opaque(*colors.grid), base.background, 0.5f);
    return palette;
}

CanvasPalette canvas_palette(const Appearance& appearance, bool dark) {
    return apply_canvas_colors(built_in_canvas_palette(dark), theme_colors(appearance, dark));
}

std::optional<double> drawn_grid_step(double spacing, double scale) {
    // Written as a negated conjunction so that NaN is turned away along with infinities, zero and
    // negatives.
    if (!(std::isfinite(spacing) && spacing > 0.0 && std::isfinite(scale) && scale > 0.0))
        return std::nullopt;
    // At 0.5 m and 3 px per m the steps 0.5, 1 and 2.5 give 1.5, 3 and 7.5 px; the next one, 5 m,
    // gives 15 px and is returned. The finite test on d ends the loop when the scale is too small
    // for any step.
    for (double d = 1.0; std::isfinite(d); d *= 10.0) {
        for (const double step : {spacing * d, 2.0 * spacing * d, 5.0 * spacing * d})
            if (std::isfinite(step) && scale * step >= 10.0) return step;
    }
    return std::nullopt;
}

}  // namespace quillbeam::gui
