#include "gui/src/state/history.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "gui/src/state/entry_apply.hpp"
#include "gui/src/state/entry_label.hpp"

namespace quillbeam::gui {
namespace {

// Whatever its age, an edit continues an entry made during the present drag: the drag's own
// entries lie from `merge_floor` on. The record of the frame in which the drag ended still
// counts, so that the drag's last write (a release, or Escape putting the load back) joins it.
bool may_merge_by_time(const EditHistory& history, double now) {
    if (history.merge_floor && history.undo.size() > *history.merge_floor) return true;
    return now - history.undo.back().time <= merge_window_seconds;  // −∞ never passes
}

void drop_oldest_beyond_limit(EditHistory& history) {
    while (history.undo.size() > max_undo_entries) {
        history.undo.pop_front();
        if (history.save_point) {
            if (*history.save_point == 0)
                history.save_point.reset();
            else
                --*history.save_point;
        }
        if (history.merge_floor && *history.merge_floor > 0) --*history.merge_floor;
    }
}

UndoResult step(EditHistory& history, core::Model& model, double now, bool redo) {
    record_edit(history, model, now);
    const bool at_save_point = history_at_save_point(history, model);
    HistoryEntry entry;
    if (redo) {
        if (history.redo.empty()) return NothingToDo{};
        entry = std::move(history.redo.back());
        history.redo.pop_back();
    } else {
        if (history.undo.empty()) return NothingToDo{};
        entry = std::move(history.undo.back().entry);
        history.undo.pop_back();
    }
    core::Model working = clone_model(model);
    const auto outcome = redo ? apply_entry_forward(entry, working) : apply_entry_backward(entry, working);
    return push_history_entry(history, model, std::move(working), outcome, std::move(entry), !redo, at_save_point);
}

void record_change(EditHistory& history, const core::Model& model, double now) {
    if (model.revision == history.snapshot.revision) return;
    HistoryEntry entry = diff_models(history.snapshot, model);
    history.snapshot = clone_model(model);
    if (entry.empty()) return;

    history.redo.clear();
    // An edit at the saved state always starts a new entry, so the saved state stays the
    // boundary between two entries.
    bool may_merge = true;
    if (history.save_point) {
        if (*history.save_point > history.undo.size())
            history.save_point.reset();  // the saved state was on the redo list
        else if (*history.save_point == history.undo.size())
            may_merge = false;
    }
    if (may_merge && !history.undo.empty() && may_merge_by_time(history, now) &&
        can_merge_entries(history.undo.back().entry, entry)) {
        TimedEntry& newest = history.undo.back();
        merge_entries(newest.entry, std::move(entry));
        newest.time = now;
        if (newest.entry.empty()) {
            history.undo.pop_back();
            if (history.merge_floor) history.merge_floor = std::min(*history.merge_floor, history.undo.size());
        }
        return;
    }
    history.undo.push_back({std::move(entry), now});
    drop_oldest_beyond_limit(history);
}

}  // namespace

core::Model clone_model(const core::Model& model) { return model; }

EditHistory new_history(const core::Model& model) {
    EditHistory history;
    history.save_point = 0;
    history.snapshot = clone_model(model);
    return history;
}

void reset_history(EditHistory& history, const core::Model& model) { history = new_history(model); }

void record_edit(EditHistory& history, const core::Model& model, double now) {
    // A drag starts the first time a record sees the flag set.
    if (history.merge_next && !history.merge_floor) history.merge_floor = history.undo.size();
    record_change(history, model, now);
    if (!history.merge_next) history.merge_floor.reset();
}

void mark_saved(EditHistory& history, const core::Model& model, double now) {
    record_edit(history, model, now);
    history.save_point = history.undo.size();
}

UndoResult undo_edit(EditHistory& history, core::Model& model, double now) { return step(history, model, now, false); }

UndoResult redo_edit(EditHistory& history, core::Model& model, double now) { return step(history, model, now, true); }

UndoResult push_history_entry(EditHistory& history, core::Model& model, core::Model applied,
                              const core::ModelResult<void>& outcome, HistoryEntry entry, bool to_redo_list,
                              bool at_save_point) {
    if (!outcome) {
        // The model was not touched: it is the state it was before the command. The entry is
        // lost, so no list leads anywhere any more; the save point survives only when the
        // model is the saved state itself.
        reset_history(history, model);
        if (!at_save_point) history.save_point.reset();
        return outcome.error();
    }
    std::string label = history_entry_label(entry);
    if (to_redo_list)
        history.redo.push_back(std::move(entry));
    else
        history.undo.push_back({std::move(entry), -std::numeric_limits<double>::infinity()});
    model = std::move(applied);
    // The revisions the apply spent are not an edit of their own.
    history.snapshot = clone_model(model);
    // An entry taken or put back in the middle of a drag is not the drag's own.
    if (history.merge_floor) history.merge_floor = history.undo.size();
    return EntryApplied{std::move(label)};
}

bool history_at_save_point(const EditHistory& history, const core::Model& model) {
    return history.save_point && *history.save_point == history.undo.size() &&
           model.revision == history.snapshot.revision;
}

std::optional<std::string> newest_undo_label(const EditHistory& history) {
    if (history.undo.empty()) return std::nullopt;
    return history_entry_label(history.undo.back().entry);
}

std::optional<std::string> newest_redo_label(const EditHistory& history) {
    if (history.redo.empty()) return std::nullopt;
    return history_entry_label(history.redo.back());
}

}  // namespace quillbeam::gui
