#pragma once
// The support tool's preset tiles: the canvas's support symbol of a preset on a picture tile.

#include <imgui.h>
#include <imgui_internal.h>

#include <string_view>

#include "gui/src/foundation/theme/color.hpp"
#include "gui/src/state/editing.hpp"
#include "gui/src/widgets/response.hpp"

namespace quillbeam::gui {

// The canvas's support symbol of the preset, unrotated, shrunk to 72 % and centred on the
// rectangle; nothing for a preset without a symbol (Remove).
void paint_support_glyph(ImDrawList& draw_list, const ImRect& rect, Color color, const SupportPreset& preset);

// A tile showing the support symbol of `preset`; the support tool uses 32 × 24 px.
Response support_kind_tile(bool selected, ImVec2 size, const SupportPreset& preset, std::string_view id);

}  // namespace quillbeam::gui
