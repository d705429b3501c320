#pragma once
// The event loop of the programs that show one window body alone in a real window, for the
// screenshot tests under a virtual X server.

#include <functional>

namespace quillbeam::gui {

struct PreviewWindow {
    int width = 900;   // px
    int height = 640;  // px
    const char* title = "Quillbeam";
    bool dark = false;  // the clear colour behind the body: dark or light grey
};

// Has the window system's errors written to the standard error as they happen ("GLFW error
// 65544: X11: Failed to open display :3"), so that a window that never opened says why.
void print_glfw_errors();

// Opens the window with an OpenGL 3.3 context and the program's fonts, then until the window
// is closed calls `before_frame` ahead of each ImGui frame (where styles may change) and
// `body` inside it. Returns the process's exit status: 1 when no window could be opened.
int run_preview_window(const PreviewWindow& window, const std::function<void()>& before_frame,
                       const std::function<void()>& body);

}  // namespace quillbeam::gui
