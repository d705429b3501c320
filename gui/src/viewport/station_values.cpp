/*
 * Reads one member's results at a single station: the position is clamped to the member first,
 * then the force diagrams and, when given, the deflection line are read at that same clamped
 * position.
 */
#include "gui/src/viewport/station_values.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quillbeam::gui {
namespace {

double value_at(const fem::Diagram& diagram, double x) {
    return fem::diagram_value_at(diagram, x).value_or(std::numeric_limits<double>::quiet_NaN());
}

}  // namespace

StationValues station_values(const analysis::MemberForceDiagrams& diagrams,
                             const analysis::MemberDeflection* deflection, double x) {
    // A negative length counts as 0, because std::clamp needs a lower bound no greater than its
    // upper.
    const double length = std::max(diagrams.length, 0.0);
    StationValues out;
    out.x = std::clamp(x, 0.0, length);
    out.n = value_at(diagrams.n, out.x);
    out.shear = value_at(diagrams.v, out.x);
    out.m = value_at(diagrams.m, out.x);
    if (deflection) {
        const auto [u, v] = analysis::member_local_displacement_at(*deflection, out.x);
        out.u = u;
        out.v = v;
    }
    return out;
}

}  // namespace quillbeam::gui
