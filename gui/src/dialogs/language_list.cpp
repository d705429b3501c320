/*
 * Draws the entries of an already open combo list straight into the caller's optional: the system
 * entry resets it, and the loop turns each index below `ui_language_count` into an enum value.
 */
#include "gui/src/dialogs/language_list.hpp"

#include "gui/src/widgets/choices.hpp"

namespace quillbeam::gui {

void language_choices(std::optional<UiLanguage>& language, std::string_view system_text) {
    if (combo_entry(system_text, !language.has_value())) language.reset();
    for (std::size_t index = 0; index < ui_language_count; ++index) {
        const auto choice = static_cast<UiLanguage>(index);
        if (combo_entry(language_native_name(choice), language == choice)) language = choice;
    }
}

}  // namespace quillbeam::gui
