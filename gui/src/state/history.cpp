#include "gui/src/state/history.hpp"

namespace quillbeam::gui {

void reset_history(EditHistory& history, const core::Model& model) {
    history.undo.clear();
    history.redo.clear();
    history.snapshot = model;
    history.save_point = 0;
    history.merge = false;
}

void record_edit(EditHistory& history, const core::Model& model, double now) {
    if (model.revision == history.snapshot.revision) return;
    history.undo.push_back({now});
    history.redo.clear();
    history.snapshot = model;
}

void mark_saved(EditHistory& history, const core::Model& model, double now) {
    record_edit(history, model, now);
    history.save_point = history.undo.size();
}

}  // namespace quillbeam::gui
