/*
 * Derives the widget colours of one mode from the user's optional colours and picks readable text
 * for a fill. Unset colours fall back to built-in ones, and the softer shades are then blended
 * toward the panel colour, so the panel has to be settled first. Text is chosen by comparing the
 * fill's luminance with those of the two text colours.
 */
#include "gui/src/foundation/theme/palette.hpp"

#include <algorithm>
#include <cmath>

namespace quillbeam::gui {
namespace {

// Undoes the sRGB transfer curve, since luminance is a weighted sum of linear light and not of the
// stored values. Near black the curve is a straight line.
double linear_channel(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(Color c) {
    return 0.2126 * linear_channel(c.r) + 0.7152 * linear_channel(c.g) + 0.0722 * linear_channel(c.b);
}

// Ordering the two luminances makes the arguments interchangeable and the ratio at least 1.
double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

}  // namespace

const ThemeColors& theme_colors(const Appearance& appearance, bool dark) {
    return dark ? appearance.dark : appearance.light;
}

float dimming_factor(const ThemeColors& colors) { return clamped_dimming(colors.secondary_dimming); }

UiPalette make_ui_palette(const ThemeColors& colors, bool dark) {
    UiPalette palette;
    palette.dark = dark;
    palette.panel = dark ? dark_panel : light_panel;
    palette.accent = colors.primary ? opaque(*colors.primary) : default_accent;
    const Color secondary = colors.secondary ? opaque(*colors.secondary)
                            : dark           ? rgb(48, 52, 59)
                                             : rgb(229, 231, 235);
    // A dimming of 0 keeps the colour and 1 turns it into the panel colour.
    palette.secondary = blend(secondary, palette.panel, dimming_factor(colors));
    // The default accent (37, 99, 235) on the light panel gives (161, 186, 242).
    palette.accent_soft = blend(palette.accent, palette.panel, 0.6f);
    palette.success = dark ? rgb(74, 222, 128) : rgb(21, 128, 61);
    palette.warning = dark ? rgb(251, 191, 36) : rgb(180, 83, 9);
    palette.error = dark ? rgb(248, 113, 113) : rgb(185, 28, 28);
    palette.danger = dark ? rgb(220, 38, 38) : rgb(185, 28, 28);
    palette.info = dark ? rgb(96, 165, 250) : rgb(29, 78, 216);
    palette.muted = dark ? rgb(148, 163, 184) : rgb(90, 104, 124);
    return palette;
}

UiPalette make_ui_palette(const Appearance* appearance, bool dark) {
    // Holds no user colours, so a null appearance takes the same path as an appearance with
    // nothing set.
    static const ThemeColors unset;
    return make_ui_palette(appearance ? theme_colors(*appearance, dark) : unset, dark);
}

Color contrast_text_color(Color fill) {
    // Precomputed from dark_text and light_text; a change to either colour needs its luminance
    // worked out again here.
    constexpr double dark_luminance = 0.009009192;   // of (20, 24, 31)
    constexpr double light_luminance = 0.95355964;   // of (248, 250, 252)
    const double l = luminance(fill);
    // For (37, 99, 235) the luminance is about 0.153, giving ratios of about 3.4 with dark text
    // and 4.9 with light text, so light text wins.
    return contrast(l, dark_luminance) >= contrast(l, light_luminance) ? dark_text : light_text;
}

std::optional<ThemePreference> theme_from_name(std::string_view name) {
    if (name == "system") return ThemePreference::system;
    if (name == "light") return ThemePreference::light;
    if (name == "dark") return ThemePreference::dark;
    return std::nullopt;
}

}  // namespace quillbeam::gui
