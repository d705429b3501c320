// The frame update: the whole window laid out again from the application object, in a fixed
// order of steps so that later steps see the effects of earlier ones in the same frame.

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "gui/src/app/analysis_commands.hpp"
#include "gui/src/app/app.hpp"
#include "gui/src/app/export_commands.hpp"
#include "gui/src/app/escape.hpp"
#include "gui/src/app/files.hpp"
#include "gui/src/app/menu_bar.hpp"
#include "gui/src/app/panels.hpp"
#include "gui/src/app/results_strip.hpp"
#include "gui/src/app/shell_dialogs.hpp"
#include "gui/src/app/tool_keys.hpp"
#include "gui/src/app/tool_windows.hpp"
#include "gui/src/dialogs/editor_windows.hpp"
#include "gui/src/i18n/mod.hpp"
#include "gui/src/panels/diagnostics_tab.hpp"
#include "gui/src/panels/inspector.hpp"
#include "gui/src/panels/result_highlights.hpp"
#include "gui/src/panels/results_tab.hpp"
#include "gui/src/icons/lucide.hpp"
#include "gui/src/tools/load_placement.hpp"
#include "gui/src/tools/tool_click.hpp"
#include "gui/src/viewport3d/panel.hpp"
#include "gui/src/state/result_selection.hpp"
#include "gui/src/tools/load_drag.hpp"
#include "gui/src/tree/project_tree.hpp"
#include "gui/src/viewport/frame.hpp"
#include "gui/src/viewport/result_probe.hpp"

