#pragma once
// The four workflow stages as the toolbar and the stage strip show them: name, hint (with the
// stage's key), icon and colour, and the tools each stage offers.

#include <optional>
#include <span>
#include <string>

#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/foundation/theme/color.hpp"
#include "gui/src/state/editing.hpp"
#include "gui/src/state/views.hpp"

namespace quillbeam::gui {

inline constexpr std::size_t stage_count = 4;

// "Geometry", "Supports", "Loads", "Results" in the current language.
std::string stage_name(Stage stage);
// "Define nodes, members, profiles and snapping grid (1)" and the others.
std::string stage_hint(Stage stage);

// spline, triangle, arrow-down-to-line, table.
Icon stage_icon(Stage stage);

// The stage's colour in the light or the dark theme.
Color stage_colour(Stage stage, bool dark);

// The tools of the stage's tool row, in order; none for Results.
std::span<const Tool> stage_tools(Stage stage);

// The stage the 2D canvas follows for an editing tool: Node and Member give Geometry, Support
// gives Supports, the load tools give Loads; none for Select, which keeps the stage.
std::optional<Stage> stage_of_tool(Tool tool);

}  // namespace quillbeam::gui
