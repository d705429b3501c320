#pragma once
// One frame of the 2D structure canvas: it takes the free area of the current window,
// applies the view requests and the pointer's pan and zoom, finds what the pointer is over
// and where a click would land, paints background, grid, axes, members, supports, nodes,
// labels, dimension lines, overlays and caption, handles the grid-origin pick, and returns
// what happened for the tools to act on. It changes only the canvas state, never the model.

#include <imgui.h>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "core/src/model/records.hpp"
#include "gui/src/foundation/settings.hpp"
#include "gui/src/foundation/theme/canvas_palette.hpp"
#include "gui/src/state/editing.hpp"
#include "gui/src/state/load_hit.hpp"
#include "gui/src/state/result_selection.hpp"
#include "gui/src/state/views.hpp"
#include "gui/src/viewport/pen.hpp"
#include "gui/src/viewport/picking.hpp"
#include "gui/src/viewport/pointer.hpp"
#include "gui/src/viewport/screen_points.hpp"
#include "gui/src/viewport/view.hpp"

namespace quillbeam::gui {

class TextPlacement;

// What the active tool wants the hover to find. The grid-origin pick uses `place_point`.
enum class PickMode : std::uint8_t {
    select = 0,         // node, else member, else support symbol
    node_or_support = 1,  // Support and Nodal load tools: the snapped node, else node, else support
    place_point = 2,    // Node and Member tools, point picks: the snapped node, else node
    member = 3,         // Member load tool: member
};

struct CanvasContext {
    std::uint64_t document = 0;  // the open document's generation: revisions restart with each
    core::DisplayUnits units;
    const core::LoadCase* load_case = nullptr;  // none also while the loads are hidden
    NodalLoadDisplay nodal_load_display = NodalLoadDisplay::resultant;
    const std::map<core::Id, core::Rgb>* section_colors = nullptr;
    bool hide_empty_card = false;  // the Node or Member tool is active, or a point is picked
    const ResultOverlay* results = nullptr;  // what the result overlays show; none shows nothing
    std::vector<Shape>* record = nullptr;  // when set, receives every shape the frame paints
    // For tests that compare the canvas with what its shortcuts leave out: every load, support,
    // reaction, node, member and diagram painted on its own, as where nothing crowds on
    // screen, and no kept picture.
    bool full_detail = false;
};

struct CanvasInteraction {
    std::optional<core::Id> right_clicked_node;
    std::optional<double> snap_grid_spacing;  // the drawn spacing while snapping to the grid
    std::optional<HoverTarget> hover;
    std::optional<SnapTarget> snap;
    // The load of the current case under the pointer (Select tool only), and the one under the
    // press origin of a primary drag that started this frame when it can be moved.
    std::optional<LoadHit> hovered_load;
    std::optional<LoadHit> pressed_load;
    PickMode pick_mode = PickMode::select;  // what the hover looked for (place_point while the grid origin is picked)
    ImGuiID id = 0;  // the canvas area's toolkit id
    Painter painter;  // clipped to the canvas rectangle
    CanvasRect rect;
    CanvasView view;
    CanvasPalette palette;  // with the user's colours
    // The frame's node screen points, for the pickers of the tools and overlays; valid until
    // the next canvas frame.
    const NodeScreenPoints* points = nullptr;
    // The texts the frame's picture shows, for what is painted over it; valid until the next
    // canvas frame.
    const TextPlacement* texts = nullptr;
    std::optional<ImVec2> pointer;
    BoxDrag box_drag;
    CanvasPointer input;  // hover, clicks (cleared while the grid origin is picked), drags, keys
    CanvasCursor cursor = CanvasCursor::arrow;  // what the shell should show over the canvas
    bool animating = false;  // ask for another frame soon
};

// Keeps what is painted through `canvas.painter` inside the canvas rectangle while it lives;
// the overlays painted after the frame open one.
class CanvasClip {
public:
    explicit CanvasClip(const CanvasInteraction& canvas) : draw_list_(canvas.painter.draw_list) {
        draw_list_->PushClipRect(canvas.rect.min, canvas.rect.max, true);
    }
    ~CanvasClip() { draw_list_->PopClipRect(); }
    CanvasClip(const CanvasClip&) = delete;
    CanvasClip& operator=(const CanvasClip&) = delete;

private:
    ImDrawList* draw_list_;
};

CanvasInteraction draw_canvas(CanvasState& state, const core::Model& model, const Selection& selection,
                              PickMode mode, const CanvasContext& context);

}  // namespace quillbeam::gui
