#pragma once
// Key and text events collected from the window between frames and handed to the toolkit one
// frame at a time. The toolkit's key input is a state per key and frame, so a press and its
// release that arrive together would cancel out; the queue hands over each key's changes on
// separate frames, and no press is lost while the loop waits for events.

#include <cstddef>
#include <deque>
#include <variant>

struct ImGuiIO;

namespace quillbeam::gui {

class InputQueue {
public:
    // `key` is the window system's key code (the index into the toolkit's key states); `down`
    // is a press, else a release. Repeats are left to the toolkit's own key repeat.
    void push_key(int key, bool down);
    void push_char(unsigned int codepoint);

    // Applies the events of one frame: all of them up to the first that would change a key a
    // second time. Answers whether events wait for the next frame.
    bool apply(ImGuiIO& io);

    bool empty() const { return events_.empty(); }
    std::size_t size() const { return events_.size(); }

private:
    struct KeyEvent {
        int key;
        bool down;
    };
    struct CharEvent {
        unsigned int codepoint;
    };
    std::deque<std::variant<KeyEvent, CharEvent>> events_;
};

// Key codes of the modifier keys (left and right), as the window system numbers them.
inline constexpr int key_left_shift = 340, key_left_control = 341, key_left_alt = 342,
                     key_left_super = 343, key_right_shift = 344, key_right_control = 345,
                     key_right_alt = 346, key_right_super = 347;

}  // namespace quillbeam::gui
