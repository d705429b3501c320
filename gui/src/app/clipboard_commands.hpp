#pragma once
// Copy and paste as the shell runs them: the fragment taken from the selection, the summary
// put on the system clipboard, and the paste with its messages and the new selection.

#include "core/src/model/queries.hpp"
#include "gui/src/app/app.hpp"

namespace quillbeam::gui {

// Edit > Copy: nothing selected gives the warning `edit-copy-nothing`; in the 3D view the
// fragment is copied at once at its first node; in the 2D view it waits for a base point
// (`pick_mode` CopyBase, `edit-copy-pick-base`).
void copy_selection(App& app);

// Puts the `edit-clipboard-text` summary on the system clipboard, logs `edit-copied`, keeps
// the fragment with its base point (m) and restarts the paste count.
void copy_to_clipboard(App& app, ClipboardFragment fragment, core::Vec2 base);

// Pastes the clipboard moved by `offset` (m) and selects what was created; nothing without a
// clipboard.
void paste_clipboard(App& app, core::Vec2 offset);

// Edit > Paste: in the 3D view at once, one more paste step further than the last; in the 2D
// view it waits for a target point (`pick_mode` PasteTarget). Nothing without a clipboard.
void request_paste(App& app);

}  // namespace quillbeam::gui
