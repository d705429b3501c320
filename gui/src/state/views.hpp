#pragma once
// The workflow stage, the bottom panel's tab and the state of the 2D canvas and 3D view that
// the shell, the menus and the toolbar read and set between frames. Only the canvas frame
// applies the requests left here and moves the view.

#include <imgui.h>

#include <cstdint>
#include <optional>
#include <variant>

#include "core/src/model/queries.hpp"
#include "core/src/model/records.hpp"
#include "gui/src/foundation/settings.hpp"
#include "gui/src/state/result_view.hpp"
#include "gui/src/state/scratch_handle.hpp"
#include "gui/src/state/view3d.hpp"
#include "gui/src/state/result_copy.hpp"

namespace quillbeam::gui {

enum class Stage : std::uint8_t { geometry = 0, supports = 1, loads = 2, results = 3 };
enum class BottomTab : std::uint8_t { messages = 0, results = 1, diagnostics = 2 };

inline constexpr double min_canvas_scale = 0.1;     // px per m
inline constexpr double max_canvas_scale = 100000.0;  // px per m

// The 2D transform. Model coordinates are metres with y up; screen coordinates are the
// toolkit's points with y down. The model point (centre_x, centre_y) is shown at the centre
// of the canvas rectangle.
struct CanvasView {
    double centre_x = 4.0;  // m
    double centre_y = 2.0;  // m
    double scale = 100.0;   // px per m, kept within min_canvas_scale ..= max_canvas_scale
    friend bool operator==(const CanvasView&, const CanvasView&) = default;
};

// Where a click would land: on a node, on a grid point or at the pointer itself (m).
struct SnapNode {
    core::Id node_id = 0;
    double x = 0.0, y = 0.0;
    friend bool operator==(const SnapNode&, const SnapNode&) = default;
};
struct SnapGrid {
    double x = 0.0, y = 0.0;
    friend bool operator==(const SnapGrid&, const SnapGrid&) = default;
};
struct SnapFree {
    double x = 0.0, y = 0.0;
    friend bool operator==(const SnapFree&, const SnapFree&) = default;
};
using SnapTarget = std::variant<SnapNode, SnapGrid, SnapFree>;

// The model point of a snap target, m.
core::Vec2 snap_point(const SnapTarget& target);

struct CanvasState {
    CanvasView view;
    double grid_spacing = 0.5;  // m, chosen by the user
    core::Vec2 grid_origin;     // m, the grid's drafting origin; moves no node
    bool show_grid = true;
    bool picking_grid_origin = false;  // the next canvas click sets grid_origin
    bool show_node_labels = true;
    bool show_member_labels = true;
    bool show_dimensions = true;
    bool show_callouts = true;  // pinned-result callouts, drawn by the central panel
    bool show_loads = true;     // loads of the current case drawn and pickable
    ResultView result_view;     // which result the canvas, the 3D view and the tables show
    ResultTransition result_transition;  // the canvas's copies of the shown and the previous result
    bool view3d_active = false;  // the central panel shows the 3D view instead of the canvas
    bool fit_pending = true;     // fit the view to the model next frame (the first frame fits)
    float snap_radius = 11.0f;   // px
    bool snap_to_nodes = true;
    bool snap_to_grid = true;

    // Requests for the next canvas frame, which clears each one whether or not it applies.
    std::optional<double> pending_zoom;         // factor about the canvas centre
    std::optional<core::Vec2> pending_centre;   // model point to centre on, m

    // What the last frame found; rewritten every canvas frame.
    std::optional<core::Vec2> pointer_model;      // m; none when not hovered
    std::optional<double> drawn_grid_spacing;     // m; none when no grid was drawn
    std::optional<SnapTarget> snap_target;        // none when not hovered
    std::optional<ImVec2> box_drag_origin;        // screen point where the box drag started
    bool primary_dragging = false;  // the canvas was dragged with the primary button last frame

    Appearance appearance;  // the user's colour overrides, applied to the canvas palette
    View3dState view3d;

    ScratchHandle scratch;  // per-frame buffers, reused so that a frame allocates nothing
};

// The state the application starts with.
CanvasState default_canvas_state();

// Whether the grid origin is away from (0, 0): either coordinate beyond 1e-12 m.
bool grid_origin_shifted(const core::Vec2& origin);

// The "Node and member labels" toggle: both off when either is on, else both on.
void toggle_all_labels(CanvasState& state);

}  // namespace quillbeam::gui
