#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "io/src/atomic_write.hpp"

namespace quillbeam::io {
namespace {

namespace fs = std::filesystem;

// A write of 1000 bytes under a file-size limit of 16 bytes, so that it fails part-way.
std::expected<void, IoError> write_beyond_size_limit(const fs::path& target) {
    rlimit old{};
    if (::getrlimit(RLIMIT_FSIZE, &old) != 0) return std::unexpected(io_error_from_errno(errno));
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 16;
    auto result = ::setrlimit(RLIMIT_FSIZE, &small) == 0
                      ? atomic_write(target, std::string(1000, 'y'))
                      : std::unexpected(io_error_from_errno(errno));
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, old_handler);
    return result;
}

class AtomicWrite : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("quillbeam-atomic-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder_);
    }
    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void put(const fs::path& path, std::string_view text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    // The names in the folder, sorted.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string next_temporary(std::string_view file_name, std::uint64_t ahead = 0) const {
        return temporary_file_name(file_name, static_cast<std::uint64_t>(::getpid()),
                                   next_temporary_file_counter() + ahead);
    }

    fs::path folder_;
};

TEST_F(AtomicWrite, CreatesAndReplacesTheTarget) {
    const fs::path target = folder_ / "house.json";
    ASSERT_TRUE(atomic_write(target, "first\n"));
    EXPECT_EQ(read(target), "first\n");
    ASSERT_TRUE(atomic_write(target, std::string(100000, 'x')));
    EXPECT_EQ(read(target), std::string(100000, 'x'));
    ASSERT_TRUE(atomic_write(target, ""));
    EXPECT_TRUE(fs::exists(target));
    EXPECT_EQ(fs::file_size(target), 0u);
    EXPECT_EQ(entries(), std::vector<std::string>{"house.json"});
}

TEST_F(AtomicWrite, TemporaryName) {
    EXPECT_EQ(temporary_file_name("house.json", 4321, 0), ".house.json.4321-0.tmp");
    EXPECT_EQ(temporary_file_name("a\xff.json", 7, 12), ".a\xef\xbf\xbd.json.7-12.tmp");
}

TEST_F(AtomicWrite, SkipsLeftoverTemporaryNames) {
    const fs::path target = folder_ / "house.json";
    for (std::uint64_t i = 0; i < 5; ++i) put(folder_ / next_temporary("house.json", i), "old");
    const std::string sixth = next_temporary("house.json", 5);
    ASSERT_TRUE(atomic_write(target, "new"));
    EXPECT_EQ(read(target), "new");
    EXPECT_EQ(entries().size(), 6u);  // the five leftovers stay
    EXPECT_FALSE(fs::exists(folder_ / sixth));
}

TEST_F(AtomicWrite, GivesUpAfterSixtyFourExistingNames) {
    const fs::path target = folder_ / "house.json";
    put(target, "kept");
    for (std::uint64_t i = 0; i < 64; ++i) put(folder_ / next_temporary("house.json", i), "");
    const auto result = atomic_write(target, "new");
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind, IoErrorKind::already_exists);
    EXPECT_EQ(read(target), "kept");
    EXPECT_EQ(entries().size(), 65u);
}

TEST_F(AtomicWrite, PathWithoutFileName) {
    for (const fs::path& path : {fs::path(""), fs::path("/"), folder_ / "..", fs::path(".")}) {
        const auto result = atomic_write(path, "x");
        ASSERT_FALSE(result) << path;
        EXPECT_EQ(result.error().kind, IoErrorKind::invalid_input);
        EXPECT_EQ(result.error().description, "path does not name a file");
    }
    EXPECT_TRUE(entries().empty());
}

TEST_F(AtomicWrite, MissingFolderFailsAndCreatesNothing) {
    const auto result = atomic_write(folder_ / "missing" / "house.json", "x");
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind, IoErrorKind::not_found);
    EXPECT_TRUE(entries().empty());
}

