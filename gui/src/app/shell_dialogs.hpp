#pragma once
// The shell's modal dialogs, fixed at the centre of the screen: the unsaved-changes dialog,
// which asks before a pending file action runs, the error dialog of a failed file operation
// and the notice of a project file being opened.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/foundation/messages.hpp"
#include "gui/src/state/editing.hpp"

namespace quillbeam::gui {

enum class UnsavedChoice : std::uint8_t { save = 0, discard = 1, cancel = 2 };

// The window `file-unsaved-title` for the project `name`: its text, then the danger button
// Discard changes at the left, Cancel and the primary Save at the right
// (a project without a file asks for one first). The button clicked this frame, if any.
std::optional<UnsavedChoice> unsaved_changes_dialog(const std::string& name);

// The window `file-error-title` with the text of `error_text` (set) and OK, which clears it.
void error_dialog(std::optional<std::string>& error_text);

// The notice of a project file being opened, while `shown`: the modal window
// `file-opening-title`, fixed at the centre of the dimmed screen, with the path and the whole
// `seconds` since the read began; it takes every click until it is closed. Called each frame;
// with `shown` false it closes the notice if it was open.
void opening_notice(bool shown, const std::string& path, double seconds);

// The Split members window's body: the parts count with its Split button, which splits the
// listed members and sets `close`, then Cancel, which sets `close` too.
void split_members_body(const core::DisplayUnits& units, core::Model& model, Selection& selection,
                        std::span<const core::Id> member_ids, MessagesLog& messages, bool& close);

}  // namespace quillbeam::gui
