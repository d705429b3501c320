#include "gui/src/widgets/toolbar_buttons.hpp"

#include <imgui.h>

#include <string>

#include "core/src/text/unicode.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/toggles.hpp"

namespace quillbeam::gui {
namespace {

// The glyph and, after "##", the id; kept in one buffer so that a steady frame allocates
// nothing for the label.
std::string_view glyph_label(Icon icon, std::string_view id) {
    thread_local std::string label;
    label.clear();
    core::append_utf8(label, icon_glyph(icon));
    if (!id.empty()) {
        label += "##";
        label += id;
    }
    return label;
}

}  // namespace

bool toolbar_icon_button(Icon icon, bool enabled, std::string_view tooltip, std::string_view id) {
    const bool clicked = styled_button(ButtonKind::Secondary, enabled, glyph_label(icon, id)).clicked;
    item_tooltip(tooltip);
    return clicked && enabled;
}

bool icon_toggle(bool& flag, Icon icon, std::string_view tooltip, std::string_view id) {
    const bool clicked = toggle_button(flag, glyph_label(icon, id)).clicked;
    item_tooltip(tooltip);
    if (clicked) flag = !flag;
    return clicked;
}

}  // namespace quillbeam::gui
