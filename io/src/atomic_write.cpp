#include "io/src/atomic_write.hpp"

#include <atomic>
#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include "io/src/utf8.hpp"

namespace quillbeam::io {
namespace {

std::atomic<std::uint64_t> temporary_file_counter{0};

constexpr std::uint32_t max_attempts = 64;

// The links followed at most, as the kernel's own limit on one path.
constexpr int max_link_hops = 40;

// The path's text without trailing separators (a root stays "/"): lstat would look through a
// link named "link/", and stat would not find a named pipe named "pipe/" at all.
std::string without_trailing_separators(const std::filesystem::path& path) {
    std::string text = path.native();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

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
    const std::string text = without_trailing_separators(target);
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

std::unexpected<AtomicWriteFailure> failed(AtomicWriteStep step, const std::filesystem::path& path,
                                           IoError error) {
    return std::unexpected(AtomicWriteFailure{step, path, std::move(error)});
}

// The file that writing to `target` replaces: `target` itself unless its last component is a
// symbolic link, else what the chain of links finally names (which need not exist). A
// relative link is read against the folder of the link.
std::expected<std::filesystem::path, AtomicWriteFailure> file_replaced(
    const std::filesystem::path& target) {
    std::filesystem::path path = target;
    for (int hops = 0;; ++hops) {
        const std::string text = without_trailing_separators(path);
        struct stat status {};
        if (::lstat(text.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
        if (hops == max_link_hops) {
            return failed(AtomicWriteStep::follow_links, target, io_error_from_errno(ELOOP));
        }
        std::error_code error;
        const std::filesystem::path link = std::filesystem::read_symlink(text, error);
        if (error) return failed(AtomicWriteStep::follow_links, text, io_error_from_errno(error.value()));
        const std::size_t slash = text.rfind('/');
        path = link.is_absolute() || slash == std::string::npos
                   ? link
                   : std::filesystem::path(text.substr(0, slash + 1)) / link;
    }
}

// What the file `replaced` is now, links followed; none when nothing is there (or it cannot be
// looked at: creating the temporary file or the rename then reports why).
std::optional<struct stat> status_of(const std::filesystem::path& replaced) {
    struct stat status {};
    if (::stat(without_trailing_separators(replaced).c_str(), &status) != 0) return std::nullopt;
    return status;
}

// Only a regular file is replaced: the rename would put the new file in the place of a named
// pipe, a device node or a socket as readily as in that of a file (a program run as root that
// writes to /dev/null would replace the system's node), and fail only on a folder, after the
// temporary file was made. Such a target is refused with what it is, as a read refuses it.
std::optional<IoError> refusal(const std::optional<struct stat>& status) {
    if (!status || S_ISREG(status->st_mode)) return std::nullopt;
    return not_a_regular_file(status->st_mode);
}

// Gives the new file the permission bits `mode`, and the owner and group where given as far as
// this process may set them (the group alone when only that is allowed). The owner is set
// first because a change of owner clears the set-user-id and set-group-id bits. When the
// group cannot be given, the group bits become the bits for others, so that the group the file
// now has gains nothing. Failures are ignored: the file keeps its owner-only creation mode.
void give_permissions(int fd, const FilePermissions& permissions) {
    auto mode = static_cast<mode_t>(permissions.mode & 07777);
    if (permissions.group) {
        const auto owner = permissions.owner ? static_cast<uid_t>(*permissions.owner) : static_cast<uid_t>(-1);
        const auto group = static_cast<gid_t>(*permissions.group);
        if (::fchown(fd, owner, group) != 0 && ::fchown(fd, static_cast<uid_t>(-1), group) != 0)
            mode = (mode & ~static_cast<mode_t>(S_IRWXG | S_ISGID)) | ((mode & S_IRWXO) << 3);
    }
    ::fchmod(fd, mode);
}

// The write itself, to the file `replaced` (no link is followed here), with the permissions
// given, else those of the file replaced, else the creation mode under the umask.
//
// What `replaced` is, is looked at twice: before the temporary file is made, so that nothing
// is created beside what is refused, and again just before the rename, so that a node put in
// the file's place while the bytes were written and flushed (which may take seconds) is not
// replaced either. Not guaranteed: a node put there between that last look and the rename,
// or a folder of the path swapped in that moment, is still replaced, since a rename cannot be
// made to depend on what it replaces. Only a process that may already change the entries of
// that folder can do so, and it could as well remove or replace the node itself.
std::expected<void, AtomicWriteFailure> write_replacing(const std::filesystem::path& replaced,
                                                        std::string_view bytes,
                                                        const TemporaryNames& names,
                                                        std::optional<FilePermissions> permissions) {
    const auto existing = status_of(replaced);
    if (auto refused = refusal(existing)) return failed(AtomicWriteStep::refuse_target, replaced, std::move(*refused));
    if (!permissions && existing)
        permissions = FilePermissions{static_cast<std::uint32_t>(existing->st_mode & 07777), existing->st_uid,
                                      existing->st_gid};
    // Until it takes its final mode, the temporary file is readable by its owner only, so the
    // bytes of a private file are never open to others.
    const mode_t creation_mode = permissions ? 0600 : 0666;
    std::filesystem::path temporary;
    int fd = -1;
    for (std::uint32_t attempt = 0;; ++attempt) {
        const auto name = names(attempt);
        if (!name) {
            return failed(AtomicWriteStep::names_exhausted, replaced, io_error_from_errno(EEXIST));
        }
        temporary = temporary_path(replaced, *name);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, creation_mode);
        if (fd >= 0) break;
        if (errno != EEXIST) return failed(AtomicWriteStep::create_temporary, temporary, last_os_error());
    }
    if (permissions) give_permissions(fd, *permissions);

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
    if (auto refused = refusal(status_of(replaced))) {
        discard(-1, temporary);
        return failed(AtomicWriteStep::refuse_target, replaced, std::move(*refused));
    }
    if (::rename(temporary.c_str(), replaced.c_str()) != 0) {
        const IoError error = last_os_error();
        discard(-1, temporary);
        return failed(AtomicWriteStep::replace_target, replaced, error);
    }
    return {};
}

// The process id of `entry` when it is a temporary file name of the file `name` (built as
// temporary_file_name builds it, with decimal digits only), else none.
std::optional<pid_t> temporary_file_process(std::string_view entry, std::string_view name) {
    if (entry.size() <= name.size() + 2 || entry[0] != '.' || entry.substr(1, name.size()) != name ||
        entry[name.size() + 1] != '.' || !entry.ends_with(".tmp"))
        return std::nullopt;
    const std::string_view numbers = entry.substr(name.size() + 2, entry.size() - name.size() - 6);
    const std::size_t dash = numbers.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == numbers.size() || dash > 9) return std::nullopt;
    pid_t pid = 0;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const char c = numbers[i];
        if (i == dash) continue;
        if (c < '0' || c > '9') return std::nullopt;
        if (i < dash) pid = pid * 10 + (c - '0');
    }
    if (numbers.size() - dash - 1 > 20 || pid <= 0) return std::nullopt;
    return pid;
}

// Removes what killed writes of this user left of the file `name` in `folder`: regular files
// with its temporary names whose process has ended. A file of a process that still runs (or
// may: another user's), of another file, of another owner, or that is not a regular file (a
// link, a folder) stays; so does anything whose name only resembles one. Errors are ignored:
// a leftover only makes later attempts skip its name.
void remove_stale_temporaries(const std::filesystem::path& folder, std::string_view name) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return;
    const int dir_fd = ::dirfd(dir);
    const pid_t self = ::getpid();
    const uid_t user = ::geteuid();
    while (const dirent* entry = ::readdir(dir)) {
        const auto pid = temporary_file_process(entry->d_name, name);
        if (!pid || *pid == self) continue;
        struct stat status {};
        if (::fstatat(dir_fd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode) ||
            status.st_uid != user)
            continue;
        if (::kill(*pid, 0) == 0 || errno != ESRCH) continue;
        ::unlinkat(dir_fd, entry->d_name, 0);
    }
    ::closedir(dir);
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
    auto replaced = file_replaced(target);
    if (!replaced) return std::unexpected(std::move(replaced.error()));
    return write_replacing(*replaced, bytes, names, std::nullopt);
}

std::optional<FilePermissions> permissions_of(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return FilePermissions{static_cast<std::uint32_t>(status.st_mode & 0777), status.st_uid, status.st_gid};
}

std::expected<void, IoError> atomic_write(const std::filesystem::path& target, std::string_view bytes,
                                          const std::optional<FilePermissions>& permissions) {
    auto replaced = file_replaced(target);
    if (!replaced) return std::unexpected(std::move(replaced.error().error));
    const std::string name = file_name_of(*replaced);
    if (name.empty()) {
        return std::unexpected(IoError{IoErrorKind::invalid_input, 0, "path does not name a file"});
    }
    const auto pid = static_cast<std::uint64_t>(::getpid());
    auto names = [&](std::uint32_t attempt) -> std::optional<std::string> {
        if (attempt == max_attempts) return std::nullopt;
        const std::uint64_t counter = temporary_file_counter.fetch_add(1, std::memory_order_seq_cst);
        return temporary_file_name(name, pid, counter);
    };
    if (auto written = write_replacing(*replaced, bytes, names, permissions); !written) {
        return std::unexpected(std::move(written.error().error));
    }
    remove_stale_temporaries(replaced->parent_path(), replace_invalid_utf8(name));
    return {};
}

}  // namespace quillbeam::io
