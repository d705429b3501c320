// The frame update: the whole window laid out again from the application object, in a fixed
// order of steps so that later steps see the effects of earlier ones in the same frame.

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "gui/src/app/analysis_commands.hpp"
#include "gui/src/app/app.hpp"
#include "gui/src/app/bottom_tabs.hpp"
#include "gui/src/app/central_panel.hpp"
#include "gui/src/app/export_commands.hpp"
#include "gui/src/app/files.hpp"
#include "gui/src/app/menu_bar.hpp"
#include "gui/src/app/panels.hpp"
#include "gui/src/app/shell_dialogs.hpp"
#include "gui/src/app/shell_windows.hpp"
#include "gui/src/app/shortcut_run.hpp"
#include "gui/src/app/stage_strip.hpp"
#include "gui/src/app/status_bar.hpp"
#include "gui/src/app/tool_windows.hpp"
#include "gui/src/app/toolbar.hpp"
#include "gui/src/app/undo_commands.hpp"
#include "gui/src/app/window_title.hpp"
#include "gui/src/dialogs/editor_windows.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/panels/diagnostics_tab.hpp"
#include "gui/src/panels/member_window.hpp"
#include "gui/src/panels/properties_panel.hpp"
#include "gui/src/panels/results_tab.hpp"
#include "gui/src/state/result_selection.hpp"
#include "gui/src/tree/project_tree.hpp"
#include "gui/src/viewport/result_measures.hpp"
#include "gui/src/widgets/dialog.hpp"
#include "io/src/errors.hpp"