TEST_F(AtomicWrite, FailedWriteLeavesTargetAndNoTemporary) {
    const fs::path target = folder_ / "house.json";
    put(target, "kept");
    const auto result = write_beyond_size_limit(target);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().os_error, EFBIG);
    EXPECT_EQ(read(target), "kept");
    EXPECT_EQ(entries(), std::vector<std::string>{"house.json"});
}

// Runs `body` in a forked child without root's right to ignore file permissions: as root the
// child first becomes the unprivileged user 65534 (nobody). `body` returns the child's exit
// status; a failure to drop the privileges exits with `cannot_drop`.
constexpr int cannot_drop = 100;
int exit_status_unprivileged(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0) {
            const uid_t nobody = 65534;
            if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) {
                ::_exit(cannot_drop);
            }
        }
        ::_exit(body());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// How a write of "new" to `target` by an unprivileged user ended: `refused` with an error
// that `expected` accepts, `written`, or `other_error`.
enum : int { refused = 0, written = 1, other_error = 2 };
int unprivileged_write(const fs::path& target, const std::function<bool(const IoError&)>& expected) {
    return exit_status_unprivileged([&] {
        const auto result = atomic_write(target, "new");
        if (result) return int{written};
        return expected(result.error()) ? int{refused} : int{other_error};
    });
}
bool is_permission_denied(const IoError& error) { return error.kind == IoErrorKind::permission_denied; }

TEST_F(AtomicWrite, ReadOnlyFolder) {
    const fs::path target = folder_ / "house.json";
    put(target, "kept");
    // Readable and searchable by everyone, writable by no one.
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read |
                                 fs::perms::others_exec);
    const int writable = exit_status_unprivileged([&] { return ::access(folder_.c_str(), W_OK) == 0 ? 1 : 0; });
    ASSERT_NE(writable, cannot_drop) << "could not drop to an unprivileged user";
    ASSERT_EQ(writable, 0) << "the folder is writable";
    const int status = unprivileged_write(target, is_permission_denied);
    EXPECT_EQ(status, refused);
    EXPECT_EQ(read(target), "kept");
    EXPECT_EQ(entries(), std::vector<std::string>{"house.json"});
}

// In a folder that everyone may write to but only owners may rename over (the sticky bit, as
// on /tmp), another user's file cannot be replaced: the temporary file is made and written,
// the rename fails, and the temporary file is removed.
TEST_F(AtomicWrite, FailedRenameLeavesTargetAndNoTemporary) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may leave a file of another owner to an unprivileged user";
    const fs::path target = folder_ / "house.json";
    put(target, "kept");
    ASSERT_EQ(::chmod(folder_.c_str(), 01777), 0);
    const int status = unprivileged_write(target, is_permission_denied);
    ASSERT_NE(status, cannot_drop) << "could not drop to an unprivileged user";
    EXPECT_EQ(status, refused);
    EXPECT_EQ(read(target), "kept");
    EXPECT_EQ(entries(), std::vector<std::string>{"house.json"});
}

fs::perms mode_of(const fs::path& path) { return fs::status(path).permissions(); }

TEST_F(AtomicWrite, ReplacedFileKeepsItsMode) {
    const fs::perms private_modes[] = {
        fs::perms::owner_read | fs::perms::owner_write,                           // 0600
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,  // 0640
        fs::perms::owner_read | fs::perms::group_read | fs::perms::group_write,  // 0460
        fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all,      // 0777
    };
    const fs::path target = folder_ / "house.json";
    for (const fs::perms mode : private_modes) {
        put(target, "old");
        fs::permissions(target, mode);
        ASSERT_TRUE(atomic_write(target, "new"));
        EXPECT_EQ(read(target), "new");
        EXPECT_EQ(mode_of(target), mode) << static_cast<unsigned>(mode);
        fs::remove(target);
    }
    // A new file takes the process's default mode.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    ASSERT_TRUE(atomic_write(target, "new"));
    EXPECT_EQ(static_cast<mode_t>(mode_of(target)), 0666 & ~mask);
    EXPECT_EQ(entries(), std::vector<std::string>{"house.json"});
}

