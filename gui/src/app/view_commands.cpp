/*
 * Routes fit and zoom requests to the shown view by setting its pending fields.
 */
#include "gui/src/app/view_commands.hpp"

namespace quillbeam::gui {

void request_fit(CanvasState& canvas) {
    if (canvas.view3d_active) canvas.view3d.fit_pending = true;
    else canvas.fit_pending = true;
}

void request_zoom(CanvasState& canvas, double factor) {
    std::optional<double>& pending = canvas.view3d_active ? canvas.view3d.zoom_request : canvas.pending_zoom;
    // Two zoom-ins before a draw leave 1.25 × 1.25 = 1.5625.
    pending = pending ? *pending * factor : factor;
}

}  // namespace quillbeam::gui
