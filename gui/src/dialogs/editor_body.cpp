/*
 * Holds the text, button and log helpers that the editor windows have in common. The drawing
 * helpers work at the current cursor position, and the log helpers translate a message key with
 * its arguments before pushing it at the matching severity.
 */
#include "gui/src/dialogs/editor_body.hpp"

#include <imgui.h>

#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/foundation/theme/style.hpp"
#include "gui/src/widgets/text_styles.hpp"

namespace quillbeam::gui {

void note_text(const std::string& text, float width) {
    // The wrap position counts from the window's left edge, so the cursor is added: at x = 8 a
    // width of 360 wraps at 368.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width);
    weak_text(text);
    ImGui::PopTextWrapPos();
}

void problem_lines(const std::vector<std::string>& problems) {
    const Color error = ui_palette().error;
    // One wrap position serves all the lines, as each starts at the same x.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + editor_text_width);
    for (const std::string& problem : problems) coloured_text("\u2022 " + problem, error);
    ImGui::PopTextWrapPos();
}

DialogClicks editor_buttons(const char* primary_message, bool enabled) {
    DialogButtons buttons;
    buttons.primary = DialogButtons::Primary{icon_text(Icon::check, translate(primary_message)), enabled};
    buttons.secondary = icon_text(Icon::x, translate("dialog-cancel"));
    return dialog_button_row(buttons);
}

void log_not_saved(const char* not_saved_message, const core::ModelError& error, MessagesLog& log) {
    push_message(log, translate_args(not_saved_message, {{"error", core::model_error_text(error)}}),
                 MessageSeverity::error);
}

void log_saved(const char* saved_message, core::Id id, const std::string& name, MessagesLog& log) {
    push_message(log, translate_args(saved_message, {{"id", std::to_string(id)}, {"name", name}}),
                 MessageSeverity::info);
}

}  // namespace quillbeam::gui
