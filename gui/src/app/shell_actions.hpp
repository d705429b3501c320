#pragma once
// What the toolbar, the stage strip and the status bar ask the frame update to run: they lay
// themselves out with the parts of the application object they need and report commands that
// need the whole object as one of these values.

#include <cstdint>

namespace quillbeam::gui {

// Returned by the toolbar and the stage strip; run after the stage strip has been laid out,
// unless a blocking window is open.
enum class ToolbarAction : std::uint8_t {
    geometry = 0,  // 0–3: go to that stage
    supports = 1,
    loads = 2,
    results = 3,
    solve = 4,  // run the static analysis
    undo = 5,
    redo = 6,
    none = 255,
};

// Returned by the status bar; run at once.
enum class StatusBarAction : std::uint8_t {
    show_results = 0,      // the bottom panel's Results tab, panel shown
    show_diagnostics = 1,  // the Diagnostics tab, panel shown
    fit_view = 2,          // the 3D view's fit while it is shown, else the 2D view's
    open_units = 3,        // the Display units window
    open_analysis_settings = 4,
    none = 255,
};

}  // namespace quillbeam::gui
