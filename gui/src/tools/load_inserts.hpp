#pragma once
// The checked inserts every placed load goes through: values finite and not all zero, the
// target and the load case present, a member load on its member; then the next free load id
// and the model's own checked add. A refusal leaves the model exactly as it was and names
// only the first failing check. Also the default load case that every creator of one uses.
//
// Values are SI: N, N·m, N/m, m, K.

#include <expected>
#include <span>
#include <vector>

#include "core/src/model/entity.hpp"
#include "core/src/model/queries.hpp"
#include "core/src/model/records.hpp"
#include "gui/src/tools/tool_errors.hpp"

namespace quillbeam::gui {

// The nodal load (fx, fy, mz) in global axes.
struct NodalLoadValues {
    double fx = 0.0;  // N
    double fy = 0.0;  // N
    double mz = 0.0;  // N·m
};

// Refused, in this order: a value not finite; all three zero (−0 counts as zero); the node
// missing; the load case missing.
std::expected<core::Id, ToolLoadError> add_nodal_load_checked(core::Model& model, core::Id load_case_id,
                                                              core::Id node_id, NodalLoadValues values);

// Refused, in this order: the values (check_member_load_values); the member's length
// (member missing, an end node missing, a length that is not finite); the load case missing;
// a load off the member (clamp_load_range, 1e-9 m). The kind and the coordinate system are
// stored exactly as given: positions within the tolerance outside the member stay as they are.
std::expected<core::Id, ToolLoadError> add_member_load_checked(core::Model& model, core::Id load_case_id,
                                                               core::Id member_id, core::CoordinateSystem axes,
                                                               const core::MemberLoadKind& kind);

// ValueNonFinite when any value, position or intensity, is not finite; AllZero when the kind
// has no intensity that is not zero; else accepted.
std::expected<void, ToolLoadError> check_member_load_values(const core::MemberLoadKind& kind);

// The values of the fields that are not positions ("start", "end", "position"), in order.
std::vector<double> load_intensity_values(std::span<const core::NamedValue> fields);

// ValueNonFinite when a value is infinite or NaN; AllZero when none is other than zero (or
// there is none); else accepted.
std::expected<void, ToolLoadError> check_load_values(std::span<const double> values);

// A new active load case with the next free id, named `name-load-case` in the language of the
// moment (stored as data), without category, self-weight or settlements.
core::ModelResult<core::Id> add_default_load_case(core::Model& model);

}  // namespace quillbeam::gui
