#pragma once
// The body of a window sized to its content that must never grow past the screen: a scroll
// area as wide and as high as its content, but never higher than the screen's work area leaves
// beside the window's title bar and padding and the rows laid out after the body (its footer:
// the problems and the button row), so that those stay in view and in reach while the body
// scrolls. The content and the footer are measured at the end of each frame and kept in the
// per-widget memory under the body's id; a window that measures itself hidden before it shows
// (`CentredWindow`) shows first with the body at its measured size.

#include <imgui.h>

#include <string_view>

namespace quillbeam::gui {

// `const WindowBody body("section_body");` right after the window begins opens the body; its
// destructor closes it and the footer follows. Test it as a flag before laying out content.
class [[nodiscard]] WindowBody {
public:
    explicit WindowBody(std::string_view id);
    ~WindowBody();
    WindowBody(const WindowBody&) = delete;
    WindowBody& operator=(const WindowBody&) = delete;
    explicit operator bool() const { return visible_; }

private:
    ImGuiID memory_ = 0;
    bool visible_ = false;
};

}  // namespace quillbeam::gui
