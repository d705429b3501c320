#pragma once
// The log output: formatted lines on the standard output, filtered by the level in
// SPDLOG_LEVEL.

#include <spdlog/common.h>

#include <optional>
#include <string_view>

namespace quillbeam::gui {

// "trace", "debug", "info", "warn" or "warning", "error" or "err", "critical", "off", in any
// letter case and with blanks around; anything else, and an unset variable, give "info".
spdlog::level::level_enum parse_log_level(const char* text);

// Installs the process's logger; false when that fails.
bool install_logging();

}  // namespace quillbeam::gui