// As root the owner and group are kept. A user who may not give the file back to its owner
// and group still saves it, as its own file; its own group gets no more than others had.
TEST_F(AtomicWrite, ReplacedFileKeepsItsOwnerWhereAllowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another owner";
    const fs::path target = folder_ / "house.json";
    put(target, "old");
    ASSERT_EQ(::chown(target.c_str(), 65534, 65534), 0);
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(atomic_write(target, "new"));
    struct stat status {};
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 65534u);
    EXPECT_EQ(status.st_gid, 65534u);
    EXPECT_EQ(status.st_mode & 07777, 0640u);

    // Owned by root in a folder everyone may write to: the unprivileged save replaces it.
    ASSERT_EQ(::chown(target.c_str(), 0, 0), 0);
    fs::permissions(folder_, fs::perms::all);
    const int saved = exit_status_unprivileged([&] { return atomic_write(target, "mine") ? 0 : 1; });
    ASSERT_NE(saved, cannot_drop);
    EXPECT_EQ(saved, 0);
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 65534u);
    EXPECT_EQ(status.st_gid, 65534u);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    EXPECT_EQ(read(target), "mine");
}

TEST_F(AtomicWrite, GivenPermissionsReplaceThoseOfTheTarget) {
    const fs::path target = folder_ / "copy.json";
    ASSERT_TRUE(atomic_write(target, "new", FilePermissions{0640, std::nullopt, std::nullopt}));
    EXPECT_EQ(static_cast<mode_t>(mode_of(target)), 0640u);
    // The next write of the copy gives it the mode again, whatever the copy had.
    fs::permissions(target, fs::perms::all);
    ASSERT_TRUE(atomic_write(target, "newer", FilePermissions{0600, std::nullopt, std::nullopt}));
    EXPECT_EQ(static_cast<mode_t>(mode_of(target)), 0600u);
    EXPECT_EQ(read(target), "newer");

    const fs::path original = folder_ / "hall.json";
    put(original, "x");
    fs::permissions(original, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const auto like = permissions_of(original);
    ASSERT_TRUE(like);
    EXPECT_EQ(like->mode, 0640u);
    EXPECT_EQ(like->owner, ::geteuid());
    EXPECT_FALSE(permissions_of(folder_ / "missing.json"));
    EXPECT_EQ(entries(), (std::vector<std::string>{"copy.json", "hall.json"}));
}

// The process id of a process that has ended: a child that exits at once, waited for.
pid_t ended_process() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

// A save killed between creating its temporary file and the rename leaves the file behind;
// the next write to the same target removes it, and nothing that is not such a leftover.
TEST_F(AtomicWrite, RemovesTemporariesLeftByKilledWrites) {
    const fs::path target = folder_ / "house.json";
    // A child that starts a write of its own name and is killed in it.
    const pid_t killed = ::fork();
    if (killed == 0) {
        const std::string name = temporary_file_name("house.json", static_cast<std::uint64_t>(::getpid()), 3);
        std::ofstream(folder_ / name, std::ios::binary) << "half";
        ::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(killed, &status, 0), killed);
    ASSERT_TRUE(WIFSIGNALED(status));
    const auto dead = static_cast<std::uint64_t>(ended_process());
    const auto alive = static_cast<std::uint64_t>(::getppid());
    const auto self = static_cast<std::uint64_t>(::getpid());
    const std::string leftovers[] = {
        temporary_file_name("house.json", static_cast<std::uint64_t>(killed), 3),
        temporary_file_name("house.json", dead, 0),
        temporary_file_name("house.json", dead, 18446744073709551615ull),
    };
    for (const std::string& name : leftovers) put(folder_ / name, "half");
    const std::string kept[] = {
        temporary_file_name("house.json", alive, 0),       // its process still runs
        temporary_file_name("house.json", self, 999999),   // this process's own
        temporary_file_name("shed.json", dead, 0),         // another target
        temporary_file_name("house.json", dead, 1) + "~",  // only like one
        ".house.json." + std::to_string(dead) + "-.tmp",
        ".house.json." + std::to_string(dead) + "-1x.tmp",
        ".house.json.-" + std::to_string(dead) + "-1.tmp",
        ".house.json.0-1.tmp",
        "house.json." + std::to_string(dead) + "-1.tmp",
    };
    for (const std::string& name : kept) put(folder_ / name, "other");
    // Not a regular file: a folder and a link with a leftover's name.
    const std::string folder_name = temporary_file_name("house.json", dead, 5);
    const std::string link_name = temporary_file_name("house.json", dead, 6);
    fs::create_directory(folder_ / folder_name);
    fs::create_symlink(folder_ / kept[0], folder_ / link_name);

    ASSERT_TRUE(atomic_write(target, "whole"));
    std::vector<std::string> expected(std::begin(kept), std::end(kept));
    expected.insert(expected.end(), {"house.json", folder_name, link_name});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries(), expected);
    EXPECT_EQ(read(target), "whole");
}

