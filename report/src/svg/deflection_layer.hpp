#pragma once
// Deflected member lines: the deformed shape of a result and the shape of a buckling mode.

#include <map>
#include <string_view>

#include "analysis/src/diagrams.hpp"
#include "analysis/src/results.hpp"
#include "core/src/model/records.hpp"
#include "report/src/svg/palette.hpp"
#include "report/src/svg/writer.hpp"

namespace quillbeam::report {

using MemberDeflections = analysis::MemberTable<analysis::MemberDeflection>;

// The largest of `start` and the lengths of the global displacements sampled at 25 points
// along every member (m, or dimensionless for a mode shape); lengths that are not finite are
// passed over.
double largest_deflection(const MemberDeflections& deflections, double start);

// The group `id`: one dashed polyline per member through axis point + scale × displacement
// at 25 points.
void write_deflection_group(SvgWriter& writer, std::string_view id,
                            const MemberDeflections& deflections, const PageTransform& transform,
                            double scale, const SvgPalette& palette);

// The group `deformed` of the result's deflection lines.
void write_deformed_layer(SvgWriter& writer, const analysis::CaseResult& result,
                          const PageTransform& transform, double scale, const SvgPalette& palette);

}  // namespace quillbeam::report
