#pragma once
// The internal forces of one member for one result: N, V and M at both ends with their
// smallest and largest values along the member, a probe station moved along it, and the
// values there. Without a result it offers the static analysis run.
//
// The station is kept per member as a fraction t of the member length (0 … 1, 0.5 at first)
// in the session memory, shared by every view of that member and independent of the result.

#include <optional>
#include <string>

#include "analysis/src/results.hpp"
#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"

namespace quillbeam::gui {

// The station fraction of the member, 0.5 when none is kept, clamped to [0, 1].
double member_station_fraction(core::Id member_id);
void store_member_station_fraction(core::Id member_id, double t);

// The fraction for a slider moved to `shown` (display length unit) on a member of `shown_length`
// in that unit, clamped to [0, 1]; none on a member of zero length (t stays as it was).
std::optional<double> station_fraction_from_slider(double shown, double shown_length);

// The toolkit format of the station slider at `shown` on a member of `shown_length` (display
// length unit): "%.3f m"; on a member too long for plain decimals the text of `shown` itself
// ("5e20 m"), which the toolkit prints as it stands.
std::string station_slider_format(double shown, double shown_length, core::LengthUnit unit);

// The section body; true when its Solve button was clicked in this frame.
bool internal_forces_section(const analysis::CaseResult* result, const core::DisplayUnits& units,
                             core::Id member_id);

}  // namespace quillbeam::gui
