/*
 * Runs one frame of the central panel: it draws the chosen view, then turns the input that comes
 * back into changes of the app's state. In 2D a pending clipboard pick takes all input; otherwise
 * selection and context menu come first, then the active tool, then the stage and the result
 * callouts. In 3D a click can change nothing but the selection or ask for the Member window. Both
 * paths return the id of the member whose window is wanted and leave opening it to the caller.
 */
#include "gui/src/app/central_panel.hpp"

#include <imgui.h>

#include <cmath>
#include <set>

#include "gui/src/app/canvas_context_menu.hpp"
#include "gui/src/app/clipboard_commands.hpp"
#include "gui/src/app/stages.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/panels/result_highlights.hpp"
#include "gui/src/state/result_selection.hpp"
#include "gui/src/tools/load_drag.hpp"
#include "gui/src/tools/load_placement.hpp"
#include "gui/src/tools/paste_preview.hpp"
#include "gui/src/tools/tool_click.hpp"
#include "gui/src/viewport/notes.hpp"
#include "gui/src/viewport/result_probe.hpp"
#include "gui/src/viewport3d/panel.hpp"

namespace quillbeam::gui {
namespace {

struct PickTexts {
    std::string copy_base, paste_target;
};
// OpenPopup and BeginPopup must be given the same string in the same ImGui window, or the menu
// never appears.
constexpr const char* context_menu_id = "canvas_context_menu";

PickTexts pick_texts() { return {translate("edit-copy-pick-base"), translate("edit-paste-pick-target")}; }

bool pick_pending(const App& app) { return !std::holds_alternative<clipboard_pick::None>(app.pick_mode); }

// Any hover that is not a node becomes a member item.
std::optional<SelectionItem> hovered_item(const std::optional<HoverTarget>& hover) {
    if (!hover) return std::nullopt;
    const auto kind = hover->kind == HoverTarget::Kind::node ? SelectionKind::node : SelectionKind::member;
    return SelectionItem{kind, hover->id};
}

// The object alone in the selection, its focused load cleared; nothing for none.
void select_only(Selection& selection, const std::optional<SelectionItem>& item) {
    selection.items.clear();
    selection.focused_load.reset();
    if (item) selection.items.insert(*item);
}

// A copy waiting for its base point or a paste waiting for its target, on the 2D canvas.
void pending_pick(App& app, const CanvasInteraction& canvas) {
    // Tested first, so a right click cancels the pick even if a left click arrives in the same
    // frame.
    if (canvas.input.secondary_clicked) {
        app.pick_mode = clipboard_pick::None{};  // a waiting copy is dropped
        return;
    }
    const PickTexts& texts = per_language_texts<pick_texts>();
    const bool paste = std::holds_alternative<clipboard_pick::PasteTarget>(app.pick_mode);
    draw_canvas_notice(canvas, paste ? texts.paste_target : texts.copy_base);
    // The point is the snapped one, not the raw pointer. Without a snap target there is no point,
    // and a click leaves the pick waiting.
    const std::optional<core::Vec2> pointer = app.canvas.snap_target
                                                  ? std::optional<core::Vec2>(snap_point(*app.canvas.snap_target))
                                                  : std::nullopt;
    if (pointer && canvas.input.hovered) {
        if (paste && app.clipboard) draw_paste_preview(canvas, *app.clipboard, *pointer);
        draw_cursor_marker(canvas, *app.canvas.snap_target);
    }
    // Non-finite coordinates are turned away here, before they can become a base point or an
    // offset; the pick stays pending.
    if (!canvas.input.primary_clicked || !pointer || !std::isfinite(pointer->x) || !std::isfinite(pointer->y)) return;
    // The fragment of a waiting copy lives inside pick_mode, so it is moved out before the reset
    // would destroy it.
    ClipboardPick pick = std::move(app.pick_mode);
    app.pick_mode = clipboard_pick::None{};
    if (auto* copy = std::get_if<clipboard_pick::CopyBase>(&pick)) {
        copy_to_clipboard(app, std::move(copy->fragment), *pointer);
    } else if (app.clipboard) {
        // The offset carries the base point onto the clicked point: with base (2, 1) and a click
        // at (5, 3) the fragment moves by (3, 2).
        paste_clipboard(app, {pointer->x - app.clipboard->base.x, pointer->y - app.clipboard->base.y});
    }
}

// The pulse and the pinned callouts over the canvas while a static result is shown; the pins
// are kept when View > Result callouts is off.
void pinned_callouts(App& app, Frame& frame, const CanvasInteraction& canvas, const analysis::CaseResult& shown) {
    core::Project& project = app.document.project;
    static const std::set<core::ResultPin> no_pins;
    const CanvasClip clip(canvas);
    // Called with an empty set when callouts are off, so the highlights are still handled. A true
    // result asks for another frame soon, which keeps the pulse moving.
    if (pinned_highlight_callout({canvas.painter, canvas.rect, canvas.view, canvas.palette, canvas.texts}, ImGui::GetTime(), shown,
                                 project.model, project.units, app.inspector_state.highlights,
                                 app.canvas.show_callouts ? project.pinned_results : no_pins,
                                 app.auto_solve.generation))
        frame.repaint_within(pulse_repaint_s);
}

// The canvas is drawn before its input is handled, because draw_canvas is what returns the input
// and the hover.
std::optional<core::Id> canvas_2d(App& app, Frame& frame) {
    core::Project& project = app.document.project;
    core::Model& model = project.model;
    const Tool tool = app.tool_state.tool.tool;
    const bool picking = pick_pending(app);
    CanvasContext context;
    context.document = app.auto_solve.generation;
    context.units = project.units;
    context.nodal_load_display = app.settings.nodal_load_display;
    context.section_colors = &project.section_colors;
    // The context points into the model's load cases, so the model must not change between here
    // and draw_canvas. With loads hidden, or no case for a new load, the pointer keeps its
    // default.
    if (app.canvas.show_loads)
        if (const auto load_case = load_case_for_new_load(model, app.tool_state.load_case))
            context.load_case = &model.load_cases.at(*load_case);
    context.hide_empty_card = picking || tool == Tool::node || tool == Tool::member;
    const bool keep_stale = keep_stale_while_solving(app);
    // The context holds a pointer to this local, so it has to live until draw_canvas has returned.
    const ResultOverlay overlay =
        result_overlay(app.outcome, app.buckling, project, app.tool_state.load_case, app.canvas.result_view, keep_stale);
    context.results = &overlay;
    CanvasInteraction canvas = draw_canvas(app.canvas, model, app.selection, hover_filter(tool, picking), context);
    if (canvas.input.hovered || canvas.input.active) frame.cursor = canvas.cursor;
    if (canvas.animating) frame.repaint_after = 1.0 / 60.0;
    // Returning here keeps the click that places a point from also selecting something, opening
    // the menu or reaching the active tool.
    if (picking) {
        pending_pick(app, canvas);
        return std::nullopt;
    }

    std::optional<core::Id> member_window;
    if (tool == Tool::select) {
        const std::optional<SelectionItem> hovered = hovered_item(canvas.hover);
        if (canvas.input.primary_double_clicked && hovered && hovered->kind == SelectionKind::member)
            member_window = hovered->id;
        if (canvas.input.secondary_clicked) {
            // A right click on an unselected object selects it alone, but one on a selected object
            // keeps the selection: with members 3 and 5 selected, clicking 5 keeps both, clicking
            // 7 leaves just 7. On empty canvas the selection stays as it is.
            if (hovered && !app.selection.items.contains(*hovered)) select_only(app.selection, hovered);
            // Stored because the menu stays open over later frames, when the pointer has moved off
            // the object. Empty means the empty-canvas menu.
            app.context_target = hovered;
            ImGui::OpenPopup(context_menu_id);
        }
    }
    // Drawn whatever the tool, so that a menu left open by a tool change still closes as usual.
    if (ImGui::BeginPopup(context_menu_id)) {
        // The menu's answer replaces a double click's only when it names a member.
        if (const auto member = canvas_context_menu(app)) member_window = member;
        ImGui::EndPopup();
    }
    tool_click(app.tool_state, canvas, model, app.selection, project.units, app.settings.nodal_load_display,
               app.messages);
    // The tool is read again because the menu or the click may have changed it since the top of
    // the function. A tool that has no stage leaves the current one.
    if (const auto stage = stage_of_tool(app.tool_state.tool.tool)) app.stage = *stage;

    // The readout and the pins belong to static results, so a displayed buckling mode leaves them
    // out.
    if (app.stage == Stage::results && app.tool_state.tool == Tool::select && !app.canvas.result_view.buckling_mode)
        if (const analysis::CaseResult* shown =
                shown_result(app.outcome, model, app.tool_state.load_case, app.canvas.result_view, keep_stale)) {
            draw_member_hover_readout(canvas, *shown, model, project.units);
            pinned_callouts(app, frame, canvas, *shown);
        }
    return member_window;
}

std::optional<core::Id> view_3d(App& app) {
    // What only the 2D canvas can finish is ended: the grid-origin and clipboard picks, a load
    // drag (the load goes back) and the Member tool's start.
    app.canvas.picking_grid_origin = false;
    app.pick_mode = clipboard_pick::None{};
    cancel_load_drag(app.tool_state, app.document.project.model);
    if (app.tool_state.tool == Tool::member) app.tool_state.tool.member_start = member_start::None{};

    core::Project& project = app.document.project;
    // The input below takes addresses of this overlay and of the project's data, so they must
    // outlive the view3d_panel call.
    const ResultOverlay overlay = result_overlay(app.outcome, app.buckling, project, app.tool_state.load_case,
                                                 app.canvas.result_view, keep_stale_while_solving(app));
    View3dInput input;
    input.document = app.auto_solve.generation;
    input.overlay = &overlay;
    input.model = &project.model;
    input.selection = &app.selection;
    input.section_colors = &project.section_colors;
    input.joint_through = &project.joint_through;
    input.appearance = &app.settings.appearance;
    input.show_member_labels = app.canvas.show_member_labels;
    input.show_grid = app.canvas.show_grid;
    const View3dResponse response = view3d_panel(app.canvas.view3d, input);
    if (!response.clicked) return std::nullopt;
    // Stays empty for a hover that is neither node nor member, which makes the click count as one
    // on empty space.
    std::optional<SelectionItem> hovered;
    if (response.hover.kind == HoverKind::node) hovered = SelectionItem{SelectionKind::node, response.hover.id};
    if (response.hover.kind == HoverKind::member) hovered = SelectionItem{SelectionKind::member, response.hover.id};
    if (response.shift) {
        // Toggles the object: erase returns 0 when it was not selected, and then it is inserted. A
        // shift click on empty space changes nothing.
        if (hovered && !app.selection.items.erase(*hovered)) app.selection.items.insert(*hovered);
    } else {
        select_only(app.selection, hovered);
    }
    if (response.double_clicked && hovered && hovered->kind == SelectionKind::member) return hovered->id;
    return std::nullopt;
}

}  // namespace

// A pending pick outranks the tool, so even with Select active the hover looks for points instead
// of objects.
PickMode hover_filter(Tool tool, bool pick_pending) {
    return pick_pending ? PickMode::place_point : pick_mode_for(tool);
}

std::optional<core::Id> central_panel(App& app, Frame& frame) {
    if (app.canvas.view3d_active) return view_3d(app);
    return canvas_2d(app, frame);
}

}  // namespace quillbeam::gui
