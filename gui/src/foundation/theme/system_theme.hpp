#pragma once
// Whether the desktop prefers a dark theme, as the XDG desktop portal's colour scheme says.

#include <optional>
#include <string>

namespace quillbeam::gui {

// The session bus address: DBUS_SESSION_BUS_ADDRESS when set, else the socket
// $XDG_RUNTIME_DIR/bus when it exists; none otherwise (no bus is ever started for the query).
std::optional<std::string> session_bus_address();

// Asks the portal at `bus_address` for org.freedesktop.appearance color-scheme, waiting at
// most `timeout_ms`: true for "prefer dark" (1); false for any other answer, no answer, or
// no portal.
bool query_portal_prefers_dark(const std::string& bus_address, int timeout_ms);

// The desktop's preference, asked once per process; light when nobody answers.
bool system_prefers_dark();

}  // namespace quillbeam::gui