namespace quillbeam::gui {
namespace {

// The unsaved-changes dialog while a file action waits for it; the action is dropped before
// the choice runs, so a save that fails or is cancelled leaves nothing pending.
void unsaved_changes_step(App& app, Frame& frame) {
    if (!app.pending_file_action) return;
    const auto choice = unsaved_changes_dialog(app.document.project.name);
    if (!choice) return;
    const FileAction action = *app.pending_file_action;
    app.pending_file_action.reset();
    switch (*choice) {
        case UnsavedChoice::save: save_project(app, frame, action); return;
        case UnsavedChoice::discard: run_file_action(app, action, frame); return;
        case UnsavedChoice::cancel: return;
    }
}

// The seconds a read may take before the opening notice shows, so a small file opens without
// a flash of it.
constexpr double opening_notice_delay = 0.25;

// An open whose read runs off this thread: started for the command line's project in the first
// frame, installed in the frame that finds it ended.
void opening_step(App& app, Frame& frame) {
    if (app.startup_project) {
        const std::filesystem::path path = std::move(*app.startup_project);
        app.startup_project.reset();
        start_opening_project(app, path, frame);
    }
    if (finish_opening_project(app)) frame.repaint_within(0.0);
}

// The notice while the read goes on; a frame each whole second shows the time, and the reader
// wakes the window when it ends.
void opening_notice_step(App& app, Frame& frame) {
    if (!app.opening) {
        opening_notice(false, {}, 0.0);
        return;
    }
    const double seconds = frame.now - app.opening->started;
    const bool shown = seconds >= opening_notice_delay;
    opening_notice(shown, io::path_text(app.opening->path), seconds);
    frame.repaint_within(shown ? 1.0 - std::fmod(seconds, 1.0) : opening_notice_delay - seconds);
}

void error_dialog_step(App& app) {
    if (app.error_text) error_dialog(app.error_text);
}

// The in-app chooser while a command waits for its path.
void path_chooser_step(App& app, Frame& frame) {
    if (!app.path_chooser) return;
    ChooserAnswer answer = path_chooser_window(*app.path_chooser);
    if (answer.action == ChooserAction::none) return;
    // Closed before the command goes on, which may open another chooser.
    PathContinuation then = std::move(app.path_chooser->then);
    app.path_chooser.reset();
    if (answer.action == ChooserAction::chosen) then(app, frame, answer.path);
}

// A click on the object of a finding: that node or member becomes the selection and the
// shown view centres on it (the 3D camera only on a finite point).
void focus_diagnostic(App& app, const core::Entity& subject) {
    const auto focus = diagnostic_focus_point(app.document.project.model, subject.kind, subject.id);
    if (!focus) return;
    app.selection = Selection{};
    app.selection.items.insert(SelectionItem{focus->kind, focus->id});
    if (app.canvas.view3d_active) {
        if (std::isfinite(focus->point.x) && std::isfinite(focus->point.y))
            app.canvas.view3d.center_request = Vec3{focus->point.x, focus->point.y, 0.0};
    } else {
        app.canvas.pending_centre = focus->point;
    }
}

// The tabs' bodies; true when the Results tab asked for a run.
bool bottom_panel_body(App& app) {
    bool run_requested = false;
    bottom_tab_row(app.bottom_tab, app.outcome, app.document.project.model, app.diagnostics, app.auto_solve.generation);
    ImGui::Separator();
    switch (app.bottom_tab) {
        case BottomTab::messages: {
            // The tabs' scroll bars are always there, so that the tab's width never changes a frame
            // after its content grew past its height.
            ImGui::BeginChild("messages_scroll", ImVec2(0, 0), false, ImGuiWindowFlags_AlwaysVerticalScrollbar);
            // Stick to the newest entry while scrolled to the end; keep the place otherwise.
            const bool at_end = ImGui::GetScrollY() >= ImGui::GetScrollMaxY();
            messages_log_view(app.messages);
            if (at_end) ImGui::SetScrollHereY(1.0f);
            ImGui::EndChild();
            break;
        }
        case BottomTab::results:
            if (ImGui::BeginChild("results_scroll", ImVec2(0, 0), false, ImGuiWindowFlags_AlwaysVerticalScrollbar)) {
                run_requested = results_tab(app.results_tab_state, app.outcome, app.buckling, app.canvas.result_view,
                                            app.document.project.model, app.document.project.units,
                                            app.auto_solve.generation);
            }
            ImGui::EndChild();
            break;
        case BottomTab::diagnostics: {
            std::optional<core::Entity> clicked;
            if (ImGui::BeginChild("diagnostics_scroll", ImVec2(0, 0), false,
                                  ImGuiWindowFlags_HorizontalScrollbar | ImGuiWindowFlags_AlwaysVerticalScrollbar))
                clicked = diagnostics_tab(app.outcome, app.document.project.model, app.diagnostics,
                                          app.auto_solve.generation);
            ImGui::EndChild();
            if (clicked) focus_diagnostic(app, *clicked);
            break;
        }
    }
    return run_requested;
}

void project_tree_step(App& app) {
    core::Project& project = app.document.project;
    TreeContext context{project.name,        project.model,         project.units,
                        app.selection,       app.editors,           app.messages,
                        app.tool_state.load_case, project.section_colors, app.canvas.pending_centre,
                        app.auto_solve.generation};
    project_tree_panel(context);
}

// The automatic deformation scale of the shown result, which the Results view card shows and
// starts a manual factor from: the canvas's own when its copy is of that result, so that the
// card and the canvas caption agree, else measured once per result and kept. Sampling every
// deflection line in each frame would cost as much as the 3D view's own drawing of them.
std::optional<double> shown_auto_scale(App& app, const analysis::CaseResult& shown) {
    const std::optional<ResultCopy>& copy = app.canvas.result_transition.current;
    if (copy && copy->result.source == shown.source && copy->result.revision == shown.revision)
        return copy->auto_scale;
    const KeptAutoScale::Key key{app.auto_solve.generation, shown.source, shown.revision};
    if (app.inspector_state.auto_scale.key != key) app.inspector_state.auto_scale = {key, auto_deformation_scale(shown)};
    return app.inspector_state.auto_scale.scale;
}

// The properties panel's body; true when the inspector asked for a run.
bool properties_panel_body(App& app) {
    core::Project& project = app.document.project;
    const bool keep_stale = keep_stale_while_solving(app);
    const analysis::CaseResult* shown =
        shown_result(app.outcome, project.model, app.tool_state.load_case, app.canvas.result_view, keep_stale);
    // Only the Results stage shows the scale.
    const std::optional<double> auto_scale = shown && app.stage == Stage::results
                                                 ? shown_auto_scale(app, *shown)
                                                 : std::nullopt;
    InspectorContext context{
        .auto_scale = auto_scale,
        .model = project.model,
        .units = project.units,
        .selection = app.selection,
        .tools = app.tool_state,
        .messages = app.messages,
        .notice = app.inspector_state.notice,
        .result_view = app.canvas.result_view,
        .grid_origin = app.canvas.grid_origin,
        .deck = app.inspector_state.highlights,
        .joint_through = project.joint_through,
        .pinned = project.pinned_results,
        .shown = shown,
        .current = current_results(app.outcome, project.model.revision),
        .stage = app.stage,
        .status = analysis_status(app),
        .keep_stale_while_solving = keep_stale,
        .generation = app.auto_solve.generation,
    };
    return inspector_panel(context);
}

// The toolbar's or the stage strip's command.
void run_toolbar_action(App& app, ToolbarAction action, double now) {
    switch (action) {
        case ToolbarAction::geometry:
        case ToolbarAction::supports:
        case ToolbarAction::loads:
        case ToolbarAction::results: set_stage(app, static_cast<Stage>(action)); return;
        case ToolbarAction::solve: run_static_analysis(app); return;
        case ToolbarAction::undo: undo_command(app, now); return;
        case ToolbarAction::redo: redo_command(app, now); return;
        case ToolbarAction::none: return;
    }
}

void run_status_action(App& app, StatusBarAction action) {
    switch (action) {
        case StatusBarAction::show_results:
            app.bottom_tab = BottomTab::results;
            app.bottom_panel_open = true;
            return;
        case StatusBarAction::show_diagnostics:
            app.bottom_tab = BottomTab::diagnostics;
            app.bottom_panel_open = true;
            return;
        case StatusBarAction::fit_view:
            if (app.canvas.view3d_active)
                app.canvas.view3d.fit_pending = true;
            else
                app.canvas.fit_pending = true;
            return;
        case StatusBarAction::open_units: app.units_open = true; return;
        case StatusBarAction::open_analysis_settings: app.analysis_settings_open = true; return;
        case StatusBarAction::none: return;
    }
}

}  // namespace

void App::update(Frame& frame) {
    apply_theme_step(*this);
    auto_solve_tick(*this, frame);
    opening_step(*this, frame);

    // Close request: with unsaved changes it is cancelled and the unsaved-changes dialog asks,
    // with Quit pending (replacing any other pending action).
    if (frame.close_requested && !allow_close && has_unsaved_changes(*this)) {
        frame.cancel_close = true;
        pending_file_action = FileAction::quit;
    }

    shortcut_step(*this, frame);
    menu_bar(*this, frame);
    prune_after_model_change(*this);

    PanelLayout layout = begin_panel_layout();
    // While a blocking window is open the toolbar and the stage strip are greyed: nothing they
    // change or report takes effect.
    const bool blocked = blocking_window_open(*this);
    ToolbarAction action = ToolbarAction::none;
    if (begin_top_panel(layout, "quillbeam_toolbar", toolbar_rows(strip_inner_width(layout)))) {
        ImGui::BeginDisabled(blocked);
        action = toolbar({history, canvas, stage, settings.auto_solve});
        ImGui::EndDisabled();
    }
    end_panel();
    ToolbarAction strip_action = ToolbarAction::none;
    const StageStripInput strip{tool_state, canvas, document.project.model, selection, document.project.units,
                                messages, stage, analysis_status(*this)};
    // The strip's rows are counted before its window begins, so it is as high as it needs in
    // the frame in which its content changes.
    const float strip_rows_height =
        kept_stage_strip_height(stage_strip_rows, strip, strip_inner_width(layout), auto_solve.generation);
    if (begin_measured_top_panel(layout, stage_strip_window, strip_rows_height)) {
        ImGui::BeginDisabled(blocked);
        strip_action = stage_strip(strip);
        ImGui::EndDisabled();
    }
    end_panel();
    if (action == ToolbarAction::none) action = strip_action;
    if (!blocking_window_open(*this)) run_toolbar_action(*this, action, frame.now);

    StatusBarAction status_action = StatusBarAction::none;
    if (begin_bottom_panel(layout, "quillbeam_status_bar")) {
        const core::Model& model = document.project.model;
        status_action = status_bar({canvas, document.project.units, tool_state.tool.tool,
                                    tool_state.tool.has_member_start(), analysis_status(*this),
                                    model.analysis.order == core::AnalysisOrder::second_order,
                                    analysis_solving(*this, frame.now)});
    }
    end_panel();
    run_status_action(*this, status_action);
    if (bottom_panel_open) {
        bool run_requested = false;
        if (resizable_bottom_panel(layout, "quillbeam_bottom_panel", panel_sizes.bottom_height))
            run_requested = bottom_panel_body(*this);
        end_panel();
        // Run analysis of the Results tab, as Analysis > Run static analysis, unless a dialog
        // or window is open.
        if (run_requested && !blocking_window_open(*this)) run_static_analysis(*this);
    }
    if (left_panel_open) {
        if (resizable_side_panel(layout, "quillbeam_project_tree", Side::left, panel_sizes.left_width))
            project_tree_step(*this);
        end_panel();
    }
    if (right_panel_open) {
        bool run_requested = false;
        if (resizable_side_panel(layout, "quillbeam_properties", Side::right, panel_sizes.right_width))
            run_requested = properties_panel_body(*this);
        end_panel();
        if (run_requested && !blocking_window_open(*this)) run_static_analysis(*this);
    }
    const std::uint64_t revision_before_central = document.project.model.revision;
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
    const bool central_visible = central_panel(layout, "quillbeam_central");
    ImGui::PopStyleVar();
    std::optional<core::Id> member_clicked;
    if (central_visible) member_clicked = gui::central_panel(*this, frame);
    end_panel();
    // An edit on the canvas is sent to auto-solve in the same frame.
    if (document.project.model.revision != revision_before_central) auto_solve_tick(*this, frame);

    show_editor_windows(editors, document.project.model, document.project.section_colors, document.project.units,
                        messages);
    // A removal seen in this frame (the tree, Undo, an editor) closes what showed the object.
    prune_after_model_change(*this);
    if (member_clicked) member_window_state.target = member_clicked;
    follow_selection(member_window_state, selection, settings.member_window_on_click);
    if (member_window_state.target) {
        core::Project& project = document.project;
        // Only results of the current model revision: an edit hides the Results card at once.
        const MemberWindowContext context{
            project.model, project.units,         tool_state,
            messages,      editors,               project.section_colors,
            shown_result(outcome, project.model, tool_state.load_case, canvas.result_view, false)};
        gui::member_window(member_window_state.target, context);
    }

    // All changes of one load drag merge into one undo entry, whatever time they take.
    history.merge_next = tool_state.load_drag.has_value();
    record_edit(history, document.project.model, frame.now);

    if (const auto due = autosave_step(autosave, document, has_unsaved_changes(*this), frame.now, messages))
        frame.repaint_within(*due);

    opening_notice_step(*this, frame);
    unsaved_changes_step(*this, frame);
    error_dialog_step(*this);
    // The windows in this order: one laid out later stacks above one opened in the same frame.
    export_windows_step(*this, frame);
    settings_window_step(*this);
    analysis_settings_step(*this);
    units_window_step(*this);
    split_window_step(*this);
    truss_window_step(*this);
    about_window_step(*this);
    // The in-app chooser stands for a native file dialog, above every window.
    path_chooser_step(*this, frame);
    // A window that measured itself hidden shows in the next frame, without waiting for input.
    if (window_measuring()) frame.repaint_within(0.0);

    // The title is put together in a buffer that keeps its storage; it is handed over only when
    // it changed.
    static std::string title;
    write_window_title(*this, title);
    if (title != title_cache) {
        frame.title = title;
        title_cache = title;
    }
}

}  // namespace quillbeam::gui
