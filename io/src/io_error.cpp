#include "io/src/io_error.hpp"

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace quillbeam::io {

IoError io_error_from_errno(int errno_value) {
    IoErrorKind kind = IoErrorKind::other;
    switch (errno_value) {
        case ENOENT: kind = IoErrorKind::not_found; break;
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

}  // namespace quillbeam::io
