#pragma once
// The properties of one selected node: heading, Coordinates (label, typed move, grid origin),
// Support & restraints (preset, toggles, angle), Springs & settlement, Applied loads and the
// 3D joint row. The fields are rebuilt from the model every frame and each change becomes one
// checked model edit in the frame it is made.

#include "core/src/model/records.hpp"
#include "gui/src/panels/properties_panel.hpp"

namespace quillbeam::gui {

// Draws nothing for a node the model does not have.
void node_properties(InspectorContext& context, core::Id node_id);

}  // namespace quillbeam::gui
