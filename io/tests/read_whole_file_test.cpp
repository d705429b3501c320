/*
 * Checks that reading a file whole returns its exact bytes, or fails with an error kind and a
 * description that name the reason. Each test gets a folder of its own, fills it with files,
 * links, folders or a named pipe, and compares what the reader returns. A test that makes a pipe
 * also starts a helper thread, which it must release through the fixture once its reads are over.
 * The last test goes through the project reader, to check that the same descriptions reach its
 * messages with the path in front.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "io/src/project_file.hpp"
#include "io/src/read_whole_file.hpp"

namespace quillbeam::io {
namespace {

namespace fs = std::filesystem;

class ReadWholeFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together keep tests that run at the same time in
        // separate processes out of each other's files.
        folder_ = fs::temp_directory_path() /
                  ("quillbeam-read-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can come round again, so a folder left by a run that was cut short is
        // cleared first.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    // Links are removed as links and not followed, so the one to /dev/zero leaves the device
    // alone.
    void TearDown() override { fs::remove_all(folder_); }
    // The stream is a temporary that closes at the end of its statement, so the text is on file
    // before the path is returned. An existing file of that name is overwritten.
    fs::path put(const std::string& name, std::string_view text) const {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // A named pipe with no writer. Should a read ever wait on it, a writer comes after 10 s
    // and goes again, which ends the wait: the test then fails instead of hanging.
    fs::path fifo(const std::string& name) {
        const fs::path path = folder_ / name;
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
        // A promise gives out its future once, so a test can make one pipe: a second call would
        // throw here.
        rescue_ = std::async(std::launch::async, [path, done = done_.get_future()]() mutable {
            if (done.wait_for(std::chrono::seconds(10)) == std::future_status::ready) return;
            // Without O_NONBLOCK this open would itself wait for a reader. With it, the open fails
            // at once when nobody has the pipe open for reading.
            const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        });
        return path;
    }
    // Call it once, after the last read of the pipe: a second call would set the promise again and
    // throw. Without a pipe the future is not valid and nothing happens. A test that leaves early
    // skips this call, and then the destructor of rescue_ waits for the thread, up to the 10 s.
    void finish_fifo() {
        if (rescue_.valid()) {
            done_.set_value();
            rescue_.wait();
        }
    }

    fs::path folder_;
    std::promise<void> done_;
    // Declared after done_ and so destroyed before it: a future from std::async waits for its
    // thread, which may still be waiting on the promise.
    std::future<void> rescue_;
};

TEST_F(ReadWholeFile, ReadsRegularFilesWhole) {
    // The empty text shows that an empty file is a success with no bytes, not an error.
    for (const std::string& text : {std::string(), std::string("{}\n"), std::string(200000, 'x')}) {
        const auto bytes = read_whole_file(put("p.json", text));
        ASSERT_TRUE(bytes) << bytes.error().description;
        EXPECT_EQ(*bytes, text);
    }
    // Through a link, and a file of exactly the limit.
    const fs::path file = put("ten.json", "0123456789");
    fs::create_symlink(file, folder_ / "link.json");
    // The limit is inclusive: 10 bytes pass with a limit of 10, while the 11 bytes of eleven.json
    // below are refused.
    EXPECT_EQ(read_whole_file(folder_ / "link.json", 10).value_or("(failed)"), "0123456789");
}

// Whatever is not a regular file is refused at once, naming what it is.
TEST_F(ReadWholeFile, RefusesWhatIsNotARegularFile) {
    fs::create_directory(folder_ / "folder.json");
    fs::create_symlink("/dev/zero", folder_ / "zero.json");
    struct Row {
        fs::path path;
        IoErrorKind kind;
        std::string description;
    };
    const Row rows[] = {
        {fifo("pipe.json"), IoErrorKind::not_regular_file, "it is a named pipe (FIFO), not a regular file"},
        {"/dev/zero", IoErrorKind::not_regular_file, "it is a character device, not a regular file"},
        {folder_ / "zero.json", IoErrorKind::not_regular_file, "it is a character device, not a regular file"},
        {"/dev/null", IoErrorKind::not_regular_file, "it is a character device, not a regular file"},
        {folder_ / "folder.json", IoErrorKind::is_directory, "Is a directory (os error 21)"},
        {folder_ / "missing.json", IoErrorKind::not_found, "No such file or directory (os error 2)"},
    };
    for (const Row& row : rows) {
        const auto bytes = read_whole_file(row.path);
        ASSERT_FALSE(bytes) << row.path;
        EXPECT_EQ(bytes.error().kind, row.kind) << row.path;
        EXPECT_EQ(bytes.error().description, row.description) << row.path;
    }
    finish_fifo();
}

TEST_F(ReadWholeFile, RefusesFilesBeyondTheLimit) {
    // A sparse file just past 1 GiB: refused by its size, before any byte is read.
    const fs::path big = folder_ / "big.json";
    {
        std::ofstream(big, std::ios::binary).put(' ');
    }
    // Growing the file leaves a hole after its single byte, so the test needs hardly any disk
    // space.
    fs::resize_file(big, whole_file_limit + 1);
    const auto huge = read_whole_file(big);
    ASSERT_FALSE(huge);
    EXPECT_EQ(huge.error().kind, IoErrorKind::too_large);
    // Sizes are rounded up to the next tenth: one byte over 1 GiB reads as 1.1 GiB, so the message
    // never says that 1 GiB is more than 1 GiB.
    EXPECT_EQ(huge.error().description, "the file is 1.1 GiB, more than the 1 GiB that is read");

    const auto eleven = read_whole_file(put("eleven.json", "01234567890"), 10);
    ASSERT_FALSE(eleven);
    EXPECT_EQ(eleven.error().description, "the file is 11 bytes, more than the 10 bytes that is read");

    // A kernel file reports a size of 0 and holds more: cut off at the limit.
    const auto maps = read_whole_file("/proc/self/maps", 16);
    ASSERT_FALSE(maps);
    EXPECT_EQ(maps.error().kind, IoErrorKind::too_large);
    EXPECT_EQ(maps.error().description, "the file holds more than the 16 bytes that is read");
    // The same file reads well under the default limit, so it was the 16 bytes that stopped it
    // above.
    EXPECT_TRUE(read_whole_file("/proc/self/maps").has_value());
}

TEST(ReadWholeFileSizes, TooLargeTexts) {
    // Either side of a unit's start, a whole number without a decimal, an exact fraction (1536 /
    // 1024 = 1.5), and one byte over 200 MiB, which rounds up to 200.1.
    const std::pair<std::uint64_t, std::string> rows[] = {
        {1023, "1023 bytes"},
        {1024, "1 KiB"},
        {1536, "1.5 KiB"},
        {200ull << 20, "200 MiB"},
        {(200ull << 20) + 1, "200.1 MiB"},
        {3ull << 30, "3 GiB"},
    };
    for (const auto& [size, text] : rows)
        EXPECT_EQ(too_large_text(size, whole_file_limit), "the file is " + text + ", more than the 1 GiB that is read");
}

// Through the project reader: the error names the path and what it is.
TEST_F(ReadWholeFile, ProjectFileErrorsNameThePath) {
    const fs::path pipe = fifo("pipe.json");
    const auto from_pipe = read_project_file(pipe);
    ASSERT_FALSE(from_pipe);
    EXPECT_EQ(project_error_message(from_pipe.error()),
              "cannot read " + pipe.string() + ": it is a named pipe (FIFO), not a regular file");
    finish_fifo();
    const auto from_zero = read_project_file("/dev/zero");
    ASSERT_FALSE(from_zero);
    EXPECT_EQ(project_error_message(from_zero.error()),
              "cannot read /dev/zero: it is a character device, not a regular file");
}

}  // namespace
}  // namespace quillbeam::io
