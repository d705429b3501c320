#pragma once
// Key, text and pointer-button events collected from the window between frames and handed to
// the toolkit one frame at a time. The toolkit's key and button input is a state per frame, so a
// press and its release that arrive together would cancel out; the queue hands over each key's
// and button's changes on separate frames, and no press is lost while the loop waits for events
// or draws a slow frame. Each frame's key presses (first presses and automatic repeats) are also
// kept as a list for the keyboard shortcuts, with the layout's letter of the key and the
// modifiers held at the press.
//
// A button press reaches the toolkit where the pointer was when it was pressed, and two presses
// count as a double click by the time between the presses themselves, not between the frames
// that hand them over: after a frame that took longer than the double-click time (a large model
// drawn anew), a double click is still one, and two clicks queued behind a slow frame and handed
// over quickly are still two clicks if they came far apart.

#include <cstddef>
#include <deque>
#include <limits>
#include <variant>

#include "gui/src/app/key_press.hpp"

struct ImGuiIO;

namespace quillbeam::gui {

class InputQueue {
public:
    // `key` is the window system's key code (the index into the toolkit's key states); `down`
    // is a press, else a release. `letter` is the layout's letter of the key, 'A' to 'Z', or 0.
    void push_key(int key, bool down, char letter = 0);
    // An automatic repeat of a held key: a press for the shortcuts, no change of key state (the
    // toolkit's widgets repeat by themselves).
    void push_repeat(int key, char letter = 0);
    void push_char(unsigned int codepoint);
    // A pointer button (0 primary, 1 secondary, 2 middle, 3 and 4 others) pressed (`down`) or
    // released at `time` (s, on the window system's clock), with the pointer at (x, y) in the
    // window's coordinates. Other buttons are dropped.
    void push_button(int button, bool down, double time, float x, float y);

    // Applies the events of one frame: all of them up to the first that would change a key or a
    // button a second time. Called after the window backend has filled in the frame's input and
    // before the toolkit's frame begins: the buttons' states are the queue's, whatever the
    // backend read. Answers whether events wait for the next frame.
    bool apply(ImGuiIO& io);

    // The presses of the frame last applied; the shortcuts take theirs out of the list.
    KeyPresses& presses() { return presses_; }

    bool empty() const { return events_.empty(); }
    std::size_t size() const { return events_.size(); }

private:
    struct KeyEvent {
        int key;
        bool down;
        bool repeat;
        char letter;
    };
    struct CharEvent {
        unsigned int codepoint;
    };
    struct ButtonEvent {
        int button;
        bool down;
        double time;  // s
        float x, y;   // window coordinates, px
    };
    static constexpr int button_count = 5;
    static constexpr double infinity = std::numeric_limits<double>::infinity();
    std::deque<std::variant<KeyEvent, CharEvent, ButtonEvent>> events_;
    KeyPresses presses_;  // capacity kept from frame to frame
    bool buttons_down_[button_count] = {};
    // s; minus infinity before the button's first press
    double last_press_time_[button_count] = {-infinity, -infinity, -infinity, -infinity, -infinity};
};

// Key codes of the modifier keys (left and right), as the window system numbers them.
inline constexpr int key_left_shift = 340, key_left_control = 341, key_left_alt = 342,
                     key_left_super = 343, key_right_shift = 344, key_right_control = 345,
                     key_right_alt = 346, key_right_super = 347;

}  // namespace quillbeam::gui
