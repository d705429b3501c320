#pragma once
// The keyboard shortcuts of a frame run on the application object.

#include "gui/src/app/shortcuts.hpp"

namespace quillbeam::gui {

struct App;
struct Frame;

// Runs one shortcut command. While a blocking window is open (asked again before each
// command, since a command may open one) every command but Escape is dropped and Escape
// closes one window.
void run_shortcut(App& app, Frame& frame, ShortcutCommand command);

// The step of the frame: the frame's key presses turned into commands and run in list order;
// nothing is read or taken while a text or number field is being edited, so the keys and the
// copy and paste keys reach that field.
void shortcut_step(App& app, Frame& frame);

}  // namespace quillbeam::gui
