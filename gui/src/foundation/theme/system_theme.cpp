/*
 * Asks the desktop portal over D-Bus whether a dark theme is preferred. The bus address is found
 * first, then a short-lived private connection makes one blocking call and unwraps the number in
 * the reply. Failures along the way end as "not dark", and the first answer is kept for the life
 * of the process.
 */
#include "gui/src/foundation/theme/system_theme.hpp"

#include <dbus/dbus.h>

#include <cstdlib>
#include <filesystem>

namespace quillbeam::gui {
namespace {

// The first caller of system_prefers_dark blocks for the query, so the wait for a reply is kept
// short.
constexpr int portal_timeout_ms = 500;

// The uint32 inside `iter`, unwrapping the variants around it (Settings.Read wraps the value
// in one more variant than ReadOne).
std::optional<std::uint32_t> unwrapped_uint32(DBusMessageIter iter) {
    // The bound allows up to three variants around the number and stops on deeper nesting. A Read
    // reply has two, so its value is found on the third pass.
    for (int depth = 0; depth < 4; ++depth) {
        const int type = dbus_message_iter_get_arg_type(&iter);
        if (type == DBUS_TYPE_UINT32) {
            dbus_uint32_t value = 0;
            dbus_message_iter_get_basic(&iter, &value);
            return value;
        }
        if (type != DBUS_TYPE_VARIANT) return std::nullopt;
        DBusMessageIter inner;
        dbus_message_iter_recurse(&iter, &inner);
        iter = inner;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> session_bus_address() {
    // An empty variable counts as unset and falls through to the runtime directory.
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return std::string(address);
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        // With an error code, a missing or unreadable path reads as no socket instead of throwing.
        std::error_code error;
        const std::filesystem::path socket = std::filesystem::path(runtime) / "bus";
        if (std::filesystem::is_socket(socket, error)) return "unix:path=" + socket.string();
    }
    return std::nullopt;
}

bool query_portal_prefers_dark(const std::string& bus_address, int timeout_ms) {
    DBusError error;
    dbus_error_init(&error);
    // A private connection belongs to this function alone, which is what allows it to be closed
    // below; libdbus forbids closing a shared one.
    DBusConnection* connection = dbus_connection_open_private(bus_address.c_str(), &error);
    if (!connection) {
        dbus_error_free(&error);
        return false;
    }
    // With this flag on, libdbus would end the whole process when the bus goes away.
    dbus_connection_set_exit_on_disconnect(connection, FALSE);
    bool dark = false;
    // A message bus accepts method calls only after the connection has registered and received its
    // unique name.
    if (dbus_bus_register(connection, &error)) {
        DBusMessage* call = dbus_message_new_method_call(
            "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
            "org.freedesktop.portal.Settings", "Read");
        const char* name_space = "org.freedesktop.appearance";
        const char* key = "color-scheme";
        // libdbus takes string arguments by the address of the pointer, which is why both names
        // are local variables.
        if (call && dbus_message_append_args(call, DBUS_TYPE_STRING, &name_space, DBUS_TYPE_STRING, &key,
                                             DBUS_TYPE_INVALID)) {
            DBusMessage* reply =
                dbus_connection_send_with_reply_and_block(connection, call, timeout_ms, &error);
            DBusMessageIter iter;
            // An empty optional never equals 1, so a reply of another type leaves the result
            // false. An error reply comes back as a null reply with the error set.
            if (reply && dbus_message_iter_init(reply, &iter)) dark = unwrapped_uint32(iter) == 1u;
            if (reply) dbus_message_unref(reply);
        }
        if (call) dbus_message_unref(call);
    }
    // Frees what a failed registration or call may have left, and does nothing when no error was
    // set.
    dbus_error_free(&error);
    // A private connection must be closed before its last reference is dropped.
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
    return dark;
}

bool system_prefers_dark() {
    // Initialised on the first call, with concurrent callers waiting for it; a later change of the
    // desktop's preference is not seen until restart.
    static const bool dark = [] {
        const auto address = session_bus_address();
        return address && query_portal_prefers_dark(*address, portal_timeout_ms);
    }();
    return dark;
}

}  // namespace quillbeam::gui
