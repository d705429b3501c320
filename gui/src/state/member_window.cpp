/*
 * Compares the current selection with a stored copy and turns a difference into opening,
 * retargeting or closing the window.
 */
#include "gui/src/state/member_window.hpp"

#include <algorithm>

namespace quillbeam::gui {

void follow_selection(MemberWindowState& state, const Selection& selection, bool open_on_click) {
    const auto& items = selection.items;
    if (std::ranges::equal(items, state.last_seen)) return;
    if (items.empty()) {
        state.target.reset();
    } else if (items.size() == 1 && items.begin()->kind == SelectionKind::member && (open_on_click || state.target)) {
        state.target = items.begin()->id;
    }
    // Stored even when the target stayed, so an ignored selection is not reconsidered next frame.
    state.last_seen.assign(items.begin(), items.end());
}

}  // namespace quillbeam::gui
