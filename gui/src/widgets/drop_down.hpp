#pragma once
// A drop-down button: a secondary button that opens a pop-up just below itself, kept on the
// screen (see `drop_down_place`). The pop-up keeps nothing of its own; the toolkit remembers that it is open until a click outside it,
// Escape or a command entry inside it closes it.

#include <imgui.h>

#include <string_view>

namespace quillbeam::gui {

// Where a drop-down's pop-up of `size` px goes for a button at [button_min, button_max] on a
// screen [screen_min, screen_max] (the work area below the menu bar): its top left corner and
// the largest size it may take. Below the button, shifted left to stay on the screen; above it
// when it does not fit below and there is more room above.
struct PopupPlace {
    ImVec2 pos;
    ImVec2 max_size;
};
PopupPlace drop_down_place(ImVec2 button_min, ImVec2 button_max, ImVec2 size, ImVec2 screen_min, ImVec2 screen_max);

// The button captioned by `label` ("caption##id"), with `tooltip` (none when empty), and the
// pop-up `popup_id` below it, at least `min_width` px wide. True while the pop-up is open:
// the caller then lays out its body and ends it with ImGui::EndPopup.
bool drop_down_button(std::string_view label, const char* popup_id, std::string_view tooltip = {},
                      float min_width = 0.0f);
// The same with a pop-up exactly `width` px wide (less on a narrower screen): for a body with
// wrapped texts and fields as wide as the pop-up, which would otherwise widen it frame by frame.
bool fixed_drop_down_button(std::string_view label, const char* popup_id, float width);

}  // namespace quillbeam::gui
