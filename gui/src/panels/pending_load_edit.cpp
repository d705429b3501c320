/*
 * Ends a load drag by taking the record saved at its start and replacing the model's load of the
 * same type with it.
 */
#include "gui/src/panels/pending_load_edit.hpp"

#include <utility>

#include "core/src/model/edit.hpp"

namespace quillbeam::gui {

bool apply_pending_load_edit(ToolState& tools, core::Model& model) {
    if (!tools.load_drag) return false;
    LoadDrag drag = std::move(*tools.load_drag);
    // Cleared before the write, so a second call finds no drag and returns false.
    tools.load_drag.reset();
    if (const auto* nodal = std::get_if<core::NodalLoad>(&drag.original))
        (void)core::replace_nodal_load(model, *nodal);
    else if (const auto* member = std::get_if<core::MemberLoad>(&drag.original))
        (void)core::replace_member_load(model, *member);
    return true;
}

}  // namespace quillbeam::gui
