#pragma once
// The group `loads`: the nodal forces and moments, prescribed support displacements and
// member loads of one load case.

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "report/src/svg/palette.hpp"
#include "report/src/svg/writer.hpp"

namespace quillbeam::report {

// Loads whose node or member cannot be found, and member loads with a value that is not
// finite, are left out. A load case that does not exist gives an empty group.
void write_loads_layer(SvgWriter& writer, const core::Model& model, core::Id load_case_id,
                       const PageTransform& transform, const SvgPalette& palette,
                       const core::DisplayUnits& units);

}  // namespace quillbeam::report
