#pragma once
// The tab row of the bottom panel: Messages, Results and Diagnostics, then a red badge with the
// number of errors and an amber one with the number of warnings, shown whichever tab is chosen.

#include <cstdint>

#include "core/src/model/records.hpp"
#include "gui/src/state/analysis.hpp"
#include "gui/src/state/diagnostics_view.hpp"
#include "gui/src/state/views.hpp"

namespace quillbeam::gui {

// `generation` is the document generation the validation cache is kept under.
void bottom_tab_row(BottomTab& tab, const AnalysisOutcome& outcome, const core::Model& model, DiagnosticsView& view,
                    std::uint64_t generation);

}  // namespace quillbeam::gui
