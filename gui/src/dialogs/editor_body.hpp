#pragma once
// The pieces every editor window body shares: the list of the draft's problems, the Apply (or
// OK) and Cancel row, and the one checked model edit an Apply makes, with its log lines.

#include <optional>
#include <string>
#include <vector>

#include "core/src/model/entity.hpp"
#include "core/src/model/records.hpp"
#include "gui/src/foundation/messages.hpp"
#include "gui/src/widgets/dialog.hpp"

namespace quillbeam::gui {

inline constexpr float editor_text_width = 360.0f;  // px: where an editor's notes wrap

// A weak text wrapped `width` px from where it starts: a window sized to its content keeps
// the width of its fields instead of growing with the text.
void note_text(const std::string& text, float width = editor_text_width);

// Each problem on a line of its own, "• " before it, in the palette's error colour, wrapped
// as a note is.
void problem_lines(const std::vector<std::string>& problems);

// The dialog row of an editor: the check glyph and `primary_message` (enabled only while
// `enabled`), and the x glyph with Cancel.
DialogClicks editor_buttons(const char* primary_message, bool enabled);

// An error entry `not_saved_message` with $error the English text of the refusal.
void log_not_saved(const char* not_saved_message, const core::ModelError& error, MessagesLog& log);
// An info entry `saved_message` with $id (its digits) and $name.
void log_saved(const char* saved_message, core::Id id, const std::string& name, MessagesLog& log);

// The one checked edit of an Apply: nothing when `unchanged`, else `replace()` for an object
// the model has or `add()` for a new one. A refusal is logged as `not_saved_message`; true
// when the model holds the object as drafted.
template <typename Add, typename Replace>
bool store_checked(bool is_new, bool unchanged, Add&& add, Replace&& replace, const char* not_saved_message,
                   MessagesLog& log) {
    if (unchanged) return true;
    std::optional<core::ModelError> refused;
    if (is_new) {
        if (auto added = add(); !added) refused = added.error();
    } else if (auto replaced = replace(); !replaced) {
        refused = replaced.error();
    }
    if (refused) log_not_saved(not_saved_message, *refused, log);
    return !refused;
}

}  // namespace quillbeam::gui
