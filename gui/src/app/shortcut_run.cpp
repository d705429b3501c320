/*
 * Turns the key presses of a frame into commands and carries them out on the application object.
 * shortcut_step first lets Escape close an open menu, then has shortcut_actions translate the
 * remaining presses and hands the commands one by one to run_shortcut. That function looks for a
 * blocking window before it dispatches a command to the matching call or switch.
 */
#include "gui/src/app/shortcut_run.hpp"

#include <imgui.h>

#include <algorithm>

#include "gui/src/app/analysis_commands.hpp"
#include "gui/src/app/app.hpp"
#include "gui/src/app/clipboard_commands.hpp"
#include "gui/src/app/escape.hpp"
#include "gui/src/app/files.hpp"
#include "gui/src/app/menu_items.hpp"
#include "gui/src/app/tool_commands.hpp"
#include "gui/src/app/undo_commands.hpp"
#include "gui/src/app/view_commands.hpp"
#include "gui/src/tools/delete_edits.hpp"

namespace quillbeam::gui {
namespace {

// F5: a run that stored results for the present model shows them with the Select tool.
void run_analysis_key(App& app) {
    run_static_analysis(app);
    if (current_results(app.outcome, app.document.project.model.revision)) {
        app.stage = Stage::results;
        app.tool_state.tool = Tool::select;
    }
}

}  // namespace

void run_shortcut(App& app, Frame& frame, ShortcutCommand command) {
    // Checked before the switch, so the Escape case below is reached only when no window blocks.
    if (blocking_window_open(app)) {
        if (command.action == ShortcutAction::Escape) close_blocking_window(app);
        return;
    }
    switch (command.action) {
        case ShortcutAction::New: request_file_action(app, FileAction::new_project, frame); return;
        case ShortcutAction::Open: request_file_action(app, FileAction::open, frame); return;
        case ShortcutAction::Save: save_project(app, frame); return;
        case ShortcutAction::SaveAs: save_project_as(app, frame); return;
        case ShortcutAction::RunAnalysis: run_analysis_key(app); return;
        case ShortcutAction::SetStage:
            // The range is checked before the cast, since a larger number would give a Stage
            // without a name.
            if (command.parameter <= static_cast<std::uint8_t>(Stage::results))
                set_stage(app, static_cast<Stage>(command.parameter));
            return;
        case ShortcutAction::SelectTool:
            // Zero is refused as well as anything from tool_count up; the table sends 1 to 5.
            if (command.parameter > 0 && static_cast<std::size_t>(command.parameter) < tool_count)
                choose_tool(app, static_cast<Tool>(command.parameter));
            return;
        case ShortcutAction::Escape: canvas_escape(app); return;
        case ShortcutAction::DeleteSelection:
            // Delete does nothing while the 3D view is active; the selection stays as it is.
            if (!app.canvas.view3d_active)
                delete_selection(app.tool_state, app.document.project.model, app.selection, app.messages);
            return;
        case ShortcutAction::Fit: request_fit(app.canvas); return;
        case ShortcutAction::ToggleGrid: app.canvas.show_grid = !app.canvas.show_grid; return;
        case ShortcutAction::Toggle3dView: app.canvas.view3d_active = !app.canvas.view3d_active; return;
        case ShortcutAction::Undo: undo_command(app, frame.now); return;
        case ShortcutAction::Redo: redo_command(app, frame.now); return;
        case ShortcutAction::Copy: copy_selection(app); return;
        case ShortcutAction::Paste: request_paste(app); return;
    }
}

void shortcut_step(App& app, Frame& frame) {
    if (!frame.key_presses || frame.key_presses->empty() || ImGui::GetIO().WantTextInput) return;
    // Escape closes an open menu (a drop-down, a context menu) and does nothing else, whatever
    // was clicked in it before: the toolkit itself closes menus on Escape only with keyboard
    // navigation, which the window leaves off.
    const auto escape = [](const KeyPress& press) { return press.key == key_escape; };
    // close_open_menus runs only if Escape was pressed, and the presses are removed only if it did
    // close a menu; otherwise Escape goes on to run_shortcut. With Escape and G in one frame, a
    // menu open and no window blocking, the menu closes and the grid is still toggled.
    if (std::ranges::any_of(*frame.key_presses, escape) && close_open_menus())
        std::erase_if(*frame.key_presses, escape);
    for (const ShortcutCommand command : shortcut_actions(*frame.key_presses)) run_shortcut(app, frame, command);
}

}  // namespace quillbeam::gui
