/*
 * Draws the unsaved changes question, the error message, the notice shown while a file opens and
 * the body of the split members window. Nothing is remembered here between frames except what
 * ImGui holds about its popups. The caller calls the functions frame by frame and learns the
 * outcome from a returned choice, a cleared error text or a `close` flag.
 */
#include "gui/src/app/shell_dialogs.hpp"

#include <imgui.h>

#include <algorithm>

#include "gui/src/foundation/fonts.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/tools/reshape.hpp"
#include "gui/src/widgets/dialog.hpp"

namespace quillbeam::gui {
namespace {

// The dialogs' titles ("title###key": the title changes with the language, the toolkit id
// stays) and button captions in the current language.
struct DialogTexts {
    std::string unsaved_title;
    std::string save;
    std::string cancel;
    std::string discard;
    std::string error_title;
    std::string ok;
    std::string opening_title;
};

// The designated initialisers must keep the order in which DialogTexts declares its fields.
DialogTexts dialog_texts() {
    return {
        .unsaved_title = translate("file-unsaved-title") + "###quillbeam_unsaved_changes",
        .save = icon_text(Icon::save, translate("file-unsaved-save")),
        .cancel = icon_text(Icon::x, translate("file-unsaved-cancel")),
        .discard = icon_text(Icon::trash_2, translate("file-unsaved-discard")),
        .error_title = translate("file-error-title") + "###quillbeam_file_error",
        .ok = icon_text(Icon::check, translate("file-error-ok")),
        .opening_title = translate("file-opening-title") + "###quillbeam_opening",
    };
}

// Shows `text` wrapped to at most 60 % of the screen's width.
void wrapped_text(const std::string& text) {
    // On a viewport 1280 px wide the limit is 768 px: a text 300 px wide gets a 300 px column, and
    // a longer one is broken within 768 px.
    const float limit = 0.6f * ImGui::GetMainViewport()->Size.x;
    const float width = ImGui::CalcTextSize(text.c_str(), nullptr, false, limit).x;
    // The wrap position counts from the window's left edge, hence the added cursor position. The
    // minimum of 1 px keeps it right of the cursor for an empty text.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + std::max(width, 1.0f));
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
}

}  // namespace

// Returns none in each frame without a click, so the caller keeps calling until a choice arrives.
std::optional<UnsavedChoice> unsaved_changes_dialog(const std::string& name) {
    std::optional<UnsavedChoice> choice;
    const DialogTexts& texts = per_language_texts<dialog_texts>();
    if (auto window = centred_window(texts.unsaved_title, nullptr, WindowPlacement::fixed_centred)) {
        wrapped_text(translate_args("file-unsaved-text", {{"name", name}}));
        DialogButtons buttons;
        buttons.primary = DialogButtons::Primary{texts.save, true};
        buttons.secondary = texts.cancel;
        buttons.extra = DialogButtons::Extra{texts.discard, ButtonKind::Danger};
        const DialogClicks clicks = dialog_button_row(buttons);
        if (clicks.primary)
            choice = UnsavedChoice::save;
        else if (clicks.extra)
            choice = UnsavedChoice::discard;
        else if (clicks.secondary)
            choice = UnsavedChoice::cancel;
    }
    return choice;
}

// `error_text` must hold a value on entry, as it is read without a check. OK clears it, which
// tells the caller that the message is done with.
void error_dialog(std::optional<std::string>& error_text) {
    const DialogTexts& texts = per_language_texts<dialog_texts>();
    if (auto window = centred_window(texts.error_title, nullptr, WindowPlacement::fixed_centred)) {
        ImGui::PushFont(ui_font(FontFace::strong, font_size_px));
        wrapped_text(*error_text);
        // Taken off before the buttons, so that only the message is in the strong face.
        ImGui::PopFont();
        DialogButtons buttons;
        buttons.primary = DialogButtons::Primary{texts.ok, true};
        if (dialog_button_row(buttons).primary) error_text.reset();
    }
}

// Has to be called with `shown` false as well once the opening is over, since that call is what
// closes the popup.
void opening_notice(bool shown, const std::string& path, double seconds) {
    const DialogTexts& texts = per_language_texts<dialog_texts>();
    const char* id = texts.opening_title.c_str();
    // The toolkit keeps a modal open, and blocking, until it is closed from inside.
    const bool open = ImGui::IsPopupOpen(id);
    if (!shown && !open) return;
    // Requested only while the popup is closed, so a notice already on screen is not opened again
    // in each frame.
    if (shown && !open) ImGui::OpenPopup(id);
    // Set in every frame because the window resizes itself with its text and would otherwise drift
    // off centre.
    ImGui::SetNextWindowPos(ImGui::GetMainViewport()->GetCenter(), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
    constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove |
                                       ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                                       ImGuiWindowFlags_NoSavedSettings;
    // EndPopup may be called only after a true result, so this return skips it.
    if (!ImGui::BeginPopupModal(id, nullptr, flags)) return;
    if (shown) {
        // Cut down to whole seconds: 2.9 shows as 2, and a negative time as 0.
        const auto whole = static_cast<std::int64_t>(std::max(seconds, 0.0));
        wrapped_text(translate_args("file-opening-text", {{"path", path}, {"seconds", whole}}));
    } else {
        // Takes effect only between BeginPopupModal and EndPopup, which is why the popup is begun
        // once more without text.
        ImGui::CloseCurrentPopup();
    }
    ImGui::EndPopup();
}

// Draws only the contents; the window around it belongs to the caller. `close` is set to true
// after a split or on Cancel and otherwise left as it was, so the caller must initialise it.
// `member_ids` is a view, whose ids must outlive the call.
void split_members_body(const core::DisplayUnits& units, core::Model& model, Selection& selection,
                        std::span<const core::Id> member_ids, MessagesLog& messages, bool& close) {
    const auto [split, parts] = split_count_field(model, member_ids, units.length);
    if (split) {
        split_selected_members(model, selection, member_ids, parts, messages);
        close = true;
    }
    // The row has no primary button, as the split is triggered by the count field above.
    DialogButtons buttons;
    buttons.secondary = icon_text(Icon::x, translate("dialog-cancel"));
    if (dialog_button_row(buttons).secondary) close = true;
}

}  // namespace quillbeam::gui
