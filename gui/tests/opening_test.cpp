// Opening project files off the interface thread: what is not a regular file, or is too large,
// is refused with a clear error through the command line and File > Open, the window drawing
// on; a read that takes a while shows the opening notice, which takes every click until the
// project is installed.

#include "gui/tests/headless_fixture.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>

#include "gui/src/app/files.hpp"
#include "gui/tests/drawn_text.hpp"
#include "io/src/atomic_write.hpp"
#include "io/src/project_file.hpp"
#include "io/src/read_whole_file.hpp"

using namespace quillbeam::gui;
namespace core = quillbeam::core;
namespace fs = std::filesystem;

namespace {

// The text the last frame drew, its wrapped lines joined again with blanks.
std::string frame_text() {
    std::string text = quillbeam::gui::testing::drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts);
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// A named pipe that a read must not wait on. Should one ever wait, a writer comes after 10 s
// and goes again, which ends the wait: the test then fails instead of hanging.
class Fifo {
public:
    explicit Fifo(fs::path path) : path_(std::move(path)) {
        EXPECT_EQ(::mkfifo(path_.c_str(), 0600), 0);
        rescue_ = std::jthread([this](std::stop_token stop) {
            for (int i = 0; i < 100 && !stop.stop_requested(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (stop.stop_requested()) return;
            const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        });
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
    std::jthread rescue_;
};

class Opening : public quillbeam::gui::testing::HeadlessWithDialog {};

}  // namespace

// The command line's project and File > Open: each kind of path that is not a project file is
// refused at once with the path and what it is, the document stays, and the frames go on.
TEST_F(Opening, WhatIsNotARegularFileOrIsTooLargeIsAClearError) {
    fs::create_directory(config_dir_ / "folder.json");
    const fs::path big = config_dir_ / "big.json";
    std::ofstream(big) << "{";
    fs::resize_file(big, quillbeam::io::whole_file_limit + 1);  // sparse: takes no room on disk
    const Fifo fifo(config_dir_ / "pipe.json");
    struct Row {
        fs::path path;
        std::string what;
    };
    const Row rows[] = {
        {fifo.path(), "it is a named pipe (FIFO), not a regular file"},
        {"/dev/zero", "it is a character device, not a regular file"},
        {config_dir_ / "folder.json", "Is a directory (os error 21)"},
        {big, "the file is 1.1 GiB, more than the 1 GiB that is read"},
    };
    for (const Row& row : rows) {
        const std::string expected = "Could not open " + row.path.string() + ": " + row.what;
        for (const bool command_line : {true, false}) {
            App app = app_with_dialog();
            if (command_line) {
                app.startup_project = row.path;
            } else {
                dialog_.answers = {DialogChosen{row.path}};
                Frame frame;
                run_file_action(app, FileAction::open, frame);
            }
            run_frame(app);  // begins the read, which may have ended by the frame's end
            finish_opening(app);
            EXPECT_EQ(app.error_text, std::optional<std::string>(expected));
            EXPECT_EQ(app.messages.back(), (MessageEntry{expected, MessageSeverity::error}));
            EXPECT_EQ(app.document.project.name, "Untitled");
            EXPECT_FALSE(app.document.path.has_value());
            run_frame(app);
            run_frame(app);
            EXPECT_NE(frame_text().find(row.what), std::string::npos) << frame_text();  // the error dialog
        }
    }
}

// The command line's project is read after the window's first frame, which shows at once.
TEST_F(Opening, TheCommandLinesProjectOpensAfterTheFirstFrame) {
    const fs::path path = config_dir_ / "bay.json";
    ASSERT_TRUE(quillbeam::io::write_project_file(path, core::new_project("Bay")));
    App app = create(StartupOptions{path});
    EXPECT_EQ(app.document.project.name, "Untitled");
    EXPECT_TRUE(blocking_window_open(app));
    run_frame(app);
    EXPECT_TRUE(app.opening.has_value() || app.document.project.name == "Bay");
    finish_opening(app);
    EXPECT_EQ(app.document.project.name, "Bay");
    EXPECT_EQ(app.document.path, std::optional<fs::path>(path));
    EXPECT_FALSE(blocking_window_open(app));
    const auto opened = std::find_if(app.messages.begin(), app.messages.end(),
                                     [&](const MessageEntry& entry) { return entry.text.starts_with("Opened "); });
    ASSERT_NE(opened, app.messages.end());
    EXPECT_EQ(opened->text, "Opened " + path.string() + " (0 nodes, 0 members).");
}

// A read still under way: after a moment the notice says what is read and for how long, the
// window asks for a frame each second, and clicks reach nothing behind it. Once the read has
// ended the project is installed and the notice is gone for good.
TEST_F(Opening, ALongReadShowsTheNoticeWhichTakesEveryClick) {
    const fs::path path = config_dir_ / "bay.json";
    core::Project bay = core::new_project("Bay");
    ASSERT_TRUE(quillbeam::io::write_project_file(path, bay));
    App app = create();
    app.settings.auto_solve = false;
    app.tool_state.tool = Tool::node;
    run_frame(app);
    std::promise<OpenedProject> read;
    app.opening = ProjectOpening{path, ImGui::GetTime(), read.get_future(), {}};

    Frame frame = run_frame(app);
    EXPECT_EQ(frame_text().find("Reading and checking"), std::string::npos);  // not at once
    ASSERT_TRUE(frame.repaint_after.has_value());
    EXPECT_LE(*frame.repaint_after, 0.25);
    for (int i = 0; i < 60; ++i) frame = run_frame(app);  // one second of frames
    EXPECT_NE(frame_text().find("Reading and checking " + path.string() + "\u2026 1 s"), std::string::npos)
        << frame_text();  // the path, then the whole seconds since the read began
    ASSERT_TRUE(frame.repaint_after.has_value());
    EXPECT_LE(*frame.repaint_after, 1.0);
    EXPECT_TRUE(blocking_window_open(app));

    click(app, ImVec2(640.0f, 300.0f));  // the canvas, behind the notice
    EXPECT_TRUE(app.document.project.model.nodes.empty());

    read.set_value(read_and_check_project(path));
    frame = run_frame(app);
    EXPECT_FALSE(app.opening.has_value());
    EXPECT_EQ(app.document.project.name, "Bay");
    EXPECT_EQ(frame.repaint_after, std::optional<double>(0.0));
    run_frame(app);
    EXPECT_EQ(frame_text().find("Reading and checking"), std::string::npos);
    click(app, ImVec2(640.0f, 300.0f));
    EXPECT_EQ(app.document.project.model.nodes.size(), 1u);
}

TEST_F(Opening, TheNoticeSpeaksEveryLanguage) {
    const std::pair<UiLanguage, std::string> rows[] = {
        {UiLanguage::german, "wird gelesen und geprüft"},
        {UiLanguage::russian, "Чтение и проверка"},
        {UiLanguage::czech, "Načítání a kontrola"},
    };
    for (const auto& [language, text] : rows) {
        set_language(language);
        const std::string notice = translate_args("file-opening-text", {{"path", "/p/hall.json"}, {"seconds", std::int64_t{3}}});
        EXPECT_NE(notice.find(text), std::string::npos) << notice;
        EXPECT_NE(notice.find("/p/hall.json"), std::string::npos) << notice;
        EXPECT_NE(notice.find('3'), std::string::npos) << notice;
    }
    set_language(UiLanguage::english);
}

// A save removes what killed saves of the same file left behind.
TEST_F(Opening, ASaveRemovesTheLeftoversOfKilledSaves) {
    const fs::path path = config_dir_ / "bay.json";
    pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const fs::path leftover = config_dir_ / quillbeam::io::temporary_file_name("bay.json", static_cast<std::uint64_t>(ended), 0);
    const fs::path other = config_dir_ / quillbeam::io::temporary_file_name("shed.json", static_cast<std::uint64_t>(ended), 0);
    std::ofstream(leftover) << "half";
    std::ofstream(other) << "half";
    App app = app_with_dialog();
    app.document.project.name = "Bay";
    app.document.path = path;
    ASSERT_TRUE(save_to_path(app, path, 1.0));
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_TRUE(fs::exists(other));
}

// The settings file is read as a project file is: a named pipe in its place is refused at
// once, and the defaults hold.
TEST_F(Opening, ASettingsFileThatIsANamedPipeIsRefusedAtOnce) {
    const Fifo fifo(config_dir_ / "settings.json");
    App app = create();
    ASSERT_EQ(app.messages.size(), 2u);
    EXPECT_EQ(app.messages[0], (MessageEntry{"Cannot read settings " + fifo.path().string() +
                                                 " (it is a named pipe (FIFO), not a regular file); using defaults.",
                                             MessageSeverity::warning}));
    EXPECT_EQ(app.settings, AppSettings{});
}
