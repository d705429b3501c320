#pragma once
// The Tool panel: the options of the active editing tool under a heading with its glyph and
// name and a one-line hint: Delete selected for Select, exact coordinates for Node, the end
// connections, profile, material and section of new members for Member, the support preset
// for Support, and the full forms of the two load tools. It keeps nothing between frames:
// its choices live in the tool state, and it changes the model only through the tool edits.

#include <string_view>

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/foundation/messages.hpp"
#include "gui/src/state/editing.hpp"

namespace quillbeam::gui {

// A hint line: small, weak and wrapped at the region's right edge.
void tool_hint_label(std::string_view text);

void tool_panel(ToolState& tools, core::Model& model, Selection& selection, const core::DisplayUnits& units,
                MessagesLog& messages);

}  // namespace quillbeam::gui
