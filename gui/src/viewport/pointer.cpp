/*
 * Turns the toolkit's state of the last item into one frame's pointer facts, and those into a box
 * drag. `read_canvas_pointer` runs once a frame, as it compares the drag flag in `CanvasState`
 * with the new one and overwrites it: a second call would see no edge. `track_box_drag` then takes
 * that result and keeps the press point in the same state.
 */
#include "gui/src/viewport/pointer.hpp"

namespace quillbeam::gui {
namespace {

// Released on the item this frame after a press on it that did not turn into a drag.
bool clicked(const ImGuiIO& io, int button, bool hovered) {
    // The farthest travel since the press counts, squared: 6 px gives 36, so a pointer that
    // strayed and came back is no click.
    return hovered && io.MouseReleased[button] &&
           io.MouseDragMaxDistanceSqr[button] < canvas_drag_threshold * canvas_drag_threshold;
}

}  // namespace

CanvasPointer read_canvas_pointer(CanvasState& state) {
    const ImGuiIO& io = ImGui::GetIO();
    CanvasPointer p;
    p.hovered = ImGui::IsItemHovered();
    p.active = ImGui::IsItemActive();
    // The canvas took the press: the click belongs to it when the release comes on it too.
    const bool deactivated = ImGui::IsItemDeactivated();
    if (ImGui::IsMousePosValid()) p.position = io.MousePos;
    if (deactivated) {
        p.primary_clicked = clicked(io, ImGuiMouseButton_Left, p.hovered);
        // The last count still holds at the release; a third quick click makes it 3 and is no
        // double click.
        p.primary_double_clicked = p.primary_clicked && io.MouseClickedLastCount[ImGuiMouseButton_Left] == 2;
        p.secondary_clicked = clicked(io, ImGuiMouseButton_Right, p.hovered);
    }
    p.primary_dragging = p.active && io.MouseDown[ImGuiMouseButton_Left] &&
                         ImGui::IsMouseDragging(ImGuiMouseButton_Left, canvas_drag_threshold);
    p.primary_drag_started = p.primary_dragging && !state.primary_dragging;
    p.primary_drag_stopped = !p.primary_dragging && state.primary_dragging;
    state.primary_dragging = p.primary_dragging;
    p.panning = p.active && (io.MouseDown[ImGuiMouseButton_Right] || io.MouseDown[ImGuiMouseButton_Middle]);
    p.pan_dragging = p.panning && (ImGui::IsMouseDragging(ImGuiMouseButton_Right, canvas_drag_threshold) ||
                                   ImGui::IsMouseDragging(ImGuiMouseButton_Middle, canvas_drag_threshold));
    p.alt = io.KeyAlt;
    p.shift = io.KeyShift;
    return p;
}

BoxDrag track_box_drag(CanvasState& state, const CanvasPointer& pointer, bool allowed) {
    const ImGuiIO& io = ImGui::GetIO();
    // The start edge lasts one frame, so a drag refused then stays refused. The pointer has
    // already moved past the threshold, hence the press position.
    if (pointer.primary_drag_started && allowed && io.MouseDown[ImGuiMouseButton_Left])
        state.box_drag_origin = io.MouseClickedPos[ImGuiMouseButton_Left];
    if (!state.box_drag_origin) return {};
    if (!pointer.position) return {};
    const bool ended = pointer.primary_drag_stopped;
    const BoxDrag drag{*state.box_drag_origin, *pointer.position,
                       ended ? BoxDrag::State::ended : BoxDrag::State::in_progress};
    // Cleared only after `drag` has copied the origin, so the ended frame still reports its start.
    if (ended || !pointer.primary_dragging || !io.MouseDown[ImGuiMouseButton_Left]) state.box_drag_origin.reset();
    return drag;
}

}  // namespace quillbeam::gui
