#pragma once
// The frame of windows and dialogs: `centred_window` opens a window centred on the screen,
// `dialog_button_row` lays out the buttons every window ends with.

#include <imgui.h>

#include <optional>
#include <string>

#include "gui/src/widgets/buttons.hpp"

namespace quillbeam::gui {

struct DialogButtons {
    struct Primary {
        std::string caption;
        bool enabled = true;
    };
    struct Extra {
        std::string caption;
        ButtonKind kind = ButtonKind::Secondary;
    };
    std::optional<Primary> primary;       // at the right edge
    std::optional<std::string> secondary;  // left of the primary, always enabled
    std::optional<Extra> extra;            // at the left edge
};

struct DialogClicks {
    bool primary = false;
    bool secondary = false;
    bool extra = false;
};

// 4 px of space, a separator, then one row as wide as the region (at least as wide as its
// buttons): the extra button at the left edge in its own kind, the primary button at the
// right edge and the secondary button to its left. What was clicked in this frame.
DialogClicks dialog_button_row(const DialogButtons& buttons);

enum class WindowPlacement : std::uint8_t {
    centred,        // opens centred on the screen and can be moved
    first_centred,  // centred the first time only: later openings keep where it was moved
    fixed_centred,  // stays at the centre of the screen and takes the focus
};

// A window that can be neither collapsed nor resized, sized to its content, with a shadow;
// `title` may carry "###key" to keep the toolkit id when the title changes with the language.
// With `open` the window has a close button that clears it. Test it as a flag; it ends the
// window when it goes out of scope.
class [[nodiscard]] CentredWindow {
public:
    CentredWindow(const std::string& title, bool* open, WindowPlacement placement);
    ~CentredWindow();
    CentredWindow(const CentredWindow&) = delete;
    CentredWindow& operator=(const CentredWindow&) = delete;
    explicit operator bool() const { return visible_; }

private:
    bool visible_ = false;
};

// Keeps the next window's content at least `width` px wide in every frame, so that text
// wrapping at the region's edge is laid out at that width from the frame in which it appears
// (when the toolkit has not measured it yet); wider content widens it. Call it just before
// the window. (A width given for the first frame alone would let the window grow in its first
// shown frame.)
void min_content_width(float width);

inline CentredWindow centred_window(const std::string& title, bool* open = nullptr,
                                    WindowPlacement placement = WindowPlacement::centred) {
    return CentredWindow(title, open, placement);
}

}  // namespace quillbeam::gui
