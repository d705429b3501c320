#pragma once
// The group `reactions`: the support reactions of a result as arrows towards their node and
// moment arcs, each with its magnitude.

#include "analysis/src/results.hpp"
#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "report/src/svg/palette.hpp"
#include "report/src/svg/reference_magnitudes.hpp"
#include "report/src/svg/writer.hpp"

namespace quillbeam::report {

// Written even without reactions. Reactions at nodes the model no longer has, and
// negligible ones, are not drawn.
void write_reactions_layer(SvgWriter& writer, const analysis::CaseResult& result,
                           const core::Model& model, const PageTransform& transform,
                           const core::DisplayUnits& units, const SvgPalette& palette,
                           const ReferenceMagnitudes& refs);

}  // namespace quillbeam::report
