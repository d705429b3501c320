#pragma once
// Text that may not fit its place: cut at the right with "…" and shown whole in a tooltip
// while the pointer is over it. Used wherever a name or a message of any length meets a
// fixed width (tree rows, combo boxes, table cells, the status bar).

#include <imgui.h>

#include <optional>
#include <string_view>

#include "gui/src/foundation/theme/color.hpp"

namespace quillbeam::gui {

// Draws `text` into `draw` from `min`, inside `max` (screen px), cut with "…" where it does
// not fit, in the style's text colour; true when it was cut.
bool draw_elided(ImDrawList& draw, ImVec2 min, ImVec2 max, std::string_view text);

// A text item `width` px wide (the rest of the content region when 0 or less) on the current
// line, cut with "…" when the text does not fit; a cut text shows whole in a tooltip (in the
// tooltip's own colours). Drawn in `colour`, else the style's text colour. Recorded as a label
// for the tests.
void elided_text(std::string_view text, float width = 0.0f, std::optional<Color> colour = std::nullopt);

}  // namespace quillbeam::gui
