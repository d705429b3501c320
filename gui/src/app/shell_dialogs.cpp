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

// Begins a dialog window centred on the screen, in front of the panels; always call
// ImGui::End after it.
bool begin_dialog(const std::string& title, const char* key) {
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(viewport->GetCenter(), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
    ImGui::SetNextWindowFocus();
    const std::string id = title + "###" + key;
    return ImGui::Begin(id.c_str(), nullptr, dialog_flags);
}

std::string caption(const char* icon, const char* message) {
    return lucide_glyph(icon) + "  " + translate(message);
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
    if (begin_dialog(translate("file-unsaved-title"), "quillbeam_unsaved_changes")) {
        const float text_width = wrapped_text(translate_args("file-unsaved-text", {{"name", name}}));
        ImGui::Spacing();
        // Discard at the left; Save at the right edge with Cancel before it.
        const std::string save = caption("save", "file-unsaved-save");
        const std::string cancel = caption("x", "file-unsaved-cancel");
        const std::string discard = caption("trash-2", "file-unsaved-discard");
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
    if (begin_dialog(translate("file-error-title"), "quillbeam_file_error")) {
        const float text_width = wrapped_text(*error_text);
        ImGui::Spacing();
        const std::string ok = caption("check", "file-error-ok");
        const float left = ImGui::GetCursorScreenPos().x;
        const float right = left + std::max(button_width(ok), text_width);
        if (button_ending_at(ok, right)) error_text.reset();
    }
    ImGui::End();
}

}  // namespace quillbeam::gui
