#pragma once
// The messages log: everything the program tells the user, oldest first, never trimmed.

#include <cstdint>
#include <string>
#include <vector>

namespace quillbeam::gui {

enum class MessageSeverity : std::uint8_t { info = 0, warning = 1, error = 2 };

struct MessageEntry {
    std::string text;  // translated and formatted when the entry was made
    MessageSeverity severity = MessageSeverity::info;
    friend bool operator==(const MessageEntry&, const MessageEntry&) = default;
};

using MessagesLog = std::vector<MessageEntry>;

void push_info(MessagesLog& log, std::string text);
void push_message(MessagesLog& log, std::string text, MessageSeverity severity);

// The tag message id ("log-info", "log-warning", "log-error") and icon name of a severity.
const char* severity_tag_message(MessageSeverity severity);
const char* severity_icon(MessageSeverity severity);

// One row per entry in the current window: the icon and translated tag in the severity colour
// (the palette's warning and error colours of the mode in force, 180, 83, 9 and 185, 28, 28
// light, 251, 191, 36 and 248, 113, 113 dark; info the normal text colour), then the entry's
// text in the normal text colour.
void messages_log_view(const MessagesLog& log);

}  // namespace quillbeam::gui
