#pragma once
// The native runner: the window with its OpenGL context and the event-driven frame loop.

#include <expected>
#include <string>

#include "gui/src/app/app.hpp"
#include "gui/src/foundation/app_icon.hpp"

namespace quillbeam::gui {

struct WindowOptions {
    std::string title = "Quillbeam";
    std::string app_id = "quillbeam";  // the X11 window class
    IconImage icon;
    int width = 1280, height = 800;          // inner size, px
    int min_width = 800, min_height = 500;  // px
};

// Creates the window, builds the application object and runs frames until the window closes;
// the window system's or OpenGL's error text when no window or context can be had.
std::expected<void, std::string> run_native(const WindowOptions& options,
                                            const StartupOptions& startup);

}  // namespace quillbeam::gui