// Another user's leftovers stay, even when their process has ended.
TEST_F(AtomicWrite, KeepsOtherUsersTemporaries) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another owner";
    const std::string name = temporary_file_name("house.json", static_cast<std::uint64_t>(ended_process()), 0);
    put(folder_ / name, "theirs");
    ASSERT_EQ(::chown((folder_ / name).c_str(), 65534, 65534), 0);
    ASSERT_TRUE(atomic_write(folder_ / "house.json", "mine"));
    EXPECT_EQ(entries(), (std::vector<std::string>{name, "house.json"}));
}

// Symbolic links: the folder holds `real/` with the file and `links/` with the links to it.
class AtomicWriteThroughLinks : public AtomicWrite {
protected:
    void SetUp() override {
        AtomicWrite::SetUp();
        real_ = folder_ / "real";
        links_ = folder_ / "links";
        fs::create_directory(real_);
        fs::create_directory(links_);
    }

public:
    static std::vector<std::string> names_in(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

protected:
    fs::path real_;
    fs::path links_;
};

TEST_F(AtomicWriteThroughLinks, LinkStaysAndItsFileGetsTheBytes) {
    const fs::path file = real_ / "house.json";
    const fs::path link = links_ / "house.json";
    for (const fs::path& pointing_to : {fs::path("../real/house.json"), file}) {
        put(file, "old");
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        fs::create_symlink(pointing_to, link);
        ASSERT_TRUE(atomic_write(link, "new")) << pointing_to;
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(fs::read_symlink(link), pointing_to);
        EXPECT_EQ(read(file), "new");
        EXPECT_EQ(mode_of(file), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(names_in(real_), std::vector<std::string>{"house.json"});
        EXPECT_EQ(names_in(links_), std::vector<std::string>{"house.json"});
        fs::remove(link);
    }
}

// What a path names, links followed: the node itself, so that a check after a refused write
// sees the same node (not one made anew in its place) with the same type and mode.
struct NodeIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    dev_t numbers = 0;  // of a device node
    friend bool operator==(const NodeIdentity&, const NodeIdentity&) = default;
};
NodeIdentity identity_of(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return {status.st_dev, status.st_ino, status.st_mode, status.st_rdev};
}

// One write to what is not a regular file, named or behind a link.
struct Refusal {
    fs::path written;  // the path given to the write
    fs::path node;     // what it names, links followed
    IoErrorKind kind;
    std::string what;  // the error's description
};

// Each write is refused with what the node is; the node stays itself, and nothing is created
// beside it or beside a link (no temporary name was even taken).
void expect_refusals(const std::vector<Refusal>& rows, const std::vector<fs::path>& folders) {
    std::vector<std::vector<std::string>> listed;
    for (const fs::path& folder : folders) listed.push_back(AtomicWriteThroughLinks::names_in(folder));
    for (const Refusal& row : rows) {
        const NodeIdentity before = identity_of(row.node);
        const std::uint64_t counter = next_temporary_file_counter();
        const auto result = atomic_write(row.written, "new");
        ASSERT_FALSE(result) << row.written;
        EXPECT_EQ(result.error().kind, row.kind) << row.written;
        EXPECT_EQ(result.error().description, row.what) << row.written;
        EXPECT_EQ(identity_of(row.node), before) << row.written;
        EXPECT_EQ(next_temporary_file_counter(), counter) << row.written;
    }
    for (std::size_t i = 0; i < folders.size(); ++i)
        EXPECT_EQ(AtomicWriteThroughLinks::names_in(folders[i]), listed[i]) << folders[i];
}

constexpr const char* fifo_text = "it is a named pipe (FIFO), not a regular file";
constexpr const char* device_text = "it is a character device, not a regular file";

// A named pipe and a folder, each named and behind a link (relative, absolute, a chain), are
// never replaced; a link to a regular file is still written through.
TEST_F(AtomicWriteThroughLinks, ReplacesOnlyARegularFile) {
    const fs::path pipe = real_ / "pipe.json";
    const fs::path folder = real_ / "folder.json";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directory(folder);
    put(folder / "inside", "kept");
    fs::create_symlink("../real/pipe.json", links_ / "pipe.json");
    fs::create_symlink(folder, links_ / "folder.json");
    fs::create_symlink("pipe.json", links_ / "chain.json");
    const std::string folder_text = "Is a directory (os error 21)";
    expect_refusals({{pipe, pipe, IoErrorKind::not_regular_file, fifo_text},
                     {folder, folder, IoErrorKind::is_directory, folder_text},
                     {real_ / "pipe.json/", pipe, IoErrorKind::not_regular_file, fifo_text},
                     {links_ / "pipe.json", pipe, IoErrorKind::not_regular_file, fifo_text},
                     {links_ / "chain.json", pipe, IoErrorKind::not_regular_file, fifo_text},
                     {links_ / "folder.json", folder, IoErrorKind::is_directory, folder_text}},
                    {real_, links_});
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(read(folder / "inside"), "kept");

    put(real_ / "house.json", "old");
    fs::create_symlink("../real/house.json", links_ / "house.json");
    ASSERT_TRUE(atomic_write(links_ / "house.json", "new"));
    EXPECT_EQ(read(real_ / "house.json"), "new");
    EXPECT_EQ(fs::read_symlink(links_ / "house.json"), "../real/house.json");
}

// A character device with the numbers of /dev/null, named and behind a link, stays the node
// it was. Making one takes the right to make device nodes.
TEST_F(AtomicWriteThroughLinks, ReplacesNoDeviceNode) {
    const fs::path device = real_ / "null.svg";
    if (::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0)
        GTEST_SKIP() << "mknod is not permitted here: " << io_error_from_errno(errno).description;
    fs::create_symlink(device, links_ / "null.svg");
    expect_refusals({{device, device, IoErrorKind::not_regular_file, device_text},
                     {links_ / "null.svg", device, IoErrorKind::not_regular_file, device_text}},
                    {real_, links_});
    EXPECT_TRUE(fs::is_character_file(device));
}

// A link to the system's /dev/null is refused before anything is made in /dev. The write runs
// as an unprivileged user, so that a write that did go through could not replace the node.
TEST_F(AtomicWriteThroughLinks, ALinkToDevNullLeavesTheSystemsNode) {
    const NodeIdentity before = identity_of("/dev/null");
    ASSERT_TRUE(S_ISCHR(before.mode));
    fs::create_symlink("/dev/null", links_ / "drawing.svg");
    const int status = unprivileged_write(links_ / "drawing.svg", [](const IoError& error) {
        return error == IoError{IoErrorKind::not_regular_file, 0, device_text};
    });
    ASSERT_NE(status, cannot_drop) << "could not drop to an unprivileged user";
    EXPECT_EQ(status, refused);
    EXPECT_EQ(identity_of("/dev/null"), before);
    EXPECT_EQ(names_in(links_), std::vector<std::string>{"drawing.svg"});
}

// A named pipe put in the file's place while the bytes are written is not replaced either:
// the file is looked at again just before the rename, and the temporary file is removed.
TEST_F(AtomicWriteThroughLinks, ANodePutInPlaceDuringTheWriteIsNotReplaced) {
    const fs::path file = real_ / "settings.json";
    put(file, "old");
    auto names = [&](std::uint32_t attempt) -> std::optional<std::string> {
        if (attempt > 0) return std::nullopt;
        fs::remove(file);
        EXPECT_EQ(::mkfifo(file.c_str(), 0600), 0);
        return ".settings.json.tmp";
    };
    const auto result = atomic_write_named(file, "new", names);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().step, AtomicWriteStep::refuse_target);
    EXPECT_EQ(result.error().path, file);
    EXPECT_EQ(result.error().error.description, fifo_text);
    EXPECT_TRUE(fs::is_fifo(file));
    EXPECT_EQ(names_in(real_), std::vector<std::string>{"settings.json"});
}

