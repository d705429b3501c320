#pragma once
// Loads dragged on the canvas with the Select tool: a nodal load onto another node, a point
// load along its member, a partial or linearly varying load by either end or by its body.
// Every step works from the load as it was when the drag began, writes the model only when
// the load changes, and returns the text shown beside the pointer.

#include <optional>
#include <string>

#include "core/src/model/queries.hpp"
#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/state/editing.hpp"
#include "gui/src/state/load_hit.hpp"
#include "gui/src/viewport/frame.hpp"

namespace quillbeam::gui {

// The drag of the pressed load: a copy of it and, for a member load, the press's distance
// along the member (0 without a pointer point or a projection). None for a load that cannot
// be moved or no longer exists.
std::optional<LoadDrag> start_load_drag(const core::Model& model, LoadHit pressed,
                                        std::optional<core::Vec2> pointer_model);

// Moves the nodal load onto the node within 11 px of the pointer, when there is one other than
// its own; the label is the name of the node it is at. None when the load is gone.
std::optional<std::string> drag_nodal_load(const LoadDrag& drag, const CanvasInteraction& canvas, core::Model& model);

// The dragged part follows the pointer's projection on the member (snapped to its quarter
// points and the grid unless Alt is held), within [0, L]: a handle stops a minimum loaded
// length ε = max(0.001 L, 1e-8 m) short of the other end; the body moves both ends by the
// same shift and never past either end of the member, and moves nothing while the load is
// longer than its member; a point load takes the position. The label is "start … end" or
// "x = position" in the length unit. None when the load, the pointer or a usable member is
// missing, or when the body cannot move.
std::optional<std::string> drag_member_load(const LoadDrag& drag, const CanvasInteraction& canvas,
                                            core::Model& model, core::LengthUnit unit);

// Ends a load drag in progress and writes the load back as it was when the drag began (a
// refused write is ignored). Answers whether a drag was in progress.
bool cancel_load_drag(ToolState& tools, core::Model& model);

}  // namespace quillbeam::gui
