#pragma once
// Selectable buttons that take the accent when selected: toggles with a caption and picture
// tiles with a member-load or support glyph. The caller owns the selection and flips it on a
// click.

#include <imgui.h>

#include <string_view>

#include "gui/src/state/editing.hpp"
#include "gui/src/widgets/response.hpp"

namespace quillbeam::gui {

// Unselected it looks like a plain selectable (no frame until hovered); selected it is filled
// with accent_soft, outlined 1 px in the accent, with contrasting text. A label is "caption"
// or "caption##id".
Response toggle_button(bool selected, std::string_view label);

// A tile of `size` px showing the glyph of member-load kind `kind_index` (picker order); the
// kind picker uses 30 × 24 px. `id` tells tiles apart.
Response load_kind_tile(bool selected, ImVec2 size, int kind_index, std::string_view id);
// A tile showing the support symbol of `preset`; the support tool uses 32 × 24 px.
Response support_kind_tile(bool selected, ImVec2 size, const SupportPreset& preset, std::string_view id);

}  // namespace quillbeam::gui
