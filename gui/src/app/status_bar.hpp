#pragma once
// The status bar, the bottom strip of the window. From the right edge inwards: the state of
// the analysis, the analysis theory, the pointer readout and zoom of the 2D canvas (or the 3D
// view's projection), the grid and the units; at the left what the active tool expects next.
// Four of its items are buttons that report a `StatusBarAction`.

#include <string>

#include "core/src/units/mod.hpp"
#include "gui/src/app/shell_actions.hpp"
#include "gui/src/state/analysis.hpp"
#include "gui/src/state/editing.hpp"
#include "gui/src/state/views.hpp"

namespace quillbeam::gui {

// The grid item is shown while more than the first width is still free in the row where it
// would go, px; the units item while more than the second is free where it would go, after
// the grid item when that is shown. The readout before them keeps a slot of a fixed width,
// so that neither comes and goes as the pointer moves.
inline constexpr float status_grid_min_width = 480.0f;
inline constexpr float status_units_min_width = 400.0f;

struct StatusBarInput {
    const CanvasState& canvas;
    const core::DisplayUnits& units;
    Tool tool = Tool::select;    // every Member state counts as Member
    bool member_start = false;   // the Member tool holds its start
    AnalysisStatus status = AnalysisStatus::not_run;
    bool second_order = false;   // the model's analysis settings
    bool solving = false;        // auto-solve has waited long enough to say so
};

StatusBarAction status_bar(const StatusBarInput& input);

// The pointer readout of the 2D canvas: "X = –  Y = –" without a snap; else x and y in the
// length unit with three decimals, right-aligned in 9 characters (8 while the grid origin is
// shifted, with "Δ " and the point relative to the origin in the parenthesis), then the snap.
std::string pointer_readout(const CanvasState& canvas, core::LengthUnit unit);

// The grid item: "Grid: off", "Grid: 0.5 m", or "Grid: 0.5 m (shown 1 m)" while the grid is
// drawn at another spacing at this zoom.
std::string grid_status_text(const CanvasState& canvas, core::LengthUnit unit);

// The prompt of the active tool (glyph, two spaces, text): the grid-origin pick first, then
// the 3D view, then the tool.
const std::string& tool_prompt_text(const CanvasState& canvas, Tool tool, bool member_start);

}  // namespace quillbeam::gui
