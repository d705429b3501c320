#pragma once
// Undo and redo over model changes. Once per frame the shell records: when the model's
// revision moved on from the snapshot's, the difference between the two becomes one undo
// entry (or continues the newest one), and the snapshot becomes a copy of the model. Editing
// code never talks to the history; every checked model operation is undoable by this alone.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/src/model/entity.hpp"
#include "core/src/model/records.hpp"
#include "gui/src/state/model_diff.hpp"

namespace quillbeam::gui {

// Undo entries older than this many are dropped.
inline constexpr std::size_t max_undo_entries = 200;
// An edit made within this time of the newest entry's last change may continue it, s.
inline constexpr double merge_window_seconds = 1.0;

struct TimedEntry {
    HistoryEntry entry;
    // Frame-clock time at which the entry was created or last extended, s; −∞ for an entry
    // that redo put back (it never absorbs a later edit by age).
    double time = 0.0;
};

struct EditHistory {
    // The state after the oldest `save_point` undo entries is the state of the last save (0:
    // before the oldest entry); absent when undo and redo can no longer reach it.
    std::optional<std::size_t> save_point;
    std::deque<TimedEntry> undo;      // oldest first
    std::vector<HistoryEntry> redo;   // newest last
    core::Model snapshot;             // the model as last recorded, revision included
    // Set by the shell while a load is dragged: the next edit may continue the newest entry
    // whatever its age, provided that entry was made during this drag.
    bool merge_next = false;
    // The undo length when the present run of `merge_next` began, kept until the record of the
    // frame in which it ended; entries at or above it were made during the drag. Without it the
    // drag's first step, recorded in the frame the drag starts, could fold into an older entry
    // that edited the same load.
    std::optional<std::size_t> merge_floor;
};

struct NothingToDo {
    friend bool operator==(const NothingToDo&, const NothingToDo&) = default;
};
struct EntryApplied {
    std::string label;  // history_entry_label of the entry
    friend bool operator==(const EntryApplied&, const EntryApplied&) = default;
};
using UndoResult = std::variant<NothingToDo, EntryApplied, core::ModelError>;

// A deep copy of the revision, the ten maps and the analysis settings.
core::Model clone_model(const core::Model& model);

// Save point 0, empty lists, the snapshot a copy of `model`.
EditHistory new_history(const core::Model& model);
void reset_history(EditHistory& history, const core::Model& model);

// Records the change since the last record, if any, as a new undo entry or as the
// continuation of the newest one. `now` is the frame clock, s.
void record_edit(EditHistory& history, const core::Model& model, double now);

// record_edit, then the save point at the length of the undo list.
void mark_saved(EditHistory& history, const core::Model& model, double now);

// Records a pending change first (so that it is the one undone), then applies the newest
// entry backwards / the newest redo entry forwards. The entry is applied to a copy of the
// model that replaces it only when every operation succeeded: on a refusal the model is
// unchanged, both lists are cleared and the error is returned.
UndoResult undo_edit(EditHistory& history, core::Model& model, double now);
UndoResult redo_edit(EditHistory& history, core::Model& model, double now);

// The common tail of undo and redo. `applied` is the copy the entry was applied to and
// `outcome` the result of that apply; `at_save_point` whether the history was at its save
// point before the entry was taken off its list.
UndoResult push_history_entry(EditHistory& history, core::Model& model, core::Model applied,
                              const core::ModelResult<void>& outcome, HistoryEntry entry, bool to_redo_list,
                              bool at_save_point);

// Whether the model equals the state of the last save as far as the history can tell.
bool history_at_save_point(const EditHistory& history, const core::Model& model);

// history_entry_label of the newest entry of each list; none when the list is empty.
std::optional<std::string> newest_undo_label(const EditHistory& history);
std::optional<std::string> newest_redo_label(const EditHistory& history);

}  // namespace quillbeam::gui
