#include "io/src/atomic_write.hpp"

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>

#include "io/src/utf8.hpp"

namespace quillbeam::io {
namespace {

std::atomic<std::uint64_t> temporary_file_counter{0};

constexpr int max_attempts = 64;

// The last component of `target`, ignoring trailing separators and "." components; empty
// when the path names no file (empty, a root, or ending in "..").
std::string file_name_of(const std::filesystem::path& target) {
    std::string text = target.native();
    for (;;) {
        while (text.size() > 1 && text.back() == '/') text.pop_back();
        if (text == "." || text == "/") return {};
        if (text.size() >= 2 && text.ends_with("/.")) {
            text.resize(text.size() - 2);
            continue;
        }
        break;
    }
    const std::size_t slash = text.rfind('/');
    std::string name = slash == std::string::npos ? text : text.substr(slash + 1);
    if (name == "..") return {};
    return name;
}

std::filesystem::path temporary_path(const std::filesystem::path& target, const std::string& name) {
    std::string text = target.native();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    const std::size_t slash = text.rfind('/');
    if (slash == std::string::npos) return name;
    return text.substr(0, slash + 1) + name;
}

IoError last_os_error() { return io_error_from_errno(errno); }

// Removes the temporary file; an error of the removal is ignored.
void discard(int fd, const std::filesystem::path& path) {
    if (fd >= 0) ::close(fd);
    ::unlink(path.c_str());
}

}  // namespace

std::string temporary_file_name(std::string_view file_name, std::uint64_t pid,
                                std::uint64_t counter) {
    return fmt::format(".{}.{}-{}.tmp", replace_invalid_utf8(file_name), pid, counter);
}

std::uint64_t next_temporary_file_counter() { return temporary_file_counter.load(); }

std::expected<void, IoError> atomic_write(const std::filesystem::path& target,
                                          std::string_view bytes) {
    const std::string name = file_name_of(target);
    if (name.empty()) {
        return std::unexpected(IoError{IoErrorKind::invalid_input, 0, "path does not name a file"});
    }
    const auto pid = static_cast<std::uint64_t>(::getpid());

    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 1;; ++attempt) {
        const std::uint64_t counter = temporary_file_counter.fetch_add(1, std::memory_order_seq_cst);
        temporary = temporary_path(target, temporary_file_name(name, pid, counter));
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) break;
        if (errno != EEXIST || attempt == max_attempts) return std::unexpected(last_os_error());
    }

    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            const IoError error = last_os_error();
            discard(fd, temporary);
            return std::unexpected(error);
        }
        if (n == 0) {
            discard(fd, temporary);
            return std::unexpected(IoError{IoErrorKind::write_zero, 0, "failed to write whole buffer"});
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        const IoError error = last_os_error();
        discard(fd, temporary);
        return std::unexpected(error);
    }
    // A failed close can report a write that did not reach the file: it fails the save too.
    if (::close(fd) != 0) {
        const IoError error = last_os_error();
        discard(-1, temporary);
        return std::unexpected(error);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const IoError error = last_os_error();
        discard(-1, temporary);
        return std::unexpected(error);
    }
    return {};
}

}  // namespace quillbeam::io
