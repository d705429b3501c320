/*
 * Draws the feedback of the active tool on the canvas from the frame's finished interaction data,
 * reading the model but not changing it. The Select tool gets only its box; the other tools get
 * their frame first. The member load ghost follows the hovered member, while the remaining tools
 * need a snap point and end with the cursor marker on top. The ghosts build temporary supports and
 * loads from the tool settings and pass them to drawing functions of the viewport.
 */
#include "gui/src/tools/tool_preview.hpp"

#include <cmath>
#include <string>

#include "core/src/model/entity.hpp"
#include "core/src/model/queries.hpp"
#include "gui/src/tools/canvas_point.hpp"
#include "gui/src/tools/load_placement.hpp"
#include "gui/src/tools/member_projection.hpp"
#include "gui/src/tools/support_preset.hpp"
#include "gui/src/viewport/member_loads.hpp"
#include "gui/src/viewport/nodal_loads.hpp"
#include "gui/src/viewport/notes.hpp"
#include "gui/src/viewport/springs.hpp"
#include "gui/src/viewport/support_symbol.hpp"
#include "gui/src/viewport/supports.hpp"
#include "gui/src/viewport/tool_frame.hpp"

namespace quillbeam::gui {
namespace {

constexpr float band_width = 1.5f;      // px, the member being drawn
constexpr float band_text_size = 11.0f;
constexpr float band_text_lift = 10.0f;  // px above the band's middle
constexpr float removal_cross_half = 10.0f;  // px: the corners of a 20 × 20 px square
constexpr float removal_cross_width = 2.5f;
constexpr float dof_text_size = 10.0f;
constexpr float position_text_drop = 10.0f;  // px below the point on the member

// A snapped node wins over a hovered one; the hover only counts when the snap is absent or is
// something other than a node. Empty means that there is no node to act on, and the callers then
// draw no ghost.
std::optional<core::Id> target_node(const CanvasInteraction& canvas) {
    if (canvas.snap)
        if (const auto* node = std::get_if<SnapNode>(&*canvas.snap)) return node->node_id;
    if (canvas.hover && canvas.hover->kind == HoverTarget::Kind::node) return canvas.hover->id;
    return std::nullopt;
}

void selection_box(const CanvasInteraction& canvas) {
    if (canvas.box_drag.state != BoxDrag::State::in_progress) return;
    const ImVec2 a = canvas.box_drag.start, b = canvas.box_drag.current;
    const Color h = canvas.palette.hover;
    // The drag can run in any direction, so the corners are sorted per axis: a drag from (50, 80)
    // to (20, 100) gives the rectangle (20, 80) to (50, 100).
    canvas.painter.rect(ImVec2(std::min(a.x, b.x), std::min(a.y, b.y)), ImVec2(std::max(a.x, b.x), std::max(a.y, b.y)),
                        0.0f, scaled(h, 30.0f / 255.0f), 1.0f, h);
}

// Requires canvas.snap to hold a value, since it is dereferenced unchecked; draw_tool_preview
// returns before the call when it is empty.
void member_band(const ToolState& tools, const CanvasInteraction& canvas, const core::Model& model,
                 const core::DisplayUnits& units) {
    std::optional<core::Vec2> start;
    if (const auto* node = std::get_if<member_start::Node>(&tools.tool.member_start)) {
        // A start given by node id is looked up anew in each call, so the band follows the node's
        // present position, and an id no longer in the model leaves the start empty.
        if (const auto found = model.nodes.find(node->node_id); found != model.nodes.end())
            start = core::Vec2{found->second.x, found->second.y};
    } else if (const auto* point = std::get_if<member_start::Point>(&tools.tool.member_start)) {
        start = core::Vec2{point->x, point->y};
    }
    // Covers three cases at once: no start picked yet, a start node that is gone, and a start with
    // a non-finite coordinate.
    if (!start || !std::isfinite(start->x) || !std::isfinite(start->y)) return;
    const core::Vec2 end = snap_point(*canvas.snap);
    const ImVec2 a = model_to_screen(canvas.view, canvas.rect, start->x, start->y);
    const ImVec2 b = model_to_screen(canvas.view, canvas.rect, end.x, end.y);
    if (!usable(a) || !usable(b)) return;
    const Color h = canvas.palette.hover;
    const ImVec2 band[] = {a, b};
    float phase = 0.0f;
    dashed_polyline(canvas.painter, band, dash_short, band_width, h, phase);
    // The length comes from the model coordinates and not from the pixels, so zooming does not
    // change it: from (0, 0) to (3, 4) it is 5 m, shown in the chosen length unit.
    const std::string text =
        "L = " + core::format_quantity(core::distance(start->x, start->y, end.x, end.y), units.length, 3);
    const ImVec2 middle = (a + b) * 0.5f;
    anchored_text(canvas.painter, middle.x, middle.y - band_text_lift, anchor_centre_bottom, text, {band_text_size}, h);
}

void support_ghost(const ToolState& tools, const CanvasInteraction& canvas, const core::Model& model) {
    const auto node = target_node(canvas);
    if (!node) return;
    const auto at = node_screen_point(model, canvas.view, canvas.rect, *node);
    if (!at) return;
    const Color color = preview_color(canvas.palette);
    const Painter& painter = canvas.painter;
    // An empty result stands for the preset that takes a support away. The ghost is then a cross,
    // and only where the node has a support to remove.
    const auto support = support_from_preset(tools.support_preset, tools.support_angle);
    if (!support) {
        if (!core::support_at_node(model, *node)) return;
        // c and d are the half diagonals of the square, so the two lines run corner to corner and
        // cross exactly at the node.
        const ImVec2 c(removal_cross_half, removal_cross_half), d(removal_cross_half, -removal_cross_half);
        painter.line(*at - c, *at + c, removal_cross_width, color);
        painter.line(*at - d, *at + d, removal_cross_width, color);
        return;
    }
    painter.shapes(draw_springs(*support, *at, color));
    // A support that matches no standard glyph is still drawn, with the custom symbol.
    const SupportGlyph glyph = support_glyph(*support).value_or(support_glyphs::Custom{});
    painter.shapes(draw_support_symbol(glyph, *at, support->angle, color));
    if (const auto label = support_dof_label(glyph))
        anchored_text(painter, at->x + 10.0f, at->y + 7.0f, anchor_left_top, *label, {dof_text_size}, color);
}

void nodal_load_ghost(const ToolState& tools, const CanvasInteraction& canvas, const core::Model& model,
                      const core::DisplayUnits& units, NodalLoadDisplay display) {
    const auto node = target_node(canvas);
    if (!node) return;
    const auto at = node_screen_point(model, canvas.view, canvas.rect, *node);
    if (!at) return;
    // This load exists only for drawing and never enters the model; its load case is left at the
    // default.
    core::NodalLoad load;
    load.node_id = *node;
    load.fx = tools.nodal_fx;
    load.fy = tools.nodal_fy;
    load.mz = tools.nodal_mz;
    draw_nodal_load({canvas.painter, preview_color(canvas.palette), canvas.palette.label_background}, *at, load, units,
                    display);
}

// The loads already on the member in the case that stack with a load of this kind.
std::uint32_t preview_stack(const core::Model& model, core::Id member, std::optional<core::Id> load_case,
                            const core::MemberLoadKind& kind) {
    // Gives the number of loads that the ghost has to be drawn clear of. Point loads do not stack,
    // and without a load case there is nothing to compare with, so both give 0. With two loads of
    // the same family on this member and case the result is 2; loads of other cases are not
    // counted.
    const StackFamily family = stack_family(kind);
    if (family == StackFamily::point || !load_case) return 0;
    std::uint32_t count = 0;
    for (const auto& [id, load] : model.member_loads)
        if (load.member_id == member && load.load_case_id == *load_case && stack_family(load.kind) == family) ++count;
    return count;
}

void member_load_ghost(const ToolState& tools, const CanvasInteraction& canvas, const core::Model& model,
                       const core::DisplayUnits& units) {
    // Only the hover decides here, not the snap, so the ghost also shows where the pointer is on a
    // member with no snap point near.
    if (!canvas.hover || canvas.hover->kind != HoverTarget::Kind::member) return;
    const core::Id member = canvas.hover->id;
    // A member without a finite length is no target: nothing is computed from it.
    const auto length = core::member_length(model, member);
    if (!length) return;
    core::MemberLoadKind kind = stretched_to_member(tools.member_load, tools.reference_length, *length);
    // Points into the local kind, and is null for kinds without a single position. Writing through
    // it therefore moves the ghost, which has to happen before kind is copied into the load below.
    double* position = point_load_position(kind);
    const std::optional<PointOnMember> at_pointer =
        position ? pointer_on_member(canvas, model, member) : std::nullopt;
    if (at_pointer) *position = at_pointer->distance;

    const auto load_case = load_case_for_new_load(model, tools.load_case);
    // The id 0 and the fallback case 0 are fillers for drawing; the load is not stored.
    const core::MemberLoad load{0, load_case.value_or(0), member, tools.load_axes, kind};
    const CanvasPen pen{canvas.painter, preview_color(canvas.palette), canvas.palette.label_background};
    draw_member_load(pen, model, canvas.view, canvas.rect, load, preview_stack(model, member, load_case, kind), units);
    // Set only for a point load whose position was found from the pointer, so other kinds get no
    // position text.
    if (!at_pointer) return;
    const ImVec2 p = model_to_screen(canvas.view, canvas.rect, at_pointer->point.x, at_pointer->point.y);
    if (!usable(p)) return;
    const std::string text = "x = " + core::format_quantity(at_pointer->distance, units.length, 2);
    draw_anchored_text(pen, p.x, p.y + position_text_drop, anchor_centre_top, text);
}

}  // namespace

// Only the red channel is tested, with 128 already counting as light. A pure blue background would
// therefore count as dark and a pure red one as light.
Color preview_color(const CanvasPalette& palette) {
    return palette.background.r >= 128 ? rgb(202, 138, 4) : rgb(250, 204, 21);
}

void draw_tool_preview(const ToolState& tools, const CanvasInteraction& canvas, const core::Model& model,
                       const core::DisplayUnits& units, NodalLoadDisplay display) {
    const Tool tool = tools.tool.tool;
    // Has to be a named object: it lives until the function returns and so covers every drawing
    // call below, including those before the early returns.
    const CanvasClip clip(canvas);
    if (tool == Tool::select) {
        selection_box(canvas);
        return;
    }
    draw_tool_frame(tool, canvas);
    // Handled before the snap test because this ghost depends on the hovered member; it also gets
    // no cursor marker.
    if (tool == Tool::member_load) {
        member_load_ghost(tools, canvas, model, units);
        return;
    }
    // Guards the unchecked uses of the snap in member_band and in the marker call at the end.
    if (!canvas.snap) return;
    switch (tool) {
        case Tool::member: member_band(tools, canvas, model, units); break;
        case Tool::support: support_ghost(tools, canvas, model); break;
        case Tool::nodal_load: nodal_load_ghost(tools, canvas, model, units, display); break;
        // The node tool needs no ghost besides the marker. The other two have already returned and
        // are listed so that the switch names all the tools.
        case Tool::select:
        case Tool::node:
        case Tool::member_load: break;
    }
    draw_cursor_marker(canvas, *canvas.snap);
}

}  // namespace quillbeam::gui
