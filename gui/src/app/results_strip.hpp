#pragma once
// The stage strip's panel of the Results stage: Solve while the results are not current,
// what the drawing shows of the results (deformed shape, reactions, one internal-force
// diagram), the load case shown and whether its loads are drawn.

#include "core/src/model/records.hpp"
#include "gui/src/state/analysis.hpp"
#include "gui/src/state/editing.hpp"
#include "gui/src/state/views.hpp"
#include "gui/src/widgets/flow_row.hpp"

namespace quillbeam::gui {

// The row; true when Solve was clicked in this frame.
bool results_panel(CanvasState& canvas, ToolState& tools, const core::Model& model, AnalysisStatus status);
bool results_panel(StripFlow& flow, CanvasState& canvas, ToolState& tools, const core::Model& model,
                   AnalysisStatus status);

}  // namespace quillbeam::gui
