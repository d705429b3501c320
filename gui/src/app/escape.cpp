#include "gui/src/app/escape.hpp"

#include "gui/src/app/app.hpp"
#include "gui/src/panels/pending_load_edit.hpp"

namespace quillbeam::gui {
namespace {

// The first open window of the blocking list, closed; with none of them, every editor window.
void close_one_window(App& app) {
    if (app.error_text) {
        app.error_text.reset();
    } else if (app.pending_file_action) {
        app.pending_file_action.reset();
    } else if (app.about_open) {
        app.about_open = false;
    } else if (app.settings_open) {
        app.settings_open = false;
        save_settings(app);
    } else if (app.units_open) {
        app.units_open = false;
    } else if (app.split_open) {
        app.split_open = false;
    } else if (app.truss_open) {
        app.truss_open = false;
    } else if (app.svg_export_open) {
        app.svg_export_open = false;
    } else if (app.report_export_open) {
        app.report_export_open = false;
    } else if (app.path_chooser) {
        app.path_chooser.reset();  // the command that waited for a path is dropped
    } else {
        app.editors = EditorWindows{};  // unapplied edits are dropped
    }
}

}  // namespace

void escape_tool(ToolState& tools, Selection& selection) {
    if (tools.tool == Tool::select) {
        selection = Selection{};
    } else if (tools.tool == Tool::member && tools.tool.has_member_start()) {
        tools.tool.member_start = member_start::None{};
    } else {
        tools.tool = Tool::select;
    }
}

void escape_action(App& app) {
    if (blocking_window_open(app)) {
        close_one_window(app);
        return;
    }
    if (app.canvas.view3d_active) {
        app.selection = Selection{};
        return;
    }
    if (app.canvas.picking_grid_origin) {
        app.canvas.picking_grid_origin = false;
        return;
    }
    if (apply_pending_load_edit(app.tool_state, app.document.project.model)) return;
    escape_tool(app.tool_state, app.selection);
}

}  // namespace quillbeam::gui
