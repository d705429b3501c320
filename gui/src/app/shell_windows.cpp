/*
 * Shows the shell's movable windows, one step function per window. The steps for Settings, Display
 * units and Split members return at once while their flag is clear; otherwise they draw the window
 * on the data in the application object and clear the flag if the body asked to close. The
 * window's own close button works on the same flag, which is why it is passed along.
 */
#include "gui/src/app/shell_windows.hpp"

#include <string>
#include <vector>

#include "gui/src/app/app.hpp"
#include "gui/src/app/shell_dialogs.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/theme/style.hpp"
#include "gui/src/settings/settings_window.hpp"
#include "gui/src/settings/units_window.hpp"
#include "gui/src/widgets/dialog.hpp"

namespace quillbeam::gui {

void settings_window_step(App& app) {
    if (!app.settings_open) return;
    // The colours edited are those of the style in force; a theme switch shows in the next frame.
    const bool dark = dark_style_in_force();
    const SettingsAnswer answer =
        settings_window(app.settings, app.settings_open, dark, built_in_canvas_palette(dark));
    app.canvas.appearance = app.settings.appearance;
    set_language(settings_language(app.settings));
    if (answer.reset_all) save_settings(app);
    if (answer.open_units) app.units_open = true;
    if (answer.done) app.settings_open = false;
    // The flag was set on entry, so a clear flag here means the window closed in this frame, by
    // Done or by the close button.
    if (!app.settings_open) save_settings(app);
}

void units_window_step(App& app) {
    if (!app.units_open) return;
    bool done = false;
    // ImGui takes the window's identity from the part starting at ###, so a title in another
    // language still names the same window.
    if (auto window = centred_window(translate("units-title") + "###quillbeam_units", &app.units_open))
        display_units_window(app.document.project.units, done);
    if (done) app.units_open = false;
}

void split_window_step(App& app) {
    if (!app.split_open) return;
    const std::vector<core::Id> members = selected_of_kind(app.selection, SelectionKind::member);
    if (members.empty()) {
        app.split_open = false;
        return;
    }
    bool close = false;
    if (auto window = centred_window(translate("split-title") + "###quillbeam_split", &app.split_open))
        split_members_body(app.document.project.units, app.document.project.model, app.selection, members,
                           app.messages, close);
    if (close) app.split_open = false;
}

void about_window_step(App& app) { about_window(app.about_open, app.about_logo, app.about_platform); }

}  // namespace quillbeam::gui
