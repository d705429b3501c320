#pragma once
// What Escape does. While a blocking window is open it closes exactly one window, the first
// open one of the file error dialog, the unsaved-changes question, About, Settings (saving
// them), Display units, Split members, the truss generator, Export SVG, Export report and the
// path chooser; with none of these, every editor window (their unapplied edits dropped).
// While nothing blocks it acts on the view shown.

namespace quillbeam::gui {

struct App;

// One window closed; nothing when no blocking window is open.
void close_blocking_window(App& app);

// The 3D view empties the selection (items and focused load). The 2D canvas does the first
// that applies: a copy or paste waiting for its point is cancelled (a copy waiting for its
// base point is dropped); a grid-origin pick is switched off; a load drag of the Select tool
// is cancelled, the load written back as it was; the active tool steps back (escape_tool).
void canvas_escape(App& app);

}  // namespace quillbeam::gui
