/*
 * Translates the caption with the label filled in, or the plain caption without one; a present but
 * empty label counts as present.
 */
#include "gui/src/app/history_label.hpp"

#include "gui/src/foundation/i18n/mod.hpp"

namespace quillbeam::gui {

std::string history_button_label(const char* with_what, const char* without_what,
                                 const std::optional<std::string>& label) {
    if (label) return translate_args(with_what, {{"what", *label}});
    return translate(without_what);
}

}  // namespace quillbeam::gui
