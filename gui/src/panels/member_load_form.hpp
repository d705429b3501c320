#pragma once
// The kind choice and value rows of one member load, used by the inspector's load editor and
// by the Member load tool's panel. It edits the kind in place; the caller compares it with
// its stored copy.

#include <string>
#include <string_view>

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"

namespace quillbeam::gui {

// The translated label of a kind in the interface's order (form_index): "Uniform, whole
// member", …, "Temperature change".
std::string member_load_kind_label(int choice);

// `salt` keeps the widgets of different forms apart (a load id, or the tool's own text);
// `global_axes` letters the components X and Y instead of x and y; `length` (m) places loads
// converted from another kind.
void member_load_form(std::string_view salt, core::MemberLoadKind& kind, bool global_axes,
                      const core::DisplayUnits& units, double length);

}  // namespace quillbeam::gui
