#pragma once
// The small palette of widget colours of one mode (light or dark), computed from the user's
// colours of that mode, and the readable text colour of any fill.

#include <optional>
#include <string_view>

#include "gui/src/foundation/settings.hpp"
#include "gui/src/foundation/theme/color.hpp"

namespace quillbeam::gui {

struct UiPalette {
    Color panel;        // fill of the side, top and bottom panels
    Color accent;       // primary buttons, selected toggles' outline
    Color secondary;    // secondary buttons: the user's or built-in colour dimmed toward panel
    Color accent_soft;  // accent moved 60 % toward panel: fill of selected toggles and tiles
    Color success;
    Color warning;  // also warning texts of the messages log
    Color error;    // also error texts of the messages log
    Color danger;   // fill of danger buttons
    Color info;     // hyperlinks
    Color muted;
    bool dark = false;
    friend bool operator==(const UiPalette&, const UiPalette&) = default;
};

inline constexpr Color light_panel = rgb(243, 244, 246);
inline constexpr Color dark_panel = rgb(32, 35, 40);
inline constexpr Color default_accent = rgb(37, 99, 235);
inline constexpr Color dark_text = rgb(20, 24, 31);
inline constexpr Color light_text = rgb(248, 250, 252);

// The user colours of the light or the dark theme.
const ThemeColors& theme_colors(const Appearance& appearance, bool dark);

// `secondary_dimming` held to 0..1; 0 when it is not finite.
float dimming_factor(const ThemeColors& colors);

// The palette of one mode from the user colours of that mode.
UiPalette make_ui_palette(const ThemeColors& colors, bool dark);
// The same from the colours of `appearance` for that mode; no appearance gives the built-in
// colours with no dimming.
UiPalette make_ui_palette(const Appearance* appearance, bool dark);

// Dark text (20, 24, 31) or light text (248, 250, 252), whichever contrasts more with the
// fill by the relative-luminance contrast ratio; a tie gives dark text. The switch lies near
// a luminance of 0.1934: (37, 99, 235) gets light text, (229, 231, 235) dark text.
Color contrast_text_color(Color fill);

// "system", "light" and "dark" (exactly, case included) give those preferences.
std::optional<ThemePreference> theme_from_name(std::string_view name);

}  // namespace quillbeam::gui
