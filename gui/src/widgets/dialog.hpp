#pragma once
// The frame of windows and dialogs: `centred_window` opens a window centred on the screen,
// `dialog_button_row` lays out the buttons every window ends with.

#include <imgui.h>

#include <optional>
#include <string>

#include "gui/src/widgets/buttons.hpp"

struct ImGuiWindow;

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
//
// The toolkit sizes such a window to the content of the frame before, so a window would show
// at the size its content took while it was not yet laid out at its width (texts wrapped at a
// narrow edge, scroll areas not yet measured), and correct itself a frame later. Instead it
// stays hidden from the frame it appears in, each time it opens, while its content still
// changes size (a few frames at most), and shows first at the size it keeps.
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

// The size of the content laid out so far in `window` in this frame, as the toolkit measures
// it for the window's size in the next frame, px.
ImVec2 laid_out_content(const ImGuiWindow& window);
// The most the toolkit lets a window sized to its content take: the work area less its safe
// margin, px.
ImVec2 auto_fit_room();

// Tells the current window that a part of it sized from a measure of the frame before took
// another measure in this frame (it takes its new size in the next): a window measuring itself
// hidden stays hidden one more frame, a shown one asks for the next frame at once.
void window_content_changing();

// Whether a window is still taking its size in this frame: hidden while it measures its
// content, or shown while its size follows a content that changed. The frame after must
// follow at once, or the window would show, or show whole, only at the next input.
bool window_measuring();

inline CentredWindow centred_window(const std::string& title, bool* open = nullptr,
                                    WindowPlacement placement = WindowPlacement::centred) {
    return CentredWindow(title, open, placement);
}

}  // namespace quillbeam::gui
