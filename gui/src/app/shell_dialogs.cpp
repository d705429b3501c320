#include "gui/src/app/shell_dialogs.hpp"

#include <imgui.h>

#include <algorithm>

#include "gui/src/i18n/mod.hpp"
#include "gui/src/icons/lucide.hpp"

namespace quillbeam::gui {
namespace {

constexpr ImGuiWindowFlags dialog_flags = ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize |
                                          ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                          ImGuiWindowFlags_AlwaysAutoResize;

// The dialogs' titles ("title###key": the title changes with the language, the toolkit id
// stays) and button captions in the current language.
struct DialogTexts {
    std::string unsaved_title;
    std::string save;
    std::string cancel;
    std::string discard;
    std::string error_title;
    std::string ok;
};

DialogTexts dialog_texts() {
    return {
        .unsaved_title = translate("file-unsaved-title") + "###quillbeam_unsaved_changes",
        .save = lucide_caption("save", translate("file-unsaved-save")),
        .cancel = lucide_caption("x", translate("file-unsaved-cancel")),
        .discard = lucide_caption("trash-2", translate("file-unsaved-discard")),
        .error_title = translate("file-error-title") + "###quillbeam_file_error",
        .ok = lucide_caption("check", translate("file-error-ok")),
    };
}

// Begins a dialog window centred on the screen, in front of the panels; always call
// ImGui::End after it.
bool begin_dialog(const std::string& title_and_key) {
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(viewport->GetCenter(), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
    ImGui::SetNextWindowFocus();
    return ImGui::Begin(title_and_key.c_str(), nullptr, dialog_flags);
}

// Shows `text` wrapped to at most 60 % of the screen's width; its width on screen.
float wrapped_text(const std::string& text) {
    const float limit = 0.6f * ImGui::GetMainViewport()->Size.x;
    const float width = ImGui::CalcTextSize(text.c_str(), nullptr, false, limit).x;
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + limit);
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
    return width;
}

float button_width(const std::string& label) {
    return ImGui::CalcTextSize(label.c_str(), nullptr, true).x + 2.0f * ImGui::GetStyle().FramePadding.x;
}

// A button whose right edge ends at `right` (screen x), on the current row.
bool button_ending_at(const std::string& label, float right, bool enabled = true) {
    const float width = button_width(label);
    ImGui::SetCursorScreenPos(ImVec2(right - width, ImGui::GetCursorScreenPos().y));
    ImGui::BeginDisabled(!enabled);
    const bool clicked = ImGui::Button(label.c_str());
    ImGui::EndDisabled();
    return clicked;
}

}  // namespace

std::optional<UnsavedChoice> unsaved_changes_dialog(const std::string& name, bool can_save) {
    std::optional<UnsavedChoice> choice;
    const DialogTexts& texts = per_language_texts<dialog_texts>();
    if (begin_dialog(texts.unsaved_title)) {
        const float text_width = wrapped_text(translate_args("file-unsaved-text", {{"name", name}}));
        ImGui::Spacing();
        // Discard at the left; Save at the right edge with Cancel before it.
        const std::string& save = texts.save;
        const std::string& cancel = texts.cancel;
        const std::string& discard = texts.discard;
        const float gap = ImGui::GetStyle().ItemSpacing.x;
        const float save_width = button_width(save);
        const float row = button_width(discard) + button_width(cancel) + save_width + 4.0f * gap;
        const float right = ImGui::GetCursorScreenPos().x + std::max(row, text_width);
        if (ImGui::Button(discard.c_str())) choice = UnsavedChoice::discard;
        ImGui::SameLine();
        if (button_ending_at(cancel, right - save_width - gap)) choice = UnsavedChoice::cancel;
        ImGui::SameLine();
        if (button_ending_at(save, right, can_save)) choice = UnsavedChoice::save;
    }
    ImGui::End();
    return choice;
}

void error_dialog(std::optional<std::string>& error_text) {
    const DialogTexts& texts = per_language_texts<dialog_texts>();
    if (begin_dialog(texts.error_title)) {
        const float text_width = wrapped_text(*error_text);
        ImGui::Spacing();
        const std::string& ok = texts.ok;
        const float left = ImGui::GetCursorScreenPos().x;
        const float right = left + std::max(button_width(ok), text_width);
        if (button_ending_at(ok, right)) error_text.reset();
    }
    ImGui::End();
}

}  // namespace quillbeam::gui
