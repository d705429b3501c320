#pragma once
// Typing into the number fields of headless frames.

#include <imgui.h>

#include <string_view>

#include "gui/tests/headless_fixture.hpp"

namespace quillbeam::gui::testing {

// HeadlessUi with typed entry: a Ctrl+click opens the text entry of the number field showing
// `shown` with its text selected, the typed text replaces it and Enter takes it.
class HeadlessTyping : public HeadlessUi {
protected:
    template <typename Body>
    void type_into(std::string_view shown, const char* typed, Body&& body) {
        constexpr int key_enter = 257;  // the window system's key code, as the runner maps it
        click(shown, body, true);
        ImGuiIO& io = ImGui::GetIO();
        io.KeyMap[ImGuiKey_Enter] = key_enter;
        io.KeyCtrl = true;  // select the text that is there
        io.AddInputCharacter('a');
        frame(body);
        io.KeyCtrl = false;
        io.AddInputCharactersUTF8(typed);
        frame(body);
        io.KeysDown[key_enter] = true;
        frame(body);
        io.KeysDown[key_enter] = false;
        frame(body);
    }
};

}  // namespace quillbeam::gui::testing
