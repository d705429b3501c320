#pragma once
// The caption of Undo and Redo in the Edit menu and the toolbar's tooltips: the entry that
// would be undone or redone is named when there is one.

#include <optional>
#include <string>
#include <string_view>

namespace quillbeam::gui {

// `with_what` ("Undo { $what }") with `what` = the label when there is one, else
// `without_what` ("Undo").
std::string history_button_label(const char* with_what, const char* without_what,
                                 const std::optional<std::string>& label);

}  // namespace quillbeam::gui
