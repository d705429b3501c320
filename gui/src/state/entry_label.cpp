/*
 * Picks a translation key by the number of records in an entry and whether they add, delete or
 * edit, then fills in the object's name or the count.
 */
#include "gui/src/state/entry_label.hpp"

#include <algorithm>
#include <cstdint>

#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/state/object_labels.hpp"

namespace quillbeam::gui {

std::string history_entry_label(const HistoryEntry& entry) {
    const auto& changes = entry.changes;
    const auto is_add = [](const ChangeRecord& r) { return !r.before; };
    const auto is_delete = [](const ChangeRecord& r) { return !r.after; };
    if (changes.size() == 1) {
        const ChangeRecord& record = changes.front();
        const char* id = is_add(record) ? "history-add-one" : is_delete(record) ? "history-delete-one" : "history-edit-one";
        return translate_args(id, {{"object", entity_label(record.key)}});
    }
    if (changes.size() > 1) {
        // A single record of another sort turns the whole label into an edit: three additions give
        // the add text with count 3, two additions and one deletion the edit text with count 3.
        const char* id = std::ranges::all_of(changes, is_add)      ? "history-add-many"
                         : std::ranges::all_of(changes, is_delete) ? "history-delete-many"
                                                                   : "history-edit-many";
        return translate_args(id, {{"count", static_cast<std::int64_t>(changes.size())}});
    }
    return translate(entry.settings_change ? "history-analysis-settings" : "history-nothing");
}

}  // namespace quillbeam::gui
