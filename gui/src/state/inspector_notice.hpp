#pragma once
// The one-line error the inspector shows under the selection summary of one node or member:
// written by a refused node move, dropped as soon as another selection is shown.

#include <cstdint>
#include <string>

#include "core/src/model/records.hpp"
#include "gui/src/state/editing.hpp"

namespace quillbeam::gui {

struct InspectorNotice {
    // SelectionKind of the object (0 node, 1 member); 2 when the notice is empty.
    std::uint8_t kind = 2;
    core::Id id = 0;
    std::string text;

    bool empty() const { return kind == 2; }
    bool belongs_to(SelectionKind item_kind, core::Id item_id) const {
        return !empty() && kind == static_cast<std::uint8_t>(item_kind) && id == item_id;
    }
    void clear() {
        kind = 2;
        id = 0;
        text.clear();
    }
};

}  // namespace quillbeam::gui
