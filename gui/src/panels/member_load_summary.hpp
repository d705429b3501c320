#pragma once
// The one-line description of a member load by its kind, in the display units.

#include <string>

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"

namespace quillbeam::gui {

// "uniform 0.00 kN/m, -5.00 kN/m", "force at 2.000 m: 0.00 kN, -10.00 kN", "ΔT 30 K,
// gradient 0 K": positions with 3 decimals, intensities, forces and moments with 2,
// temperatures in K in their short form.
std::string member_load_summary(const core::MemberLoadKind& kind, const core::DisplayUnits& units);

}  // namespace quillbeam::gui
