#pragma once
// The Tool panel bodies of the Nodal load and Member load tools: the full forms of the tool
// templates with the load case row, the axes of a member load, and Apply to the selected
// nodes or members. They edit the same templates as the stage strip's compact form.

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/foundation/messages.hpp"
#include "gui/src/state/editing.hpp"

namespace quillbeam::gui {

void nodal_load_tool_panel(ToolState& tools, core::Model& model, const Selection& selection,
                           const core::DisplayUnits& units, MessagesLog& messages);

// Radio buttons on the tool's load axes: Global X/Y, Projected (a distributed template
// only), Local x/y. A projected choice is kept here even for a point template.
void load_axes_buttons(ToolState& tools);

void member_load_tool_panel(ToolState& tools, core::Model& model, const Selection& selection,
                            const core::DisplayUnits& units, MessagesLog& messages);

}  // namespace quillbeam::gui
