#pragma once
// The pieces of the member load form, shared by the Member load tool (which edits the tool's
// template) and the inspector and Member window (which edit an existing load): the list of
// the kind combo box and the value rows of every kind. Values stay in SI units in the record
// (m, N/m, N, N·m) and are shown in the display units; temperatures are always kelvin.
//
// The rows neither clamp nor check: a position past the member's end or a start after the
// end stays as typed and is checked where the load is placed or written.

#include <string_view>

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"

namespace quillbeam::gui {

// The body of the kind combo box: six selectables in the interface order (uniform, partial,
// linear, force, moment, thermal); a pick writes its form index. True when one was picked.
bool member_load_kind_options(int& form_index);

// What the value rows are given besides the record.
struct MemberLoadFormContext {
    // "x", "y" for a load in the member's local axes; "X", "Y" in global (or projected) axes.
    std::string_view x_letter;
    std::string_view y_letter;
    // Tells the remembered angles of the vector rows apart: "tool_member_load" for the tool's
    // template, the load id in decimal for an existing load.
    std::string_view owner;
    const core::DisplayUnits& units;
};

// The axis letters of a load in `axes`.
MemberLoadFormContext member_load_form_context(core::CoordinateSystem axes, std::string_view owner,
                                               const core::DisplayUnits& units);

// One grid row: the label, then a length field on `value` (m) with 3 decimals.
bool length_row(std::string_view label, double& value, core::LengthUnit unit);
// One grid row: the label, then a moment field on `value` (N·m) with 3 decimals.
bool moment_row(std::string_view label, double& value, core::MomentUnit unit);

// The width of the widest label that `member_load_field_grid` may show for `kind` with these
// axis letters, px: the label column of its grid.
float member_load_label_width(const core::MemberLoadKind& kind, const MemberLoadFormContext& context);

// The rows of the record's kind inside the caller's two-column grid (FormGrid), changing the
// values in place; true when the user changed one in this frame. Vector rows follow the force
// input mode and remember their angles under "member_load_vector", the owner and an index
// (0 for the one pair of a kind, 1 and 2 for the start and end pairs of a linear load).
bool member_load_field_grid(core::MemberLoadKind& kind, const MemberLoadFormContext& context);

}  // namespace quillbeam::gui
