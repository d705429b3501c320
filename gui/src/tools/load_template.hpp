#pragma once
// The member load template of the load tools: its kind in the interface's order, the
// conversion to another kind carrying its intensity over, and the reference length that
// follows the first selected member.

#include <array>
#include <optional>

#include "core/src/model/records.hpp"
#include "gui/src/state/editing.hpp"

namespace quillbeam::gui {

// The interface lists the kinds uniform, partial uniform, linearly varying, concentrated
// force, concentrated moment, thermal; the model stores thermal before the moment. The two
// orders are converted by kind, never by position.
int form_index(const core::MemberLoadKind& kind);

// Uniform, partial uniform and linearly varying: the kinds that may use projected axes.
bool is_distributed(const core::MemberLoadKind& kind);

// The load axes in the order they are offered (projected for distributed kinds only), and
// the message of each: "Global X/Y", "Projected", "Local x/y".
inline constexpr std::array<core::CoordinateSystem, 3> offered_load_axes{
    core::CoordinateSystem::global, core::CoordinateSystem::global_projected, core::CoordinateSystem::local};
const char* load_axes_text(core::CoordinateSystem axes);

// A record of the kind at `index` (interface order) carrying the pair (a, b) of `old`: (qx, qy)
// of a uniform or partial load, the non-zero start (else end) components of a linear one,
// (fx, fy) of a force, (0, 0) otherwise. Partial loads and point loads are placed from L:
// 0 to L/2, at L/2; a linear load rises from zero over 0 to L; thermal is 30 K, 0 K.
core::MemberLoadKind member_load_of_kind(const core::MemberLoadKind& old, int index, double length);

// The length the member load forms use: that of the lowest selected member when it is a
// positive finite number, else the tool's reference length. A template spanning exactly 0 to
// the old reference length (within 1e-9 m) is stretched to the new one.
double follow_reference_length(ToolState& tools, const core::Model& model, const Selection& selection);

}  // namespace quillbeam::gui
