#pragma once
// The stations of a member in the 3D scene: along a straight member, and along the
// deflection line of a result so that the sections turn with the deflection.

#include <cstddef>
#include <optional>
#include <vector>

#include "analysis/src/diagrams.hpp"
#include "gui/src/viewport3d/extrude.hpp"

namespace quillbeam::gui {

// n + 1 stations (n ≥ 1): the start frame, n − 1 plain stations interpolated between the
// two frames (position linearly, direction normalised), the end frame.
std::vector<MemberFrame> member_stations(const MemberFrame& start, const MemberFrame& end,
                                         std::size_t pieces);

// The 25 stations of a member deflected with scale k: axis points moved by k times the
// displacement, tangents (max(1 + k·u′, 1e-6), k·v′) turned into the model plane, so the
// axis is never shortened to nothing or turned back. None when any of them is not finite.
std::optional<std::vector<MemberFrame>> deformed_member_samples(
    const analysis::MemberDeflection& deflection, double scale);

}  // namespace quillbeam::gui
