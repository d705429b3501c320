// The recovery copies: the autosave step run with a clock of the test's own against a real
// folder.

#include "gui/tests/headless_fixture.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/state/autosave.hpp"
#include "io/src/project_file.hpp"

using namespace quillbeam::gui;
namespace core = quillbeam::core;
namespace fs = std::filesystem;

namespace {

using quillbeam::gui::testing::read_file;

class Autosave : public ::testing::Test {
protected:
    void SetUp() override {
        set_language(UiLanguage::english);
        folder_ = fs::temp_directory_path() / ("quillbeam-autosave-test-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        const char* tmpdir = std::getenv("TMPDIR");
        saved_tmpdir_ = tmpdir ? std::optional<std::string>(tmpdir) : std::nullopt;
        setenv("TMPDIR", folder_.c_str(), 1);  // where untitled copies go
    }
    void TearDown() override {
        if (saved_tmpdir_)
            setenv("TMPDIR", saved_tmpdir_->c_str(), 1);
        else
            unsetenv("TMPDIR");
        fs::remove_all(folder_);
    }

    // A document saved at `path` (or untitled), then changed: the name differs from its saved one.
    Document changed_document(std::optional<fs::path> path, std::string name = "Hall") {
        Document document = document_from_project(core::new_project("Hall"), std::move(path));
        document.project.name = std::move(name);
        return document;
    }

    std::optional<double> step(const Document& document, double now, bool unsaved = true) {
        return autosave_step(state_, document, unsaved, now, log_);
    }

    fs::path folder_;
    std::optional<std::string> saved_tmpdir_;
    AutosaveState state_;
    MessagesLog log_;
};

}  // namespace

TEST_F(Autosave, AnUntitledProjectIsCopiedToTheTemporaryFolderAfterOneInterval) {
    Document document = changed_document(std::nullopt, "Hall 2");
    const fs::path copy = folder_ / ("quillbeam-untitled-" + std::to_string(::getpid()) + ".autosave.json");
    EXPECT_EQ(autosave_path(std::nullopt), copy);

    EXPECT_EQ(step(document, 0.0), std::optional<double>(60.0));  // a frame when it is due
    EXPECT_TRUE(state_.pending);
    // A later change does not move the deadline; the copy holds the state when it is due.
    document.project.name = "Hall 3";
    EXPECT_EQ(step(document, 30.0), std::optional<double>(30.0));
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_EQ(step(document, 59.98), std::optional<double>(0.05));  // never less than 0.05 s
    EXPECT_FALSE(step(document, 60.0).has_value());
    ASSERT_TRUE(fs::exists(copy));
    const auto written = quillbeam::io::read_project_file(copy);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->name, "Hall 3");
    EXPECT_EQ(state_.written_path, std::optional<fs::path>(copy));
    EXPECT_TRUE(log_.empty());

    // Saved: nothing unsaved, so the copy goes at the next step.
    step(document, 61.0, false);
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_FALSE(state_.written_path || state_.last || state_.pending);
}

TEST_F(Autosave, NothingIsWrittenWhileTheProjectEqualsTheLastCopyOrIsSavedAgain) {
    const fs::path path = folder_ / "plan.rev.json";
    const fs::path copy = folder_ / "plan.rev.autosave.json";
    Document document = changed_document(path, "Plan");
    step(document, 0.0);
    step(document, 60.0);
    ASSERT_TRUE(fs::exists(copy));
    std::ofstream(copy) << "marker";  // a second write would replace it

    // A change and its change back: the key equals the last copy again.
    document.project.name = "Plan B";
    step(document, 70.0);
    EXPECT_TRUE(state_.pending);
    document.project.name = "Plan";
    EXPECT_FALSE(step(document, 80.0).has_value());
    EXPECT_FALSE(state_.pending);
    step(document, 200.0);
    EXPECT_EQ(read_file(copy), "marker");

    // An undo raises the revision: a new copy is due.
    ++document.project.model.revision;
    step(document, 210.0);
    step(document, 270.0);
    EXPECT_NE(read_file(copy), "marker");

    // A change undone within the interval: nothing pending, nothing written, the copy gone.
    Document other = changed_document(folder_ / "other.json");
    AutosaveState fresh;
    autosave_step(fresh, other, true, 0.0, log_);
    autosave_step(fresh, other, false, 20.0, log_);
    autosave_step(fresh, other, false, 100.0, log_);
    EXPECT_FALSE(fresh.pending);
    EXPECT_FALSE(fs::exists(folder_ / "other.autosave.json"));
}

