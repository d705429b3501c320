#pragma once
// The small pictures on the member-load tiles, painted around a rectangle's
// centre in one colour.

#include <imgui.h>
#include <imgui_internal.h>

#include "gui/src/foundation/theme/color.hpp"

namespace quillbeam::gui {

// Member-load kinds in the order of the kind picker (not the model's order).
inline constexpr int load_kind_uniform = 0;
inline constexpr int load_kind_partial_uniform = 1;
inline constexpr int load_kind_linearly_varying = 2;
inline constexpr int load_kind_concentrated_force = 3;
inline constexpr int load_kind_concentrated_moment = 4;
inline constexpr int load_kind_thermal = 5;

// The member as a 20 px line 7 px below the centre, and over it the load of the kind: arrows
// of a uniform, partial or linearly varying load, one force arrow, a three-quarter moment arc
// with its head, or the text "ΔT". Another index draws the member alone.
void paint_load_kind_glyph(ImDrawList& draw_list, const ImRect& rect, Color color, int kind_index);

}  // namespace quillbeam::gui
