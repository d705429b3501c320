#pragma once
// Writing a whole file so that it is never seen half-written: the bytes go to a new
// temporary file in the target's folder, are flushed to the device, and a rename puts the
// temporary file in the target's place in one step. After any failure the target holds
// what it held before (or is still absent) and the temporary file is removed.
//
// The temporary file is named ".{file name}.{process id}-{counter}.tmp" (the file name with
// ill-formed UTF-8 replaced by U+FFFD), the counter being one process-wide value taken
// atomically for every attempt; a name that exists already is skipped for the next value,
// at most 64 attempts per call. Missing folders are not created. Any thread may call it.
//
// A target that exists keeps its permission bits, and its owner and group where the process
// may set them: the temporary file takes them before the rename. A caller may give other
// permissions instead (a recovery copy takes those of its project file). After a write, the
// temporary files of the same target that writes of this user left behind when their process
// was killed are removed: only regular files named as above whose process has ended. A target path that is a
// symbolic link (or a chain of them, at most 40) is followed once, before the temporary file
// is created, to the path it finally names; that file is replaced in its own folder and the
// links stay as they are. A dangling link is written through: its target path is created.
// Only a regular file is replaced: a target that, links followed, is a named pipe, a device,
// a socket or a folder is refused with an error that says what it is ("it is a named pipe
// (FIFO), not a regular file"), and nothing is created.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "io/src/io_error.hpp"

namespace quillbeam::io {

// The permission bits, owner and group a written file is given.
struct FilePermissions {
    std::uint32_t mode = 0600;           // permission bits, as chmod takes them
    std::optional<std::uint32_t> owner;  // user id, kept where the process may set it
    std::optional<std::uint32_t> group;  // group id; when it cannot be kept, the group gets
                                         // the bits of others
    friend bool operator==(const FilePermissions&, const FilePermissions&) = default;
};

// The permission bits (without set-id and sticky bits), owner and group of the file at `path`,
// links followed; none when they cannot be read.
std::optional<FilePermissions> permissions_of(const std::filesystem::path& path);

// `permissions`, when given, in place of those of the file replaced (or, for a new file, of
// the creation mode 0666 under the umask).
std::expected<void, IoError> atomic_write(const std::filesystem::path& target, std::string_view bytes,
                                          const std::optional<FilePermissions>& permissions = std::nullopt);

// The same write with the caller's temporary names, for files whose temporary names are
// fixed by their own format. `names` gives the file name of attempt 0, 1, … (in the folder of
// the file replaced), or none when the attempts are used up; a name that exists is skipped for
// the next.
enum class AtomicWriteStep : std::uint8_t {
    follow_links,      // reading a symbolic link or too long a chain; `path` is the link
    refuse_target,     // the file replaced is not a regular file (a named pipe, a device, a
                       // folder); `path` is it and the error says what it is
    create_temporary,  // `path` is the temporary file
    names_exhausted,   // every name offered exists; `path` is the file replaced
    write_temporary,   // writing, flushing or closing; `path` is the temporary file
    replace_target,    // the rename; `path` is the file replaced
};
struct AtomicWriteFailure {
    AtomicWriteStep step = AtomicWriteStep::create_temporary;
    std::filesystem::path path;
    IoError error;
};
using TemporaryNames = std::function<std::optional<std::string>(std::uint32_t attempt)>;
std::expected<void, AtomicWriteFailure> atomic_write_named(const std::filesystem::path& target,
                                                           std::string_view bytes,
                                                           const TemporaryNames& names);

// The name of the temporary file for `file_name` in attempt `counter` of process `pid`.
std::string temporary_file_name(std::string_view file_name, std::uint64_t pid,
                                std::uint64_t counter);

// The value the next attempt of this process will take (tests use it to foresee names).
std::uint64_t next_temporary_file_counter();

}  // namespace quillbeam::io
