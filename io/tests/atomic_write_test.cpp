#include <gtest/gtest.h>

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
#include <sys/wait.h>
#include <unistd.h>

#include "io/src/atomic_write.hpp"

namespace quillbeam::io {
namespace {

namespace fs = std::filesystem;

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

// The rename fails when the target is a folder: the temporary file is removed and the
// folder is untouched.
TEST_F(AtomicWrite, FailedRenameLeavesTargetAndNoTemporary) {
    const fs::path target = folder_ / "house.json";
    fs::create_directory(target);
    put(target / "inside", "kept");
    const auto result = atomic_write(target, "new");
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind, IoErrorKind::is_directory);
    EXPECT_EQ(entries(), std::vector<std::string>{"house.json"});
    EXPECT_EQ(read(target / "inside"), "kept");
}

// A file-size limit makes the write itself fail part-way.
TEST_F(AtomicWrite, FailedWriteLeavesTargetAndNoTemporary) {
    const fs::path target = folder_ / "house.json";
    put(target, "kept");
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto result = atomic_write(target, std::string(1000, 'y'));
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, old_handler);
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

TEST_F(AtomicWrite, ReadOnlyFolder) {
    const fs::path target = folder_ / "house.json";
    put(target, "kept");
    // Readable and searchable by everyone, writable by no one.
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read |
                                 fs::perms::others_exec);
    enum : int { refused = 0, written = 1, other_error = 2, folder_writable = 3 };
    const int status = exit_status_unprivileged([&] {
        if (::access(folder_.c_str(), W_OK) == 0) return int{folder_writable};
        const auto result = atomic_write(target, "new");
        if (result) return int{written};
        return result.error().kind == IoErrorKind::permission_denied ? int{refused} : int{other_error};
    });
    ASSERT_NE(status, cannot_drop) << "could not drop to an unprivileged user";
    EXPECT_EQ(status, refused);
    EXPECT_EQ(read(target), "kept");
    EXPECT_EQ(entries(), std::vector<std::string>{"house.json"});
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
