#pragma once
// The inspector's "Results view" section in the Results stage: what to do when there is
// nothing to show (with the Solve button), and the controls of the result view: which load
// case or combination the canvas shows, the size of the internal-force diagrams and the
// magnification of the deformed shape.

#include <optional>

#include "core/src/model/records.hpp"
#include "gui/src/state/analysis.hpp"
#include "gui/src/state/result_view.hpp"

namespace quillbeam::gui {

// The section's body; true when Solve was clicked in this frame. `auto_scale` is the
// automatic deformation scale of the shown result, none without one.
bool results_view_section(AnalysisStatus status, bool keep_stale_while_solving, std::optional<double> auto_scale,
                          const core::Model& model, ResultView& view);

// The controls. A combination the model no longer has turns the source back to the current
// load case, silently, each time they are drawn.
void results_view_controls(ResultView& view, std::optional<double> auto_scale, const core::Model& model);

// The Solve button: primary, the play glyph and `toolbar-solve`, hover `toolbar-solve-hint`.
bool solve_button();

}  // namespace quillbeam::gui
