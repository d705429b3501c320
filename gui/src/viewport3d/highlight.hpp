#pragma once
// The one highlight rule of the 3D view's solids and layers: a selected object in the
// selection colour, else the hovered object in the hover colour.

#include <optional>

#include "gui/src/foundation/theme/canvas_palette.hpp"
#include "gui/src/state/editing.hpp"
#include "gui/src/viewport3d/hover_pick.hpp"

namespace quillbeam::gui {

std::optional<Color> item_highlight_color(SelectionItem item, const Selection& selection, HoverPick hover,
                                          const CanvasPalette& palette);

}  // namespace quillbeam::gui
