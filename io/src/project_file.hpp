#pragma once
// Reading and writing project files (format version 1), the only way project JSON enters
// or leaves the program. Reading probes `format_version` over the whole text first, then
// reads the whole record tree and builds the project through the model's checked
// operations; it yields the whole project or one error. Writing converts with the save-side
// checks, prints the indented text in memory and replaces the target atomically, so a
// failed save leaves the file on disk as it was. No state is kept between calls.

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/src/model/records.hpp"
#include "io/src/atomic_write.hpp"
#include "io/src/errors.hpp"

namespace quillbeam::io {

inline constexpr std::uint32_t supported_format_version = 1;

// Read with a copy of the path when the file cannot be read, is not a regular file, is larger
// than whole_file_limit (1 GiB) or is not UTF-8; otherwise as parse_project_json. A named pipe
// or a device is refused without waiting on it (see read_whole_file).
std::expected<core::Project, ProjectError> read_project_file(const std::filesystem::path& path);

// Json for any fault of the text (syntax anywhere, then the records), MissingVersion or
// UnsupportedVersion from the probe, or the conversion's error.
std::expected<core::Project, ProjectError> parse_project_json(std::string_view text);

// The complete file text, final line feed included.
std::expected<std::string, ProjectError> project_to_json(const core::Project& project);

// project_to_json, then the atomic write (Write with a copy of the path on failure), the file
// given `permissions` when they are set (see atomic_write). Only a regular file is replaced: a
// named pipe, a device or a folder at the path, links followed, gives Write saying what it is.
std::expected<void, ProjectError> write_project_file(
    const std::filesystem::path& path, const core::Project& project,
    const std::optional<FilePermissions>& permissions = std::nullopt);

}  // namespace quillbeam::io
