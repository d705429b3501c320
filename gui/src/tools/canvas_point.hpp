#pragma once
// The canvas pointer in model coordinates, for the tools that act on where it is.

#include <optional>

#include "core/src/model/queries.hpp"
#include "gui/src/tools/member_projection.hpp"
#include "gui/src/viewport/frame.hpp"
#include "gui/src/viewport/view.hpp"

namespace quillbeam::gui {

// The model point (m) under the canvas pointer; none when the canvas has no pointer position.
inline std::optional<core::Vec2> pointer_model_point(const CanvasInteraction& canvas) {
    if (!canvas.pointer) return std::nullopt;
    return screen_to_model(canvas.view, canvas.rect, *canvas.pointer);
}

// The snap step along members of this frame: 8 px as model length while a snap grid is drawn
// and Alt is not held, else 0.
inline double canvas_snap_step(const CanvasInteraction& canvas) {
    return member_snap_step(canvas.snap_grid_spacing, canvas.input.alt, canvas.view.scale);
}

// Where on the member a click at the pointer lands (point_on_member with the frame's snap);
// none without a pointer position or a usable member.
inline std::optional<PointOnMember> pointer_on_member(const CanvasInteraction& canvas, const core::Model& model,
                                                      core::Id member_id) {
    const auto pointer = pointer_model_point(canvas);
    if (!pointer) return std::nullopt;
    return point_on_member(model, member_id, pointer->x, pointer->y, canvas.snap_grid_spacing,
                           canvas_snap_step(canvas));
}

}  // namespace quillbeam::gui
