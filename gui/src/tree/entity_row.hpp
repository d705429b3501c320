#pragma once
// The node and member rows of the project tree: selection as on the canvas (Shift toggles),
// a double click also centres the canvas, and a right-click menu with Center on canvas and
// Delete.

#include <string_view>

#include "gui/src/tree/tree_context.hpp"

namespace quillbeam::gui {

// The menu's Delete is only noted in `pending_delete`: the list carries it out after its rows
// (`delete_tree_item`), since removing an object would pull the list from under its rows.
void tree_entity_row(TreeContext& context, SelectionItem item, std::string_view text,
                     std::optional<SelectionItem>& pending_delete);

// The body of a row's right-click menu.
void tree_entity_menu(TreeContext& context, SelectionItem item, std::optional<SelectionItem>& pending_delete);

// The item becomes the selection alone and is deleted with what hangs on it; the selection
// keeps only what still exists, and the info `tool-deleted` gives the counts.
void delete_tree_item(TreeContext& context, SelectionItem item);

// The item becomes the selection alone (focused load cleared) and the canvas is asked to
// centre on it; on nothing when the object or an end node is gone.
void select_and_centre(TreeContext& context, SelectionItem item);

}  // namespace quillbeam::gui
