/*
 * Turns pointer movement into new positions for a load that is being dragged. start_load_drag
 * copies the load and, for a member load, notes where along the member it was gripped. After that,
 * drag_nodal_load or drag_member_load is called with that record and the present canvas state. A
 * member load is computed afresh from the copy on each call, so snapping and clamping never add up
 * over a drag, while a nodal load only changes its node. Both look the load up in the model again
 * by id, so a load removed during the drag ends in an empty result.
 */
#include "gui/src/tools/load_drag.hpp"

#include <algorithm>

#include "core/src/model/edit.hpp"
#include "gui/src/tools/canvas_point.hpp"
#include "gui/src/tools/member_projection.hpp"
#include "gui/src/viewport/picking.hpp"

namespace quillbeam::gui {
namespace {

// The larger of the two limits applies: a 6 m member keeps at least 6 mm loaded, and the absolute
// limit takes over only below 1e-5 m of length.
constexpr double min_loaded_fraction = 0.001;  // of the member's length
constexpr double min_loaded_length = 1e-8;      // m

// Picks from the canvas's own points when it has them, otherwise from the model through the view
// and rectangle, with the same radius either way.
std::optional<core::Id> node_under_pointer(const CanvasInteraction& canvas, const core::Model& model) {
    if (!canvas.pointer) return std::nullopt;
    if (canvas.points) return pick_node(*canvas.points, *canvas.pointer, node_pick_radius);
    return pick_node(model, canvas.view, canvas.rect, *canvas.pointer, node_pick_radius);
}

// The new range of a partial or linearly varying load; false when the body cannot move.
template <typename Ranged>
bool drag_range(Ranged& load, LoadHitPart part, double d, double press, double length, std::optional<double> grid,
                double step) {
    const double epsilon = std::max(min_loaded_fraction * length, min_loaded_length);
    // A step of zero or less turns snapping off and leaves the raw distance.
    const auto snapped = [&](double value) { return step > 0.0 ? snap_along_member(value, length, grid, step) : value; };
    switch (part) {
        case LoadHitPart::start_handle:
            // The gap to the other end is applied after snapping, so a snapped value cannot close
            // it. With a 6 m member and the end at 2 m, a pointer at 3 m gives a start of 1.994 m.
            // The outer max comes last, so the start stays at 0 even when the end lies closer to 0
            // than epsilon.
            load.start = std::max(0.0, std::min(std::clamp(snapped(d), 0.0, length), load.end - epsilon));
            return true;
        case LoadHitPart::end_handle:
            // Mirror of the start handle: the outer min comes last, so the end stays on the member
            // even when the start is within epsilon of its far end.
            load.end = std::min(length, std::max(std::clamp(snapped(d), 0.0, length), load.start + epsilon));
            return true;
        case LoadHitPart::body: {
            // A load longer than its member (its nodes moved closer) leaves no room to move in.
            const double lowest = -load.start, highest = length - load.end;
            // std::clamp needs its lower bound not above its upper one. Written as a negation, the
            // test also rejects bounds that are NaN.
            if (!(lowest <= highest)) return false;
            // The load's start is what snaps, not the pointer, and the grip point keeps its offset
            // from it. With start 1, end 3, press 2 and the pointer at 3.1, the start would be
            // 2.1; if that snaps to 2, the shift is 1 and the load spans 2 to 4.
            const double shift = snapped(d + load.start - press) - load.start;
            const double moved = std::clamp(shift, lowest, highest);
            load.start += moved;
            load.end += moved;
            return true;
        }
        // These parts have no range to change; returning true still lets the caller build its
        // label.
        case LoadHitPart::nodal:
        case LoadHitPart::member_point:
        case LoadHitPart::fixed_body: return true;
    }
    return true;
}

}  // namespace

std::optional<LoadDrag> start_load_drag(const core::Model& model, LoadHit pressed,
                                        std::optional<core::Vec2> pointer_model) {
    // Nodal and member loads live in separate maps, so the pressed part decides which one the id
    // is looked up in.
    if (pressed.part == LoadHitPart::nodal) {
        const auto load = model.nodal_loads.find(pressed.load_id);
        if (load == model.nodal_loads.end()) return std::nullopt;
        return LoadDrag{pressed.part, pressed.load_id, load->second, 0.0};
    }
    if (!movable(pressed.part)) return std::nullopt;
    const auto load = model.member_loads.find(pressed.load_id);
    if (load == model.member_loads.end()) return std::nullopt;
    double press = 0.0;
    if (pointer_model)
        if (const auto projection = project_on_member(model, load->second.member_id, pointer_model->x, pointer_model->y))
            press = projection->distance;
    return LoadDrag{pressed.part, pressed.load_id, load->second, press};
}

std::optional<std::string> drag_nodal_load(const LoadDrag& drag, const CanvasInteraction& canvas, core::Model& model) {
    const auto found = model.nodal_loads.find(drag.load_id);
    if (found == model.nodal_loads.end()) return std::nullopt;
    // Compared with the node the load is on now, not the one it started from, so dragging back to
    // the first node is written too, and resting on one node writes nothing.
    if (const auto node = node_under_pointer(canvas, model); node && *node != found->second.node_id) {
        core::NodalLoad moved = found->second;
        moved.node_id = *node;
        (void)core::replace_nodal_load(model, moved);  // it exists: it was just found
    }
    // Read from the model again after the write, so the name is that of the node the load really
    // sits on.
    return core::node_name_by_id(model, model.nodal_loads.at(drag.load_id).node_id);
}

std::optional<std::string> drag_member_load(const LoadDrag& drag, const CanvasInteraction& canvas,
                                            core::Model& model, core::LengthUnit unit) {
    // Null when the drag record holds a nodal load, which then ends in the empty result below.
    const auto* original = std::get_if<core::MemberLoad>(&drag.original);
    const auto current = model.member_loads.find(drag.load_id);
    const auto pointer = pointer_model_point(canvas);
    if (!original || current == model.member_loads.end() || !pointer) return std::nullopt;
    const auto projection = project_on_member(model, original->member_id, pointer->x, pointer->y);
    const auto length = core::member_length(model, original->member_id);
    if (!projection || !length) return std::nullopt;
    const double d = projection->distance, l = *length;
    const std::optional<double> grid = canvas.snap_grid_spacing;
    const double step = canvas_snap_step(canvas);

    // The press distance was measured against the original range, so the shift must be applied to
    // that range and not to the current one.
    core::MemberLoad moved = *original;
    std::optional<std::string> label;
    const auto range_label = [&](double start, double end) {
        return core::format_quantity(start, unit, 2) + " \u2026 " + core::format_quantity(end, unit, 2);
    };
    const auto position_label = [&](double position) { return "x = " + core::format_quantity(position, unit, 2); };
    // Only a grip on the point itself moves the position; with another part the label shows the
    // unchanged one.
    const auto place_point = [&](double& position) {
        if (drag.part == LoadHitPart::member_point)
            position = std::clamp(step > 0.0 ? snap_along_member(d, l, grid, step) : d, 0.0, l);
        label = position_label(position);
    };
    if (auto* partial = std::get_if<core::PartialUniformLoad>(&moved.kind)) {
        if (!drag_range(*partial, drag.part, d, drag.press_distance, l, grid, step)) return std::nullopt;
        label = range_label(partial->start, partial->end);
    } else if (auto* linear = std::get_if<core::LinearlyVaryingLoad>(&moved.kind)) {
        if (!drag_range(*linear, drag.part, d, drag.press_distance, l, grid, step)) return std::nullopt;
        label = range_label(linear->start, linear->end);
    } else if (auto* force = std::get_if<core::ConcentratedForceLoad>(&moved.kind)) {
        place_point(force->position);
    } else if (auto* moment = std::get_if<core::ConcentratedMomentLoad>(&moved.kind)) {
        place_point(moment->position);
    }
    // Comparing with the current load rather than the original means that returning to the
    // starting position is written back as well.
    moved.id = current->second.id;
    if (moved.kind != current->second.kind || moved.member_id != current->second.member_id)
        (void)core::replace_member_load(model, moved);  // a refusal leaves the load where it was
    return label;
}

}  // namespace quillbeam::gui
