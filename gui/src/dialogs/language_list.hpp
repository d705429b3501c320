#pragma once
// The entries of the Settings window's Language combo: the operating system's choice, then
// the nine interface languages, each under its own name in its own language, so that a user
// finds their language whatever language the interface speaks now.

#include <optional>
#include <string_view>

#include "gui/src/foundation/i18n/mod.hpp"

namespace quillbeam::gui {

// Ten selectable entries of an open combo list; a click sets `language` (none: follow the
// operating system, shown as `system_text`). Choosing the entry already chosen changes nothing.
void language_choices(std::optional<UiLanguage>& language, std::string_view system_text);

}  // namespace quillbeam::gui
