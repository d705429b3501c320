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

constexpr std::uint32_t max_attempts = 64;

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

std::expected<void, AtomicWriteFailure> atomic_write_named(const std::filesystem::path& target,
                                                           std::string_view bytes,
                                                           const TemporaryNames& names) {
    auto failed = [](AtomicWriteStep step, const std::filesystem::path& path, IoError error) {
        return std::unexpected(AtomicWriteFailure{step, path, std::move(error)});
    };
    std::filesystem::path temporary;
    int fd = -1;
    for (std::uint32_t attempt = 0;; ++attempt) {
        const auto name = names(attempt);
        if (!name) {
            return failed(AtomicWriteStep::names_exhausted, target, io_error_from_errno(EEXIST));
        }
        temporary = temporary_path(target, *name);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) break;
        if (errno != EEXIST) return failed(AtomicWriteStep::create_temporary, temporary, last_os_error());
    }

    auto write_failed = [&](int open_fd, IoError error) {
        discard(open_fd, temporary);
        return failed(AtomicWriteStep::write_temporary, temporary, std::move(error));
    };
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return write_failed(fd, last_os_error());
        }
        if (n == 0) {
            return write_failed(fd, IoError{IoErrorKind::write_zero, 0, "failed to write whole buffer"});
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) return write_failed(fd, last_os_error());
    // A failed close can report a write that did not reach the file: it fails the save too.
    if (::close(fd) != 0) return write_failed(-1, last_os_error());
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const IoError error = last_os_error();
        discard(-1, temporary);
        return failed(AtomicWriteStep::replace_target, target, error);
    }
    return {};
}

std::expected<void, IoError> atomic_write(const std::filesystem::path& target,
                                          std::string_view bytes) {
    const std::string name = file_name_of(target);
    if (name.empty()) {
        return std::unexpected(IoError{IoErrorKind::invalid_input, 0, "path does not name a file"});
    }
    const auto pid = static_cast<std::uint64_t>(::getpid());
    auto names = [&](std::uint32_t attempt) -> std::optional<std::string> {
        if (attempt == max_attempts) return std::nullopt;
        const std::uint64_t counter = temporary_file_counter.fetch_add(1, std::memory_order_seq_cst);
        return temporary_file_name(name, pid, counter);
    };
    if (auto written = atomic_write_named(target, bytes, names); !written) {
        return std::unexpected(std::move(written.error().error));
    }
    return {};
}

}  // namespace quillbeam::io
