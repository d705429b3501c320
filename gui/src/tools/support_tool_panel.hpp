#pragma once
// The support controls of the Supports stage: four preset tiles, Custom with its restraint
// check boxes, the support angle with its quick angles, Remove support, and Apply to the
// selected nodes. Any choice makes Support the active tool.

#include "core/src/model/records.hpp"
#include "gui/src/foundation/messages.hpp"
#include "gui/src/state/editing.hpp"
#include "gui/src/state/views.hpp"
#include "gui/src/widgets/flow_row.hpp"

namespace quillbeam::gui {

// Greyed and without effect while the 3D view is shown.
void support_tool_panel(ToolState& tools, const CanvasState& canvas, core::Model& model, const Selection& selection,
                        MessagesLog& messages);
// The same on a strip's rows, which wrap where the width does not suffice.
void support_tool_panel(StripFlow& flow, ToolState& tools, const CanvasState& canvas, core::Model& model,
                        const Selection& selection, MessagesLog& messages);

}  // namespace quillbeam::gui