TEST_F(Autosave, ACopyOfAnEarlierRunIsNeverOverwrittenAndPausesOnce) {
    const fs::path path = folder_ / "hall.json";
    const fs::path copy = folder_ / "hall.autosave.json";
    std::ofstream(copy) << "earlier";
    const Document document = changed_document(path);
    step(document, 0.0);
    EXPECT_EQ(step(document, 60.0), std::optional<double>(60.0));  // tried again an interval later
    step(document, 120.0);
    EXPECT_EQ(read_file(copy), "earlier");
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_EQ(log_[0], (MessageEntry{"Autosave paused: " + copy.string() +
                                         " is a recovery copy from an earlier session. Open or delete it to "
                                         "resume autosave.",
                                     MessageSeverity::warning}));

    // Deleted by the user: the next due attempt writes the copy.
    fs::remove(copy);
    step(document, 180.0);
    EXPECT_TRUE(quillbeam::io::read_project_file(copy).has_value());
    EXPECT_EQ(log_.size(), 1u);
    EXPECT_FALSE(state_.paused_for.has_value());
}

TEST_F(Autosave, AFailedWriteIsReportedAtEveryAttempt) {
    const Document document = changed_document(folder_ / "missing" / "hall.json");
    step(document, 0.0);
    EXPECT_EQ(step(document, 60.0), std::optional<double>(60.0));
    step(document, 90.0);  // still waiting for the repeat
    step(document, 120.0);
    ASSERT_EQ(log_.size(), 2u);
    EXPECT_TRUE(log_[0].text.starts_with("Autosave failed: ")) << log_[0].text;
    EXPECT_TRUE(log_[0].text.ends_with(". Save the project to keep your changes.")) << log_[0].text;
    EXPECT_EQ(log_[0].severity, MessageSeverity::warning);
    EXPECT_TRUE(state_.pending);
    EXPECT_FALSE(state_.written_path || state_.last);
}

TEST_F(Autosave, AMovedProjectTakesItsCopyAlongAndSwitchingOffDeletesIt) {
    Document document = changed_document(folder_ / "a.json");
    step(document, 0.0);
    step(document, 60.0);
    ASSERT_TRUE(fs::exists(folder_ / "a.autosave.json"));

    // Saved under another name but still changed: the old copy goes, the new one is written
    // when due.
    document.path = folder_ / "b.json";
    ++document.project.model.revision;
    step(document, 61.0);
    step(document, 121.0);
    EXPECT_FALSE(fs::exists(folder_ / "a.autosave.json"));
    EXPECT_TRUE(fs::exists(folder_ / "b.autosave.json"));

    state_.enabled = false;
    EXPECT_FALSE(step(document, 122.0).has_value());
    EXPECT_FALSE(fs::exists(folder_ / "b.autosave.json"));
}

