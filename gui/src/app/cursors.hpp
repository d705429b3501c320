#pragma once
// The pointer shapes of the window. The toolkit's backend is told not to touch the cursor;
// each frame the runner shows what the canvas asked for, else the toolkit's own wish. The
// window system offers the arrow, the text beam, the crosshair, the pointing hand and the two
// resize arrows; the open and the closed hand are made here from small pictures.

#include <array>
#include <optional>

#include "gui/src/viewport/pointer.hpp"

struct GLFWwindow;
struct GLFWcursor;

namespace quillbeam::gui {

class WindowCursors {
public:
    WindowCursors();
    ~WindowCursors();
    WindowCursors(const WindowCursors&) = delete;
    WindowCursors& operator=(const WindowCursors&) = delete;

    // Sets the window's cursor for this frame when it differs from the one set last.
    void show(GLFWwindow* window, std::optional<CanvasCursor> canvas, int imgui_cursor);

private:
    enum Slot : int { arrow, text, crosshair, hand, resize_ew, resize_ns, open_hand, closed_hand, count };
    std::array<GLFWcursor*, count> cursors_{};
    int shown_ = -1;
};

}  // namespace quillbeam::gui
