#pragma once
// Key and text events collected from the window between frames and handed to the toolkit one
// frame at a time. The toolkit's key input is a state per key and frame, so a press and its
// release that arrive together would cancel out; the queue hands over each key's changes on
// separate frames, and no press is lost while the loop waits for events. Each frame's presses
// (first presses and automatic repeats) are also kept as a list for the keyboard shortcuts,
// with the layout's letter of the key and the modifiers held at the press.

#include <cstddef>
#include <deque>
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

    // Applies the events of one frame: all of them up to the first that would change a key a
    // second time. Answers whether events wait for the next frame.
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
    std::deque<std::variant<KeyEvent, CharEvent>> events_;
    KeyPresses presses_;  // capacity kept from frame to frame
};

// Key codes of the modifier keys (left and right), as the window system numbers them.
inline constexpr int key_left_shift = 340, key_left_control = 341, key_left_alt = 342,
                     key_left_super = 343, key_right_shift = 344, key_right_control = 345,
                     key_right_alt = 346, key_right_super = 347;

}  // namespace quillbeam::gui
