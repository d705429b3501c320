#include "io/src/read_whole_file.hpp"

#include <cerrno>
#include <cmath>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

namespace quillbeam::io {
namespace {

// Closes the descriptor when the read ends, whichever way.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// "1 GiB", "1.5 GiB", "200.1 MiB", "512 bytes": binary units, one decimal unless whole, rounded
// up, so that a size just past a limit never reads as the limit itself.
std::string size_text(std::uint64_t bytes) {
    constexpr const char* units[] = {"KiB", "MiB", "GiB", "TiB", "PiB", "EiB"};
    if (bytes < 1024) return fmt::format("{} bytes", bytes);
    int unit = 0;
    while (unit < 5 && bytes >= (std::uint64_t{1} << (10 * (unit + 2)))) ++unit;
    const std::uint64_t scale = std::uint64_t{1} << (10 * (unit + 1));
    if (bytes % scale == 0) return fmt::format("{} {}", bytes / scale, units[unit]);
    const double tenths = std::ceil(static_cast<double>(bytes) / static_cast<double>(scale) * 10.0);
    return fmt::format("{:.1f} {}", tenths / 10.0, units[unit]);
}

IoError too_large(std::optional<std::uint64_t> size, std::uint64_t limit) {
    return IoError{IoErrorKind::too_large, 0, too_large_text(size, limit)};
}

}  // namespace

std::string too_large_text(std::optional<std::uint64_t> size, std::uint64_t limit) {
    if (!size) return fmt::format("the file holds more than the {} that is read", size_text(limit));
    return fmt::format("the file is {}, more than the {} that is read", size_text(*size), size_text(limit));
}

std::expected<std::string, IoError> read_whole_file(const std::filesystem::path& path,
                                                    std::uint64_t limit) {
    // O_NONBLOCK: opening a named pipe waits for a writer otherwise. O_NOCTTY: a terminal
    // device named by the path must not become the process's controlling terminal.
    Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) return std::unexpected(io_error_from_errno(errno));
    struct stat status {};
    if (::fstat(file.fd, &status) != 0) return std::unexpected(io_error_from_errno(errno));
    if (!S_ISREG(status.st_mode)) return std::unexpected(not_a_regular_file(status.st_mode));
    const auto size = static_cast<std::uint64_t>(status.st_size);
    if (size > limit) return std::unexpected(too_large(size, limit));
    // A regular file is read as usual: reads of some file systems' files could fail with EAGAIN
    // when the flag stayed.
    const int flags = ::fcntl(file.fd, F_GETFL);
    if (flags == -1 || ::fcntl(file.fd, F_SETFL, flags & ~O_NONBLOCK) == -1)
        return std::unexpected(io_error_from_errno(errno));

    // One byte more than the size, so that the end is seen without growing the buffer; a file
    // that grows, or reports no size, takes further room in doubling steps up to one byte past
    // the limit.
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(size) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > limit) return std::unexpected(too_large(std::nullopt, limit));
            const std::uint64_t grown = std::min<std::uint64_t>(std::max<std::uint64_t>(2 * filled, 65536), limit + 1);
            bytes.resize(static_cast<std::size_t>(grown));
        }
        const ssize_t n = ::read(file.fd, bytes.data() + filled, bytes.size() - filled);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::unexpected(io_error_from_errno(errno));
        }
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    bytes.resize(filled);
    return bytes;
}

}  // namespace quillbeam::io
