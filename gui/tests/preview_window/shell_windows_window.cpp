// The About or the Settings window alone in a real window, for the screenshot test under a
// virtual X server: About with its logo made from the window icon as an OpenGL texture, or
// Settings editing a settings record of its own, in the light or the dark theme, speaking the
// language chosen in it from the next frame (each change is printed as "language: <code>").
// Runs until the window is closed.
// Usage: quillbeam_shell_windows_window about|settings [light|dark]

#include <cstdio>
#include <string_view>

#include "gui/src/app/about_window.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/theme/canvas_palette.hpp"
#include "gui/src/foundation/theme/style.hpp"
#include "gui/src/settings/settings_window.hpp"
#include "gui/tests/preview_window/window_loop.hpp"

int main(int argc, char** argv) {
    using namespace quillbeam::gui;
    const bool about = argc > 1 && std::string_view(argv[1]) == "about";
    const bool dark = argc > 2 && std::string_view(argv[2]) == "dark";

    AppSettings settings;
    settings.theme = dark ? ThemePreference::dark : ThemePreference::light;
    AboutLogo logo;
    const AboutPlatform platform = desktop_about_platform();
    bool open = true;

    return run_preview_window(
        PreviewWindow{900, 640, "Quillbeam shell windows", dark},
        [&] {
            // As the shell does at the start of a frame: the styles follow the edited settings.
            apply_appearance(settings.appearance);
            use_dark_style(settings.theme == ThemePreference::dark ||
                           (settings.theme == ThemePreference::system && dark));
        },
        [&] {
            open = true;
            if (about) {
                about_window(open, logo, platform);
                return;
            }
            const bool in_dark = dark_style_in_force();
            (void)settings_window(settings, open, in_dark, built_in_canvas_palette(in_dark));
            // As the shell does after the window's body.
            const UiLanguage before = i18n_state().language;
            set_language(settings_language(settings));
            if (i18n_state().language != before) {
                std::printf("language: %.*s\n", static_cast<int>(language_code(i18n_state().language).size()),
                            language_code(i18n_state().language).data());
                std::fflush(stdout);
            }
        });
}
