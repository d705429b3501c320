#include "gui/src/app/input_queue.hpp"

#include <imgui.h>

#include <bitset>

namespace quillbeam::gui {

void InputQueue::push_key(int key, bool down) { events_.push_back(KeyEvent{key, down}); }

void InputQueue::push_char(unsigned int codepoint) { events_.push_back(CharEvent{codepoint}); }

bool InputQueue::apply(ImGuiIO& io) {
    constexpr int key_count = static_cast<int>(sizeof(ImGuiIO::KeysDown) / sizeof(bool));
    std::bitset<key_count> changed;  // keys changed this frame
    while (!events_.empty()) {
        const auto& event = events_.front();
        if (const auto* key = std::get_if<KeyEvent>(&event)) {
            if (key->key >= 0 && key->key < key_count) {
                if (io.KeysDown[key->key] != key->down) {
                    const auto index = static_cast<std::size_t>(key->key);
                    if (changed.test(index)) break;  // its second change waits a frame
                    changed.set(index);
                }
                io.KeysDown[key->key] = key->down;
            }
        } else {
            io.AddInputCharacter(std::get<CharEvent>(event).codepoint);
        }
        events_.pop_front();
    }
    io.KeyCtrl = io.KeysDown[key_left_control] || io.KeysDown[key_right_control];
    io.KeyShift = io.KeysDown[key_left_shift] || io.KeysDown[key_right_shift];
    io.KeyAlt = io.KeysDown[key_left_alt] || io.KeysDown[key_right_alt];
    io.KeySuper = io.KeysDown[key_left_super] || io.KeysDown[key_right_super];
    return !events_.empty();
}

}  // namespace quillbeam::gui
