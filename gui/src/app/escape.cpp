#include "gui/src/app/escape.hpp"

#include <imgui.h>

#include "gui/src/app/app.hpp"
#include "gui/src/dialogs/editor_windows.hpp"

namespace quillbeam::gui {

void close_blocking_window(App& app) {
    if (!blocking_window_open(app)) return;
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

void blocking_escape_step(App& app) {
    const int key = ImGui::GetKeyIndex(ImGuiKey_Escape);
    if (key < 0 || ImGui::GetIO().WantTextInput || !ImGui::IsKeyPressed(key, false)) return;
    close_blocking_window(app);
}

}  // namespace quillbeam::gui
