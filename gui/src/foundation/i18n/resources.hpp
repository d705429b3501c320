#pragma once
// The message resources compiled into the program: six Fluent texts per language, in the order
// application, stages and panels, dialogs, tools and history, canvas and 3D view, diagnostic
// codes. A language without translations yet has six empty texts, so every message of it
// comes from English.

#include <array>
#include <string_view>

#include "gui/src/foundation/i18n/mod.hpp"

namespace quillbeam::gui {

std::array<std::string_view, 6> language_resources(UiLanguage language);

}  // namespace quillbeam::gui
