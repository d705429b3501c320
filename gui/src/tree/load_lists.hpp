#pragma once
// The load lists at the end of the project tree: every nodal and every member load of the
// model, of all load cases, one line each, with ticks (kept for the session, apart from the
// editor's selection), Select all / Clear selection, Delete (n) and a delete per row.

#include <cstdint>
#include <string>

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/foundation/messages.hpp"

namespace quillbeam::gui {

// "3  N2  case 1: 0.00 kN, -10.00 kN, 0.00 kN·m"
std::string nodal_load_row_text(const core::Model& model, const core::NodalLoad& load, const core::DisplayUnits& units);
// "4  M1  case 1: uniform 0.00 kN/m, -5.00 kN/m global"; a thermal load without the axes.
std::string member_load_row_text(const core::Model& model, const core::MemberLoad& load,
                                 const core::DisplayUnits& units);

// `generation` is that of the open document, under which the row texts are kept.
void load_lists(core::Model& model, const core::DisplayUnits& units, MessagesLog& messages,
                std::uint64_t generation);

}  // namespace quillbeam::gui
