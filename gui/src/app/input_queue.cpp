#include "gui/src/app/input_queue.hpp"

#include <imgui.h>

#include <bitset>

namespace quillbeam::gui {
namespace {

bool is_modifier_key(int key) { return key >= key_left_shift && key <= key_right_super; }

void update_modifiers(ImGuiIO& io) {
    io.KeyCtrl = io.KeysDown[key_left_control] || io.KeysDown[key_right_control];
    io.KeyShift = io.KeysDown[key_left_shift] || io.KeysDown[key_right_shift];
    io.KeyAlt = io.KeysDown[key_left_alt] || io.KeysDown[key_right_alt];
    io.KeySuper = io.KeysDown[key_left_super] || io.KeysDown[key_right_super];
}

}  // namespace

void InputQueue::push_key(int key, bool down, char letter) {
    events_.push_back(KeyEvent{key, down, false, letter});
}

void InputQueue::push_repeat(int key, char letter) { events_.push_back(KeyEvent{key, true, true, letter}); }

void InputQueue::push_char(unsigned int codepoint) { events_.push_back(CharEvent{codepoint}); }

void InputQueue::push_button(int button, bool down, double time, float x, float y) {
    if (button < 0 || button >= button_count) return;
    events_.push_back(ButtonEvent{button, down, time, x, y});
}

bool InputQueue::apply(ImGuiIO& io) {
    constexpr int key_count = static_cast<int>(sizeof(ImGuiIO::KeysDown) / sizeof(bool));
    std::bitset<key_count> changed;  // keys changed this frame
    std::bitset<button_count> buttons_changed;
    presses_.clear();
    for (int b = 0; b < button_count; ++b) io.MouseDown[b] = buttons_down_[b];
    // The time the toolkit's coming frame will have (s): its clock advances by the frame's step.
    const double frame_time = ImGui::GetCurrentContext() ? ImGui::GetTime() + io.DeltaTime : 0.0;
    while (!events_.empty()) {
        const auto& event = events_.front();
        if (const auto* press = std::get_if<ButtonEvent>(&event)) {
            const int b = press->button;
            if (buttons_down_[b] != press->down) {
                if (buttons_changed.test(static_cast<std::size_t>(b))) break;  // waits a frame
                buttons_changed.set(static_cast<std::size_t>(b));
                buttons_down_[b] = io.MouseDown[b] = press->down;
                if (press->down) {
                    io.MousePos = ImVec2(press->x, press->y);
                    // The toolkit counts a repeated click by its own clock: it is told the last
                    // press came as long before this frame as it came before this press.
                    // Before the first press that is minus infinity: never a repeat.
                    io.MouseClickedTime[b] = frame_time - (press->time - last_press_time_[b]);
                    last_press_time_[b] = press->time;
                }
            }
        } else if (const auto* key = std::get_if<KeyEvent>(&event)) {
            if (key->key >= 0 && key->key < key_count) {
                if (!key->repeat && io.KeysDown[key->key] != key->down) {
                    const auto index = static_cast<std::size_t>(key->key);
                    if (changed.test(index)) break;  // its second change waits a frame
                    changed.set(index);
                }
                if (!key->repeat) io.KeysDown[key->key] = key->down;
                if (is_modifier_key(key->key)) {
                    update_modifiers(io);
                } else if (key->down) {
                    presses_.push_back(KeyPress{key->key, key->letter, {io.KeyCtrl, io.KeyShift, io.KeyAlt}});
                }
            }
        } else {
            io.AddInputCharacter(std::get<CharEvent>(event).codepoint);
        }
        events_.pop_front();
    }
    update_modifiers(io);
    return !events_.empty();
}

}  // namespace quillbeam::gui
