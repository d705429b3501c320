#pragma once
// A drop-down button: a secondary button that opens a pop-up just below itself. The pop-up
// keeps nothing of its own; the toolkit remembers that it is open until a click outside it,
// Escape or a command entry inside it closes it.

#include <string_view>

namespace quillbeam::gui {

// The button captioned by `label` ("caption##id"), with `tooltip` (none when empty), and the
// pop-up `popup_id` below it, at least `min_width` px wide. True while the pop-up is open:
// the caller then lays out its body and ends it with ImGui::EndPopup.
bool drop_down_button(std::string_view label, const char* popup_id, std::string_view tooltip = {},
                      float min_width = 0.0f);

}  // namespace quillbeam::gui
