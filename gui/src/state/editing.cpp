#include "gui/src/state/editing.hpp"

namespace quillbeam::gui {

void reset_tools_for_new_document(ToolState& tools) {
    const Tool tool = tools.tool.tool;
    const core::Support custom = tools.support_preset.custom;
    tools = ToolState{};
    tools.tool = tool;
    tools.support_preset.custom = custom;
}

}  // namespace quillbeam::gui
