#pragma once
// The truss generator and analysis settings windows, as the shell opens and hosts them. The
// truss window is open while `truss_input` holds its form, made fresh from the defaults each
// time it opens. The analysis settings window stores every change in the model at once.

namespace quillbeam::gui {

struct App;
struct Frame;

// Geometry > Generate truss…: the window opens with the default form.
void open_truss_generator(App& app);
// Analysis > Analysis settings…
void open_analysis_settings(App& app);

// The truss window for this frame: Generate runs the generator (a refusal is a warning and
// keeps the window and its form; a truss generated into an empty model fits both views),
// Cancel closes it.
void truss_window_step(App& app);
// The analysis settings window for this frame: a change is written into the model, which
// counts one revision for it.
void analysis_settings_step(App& app);

}  // namespace quillbeam::gui
