#pragma once
// A toggle showing an icon's glyph alone, bound to a flag: the toolbar's auto-solve switch,
// the panel toggles of the menu bar and the grid toggle of the Geometry panel.

#include <string_view>

#include "gui/src/icons/icon.hpp"
#include "gui/src/widgets/response.hpp"

namespace quillbeam::gui {

// A toggle_button captioned with the glyph, selected while `flag` is true, with `tooltip` on
// hover. A click inverts `flag` and answers true. `id` tells toggles of one icon apart.
bool icon_toggle(bool& flag, Icon icon, std::string_view tooltip, std::string_view id = {});

}  // namespace quillbeam::gui
