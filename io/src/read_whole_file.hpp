#pragma once
// Reading a whole file into memory, safely whatever the path names: only a regular file is
// read. The path is opened without blocking (a named pipe with no writer would otherwise hold
// the caller forever) and its type is taken from the open file, so nothing can swap it in
// between; a directory, a named pipe, a device or a socket is refused with an error naming what
// it is. A file larger than the limit is refused before anything is read, and a file that grows
// past the limit while it is read (or reports no size, as some kernel files do) is cut off with
// the same error, so a file such as /dev/zero behind a link can never fill the memory.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>

#include "io/src/io_error.hpp"

namespace quillbeam::io {

// The most bytes a whole-file read takes by default: 1 GiB, far above any real project (a grid
// frame of 100 × 100 bays is about 6 MB).
inline constexpr std::uint64_t whole_file_limit = std::uint64_t{1} << 30;

// The file's bytes; not_found, permission_denied and the like from the operating system,
// is_directory or not_regular_file for what is not a regular file, too_large beyond `limit`.
std::expected<std::string, IoError> read_whole_file(const std::filesystem::path& path,
                                                    std::uint64_t limit = whole_file_limit);

// The description of too_large: "the file is 1.5 GiB, more than the 1 GiB that is read", or
// without a known size "the file holds more than the 1 GiB that is read".
std::string too_large_text(std::optional<std::uint64_t> size, std::uint64_t limit);

}  // namespace quillbeam::io
