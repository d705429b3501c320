/*
 * Draws a toggle captioned with an icon's glyph and inverts the caller's flag on a click.
 */
#include "gui/src/widgets/icon_toggle.hpp"

#include <string>

#include "gui/src/widgets/toggles.hpp"

namespace quillbeam::gui {

bool icon_toggle(bool& flag, Icon icon, std::string_view tooltip, std::string_view id) {
    std::string label = icon_glyph_text(icon);
    if (!id.empty()) {
        label += "##";
        label += id;
    }
    const Response response = toggle_button(flag, label);
    // Must directly follow the toggle, being meant for the last widget.
    item_tooltip(tooltip);
    if (!response.clicked) return false;
    flag = !flag;
    return true;
}

}  // namespace quillbeam::gui
