#pragma once
// The Undo and Redo commands of the shell: the history step and its line in the messages log.

#include "gui/src/app/app.hpp"

namespace quillbeam::gui {

// undo_edit / redo_edit on the document's model at the frame time, then report_undo_redo.
void undo_command(App& app, double now);
void redo_command(App& app, double now);

// Nothing to do: no message. Success: "Undid …." / "Redid …." (info). Failure: the error's
// English text in `edit-undo-failed` / `edit-redo-failed` (error).
void report_undo_redo(App& app, bool is_redo, const UndoResult& result);

}  // namespace quillbeam::gui