// What another process puts where this run's copy was stays through the clean-up after a save;
// only the copy itself goes.
TEST_F(Autosave, TheCleanUpDeletesOnlyTheCopyThisRunWrote) {
    const fs::path path = folder_ / "hall.json";
    const fs::path copy = folder_ / "hall.autosave.json";
    const fs::path elsewhere = folder_ / "elsewhere.json";
    enum class Put { nothing, fifo, folder, own_file, link };
    struct Row {
        const char* name;
        Put put;
        bool refused;  // the next due copy is refused in its place, as a copy cannot go there
    };
    const Row rows[] = {
        {"this run's copy", Put::nothing, false},
        {"a named pipe", Put::fifo, true},
        {"an empty folder", Put::folder, true},
        {"another process's file", Put::own_file, false},
        {"a link to another file", Put::link, false},
    };
    for (const Row& row : rows) {
        state_ = AutosaveState{};
        log_.clear();
        Document document = changed_document(path);
        step(document, 0.0);
        step(document, 60.0);
        ASSERT_EQ(state_.written_path, std::optional<fs::path>(copy)) << row.name;
        std::ofstream(elsewhere) << "kept";
        switch (row.put) {
            case Put::nothing: break;
            case Put::fifo:
                fs::remove(copy);
                ASSERT_EQ(::mkfifo(copy.c_str(), 0600), 0);
                break;
            case Put::folder:
                fs::remove(copy);
                fs::create_directory(copy);
                break;
            case Put::own_file: fs::rename(elsewhere, copy); break;
            case Put::link:
                fs::remove(copy);
                fs::create_symlink(elsewhere, copy);
                break;
        }
        if (row.refused) {
            ++document.project.model.revision;
            step(document, 61.0);
            step(document, 121.0);
            ASSERT_EQ(log_.size(), 1u) << row.name;
            EXPECT_TRUE(log_[0].text.starts_with("Autosave failed: ")) << log_[0].text;
        }
        step(document, 130.0, false);  // saved: nothing unsaved any more
        EXPECT_FALSE(state_.written_path.has_value()) << row.name;
        const fs::file_status left = fs::symlink_status(copy);
        switch (row.put) {
            case Put::nothing: EXPECT_FALSE(fs::exists(left)) << row.name; break;
            case Put::fifo: EXPECT_TRUE(fs::is_fifo(left)) << row.name; break;
            case Put::folder: EXPECT_TRUE(fs::is_directory(left)) << row.name; break;
            case Put::own_file: EXPECT_EQ(read_file(copy), "kept") << row.name; break;
            case Put::link:
                EXPECT_TRUE(fs::is_symlink(left)) << row.name;
                EXPECT_EQ(read_file(elsewhere), "kept") << row.name;
                break;
        }
        fs::remove(copy);
        fs::remove(elsewhere);
    }
}

TEST_F(Autosave, RecoveryCopyNames) {
    struct Row {
        fs::path project;
        fs::path copy;
    };
    const Row rows[] = {
        {"/work/hall.json", "/work/hall.autosave.json"},
        {"/work/plan.rev.json", "/work/plan.rev.autosave.json"},
        {"/work/notes", "/work/notes.autosave.json"},
        {"/work/.json", "/work/.json.autosave.json"},
        {"/work/", "/work/project.autosave.json"},
    };
    for (const Row& row : rows) EXPECT_EQ(autosave_path(row.project), row.copy) << row.project;
}

// The copy holds the whole project: it is as private as the project file, and owner-only for
// an untitled project in the shared temporary folder, whatever the umask lets new files have.
TEST_F(Autosave, TheCopyTakesTheModeOfItsProjectFile) {
    const mode_t mask = ::umask(0);
    struct Row {
        std::optional<mode_t> project_mode;  // none: untitled
        mode_t copy_mode;
    };
    const Row rows[] = {{0600, 0600}, {0640, 0640}, {0644, 0644}, {0660, 0660}, {0400, 0400}, {std::nullopt, 0600}};
    for (const Row& row : rows) {
        std::optional<fs::path> project;
        if (row.project_mode) {
            project = folder_ / "hall.json";
            std::ofstream(*project) << "{}";
            fs::permissions(*project, static_cast<fs::perms>(*row.project_mode));
        }
        state_ = AutosaveState{};
        const Document document = changed_document(project);
        step(document, 0.0);
        step(document, 60.0);
        const fs::path copy = autosave_path(project);
        ASSERT_TRUE(fs::exists(copy)) << copy;
        EXPECT_EQ(static_cast<mode_t>(fs::status(copy).permissions()), row.copy_mode)
            << "project mode " << (row.project_mode ? *row.project_mode : 0);
        // Written again after a change: still the project's mode, whatever the copy had.
        fs::permissions(copy, fs::perms::all);
        const Document changed = changed_document(project, "Hall 2");
        step(changed, 61.0);
        step(changed, 121.0);
        EXPECT_EQ(static_cast<mode_t>(fs::status(copy).permissions()), row.copy_mode);
        reset_autosave(state_);
        EXPECT_FALSE(fs::exists(copy));
        if (project) fs::remove(*project);
    }
    ::umask(mask);
}