namespace quillbeam::gui {
namespace {

// "label###key": the label may change with the language, the toolkit id stays.
std::string labelled(const std::string& label, const char* key) { return label + "###" + key; }

struct TabRow {
    BottomTab tab;
    const char* icon;
    const char* caption;
    const char* key;
};
constexpr std::array<TabRow, 3> tab_rows{{
    {BottomTab::messages, "message-square", "tab-messages", "tab_messages"},
    {BottomTab::results, "table", "tab-results", "tab_results"},
    {BottomTab::diagnostics, "stethoscope", "tab-diagnostics", "tab_diagnostics"},
}};

// The bottom tab row's texts in the current language.
struct ShellTexts {
    std::array<std::string, tab_rows.size()> tab_captions;  // what the tab shows
    std::array<std::string, tab_rows.size()> tab_labels;    // with its toolkit id
};

ShellTexts shell_texts() {
    ShellTexts texts;
    for (std::size_t i = 0; i < tab_rows.size(); ++i) {
        texts.tab_captions[i] = lucide_caption(tab_rows[i].icon, translate(tab_rows[i].caption));
        texts.tab_labels[i] = labelled(texts.tab_captions[i], tab_rows[i].key);
    }
    return texts;
}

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

void bottom_tab_row(BottomTab& tab) {
    const ShellTexts& texts = per_language_texts<shell_texts>();
    for (std::size_t i = 0; i < tab_rows.size(); ++i) {
        const TabRow& row = tab_rows[i];
        if (i > 0) ImGui::SameLine();
        const ImVec2 size = ImGui::CalcTextSize(texts.tab_captions[i].c_str());
        if (ImGui::Selectable(texts.tab_labels[i].c_str(), tab == row.tab, 0, size) && tab != row.tab)
            tab = row.tab;
    }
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
    bottom_tab_row(app.bottom_tab);
    ImGui::Separator();
    switch (app.bottom_tab) {
        case BottomTab::messages: {
            ImGui::BeginChild("messages_scroll", ImVec2(0, 0), false);
            // Stick to the newest entry while scrolled to the end; keep the place otherwise.
            const bool at_end = ImGui::GetScrollY() >= ImGui::GetScrollMaxY();
            messages_log_view(app.messages);
            if (at_end) ImGui::SetScrollHereY(1.0f);
            ImGui::EndChild();
            break;
        }
        case BottomTab::results:
            if (ImGui::BeginChild("results_scroll", ImVec2(0, 0), false)) {
                run_requested = results_tab(app.results_tab, app.outcome, app.buckling, app.canvas.result_view,
                                            app.document.project.model, app.document.project.units,
                                            app.auto_solve.generation);
            }
            ImGui::EndChild();
            break;
        case BottomTab::diagnostics: {
            std::optional<core::Entity> clicked;
            if (ImGui::BeginChild("diagnostics_scroll", ImVec2(0, 0), false, ImGuiWindowFlags_HorizontalScrollbar))
                clicked = diagnostics_tab(app.outcome, app.document.project.model, app.diagnostics,
                                          app.auto_solve.generation);
            ImGui::EndChild();
            if (clicked) focus_diagnostic(app, *clicked);
            break;
        }
    }
    return run_requested;
}

// The pulse and the pinned callouts over the canvas in the Results stage with the Select
// tool, while a static result is shown; the pins are kept when View > Result callouts is off.
void pinned_callouts_step(App& app, Frame& frame, const CanvasInteraction& canvas) {
    if (app.stage != Stage::results || app.tool_state.tool != Tool::select || app.canvas.result_view.buckling_mode)
        return;
    core::Project& project = app.document.project;
    const analysis::CaseResult* shown = shown_result(app.outcome, project.model, app.tool_state.load_case,
                                                     app.canvas.result_view, keep_stale_while_solving(app));
    if (!shown) return;
    static const std::set<core::ResultPin> no_pins;
    const CanvasClip clip(canvas);
    if (pinned_highlight_callout({canvas.painter, canvas.rect, canvas.view, canvas.palette}, ImGui::GetTime(), *shown,
                                 project.model, project.units, app.highlights,
                                 app.canvas.show_callouts ? project.pinned_results : no_pins,
                                 app.auto_solve.generation))
        frame.repaint_within(pulse_repaint_s);
}

// The 2D canvas in the central panel, then the clicks of the active tool on it.
void central_canvas(App& app, Frame& frame) {
    core::Project& project = app.document.project;
    core::Model& model = project.model;
    const Tool tool = app.tool_state.tool.tool;
    CanvasContext context;
    context.units = project.units;
    context.nodal_load_display = app.settings.nodal_load_display;
    context.section_colors = &project.section_colors;
    if (app.canvas.show_loads)
        if (const auto load_case = load_case_for_new_load(model, app.tool_state.load_case))
            context.load_case = &model.load_cases.at(*load_case);
    context.hide_empty_card = tool == Tool::node || tool == Tool::member;
    const bool keep_stale = keep_stale_while_solving(app);
    const ResultOverlay overlay =
        result_overlay(app.outcome, app.buckling, project, app.tool_state.load_case, app.canvas.result_view, keep_stale);
    context.results = &overlay;
    CanvasInteraction canvas = draw_canvas(app.canvas, model, app.selection, pick_mode_for(tool), context);
    tool_click(app.tool_state, canvas, model, app.selection, project.units, app.settings.nodal_load_display,
               app.messages);
    if (app.stage == Stage::results && app.tool_state.tool == Tool::select)
        if (const analysis::CaseResult* shown = shown_result(app.outcome, model, app.tool_state.load_case,
                                                             app.canvas.result_view, false))
            draw_member_hover_readout(canvas, *shown, model, project.units);
    if (canvas.input.hovered || canvas.input.active) frame.cursor = canvas.cursor;
    if (canvas.animating) frame.repaint_after = 1.0 / 60.0;
    pinned_callouts_step(app, frame, canvas);
}

void project_tree_step(App& app) {
    core::Project& project = app.document.project;
    TreeContext context{project.name,        project.model,         project.units,
                        app.selection,       app.editors,           app.messages,
                        app.tool_state.load_case, project.section_colors, app.canvas.pending_centre};
    project_tree_panel(context);
}

// The properties panel's body; true when the inspector asked for a run.
bool properties_panel_body(App& app) {
    core::Project& project = app.document.project;
    const bool keep_stale = keep_stale_while_solving(app);
    InspectorContext context{
        .auto_scale = std::nullopt,
        .model = project.model,
        .units = project.units,
        .selection = app.selection,
        .tools = app.tool_state,
        .messages = app.messages,
        .notice = app.inspector_notice,
        .result_view = app.canvas.result_view,
        .grid_origin = app.canvas.grid_origin,
        .deck = app.highlights,
        .joint_through = project.joint_through,
        .pinned = project.pinned_results,
        .shown = shown_result(app.outcome, project.model, app.tool_state.load_case, app.canvas.result_view, keep_stale),
        .current = current_results(app.outcome, project.model.revision),
        .stage = app.stage,
        .status = analysis_status(app),
        .keep_stale_while_solving = keep_stale,
        .generation = app.auto_solve.generation,
    };
    return inspector_panel(context);
}

// The 3D view in the central panel; a click selects what it hovered (Shift toggles it).
void central_view3d(App& app) {
    core::Project& project = app.document.project;
    const ResultOverlay overlay = result_overlay(app.outcome, app.buckling, project, app.tool_state.load_case,
                                                 app.canvas.result_view, keep_stale_while_solving(app));
    View3dInput input;
    input.overlay = &overlay;
    input.model = &project.model;
    input.selection = &app.selection;
    input.section_colors = &project.section_colors;
    input.joint_through = &project.joint_through;
    input.appearance = &app.settings.appearance;
    input.show_member_labels = app.canvas.show_member_labels;
    input.show_grid = app.canvas.show_grid;
    const View3dResponse response = view3d_panel(app.canvas.view3d, input);
    if (!response.clicked) return;
    std::optional<SelectionItem> hovered;
    if (response.hover.kind == HoverKind::node) hovered = SelectionItem{SelectionKind::node, response.hover.id};
    if (response.hover.kind == HoverKind::member) hovered = SelectionItem{SelectionKind::member, response.hover.id};
    if (response.shift) {
        if (hovered && !app.selection.items.erase(*hovered)) app.selection.items.insert(*hovered);
        return;
    }
    app.selection.items.clear();
    if (hovered) app.selection.items.insert(*hovered);
    app.selection.focused_load.reset();
}

}  // namespace

void App::update(Frame& frame) {
    apply_theme_step(*this);
    auto_solve_tick(*this, frame);

    // Close request: with unsaved changes it is cancelled and the unsaved-changes dialog asks,
    // with Quit pending (replacing any other pending action).
    if (frame.close_requested && !allow_close && has_unsaved_changes(*this)) {
        frame.cancel_close = true;
        pending_file_action = FileAction::quit;
    }

    tool_key_step(*this);
    blocking_escape_step(*this);
    menu_bar(*this, frame);
    prune_after_model_change(*this);

    PanelLayout layout = begin_panel_layout();
    top_panel(layout, "quillbeam_toolbar");
    bool strip_solve = false;
    if (begin_top_panel(layout, "quillbeam_stage_strip") && stage == Stage::results)
        strip_solve = results_panel(canvas, analysis_status(*this));
    end_panel();
    if (strip_solve && !blocking_window_open(*this)) run_static_analysis(*this);
    bottom_panel(layout, "quillbeam_status_bar");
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
    // A load drag cannot survive a switch to the 3D view: the load goes back.
    if (canvas.view3d_active) cancel_load_drag(tool_state, document.project.model);
    if (central_visible) {
        if (canvas.view3d_active) central_view3d(*this);
        else central_canvas(*this, frame);
    }
    end_panel();
    // An edit on the canvas is sent to auto-solve in the same frame.
    if (document.project.model.revision != revision_before_central) auto_solve_tick(*this, frame);

    show_editor_windows(editors, document.project.model, document.project.section_colors, document.project.units,
                        messages);
    // A removal seen in this frame (the tree, Undo, an editor) closes what showed the object.
    prune_after_model_change(*this);

    // All changes of one load drag merge into one undo entry, whatever time they take.
    history.merge_next = tool_state.load_drag.has_value();
    record_edit(history, document.project.model, frame.now);

    if (const auto due = autosave_step(autosave, document, has_unsaved_changes(*this), frame.now, messages))
        frame.repaint_within(*due);

    unsaved_changes_step(*this, frame);
    error_dialog_step(*this);
    export_windows_step(*this, frame);
    analysis_settings_step(*this);
    truss_window_step(*this);
    path_chooser_step(*this, frame);

    std::string title = window_title(*this);
    if (title != title_cache) {
        frame.title = title;
        title_cache = std::move(title);
    }
}

}  // namespace quillbeam::gui
