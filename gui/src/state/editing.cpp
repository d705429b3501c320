/*
 * Lists or counts the selection by kind, and clears the tool settings when the document changes.
 */
#include "gui/src/state/editing.hpp"

namespace quillbeam::gui {

std::vector<core::Id> selected_of_kind(const Selection& selection, SelectionKind kind) {
    std::vector<core::Id> ids;
    // The set is ordered by kind, then id, so the ids come out ascending without a sort.
    for (const SelectionItem& item : selection.items)
        if (item.kind == kind) ids.push_back(item.id);
    return ids;
}

SelectedCounts selected_counts(const Selection& selection) {
    SelectedCounts counts;
    for (const SelectionItem& item : selection.items)
        ++(item.kind == SelectionKind::node ? counts.nodes : counts.members);
    return counts;
}

void reset_tools_for_new_document(ToolState& tools) {
    // Only the kind is copied, not the whole ActiveTool: assigning it back builds a tool without a
    // start.
    const Tool tool = tools.tool.tool;
    const core::Support custom = tools.support_preset.custom;
    tools = ToolState{};
    tools.tool = tool;
    tools.support_preset.custom = custom;
}

}  // namespace quillbeam::gui
