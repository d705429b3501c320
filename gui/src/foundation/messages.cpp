/*
 * Keeps the list of user messages and draws it with ImGui. Entries are appended with a text and a
 * severity, and the view derives the icon, the translated tag and the colour from the severity
 * each time it draws. The text of an entry is stored as given, so after a change of language only
 * the tags can follow.
 */
#include "gui/src/foundation/messages.hpp"

#include <imgui.h>

#include <array>

#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/lucide.hpp"
#include "gui/src/foundation/theme/style.hpp"

namespace quillbeam::gui {

void push_info(MessagesLog& log, std::string text) {
    push_message(log, std::move(text), MessageSeverity::info);
}

void push_message(MessagesLog& log, std::string text, MessageSeverity severity) {
    log.push_back(MessageEntry{std::move(text), severity});
}

const char* severity_tag_message(MessageSeverity severity) {
    switch (severity) {
        case MessageSeverity::info: return "log-info";
        case MessageSeverity::warning: return "log-warning";
        case MessageSeverity::error: return "log-error";
    }
    // Reached only by a value outside the enum, which is then treated as info, as in severity_icon
    // and severity_color.
    return "log-info";
}

const char* severity_icon(MessageSeverity severity) {
    switch (severity) {
        case MessageSeverity::info: return "info";
        case MessageSeverity::warning: return "triangle-alert";
        case MessageSeverity::error: return "circle-x";
    }
    return "info";
}

namespace {
ImVec4 severity_color(MessageSeverity severity, const UiPalette& palette) {
    switch (severity) {
        case MessageSeverity::warning: return to_imvec4(palette.warning);
        case MessageSeverity::error: return to_imvec4(palette.error);
        case MessageSeverity::info: break;
    }
    // Info has no palette colour of its own and follows the current ImGui style, so this needs a
    // live ImGui context.
    return ImGui::GetStyleColorVec4(ImGuiCol_Text);
}

// The icon and translated tag of each severity, by its value.
std::array<std::string, 3> severity_labels() {
    std::array<std::string, 3> labels;
    for (const auto severity : {MessageSeverity::info, MessageSeverity::warning, MessageSeverity::error})
        labels[static_cast<std::size_t>(severity)] =
            lucide_caption(severity_icon(severity), translate(severity_tag_message(severity)));
    return labels;
}
}  // namespace

// Must be called inside an ImGui frame with a window open, as it draws into the current one.
void messages_log_view(const MessagesLog& log) {
    const auto& labels = per_language_texts<severity_labels>();
    const UiPalette palette = ui_palette();
    for (const auto& entry : log) {
        const auto index = static_cast<std::size_t>(entry.severity);
        const std::string& label = labels[index < labels.size() ? index : 0];  // else as info
        // The label goes through "%s" because TextColored takes a format string; a percent sign in
        // a translation would otherwise be read as a conversion.
        ImGui::TextColored(severity_color(entry.severity, palette), "%s", label.c_str());
        ImGui::SameLine();
        // A long entry wraps at the tab's right edge, its lines under the first one's start.
        ImGui::PushTextWrapPos(0.0f);
        // Draws the text without formatting, so percent signs in a message are harmless here.
        ImGui::TextUnformatted(entry.text.c_str());
        ImGui::PopTextWrapPos();
    }
}

}  // namespace quillbeam::gui
