#pragma once
// The elastic buckling section at the top of the Results tab: the stored buckling outcome in
// words (its source and parts per member, the modes with their critical load factors α_cr,
// or why there are none) and the choice between the static result and one mode for the
// views, kept in the result view's `buckling_mode`.

#include <cstddef>
#include <optional>

#include "analysis/src/buckling.hpp"
#include "core/src/model/records.hpp"
#include "gui/src/state/analysis.hpp"
#include "gui/src/state/result_view.hpp"

namespace quillbeam::gui {

// Nothing at all without an outcome, or for a failure of an older revision.
void buckling_section(const BucklingOutcome& outcome, const core::Model& model, ResultView& view);

// The radio buttons: Static result, then one line per mode with α_cr to 4 significant digits.
void buckling_mode_list(std::optional<std::size_t>& buckling_mode, const analysis::BucklingResult& result);

}  // namespace quillbeam::gui
