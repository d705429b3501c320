#pragma once
// The support controls of the Supports stage: four preset tiles, Custom with its restraint
// check boxes, the support angle with its quick angles, Remove support, and Apply to the
// selected nodes. Any choice makes Support the active tool.

#include <cstddef>

#include "core/src/model/records.hpp"
#include "gui/src/foundation/messages.hpp"
#include "gui/src/state/editing.hpp"
#include "gui/src/state/views.hpp"
#include "gui/src/widgets/flow_row.hpp"

namespace quillbeam::gui {

// Greyed and without effect while the 3D view is shown.
void support_tool_panel(ToolState& tools, const CanvasState& canvas, core::Model& model, const Selection& selection,
                        MessagesLog& messages);
// The same on a strip's rows, which wrap where the width does not suffice, its Apply button
// naming `apply_count` nodes (not shown for 0): the selected nodes, or as many as the strip's
// height is measured for.
void support_tool_panel(StripFlow& flow, ToolState& tools, const CanvasState& canvas, core::Model& model,
                        const Selection& selection, std::size_t apply_count, MessagesLog& messages);

}  // namespace quillbeam::gui
