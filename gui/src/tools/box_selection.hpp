#pragma once
// What a selection box takes: every node inside it and every member with both ends inside it.

#include <vector>

#include "core/src/model/queries.hpp"
#include "core/src/model/records.hpp"
#include "gui/src/state/editing.hpp"

namespace quillbeam::gui {

// Nodes with finite coordinates inside the box (bounds included), in ascending id, then
// members whose two end nodes exist and lie inside it; a member that only crosses the box is
// not taken. The box is in model metres.
std::vector<SelectionItem> box_selection_items(const core::Model& model, const core::Bounds& box);

}  // namespace quillbeam::gui
