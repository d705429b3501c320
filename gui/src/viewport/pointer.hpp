#pragma once
// What the pointer did on the canvas area this frame, read from the toolkit once: hover,
// the pointer position, clicks of the three buttons, and the start and end of drags (the
// toolkit has no drag edges, so the canvas state remembers whether the primary button was
// dragging last frame). Also the box drag of the primary button, and the cursor the canvas
// asks the shell for.

#include <imgui.h>

#include <cstdint>
#include <optional>

#include "gui/src/state/views.hpp"

namespace quillbeam::gui {

// The pointer travels this far (px) with a button held before the press counts as a drag.
inline constexpr float canvas_drag_threshold = 6.0f;
// A notch of the mouse wheel scrolls this many points.
inline constexpr float scroll_points_per_notch = 50.0f;

enum class CanvasCursor : std::uint8_t { arrow, crosshair, pointing_hand, open_hand, closed_hand };

struct CanvasPointer {
    bool hovered = false;
    bool active = false;                 // a button was pressed on the canvas and is held
    std::optional<ImVec2> position;      // px; none when the toolkit has no pointer position
    bool primary_clicked = false;        // released on the canvas without dragging
    bool primary_double_clicked = false; // the click that completed a double click
    bool secondary_clicked = false;
    bool primary_dragging = false;       // held on the canvas and moved past the threshold
    bool primary_drag_started = false;   // this frame
    bool primary_drag_stopped = false;   // this frame
    bool panning = false;                // held with the middle or secondary button
    bool pan_dragging = false;           // … and moved past the threshold
    bool alt = false;
    bool shift = false;
};

// Reads the pointer for the canvas button just added (the last item) and advances the
// state's drag memory.
CanvasPointer read_canvas_pointer(CanvasState& state);

struct BoxDrag {
    enum class State : std::uint8_t { none, in_progress, ended };
    ImVec2 start;
    ImVec2 current;
    State state = State::none;
};

// The box drag of the primary button: starts where the press began when a drag starts on the
// canvas and `allowed` (no load was pressed); follows the pointer; reports the frame the drag
// stops as ended, then forgets its start.
BoxDrag track_box_drag(CanvasState& state, const CanvasPointer& pointer, bool allowed);

}  // namespace quillbeam::gui
