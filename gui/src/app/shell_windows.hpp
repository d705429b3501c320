#pragma once
// The shell's movable windows as the frame update shows them, each while its flag in the
// application object is set: Settings, Display units, Split members and About.

namespace quillbeam::gui {

struct App;

// Settings: the body, then the canvas's copy of the appearance, the interface language, the
// Display units window when asked for; closing (Done, the close button) saves the settings,
// and Reset all saves them at once.
void settings_window_step(App& app);

// Display units: the project's units edited in place; Done closes it.
void units_window_step(App& app);

// Split members, for the selected members; with none selected the window closes.
void split_window_step(App& app);

// About Quillbeam.
void about_window_step(App& app);

}  // namespace quillbeam::gui
