#include "gui/src/state/history.hpp"

namespace quillbeam::gui {

void reset_history(EditHistory& history, const core::Model& model) {
    history.undo.clear();
    history.redo.clear();
    history.snapshot = model;
    history.save_point = 0;
    history.merge = false;
}

}  // namespace quillbeam::gui
