/*
 * Each call takes one branch, so a started member needs three calls: drop the start, return to
 * Select, empty the selection.
 */
#include "gui/src/tools/escape_tool.hpp"

namespace quillbeam::gui {

void escape_tool(ActiveTool& tool, Selection& selection) {
    if (tool == Tool::select) {
        selection.items.clear();
        selection.focused_load.reset();
    } else if (tool == Tool::member && tool.has_member_start()) {
        tool.member_start = member_start::None{};
    } else {
        tool = Tool::select;
    }
}

}  // namespace quillbeam::gui
