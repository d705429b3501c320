/*
 * Builds IoError values, either from an errno or from the file mode of something that is not a
 * regular file; folders take the errno route so that they read like a system error.
 */
#include "io/src/io_error.hpp"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

#include <fmt/format.h>

namespace quillbeam::io {

IoError io_error_from_errno(int errno_value) {
    IoErrorKind kind = IoErrorKind::other;
    switch (errno_value) {
        case ENOENT: kind = IoErrorKind::not_found; break;
        // Missing rights and a read-only file system share one kind; os_error still tells them
        // apart.
        case EACCES:
        case EPERM:
        case EROFS: kind = IoErrorKind::permission_denied; break;
        case EEXIST: kind = IoErrorKind::already_exists; break;
        case EISDIR: kind = IoErrorKind::is_directory; break;
        default: break;
    }
    // "No such file or directory (os error 2)"
    return IoError{kind, errno_value,
                   fmt::format("{} (os error {})", std::strerror(errno_value), errno_value)};
}

IoError not_a_regular_file(mode_t mode) {
    if (S_ISDIR(mode)) return io_error_from_errno(EISDIR);
    // Stays in place for a mode that none of the tests below match; the caller must already have
    // ruled out a regular file.
    const char* what = "a special file";
    if (S_ISFIFO(mode)) what = "a named pipe (FIFO)";
    else if (S_ISCHR(mode)) what = "a character device";
    else if (S_ISBLK(mode)) what = "a block device";
    else if (S_ISSOCK(mode)) what = "a socket";
    return IoError{IoErrorKind::not_regular_file, 0, fmt::format("it is {}, not a regular file", what)};
}

}  // namespace quillbeam::io
