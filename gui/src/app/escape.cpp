/*
 * Undoes one thing per call, chosen by a fixed order of tests. close_blocking_window handles
 * dialogs and editors, canvas_escape what is under way in the view, from the most short-lived
 * state to the tool itself.
 */
#include "gui/src/app/escape.hpp"

#include "gui/src/app/app.hpp"
#include "gui/src/tools/escape_tool.hpp"
#include "gui/src/tools/load_drag.hpp"
#include "gui/src/dialogs/editor_windows.hpp"

namespace quillbeam::gui {

void close_blocking_window(App& app) {
    if (!blocking_window_open(app)) return;
    // The order decides which goes first when several are open: with an error shown over the
    // settings, the first call clears the error and the next closes the settings.
    if (app.error_text) {
        app.error_text.reset();
    } else if (app.pending_file_action) {
        app.pending_file_action.reset();
    } else if (app.about_open) {
        app.about_open = false;
    } else if (app.settings_open) {
        app.settings_open = false;
        // Closing this way still saves the settings.
        save_settings(app);
    } else if (app.units_open) {
        app.units_open = false;
    } else if (app.split_open) {
        app.split_open = false;
    } else if (app.truss_input) {
        app.truss_input.reset();
    } else if (app.svg_export) {
        app.svg_export.reset();
    } else if (app.report_export) {
        app.report_export.reset();
    } else if (app.path_chooser) {
        app.path_chooser.reset();  // the command that waited for a path is dropped
    } else {
        close_all_editors(app.editors);  // unapplied edits are dropped
    }
}

void canvas_escape(App& app) {
    // The picks and tools below belong to the 2D canvas, so here the selection is cleared.
    if (app.canvas.view3d_active) {
        app.selection.items.clear();
        app.selection.focused_load.reset();
        return;
    }
    if (!std::holds_alternative<clipboard_pick::None>(app.pick_mode)) {
        app.pick_mode = clipboard_pick::None{};
        return;
    }
    if (app.canvas.picking_grid_origin) {
        app.canvas.picking_grid_origin = false;
        return;
    }
    // A true result means a drag was cancelled; the tool and the selection then stay for the next
    // Escape.
    if (cancel_load_drag(app.tool_state, app.document.project.model)) return;
    escape_tool(app.tool_state.tool, app.selection);
}

}  // namespace quillbeam::gui
