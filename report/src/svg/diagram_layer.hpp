#pragma once
// The group `diagram`: the internal-force diagram of one kind along every member, filled by
// sign, outlined, and labelled with its extreme and end values.
//
// An ordinate v at station x of a member starting at (sx, sy) along (cos, sin) is drawn at
// the model point (sx + x·cos − k·v·sin, sy + x·sin + k·v·cos): positive N and V lie on the
// member's left (k > 0), positive M on its right (k < 0), on the tension side of a sagging
// moment.

#include <vector>

#include "analysis/src/results.hpp"
#include "core/src/units/mod.hpp"
#include "fem/src/polynomial/mod.hpp"
#include "report/src/svg/options.hpp"
#include "report/src/svg/palette.hpp"
#include "report/src/svg/reference_magnitudes.hpp"
#include "report/src/svg/writer.hpp"

namespace quillbeam::report {

// A stretch of a diagram of one sign: (x, value) points, x in m along the member.
struct DiagramRun {
    bool positive = true;  // values ≥ 0
    std::vector<fem::DiagramPoint> points;
};

// The samples cut into runs of one sign. A sample that is not finite ends the run; at a sign
// change the linearly interpolated zero crossing closes one run and opens the next.
std::vector<DiagramRun> diagram_runs(const std::vector<fem::DiagramPoint>& samples);

// Removes, keeping the order, every run with fewer than two points or only exact zeros.
void drop_flat_runs(std::vector<DiagramRun>& runs);

// `height` is the drawn length of the largest ordinate, m. Writes nothing and returns false
// when the largest ordinate is negligible.
bool write_diagram_layer(SvgWriter& writer, const analysis::CaseResult& result, DiagramKind kind,
                         double height, const PageTransform& transform,
                         const core::DisplayUnits& units, const SvgPalette& palette,
                         const ReferenceMagnitudes& refs);
// The same with the extremes of the result's diagrams found already (`result_extremes`).
bool write_diagram_layer(SvgWriter& writer, const analysis::CaseResult& result,
                         std::span<const MemberExtremes> extremes, DiagramKind kind, double height,
                         const PageTransform& transform, const core::DisplayUnits& units,
                         const SvgPalette& palette, const ReferenceMagnitudes& refs);

}  // namespace quillbeam::report
