#pragma once
// The load of the current case under a screen point, found on the frame's load layout, so that
// a load is hit exactly where it is drawn. Nodal loads are tried first, then member loads,
// each in ascending id; a candidate wins only when strictly nearer, so of equally near ones
// the first stays.
//
// Distances are screen pixels: 8 px around arrows, arcs and distributed outlines; a nodal load
// is not picked within 11 px of its node (the node wins there).

#include <imgui.h>

#include <optional>

#include "core/src/model/records.hpp"
#include "gui/src/foundation/settings.hpp"
#include "gui/src/state/load_hit.hpp"
#include "gui/src/state/views.hpp"
#include "gui/src/viewport/case_loads.hpp"
#include "gui/src/viewport/view.hpp"

namespace quillbeam::gui {

inline constexpr float load_pick_radius = 8.0f;        // px
inline constexpr float loaded_node_radius = 11.0f;     // px around a loaded node left to the node
inline constexpr float loaded_member_radius = 6.0f;    // px along a loaded segment left to the member

std::optional<LoadHit> pick_load(const CaseLoadLayout& layout, ImVec2 pointer);

// The same for a one-off question: the node screen points and the layout of the case (the
// given one when it exists) are worked out first.
std::optional<LoadHit> pick_load(const core::Model& model, std::optional<core::Id> load_case,
                                 const CanvasView& view, const CanvasRect& rect, ImVec2 pointer,
                                 NodalLoadDisplay display);

}  // namespace quillbeam::gui
