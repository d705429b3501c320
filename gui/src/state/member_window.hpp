#pragma once
// Which member the Member window shows, and how it follows the selection: once per frame the
// selection is compared with the one last seen, and only a change moves the window.

#include <optional>
#include <vector>

#include "core/src/model/records.hpp"
#include "gui/src/state/editing.hpp"

namespace quillbeam::gui {

struct MemberWindowState {
    std::optional<core::Id> target;      // the window is open while it names a member
    std::vector<SelectionItem> last_seen;  // the selection in its order when last compared
};

// An unchanged selection changes nothing. Otherwise: an empty one closes the window; exactly
// one member opens it on that member when `open_on_click` is set or the window is already
// open (it then follows the newly selected member); anything else leaves it. The selection
// becomes the last seen one.
void follow_selection(MemberWindowState& state, const Selection& selection, bool open_on_click);

}  // namespace quillbeam::gui
