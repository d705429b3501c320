#pragma once
// Selectable buttons that take the accent when selected: toggles with a caption and picture
// tiles (a member-load glyph, or any picture). The caller owns the selection and flips it on
// a click.

#include <imgui.h>
#include <imgui_internal.h>

#include <string_view>

#include "gui/src/foundation/theme/color.hpp"
#include "gui/src/widgets/response.hpp"

namespace quillbeam::gui {

// Unselected it looks like a plain selectable (no frame until hovered); selected it is filled
// with accent_soft, outlined 1 px in the accent, with contrasting text. A label is "caption"
// or "caption##id".
Response toggle_button(bool selected, std::string_view label);

// A tile of `size` px showing the glyph of member-load kind `kind_index` (picker order); the
// kind picker uses 30 × 24 px. `id` tells tiles apart.
Response load_kind_tile(bool selected, ImVec2 size, int kind_index, std::string_view id);

// The selectable frame of a picture tile, and the colour its picture is painted in: the
// contrasting text of accent_soft when selected, else the text colour in force.
Response tile_frame(bool selected, ImVec2 size, std::string_view id);
Color tile_glyph_color(bool selected);

// A tile of `size` px whose picture `paint(draw_list, rect, colour)` draws inside its frame
// when the frame is visible.
template <typename Paint>
Response picture_tile(bool selected, ImVec2 size, std::string_view id, Paint paint) {
    const Response response = tile_frame(selected, size, id);
    const ImRect rect(response.min, response.max);
    if (ImGui::IsRectVisible(rect.Min, rect.Max))
        paint(*ImGui::GetWindowDrawList(), rect, tile_glyph_color(selected));
    return response;
}

}  // namespace quillbeam::gui
