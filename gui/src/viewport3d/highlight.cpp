/*
 * Picks the palette colour of a selected or hovered item, or none when it is neither.
 */
#include "gui/src/viewport3d/highlight.hpp"

namespace quillbeam::gui {

std::optional<Color> item_highlight_color(SelectionItem item, const Selection& selection, HoverPick hover,
                                          const CanvasPalette& palette) {
    if (selection.items.contains(item)) return palette.selection;
    // Any kind but node is matched against a member hover.
    const HoverKind kind = item.kind == SelectionKind::node ? HoverKind::node : HoverKind::member;
    if (hover.kind == kind && hover.id == item.id) return palette.hover;
    return std::nullopt;
}

}  // namespace quillbeam::gui
