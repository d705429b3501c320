#pragma once
// The Settings window's contents: the General, Canvas colors and Buttons & UI tabs, edited
// straight into the application settings, and the buttons Reset all and Done. The shell
// applies the language, saves the settings and opens the Display units window around it.

#include <string>

#include "gui/src/foundation/settings.hpp"
#include "gui/src/foundation/theme/canvas_palette.hpp"

namespace quillbeam::gui {

// The tabs, as kept in the toolkit memory under the window's id and `settings_active_tab`.
enum class SettingsTab : std::uint8_t { general = 0, canvas = 1, ui = 2 };

// What the user asked for in one frame.
struct SettingsAnswer {
    bool open_units = false;  // "Display units of this project…"
    bool done = false;
    bool reset_all = false;  // the settings were reset to the defaults; save them at once
};

// The caption of a theme choice: the settings, sun or moon glyph with "System theme",
// "Light theme" or "Dark theme".
std::string theme_label(ThemePreference theme);

// Lays out the body in the open window. `dark` tells which theme's colours are edited (the
// dark set in the dark style) and `built_in` is that mode's built-in canvas palette, the
// defaults of the canvas colour rows.
SettingsAnswer settings_window_body(AppSettings& settings, bool dark, const CanvasPalette& built_in);

// The window "Settings", 460 px wide, opening centred, with its close button on `open`.
SettingsAnswer settings_window(AppSettings& settings, bool& open, bool dark, const CanvasPalette& built_in);

}  // namespace quillbeam::gui
