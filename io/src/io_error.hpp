#pragma once
// An input/output failure: its kind and the description shown after "cannot read {path}: "
// or "cannot write {path}: ".

#include <cstdint>
#include <string>

#include <sys/types.h>

namespace quillbeam::io {

enum class IoErrorKind : std::uint8_t {
    not_found,
    permission_denied,
    already_exists,
    invalid_input,  // the request itself is unusable (a path that names no file)
    invalid_data,   // the bytes are not what was expected (text that is not UTF-8)
    write_zero,     // a write reported that it wrote nothing
    is_directory,
    not_regular_file,  // a named pipe, a device or a socket where a regular file was wanted
    too_large,         // more bytes than a whole-file read takes
    other,
};

struct IoError {
    IoErrorKind kind = IoErrorKind::other;
    int os_error = 0;         // errno when the operating system reported it, else 0
    std::string description;  // the operating system's text, or the fixed text of the kind

    friend bool operator==(const IoError&, const IoError&) = default;
};

// The error the operating system reported with `errno_value`.
IoError io_error_from_errno(int errno_value);

// The error for a path that names what is not a regular file, given its file type and mode as
// stat reports them: a folder is is_directory as the operating system words it ("Is a
// directory (os error 21)"), anything else not_regular_file naming what it is, as in "it is a
// named pipe (FIFO), not a regular file". Reading and writing whole files refuse them alike.
IoError not_a_regular_file(mode_t mode);

}  // namespace quillbeam::io
