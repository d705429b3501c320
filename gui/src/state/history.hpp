#pragma once
// The edit history's state as the shell owns and resets it. Entries are recorded, merged,
// undone and redone by the editing tools' history operations.

#include <cstddef>
#include <optional>
#include <vector>

#include "core/src/model/records.hpp"

namespace quillbeam::gui {

struct HistoryEntry {
    double time = 0.0;  // toolkit time of the edit, s
};

struct EditHistory {
    std::vector<HistoryEntry> undo;
    std::vector<HistoryEntry> redo;
    core::Model snapshot;                   // the model as last recorded
    std::optional<std::size_t> save_point;  // undo-list length at the last save or load
    bool merge = false;                     // this frame's edit merges into the newest entry
};

// Empty lists, the snapshot a copy of `model`, the save point at the empty undo list.
void reset_history(EditHistory& history, const core::Model& model);

// Records the model when it moved on from the snapshot: one undo entry at `now` (toolkit
// time, s), the redo list emptied, the snapshot a copy of the model.
void record_edit(EditHistory& history, const core::Model& model, double now);

// record_edit, then the save point at the length of the undo list.
void mark_saved(EditHistory& history, const core::Model& model, double now);

}  // namespace quillbeam::gui
