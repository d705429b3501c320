#pragma once
// The shell's two modal dialogs, fixed at the centre of the screen: the unsaved-changes
// dialog, which asks before a pending file action runs, and the error dialog of a failed
// file operation.

#include <cstdint>
#include <optional>
#include <string>

namespace quillbeam::gui {

enum class UnsavedChoice : std::uint8_t { save = 0, discard = 1, cancel = 2 };

// The window `file-unsaved-title` for the project `name`: its text, then the danger button
// Discard changes at the left, Cancel and the primary Save at the right
// (a project without a file asks for one first). The button clicked this frame, if any.
std::optional<UnsavedChoice> unsaved_changes_dialog(const std::string& name);

// The window `file-error-title` with the text of `error_text` (set) and OK, which clears it.
void error_dialog(std::optional<std::string>& error_text);

}  // namespace quillbeam::gui
