#pragma once
// The small picture of the Canvas colors tab: a grid, a three-member truss with a frame
// member, its deformed shape, two supports, a load and a label, in the edited colours.

#include <imgui.h>

#include "gui/src/foundation/theme/canvas_palette.hpp"
#include "gui/src/viewport/pen.hpp"

namespace quillbeam::gui {

inline constexpr float settings_preview_height = 86.0f;     // px
inline constexpr float settings_preview_min_width = 320.0f;  // px

// Paints the picture into the rectangle `min`..`max` (screen px); `border` outlines the
// background.
void paint_settings_preview(const Painter& painter, const CanvasPalette& palette, ImVec2 min, ImVec2 max,
                            Color border);

}  // namespace quillbeam::gui
