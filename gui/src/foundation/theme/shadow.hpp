#pragma once
// Soft shadows under windows and popups, drawn by hand: the toolkit has none of its own.

#include <imgui.h>
#include <imgui_internal.h>

#include "gui/src/foundation/theme/color.hpp"

namespace quillbeam::gui {

struct Shadow {
    Color color;    // at the shadow's core
    ImVec2 offset;  // px, from the window's rectangle
    float blur = 0.0f;  // px over which the shadow fades out, centred on its edge
};

// Black at alpha 36 (light) or 110 (dark); windows offset (0, 6) with blur 18, popups and
// menus offset (0, 3) with blur 10.
Shadow window_shadow(bool dark);
Shadow popup_shadow(bool dark);

// Draws `shadow` of the rounded rectangle `rect` into `draw_list`, only outside `rect`, so it
// may be drawn after the window's own background.
void draw_shadow(ImDrawList& draw_list, const ImRect& rect, float rounding, const Shadow& shadow);

// The shadow of the current window (call right after its Begin), in the mode in force.
void shadow_current_window(bool popup);

}  // namespace quillbeam::gui
