#pragma once
// Handing a link to the desktop: `xdg-open` started with an argument vector (never a shell),
// so that nothing in the link can become a command of its own.

#include <sys/types.h>

#include <expected>
#include <string>
#include <string_view>

namespace quillbeam::gui {

// Starts `xdg-open` (looked up on PATH) with `target` as its one argument and does not wait
// for it; children started earlier that have ended are reaped first. The child's process id,
// or the system's error text when it could not be started.
std::expected<pid_t, std::string> open_with_desktop(std::string_view target);

}  // namespace quillbeam::gui
