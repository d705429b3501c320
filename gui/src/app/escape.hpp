#pragma once
// Escape while a blocking window is open: it closes exactly one window, the first open one of
// the file error dialog, the unsaved-changes question, About, Settings (saving them), Display
// units, Split members, the truss generator, Export SVG, Export report and the path chooser;
// with none of these, every editor window (their unapplied edits dropped). The canvas takes
// its own Escape only while nothing blocks (tool_keys.hpp).

namespace quillbeam::gui {

struct App;

// One window closed; nothing when no blocking window is open.
void close_blocking_window(App& app);

// The step of the frame: close_blocking_window on a press of Escape, unless a field being
// edited takes it. Runs after the canvas keys, so that one press acts once.
void blocking_escape_step(App& app);

}  // namespace quillbeam::gui
