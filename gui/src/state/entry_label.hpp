#pragma once
// The name of an undo entry in the Edit menu, the toolbar and the messages log.

#include <string>

#include "gui/src/state/model_diff.hpp"

namespace quillbeam::gui {

// "add node 3", "delete 4 objects", "edit 2 objects", "change the analysis settings", in the
// current language; an entry with records is named by its records alone.
std::string history_entry_label(const HistoryEntry& entry);

}  // namespace quillbeam::gui
