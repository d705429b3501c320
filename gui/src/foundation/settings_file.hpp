#pragma once
// settings.json: the application settings as one JSON object, read once at start and written
// atomically whenever the settings differ from the copy last saved.
//
// Reading is lenient about what it does not know and strict about what it does: keys it does
// not know are skipped at every level and missing keys take their defaults, while a known key
// of the wrong type, a repeated key, or text after the value makes the whole file invalid.
// Each record may also be given as an array of its values in key order.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

#include "gui/src/foundation/messages.hpp"
#include "gui/src/foundation/settings.hpp"
#include "io/src/json/error.hpp"

namespace quillbeam::gui {

// The settings in `text`; only blanks, tabs, line feeds and carriage returns may follow the
// value. The error ends with its line and column (io::json::json_error_text).
std::expected<AppSettings, io::json::JsonError> parse_app_settings(std::string_view text);

// The settings in the indented layout of the JSON writer, without a final line feed: colours
// as [r, g, b] or null, the language as its code or "system", the dimmings as the shortest
// decimal text of their 32-bit value, held to 0..1 (a value that is not finite as 0).
std::string app_settings_json(const AppSettings& settings);

// Each theme's secondary dimming held to 0..1; a value that is not finite becomes 0.
void clamp_secondary_dimmings(AppSettings& settings);

// ".settings.json.tmp.{pid}.{attempt}"
std::string settings_temporary_name(std::uint64_t pid, std::uint32_t attempt);

// Creates the folder of `path` with its parents and replaces the file atomically through the
// first free temporary name of attempts 0 to 31; what is not a regular file (a named pipe, a
// device, a folder) is not replaced. The error is the text of the settings-not-saved message:
// the path that failed, ": " and the system's text or what the path names.
std::expected<void, std::string> write_settings_file(const std::filesystem::path& path,
                                                     std::string_view text);

// Writes the settings file when `settings` differ from `saved` and there is a settings path;
// on success `saved` becomes `settings`, on failure the warning `settings-not-saved` goes to
// the log and `saved` stays, so the next call tries again. The error is the message's text.
std::expected<void, std::string> save_settings(const AppSettings& settings, AppSettings& saved,
                                               MessagesLog& log);

}  // namespace quillbeam::gui
