#pragma once
// Fit and zoom requests on the view that is shown, the 2D canvas or the 3D view, as the
// shortcuts, the View menu and the toolbar leave them. The view applies and clears them when
// it is next drawn.

#include "gui/src/state/views.hpp"

namespace quillbeam::gui {

inline constexpr double zoom_in_factor = 1.25;
inline constexpr double zoom_out_factor = 0.8;

// The fit request of the 3D view while it is shown, else of the 2D canvas.
void request_fit(CanvasState& canvas);

// A zoom request on the shown view: a pending request of that view is multiplied by `factor`,
// so that several requests before the view is drawn compound; otherwise `factor` is set.
void request_zoom(CanvasState& canvas, double factor);

}  // namespace quillbeam::gui
