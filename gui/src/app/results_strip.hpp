#pragma once
// The stage strip's panel of the Results stage: Solve while the results are not current,
// what the drawing shows of the results (deformed shape, reactions, one internal-force
// diagram) and whether the loads of the current case are drawn.

#include "gui/src/state/analysis.hpp"
#include "gui/src/state/views.hpp"

namespace quillbeam::gui {

// The row; true when Solve was clicked in this frame.
bool results_panel(CanvasState& canvas, AnalysisStatus status);

}  // namespace quillbeam::gui
