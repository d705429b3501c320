#pragma once
// The Nodal load and Member load tools' templates placed on nodes and members: checked once,
// then one checked insert per target, each reported in the messages log; the load case they
// go to is created when the model has none.

#include <optional>
#include <span>

#include "core/src/model/records.hpp"
#include "gui/src/foundation/messages.hpp"
#include "gui/src/state/editing.hpp"

namespace quillbeam::gui {

// The template on a member of length L (m): a partial or linearly varying template spanning 0
// to `reference_length` (within 1e-9 m) spans 0 to L; every other one is returned unchanged.
core::MemberLoadKind stretched_to_member(const core::MemberLoadKind& kind, double reference_length, double length);

// The position of a point force or moment (m from the start node); null for other kinds.
double* point_load_position(core::MemberLoadKind& kind);

// The case new loads go to, and the current load case everywhere: the given one when it
// exists, else the one with the lowest id, else none.
std::optional<core::Id> load_case_for_new_load(const core::Model& model, std::optional<core::Id> load_case);

// load_case_for_new_load of the tool's case (the tool state is left alone when it falls
// back); with no case at all a default one is created (`tool-load-case-created`) and becomes
// the tool's. None, with the warning `tool-load-not-added`, when that is refused.
std::optional<core::Id> ensure_tool_load_case(ToolState& tools, core::Model& model, MessagesLog& messages);

// The nodal template on each node, in order. A bad template, or none of the nodes existing,
// places nothing and gives one warning; otherwise each node gets its own message, a refused
// one (a node that does not exist) a warning, and the others still get their loads.
void place_nodal_loads(ToolState& tools, std::span<const core::Id> nodes, core::Model& model,
                       MessagesLog& messages);

// The member template on each member, in order, in the tool's load axes. On a member of
// length L: a partial or linearly varying template spanning 0 to the tool's reference length
// (within 1e-9 m) spans 0 to L; with a clicked position (m from the start node) a point
// force or moment goes there, clamped to [0, L]; without one, a point load that does not lie
// on the member goes to mid-span and any other kind is placed as it is (and refused when it
// does not fit). A member whose length cannot be taken gets the template unchanged, so the
// insert refuses it with its reason. Messages as for nodal loads.
void place_member_loads(ToolState& tools, std::span<const core::Id> members, std::optional<double> position,
                        core::Model& model, MessagesLog& messages);

}  // namespace quillbeam::gui
