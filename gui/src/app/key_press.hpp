#pragma once
// One key press of a frame as the keyboard shortcuts read it: the key's window-system code
// (the key's position on a US keyboard), the letter the keyboard layout gives that key, and
// the modifiers held. A held key's automatic repeats are presses too.

#include <vector>

namespace quillbeam::gui {

struct Modifiers {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    friend bool operator==(const Modifiers&, const Modifiers&) = default;
};

struct KeyPress {
    int key = -1;
    char letter = 0;  // 'A' to 'Z' as the layout labels the key; 0 for other keys
    Modifiers modifiers;
};

// The presses of one frame in the order they happened; a shortcut that takes a press removes
// it, so no later shortcut sees it.
using KeyPresses = std::vector<KeyPress>;

}  // namespace quillbeam::gui
