#pragma once
// What a styled widget answers: its id and rectangle and what the pointer did with it in this
// frame; and the tooltip of the widget just added.

#include <imgui.h>

#include <string_view>

namespace quillbeam::gui {

struct Response {
    ImGuiID id = 0;
    ImVec2 min, max;  // screen rectangle, px
    bool clicked = false;  // pressed and released over it in this frame
    bool hovered = false;
    bool held = false;
    bool changed = false;  // number fields: the value was changed in this frame
};

// Shows `text` as the tooltip of the widget added last while the pointer rests on it, also
// while it is greyed; records it for the widget records. Nothing for an empty text.
void item_tooltip(std::string_view text);

}  // namespace quillbeam::gui