// links/first -> second (relative, same folder) -> real/house.json (absolute).
TEST_F(AtomicWriteThroughLinks, ChainOfTwoLinks) {
    const fs::path file = real_ / "house.json";
    put(file, "old");
    fs::create_symlink(file, links_ / "second");
    fs::create_symlink("second", links_ / "first");
    auto named = [](std::uint32_t attempt) -> std::optional<std::string> {
        return attempt == 0 ? std::optional<std::string>(".house.tmp") : std::nullopt;
    };
    ASSERT_TRUE(atomic_write_named(links_ / "first", "new", named));
    EXPECT_EQ(read(file), "new");
    EXPECT_EQ(fs::read_symlink(links_ / "first"), "second");
    EXPECT_EQ(fs::read_symlink(links_ / "second"), file);
    EXPECT_EQ(names_in(real_), std::vector<std::string>{"house.json"});
    EXPECT_EQ(names_in(links_), (std::vector<std::string>{"first", "second"}));
}

TEST_F(AtomicWriteThroughLinks, DanglingLinkCreatesItsTarget) {
    const fs::path link = links_ / "house.json";
    fs::create_symlink("../real/new.json", link);
    ASSERT_TRUE(atomic_write(link, "new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(read(real_ / "new.json"), "new");
    EXPECT_EQ(names_in(real_), std::vector<std::string>{"new.json"});
}

TEST_F(AtomicWriteThroughLinks, FailedWriteLeavesLinkAndFileAndNoTemporary) {
    const fs::path file = real_ / "house.json";
    const fs::path link = links_ / "house.json";
    put(file, "kept");
    fs::create_symlink(file, link);
    const auto result = write_beyond_size_limit(link);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().os_error, EFBIG);
    EXPECT_EQ(fs::read_symlink(link), file);
    EXPECT_EQ(read(file), "kept");
    EXPECT_EQ(names_in(real_), std::vector<std::string>{"house.json"});
    EXPECT_EQ(names_in(links_), std::vector<std::string>{"house.json"});
}

// Links that lead back to themselves fail as opening them would, and nothing is created.
TEST_F(AtomicWriteThroughLinks, LinkLoopFails) {
    fs::create_symlink("b", links_ / "a");
    fs::create_symlink("a", links_ / "b");
    const auto result = atomic_write(links_ / "a", "new");
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().os_error, ELOOP);
    EXPECT_EQ(names_in(links_), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(names_in(real_).empty());
}

TEST_F(AtomicWrite, ThreadsWriteSideBySide) {
    std::vector<fs::path> targets;
    std::vector<std::string> contents;
    for (char name = 'a'; name < 'i'; ++name) targets.push_back(folder_ / std::string(1, name));
    for (int i = 0; i < 20; ++i) contents.push_back(std::to_string(i));
    std::vector<int> failures(targets.size(), 0);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < targets.size(); ++t) {
        threads.emplace_back([&, t] {
            for (const std::string& content : contents) {
                if (!atomic_write(targets[t], content)) ++failures[t];
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (std::size_t t = 0; t < targets.size(); ++t) {
        EXPECT_EQ(failures[t], 0);
        EXPECT_EQ(read(targets[t]), "19");
    }
    EXPECT_EQ(entries().size(), targets.size());
}

}  // namespace
}  // namespace quillbeam::io
