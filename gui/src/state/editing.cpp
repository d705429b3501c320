#include "gui/src/state/editing.hpp"

namespace quillbeam::gui {

void reset_tools_for_new_document(ToolState& tools) {
    const Tool tool = tools.tool;
    tools = ToolState{};
    tools.tool = tool;
}

}  // namespace quillbeam::gui
