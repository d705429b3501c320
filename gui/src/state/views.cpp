#include "gui/src/state/views.hpp"

namespace quillbeam::gui {

CanvasState default_canvas_state() { return CanvasState{}; }

}  // namespace quillbeam::gui
