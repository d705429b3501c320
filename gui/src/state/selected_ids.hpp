#pragma once
// The ids of one kind of the selection's items, for the panels that act on the selected nodes
// or members.

#include <vector>

#include "gui/src/state/editing.hpp"

namespace quillbeam::gui {

// Ascending, as the selection keeps its items ordered.
inline std::vector<core::Id> selected_ids(const Selection& selection, SelectionKind kind) {
    std::vector<core::Id> ids;
    for (const SelectionItem& item : selection.items)
        if (item.kind == kind) ids.push_back(item.id);
    return ids;
}

}  // namespace quillbeam::gui
