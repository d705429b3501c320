#pragma once
// The values of one member's result at a station along it, for the inspector's probe and the
// canvas's hover readout.

#include <optional>

#include "analysis/src/diagrams.hpp"

namespace quillbeam::gui {

struct StationValues {
    std::optional<double> u;  // axial displacement, m; with a deflection line only
    std::optional<double> v;  // transverse displacement (deflection), m; likewise
    double x = 0.0;           // the station clamped to [0, L], m
    double n = 0.0;           // N; NaN where the diagram has no segment at x
    double shear = 0.0;       // V, N; likewise
    double m = 0.0;           // M, N·m; likewise
};

// N, V and M at x clamped to the member's length, and u and v there when the member's
// deflection line is given.
StationValues station_values(const analysis::MemberForceDiagrams& diagrams,
                             const analysis::MemberDeflection* deflection, double x);

}  // namespace quillbeam::gui
