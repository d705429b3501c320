/*
 * Turns one frame of canvas input into edits of the model, the selection and the active tool.
 * tool_click runs the steps in a fixed order: an ongoing load drag, the right click, the left
 * click, the end of a selection box, then the preview. The left click is passed to the handler of
 * the active tool, which works from the snap target, the hovered item or both. State that outlives
 * a frame, namely the load drag and the start of the next member, is held in ToolState.
 */
#include "gui/src/tools/tool_click.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/tools/box_selection.hpp"
#include "gui/src/tools/canvas_point.hpp"
#include "gui/src/tools/load_drag.hpp"
#include "gui/src/tools/load_placement.hpp"
#include "gui/src/tools/member_defaults.hpp"
#include "gui/src/tools/node_member_edits.hpp"
#include "gui/src/tools/support_edits.hpp"
#include "gui/src/tools/tool_preview.hpp"

namespace quillbeam::gui {
namespace {

const ImVec2 drag_label_offset(14.0f, -14.0f);  // px from the pointer
constexpr float drag_label_size = 12.0f;

// Whatever is not a node counts as a member.
SelectionItem item_of(const HoverTarget& hover) {
    return {hover.kind == HoverTarget::Kind::node ? SelectionKind::node : SelectionKind::member, hover.id};
}

// The node a click of the Support and Nodal load tools is for: the snapped node, else the
// hovered one.
std::optional<core::Id> clicked_node(const CanvasInteraction& canvas) {
    // Reads the snap without checking it, so canvas.snap must hold a value; tool_click makes sure
    // of that before any left click is handled.
    if (const auto* node = std::get_if<SnapNode>(&*canvas.snap)) return node->node_id;
    if (canvas.hover && canvas.hover->kind == HoverTarget::Kind::node) return canvas.hover->id;
    return std::nullopt;
}

// A node snap keeps the node's id, so the member refers to that very node. Other snaps are reduced
// to their coordinates.
MemberEnd end_at(const SnapTarget& snap) {
    if (const auto* node = std::get_if<SnapNode>(&snap)) return member_start::Node{node->node_id};
    const core::Vec2 p = snap_point(snap);
    return member_start::Point{p.x, p.y};
}

void warn(MessagesLog& messages, const char* id) {
    push_message(messages, translate(id), MessageSeverity::warning);
}

// Steps 1 and 2: the load drag; true while it goes on (no right click is handled then).
bool load_drag_step(ToolState& tools, CanvasInteraction& canvas, core::Model& model, const core::DisplayUnits& units) {
    // A drag started here goes through the checks below in the same frame, so it is dropped at
    // once unless primary_dragging is already set.
    if (canvas.pressed_load && tools.tool == Tool::select)
        tools.load_drag = start_load_drag(model, *canvas.pressed_load, pointer_model_point(canvas));
    if (!tools.load_drag) return false;
    if (!canvas.input.primary_dragging || canvas.input.primary_drag_stopped) {
        tools.load_drag.reset();  // the load stays where the last step left it
        return false;
    }
    // With the pointer gone the load stays put but the drag remains active, which also keeps right
    // clicks blocked.
    if (!canvas.pointer) return true;
    canvas.cursor = CanvasCursor::closed_hand;
    const LoadDrag& drag = *tools.load_drag;
    const std::optional<std::string> label = drag.part == LoadHitPart::nodal
                                                 ? drag_nodal_load(drag, canvas, model)
                                                 : drag_member_load(drag, canvas, model, units.length);
    if (label) {
        const CanvasClip clip(canvas);
        const ImVec2 at = *canvas.pointer + drag_label_offset;
        anchored_text(canvas.painter, at.x, at.y, anchor_left_bottom, *label, {drag_label_size},
                      canvas.palette.muted_text);
    }
    return true;
}

// Right click on a node starts a member there from whichever tool is active, except Select, which
// ignores it. Away from nodes it backs out of the Member tool in two stages: the first click drops
// a chosen start, the next returns to Select. Other tools then do nothing.
void right_click(ActiveTool& tool, const CanvasInteraction& canvas) {
    if (tool == Tool::select) return;
    if (canvas.right_clicked_node) {
        tool = ActiveTool::member_from(member_start::Node{*canvas.right_clicked_node});
    } else if (tool == Tool::member) {
        if (tool.has_member_start())
            tool.member_start = member_start::None{};
        else
            tool = Tool::select;
    }
}

void select_click(const CanvasInteraction& canvas, const core::Model& model, Selection& selection) {
    if (canvas.input.shift) {
        // Shift-clicking empty space keeps the selection, so a near miss does not lose what has
        // been gathered.
        if (!canvas.hover) return;
        const SelectionItem item = item_of(*canvas.hover);
        // erase reports how many items it removed; 0 means the item was not selected, and it is
        // inserted instead. Together this makes a toggle.
        if (!selection.items.erase(item)) selection.items.insert(item);
        return;
    }
    // A load under the pointer takes precedence over the node or member there. The click selects
    // the load's carrier, and only a member load also becomes the focused load. If the load is no
    // longer in the model, the selection stays unchanged.
    if (const auto& hit = canvas.hovered_load) {
        if (hit->part == LoadHitPart::nodal) {
            const auto load = model.nodal_loads.find(hit->load_id);
            if (load == model.nodal_loads.end()) return;
            selection.items = {{SelectionKind::node, load->second.node_id}};
            selection.focused_load.reset();
        } else {
            const auto load = model.member_loads.find(hit->load_id);
            if (load == model.member_loads.end()) return;
            selection.items = {{SelectionKind::member, load->second.member_id}};
            selection.focused_load = hit->load_id;
        }
        return;
    }
    // Clears first, so a click on empty space leaves nothing selected.
    selection.items.clear();
    selection.focused_load.reset();
    if (canvas.hover) selection.items.insert(item_of(*canvas.hover));
}

void node_click(const SnapTarget& snap, core::Model& model, const core::DisplayUnits& units, MessagesLog& messages) {
    const core::Vec2 p = snap_point(snap);
    add_node_reporting(model, p.x, p.y, units.length, messages);
}

// The first click only stores the start; the second one creates the member. If the member is
// refused, the start is kept and the user can pick another end.
void member_click(ToolState& tools, const SnapTarget& snap, core::Model& model, MessagesLog& messages) {
    ActiveTool& tool = tools.tool;
    const std::optional<MemberEnd> start = member_end_of(tool.member_start);
    if (!start) {
        tool.member_start = member_start_at(end_at(snap));
        return;
    }
    const MemberEnd end = end_at(snap);
    // Comes before new_member_defaults, which is handed the model and the log: a member refused
    // here returns before that call is made.
    if (auto checked = check_new_member(model, *start, end); !checked) {
        push_message(messages, member_not_added_message(checked.error()), MessageSeverity::warning);
        return;
    }
    const NewMemberDefaults defaults = new_member_defaults(tools, model, messages);
    const auto added = insert_member(model, *start, end, defaults);
    if (!added) {
        push_message(messages, member_not_added_message(added.error()), MessageSeverity::warning);
        return;
    }
    // The node ids are read from the stored member because a clicked end may have been a bare
    // point without an id.
    const core::Member& member = model.members.at(*added);
    push_info(messages, translate_args("tool-member-added", {{"id", std::to_string(*added)},
                                                              {"start", std::to_string(member.start_node)},
                                                              {"end", std::to_string(member.end_node)}}));
    // Chains members: after one from node 1 to node 2, the next click draws from node 2. A right
    // click away from nodes ends the chain.
    tool.member_start = member_start::Node{member.end_node};
}

void member_load_click(ToolState& tools, const CanvasInteraction& canvas, core::Model& model, MessagesLog& messages) {
    if (!canvas.hover || canvas.hover->kind != HoverTarget::Kind::member) {
        warn(messages, "tool-member-load-click-member");
        return;
    }
    const core::Id member = canvas.hover->id;
    // Stays empty when the pointer cannot be located on the member; the load is still placed, and
    // place_member_loads receives no position.
    std::optional<double> position;
    if (const auto on = pointer_on_member(canvas, model, member)) position = on->distance;
    const core::Id members[] = {member};
    place_member_loads(tools, members, position, model, messages);
}

void left_click(ToolState& tools, const CanvasInteraction& canvas, core::Model& model, Selection& selection,
                const core::DisplayUnits& units, MessagesLog& messages) {
    // Requires a snap, even for Select, which does not use it itself.
    const SnapTarget& snap = *canvas.snap;
    switch (tools.tool.tool) {
        case Tool::select: select_click(canvas, model, selection); return;
        case Tool::node: node_click(snap, model, units, messages); return;
        case Tool::member: member_click(tools, snap, model, messages); return;
        case Tool::support:
        case Tool::nodal_load: {
            const bool support = tools.tool == Tool::support;
            const auto node = clicked_node(canvas);
            if (!node) {
                warn(messages, support ? "tool-support-click-node" : "tool-nodal-load-click-node");
                return;
            }
            // A list of one node, so a click runs through the same function as an edit of several
            // nodes.
            const core::Id nodes[] = {*node};
            if (support)
                apply_support_tool(tools, nodes, model, messages);
            else
                place_nodal_loads(tools, nodes, model, messages);
            return;
        }
        case Tool::member_load: member_load_click(tools, canvas, model, messages); return;
    }
}

void box_selection_step(const CanvasInteraction& canvas, const core::Model& model, Selection& selection) {
    const core::Vec2 a = screen_to_model(canvas.view, canvas.rect, canvas.box_drag.start);
    const core::Vec2 b = screen_to_model(canvas.view, canvas.rect, canvas.box_drag.current);
    // Returns before the selection is cleared, so a box that has no finite model coordinates
    // changes nothing.
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return;
    // Sorting the corners makes the drag direction irrelevant: from (5, 1) to (2, 4) the box is 2
    // to 5 in x and 1 to 4 in y.
    const core::Bounds box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    if (!canvas.input.shift) {
        selection.items.clear();
        selection.focused_load.reset();
    }
    for (const SelectionItem& item : box_selection_items(model, box)) selection.items.insert(item);
}

}  // namespace

// Sets what the pointer may pick for each tool, in line with the click handlers above: Support and
// Nodal load need a node, Node and Member accept a free point, and Member load needs a member.
PickMode pick_mode_for(Tool tool) {
    switch (tool) {
        case Tool::select: return PickMode::select;
        case Tool::support:
        case Tool::nodal_load: return PickMode::node_or_support;
        case Tool::node:
        case Tool::member: return PickMode::place_point;
        case Tool::member_load: return PickMode::member;
    }
    return PickMode::select;
}

void tool_click(ToolState& tools, CanvasInteraction& canvas, core::Model& model, Selection& selection,
                const core::DisplayUnits& units, NodalLoadDisplay display, MessagesLog& messages) {
    const bool dragging_load = load_drag_step(tools, canvas, model, units);
    // Handled before the left click, so if both arrive in one frame the left click already sees
    // the tool chosen here.
    if (!dragging_load && canvas.input.secondary_clicked) right_click(tools.tool, canvas);
    if (canvas.input.primary_clicked && canvas.snap) left_click(tools, canvas, model, selection, units, messages);
    // Checks the tool again, since the right click above may have changed it during this frame.
    if (tools.tool == Tool::select && canvas.box_drag.state == BoxDrag::State::ended)
        box_selection_step(canvas, model, selection);
    // Drawn last, so the preview reflects the tool, member start and model as this frame's clicks
    // left them.
    draw_tool_preview(tools, canvas, model, units, display);
}

}  // namespace quillbeam::gui
