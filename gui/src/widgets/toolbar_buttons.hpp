#pragma once
// The two small icon widgets of the toolbar, also used by the menu bar's panel toggles and the
// Geometry stage's grid toggle: a secondary button and a toggle captioned with an icon's glyph
// alone, each with a tooltip that shows also while greyed.

#include <string_view>

#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/widgets/response.hpp"

namespace quillbeam::gui {

// A secondary styled button showing the glyph, greyed and without effect unless `enabled`;
// true when clicked in this frame. `id` tells equal icons of one window apart.
bool toolbar_icon_button(Icon icon, bool enabled, std::string_view tooltip, std::string_view id = {});

// A toggle showing the glyph, selected while `flag` holds; a click inverts `flag` and answers
// true.
bool icon_toggle(bool& flag, Icon icon, std::string_view tooltip, std::string_view id = {});

}  // namespace quillbeam::gui
