// The file commands with a file dialog of the test's own, the installation of a document,
// the built-in example, the names offered for saving and exporting, the dialog program and
// the in-app chooser.

#include "gui/tests/headless_fixture.hpp"

#include <sys/stat.h>

#include <functional>

#include "core/src/model/edit.hpp"
#include "gui/src/app/analysis_commands.hpp"
#include "gui/src/app/export_commands.hpp"
#include "gui/src/app/files.hpp"
#include "gui/src/dialogs/section_builder/section_draft.hpp"
#include "gui/src/foundation/assets.hpp"
#include "gui/src/foundation/settings_file.hpp"
#include "gui/src/state/autosave.hpp"
#include "gui/tests/drawn_text.hpp"
#include "gui/tests/fake_dialog.hpp"
#include "io/src/project_file.hpp"

using namespace quillbeam::gui;
using quillbeam::gui::testing::read_file;
namespace core = quillbeam::core;
namespace fs = std::filesystem;

namespace {

using quillbeam::gui::testing::FakeDialog;

// True only when the whole file parses as a project, which is more than that it exists.
bool io_reads(const fs::path& path) { return quillbeam::io::read_project_file(path).has_value(); }

// Names the suite. The tests share the fixture's scripted dialog and its config_dir_, where both
// the settings and the test files go.
class Files : public quillbeam::gui::testing::HeadlessWithDialog {};

}  // namespace

TEST_F(Files, SaveAsAppendsTheExtensionOnlyToANameWithoutOne) {
    struct Row {
        std::string typed;
        std::string written;
    };
    // A leading point does not start an extension, so ".hidden" gets one appended. A trailing
    // point counts as one, so "hall." is left alone.
    const Row rows[] = {{"hall", "hall.json"}, {"hall.txt", "hall.txt"}, {"plan.rev", "plan.rev"},
                        {".hidden", ".hidden.json"}, {"hall.", "hall."}};
    App app = app_with_dialog();
    for (const Row& row : rows) {
        app.document.project.name = "Hall " + row.typed;  // something to save
        // One answer is enough because no appended name exists yet. A second question would find
        // the queue empty, be cancelled and make the save return false.
        dialog_.answers = {DialogChosen{config_dir_ / row.typed}};
        Frame frame;
        EXPECT_TRUE(save_project_as(app, frame)) << row.typed;
        EXPECT_TRUE(io_reads(config_dir_ / row.written)) << row.typed;
        EXPECT_EQ(app.document.path, std::optional<fs::path>(config_dir_ / row.written));
        EXPECT_FALSE(has_unsaved_changes(app));
        EXPECT_EQ(app.messages.back(), (MessageEntry{"Saved " + (config_dir_ / row.written).string() + ".",
                                                     MessageSeverity::info}));
    }
    ASSERT_FALSE(dialog_.requests.empty());
    EXPECT_EQ(dialog_.requests[0],
              (FileDialogRequest{FileDialogMode::save, "Quillbeam project", "json", "Hall hall.json"}));
}

TEST_F(Files, AnAppendedNameThatExistsIsAskedAgain) {
    const fs::path existing = config_dir_ / "hall.json";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // save looks at the file.
    std::ofstream(existing) << "kept";
    App app = app_with_dialog();
    // Cancelled when asked again: the existing file stays as it was.
    dialog_.answers = {DialogChosen{config_dir_ / "hall"}, DialogCancelled{}};
    Frame frame;
    EXPECT_FALSE(save_project_as(app, frame));
    // The dialog was answered with "hall", which does not exist, so its own question about
    // replacing never covered hall.json. That is why the appended name has to go through the
    // dialog once more.
    ASSERT_EQ(dialog_.requests.size(), 2u);
    EXPECT_EQ(dialog_.requests[1].default_name, existing.string());  // the whole name is offered
    EXPECT_EQ(read_file(existing), "kept");
    EXPECT_FALSE(app.document.path.has_value());

    // Confirmed by the dialog (which asks about an existing file itself): replaced.
    dialog_.answers = {DialogChosen{config_dir_ / "hall"}, DialogChosen{existing}};
    // The second answer already carries the extension, so nothing is appended to it and no third
    // question follows.
    EXPECT_TRUE(save_project_as(app, frame));
    EXPECT_TRUE(io_reads(existing));
    EXPECT_EQ(app.document.path, std::optional<fs::path>(existing));
}

TEST_F(Files, CancelledAndFailedSavesChangeNothing) {
    App app = app_with_dialog();
    app.document.project.name = "Hall";
    Frame frame;
    // No answer is scripted, and the fake dialog then gives a cancel.
    EXPECT_FALSE(save_project(app, frame));  // untitled: Save As, cancelled
    EXPECT_EQ(dialog_.requests.size(), 1u);
    EXPECT_TRUE(has_unsaved_changes(app));
    EXPECT_FALSE(app.error_text.has_value());

    const fs::path nowhere = config_dir_ / "missing" / "hall.json";
    dialog_.answers = {DialogChosen{nowhere}};
    // The third argument is the action to run once the save has succeeded. Had it run after this
    // failure, the project would be a new one named "Untitled" and the user's changes would be
    // lost.
    EXPECT_FALSE(save_project(app, frame, FileAction::new_project));
    EXPECT_FALSE(app.document.path.has_value());  // still untitled
    EXPECT_TRUE(has_unsaved_changes(app));
    EXPECT_EQ(app.document.project.name, "Hall");  // the action after the save did not run
    ASSERT_TRUE(app.error_text.has_value());
    EXPECT_TRUE(app.error_text->starts_with("Could not save " + nowhere.string() + ": ")) << *app.error_text;
    EXPECT_EQ(app.messages.back(), (MessageEntry{*app.error_text, MessageSeverity::error}));
}

// Save As, an SVG export, the settings and the recovery copy each refuse to replace a named
// pipe, naming the path and what it is in their own message; the pipe stays a pipe.
TEST_F(Files, NoWriterReplacesANamedPipe) {
    // The four messages differ in their beginnings and endings but must share this wording for the
    // obstacle.
    const std::string what = "it is a named pipe (FIFO), not a regular file";
    App app = app_with_dialog();
    app.document.project.name = "Hall";
    // One writer to try: the path where the pipe stands, the call that should refuse it, and the
    // message expected for that path.
    struct Row {
        fs::path pipe;
        std::function<void(const fs::path&)> write;
        std::function<std::string(const fs::path&)> message;
    };
    const Row rows[] = {
        {config_dir_ / "hall.json",
         [&](const fs::path& pipe) {
             dialog_.answers = {DialogChosen{pipe}};
             Frame frame;
             EXPECT_FALSE(save_project_as(app, frame));
             EXPECT_FALSE(app.document.path.has_value());
             EXPECT_TRUE(has_unsaved_changes(app));
         },
         [&](const fs::path& pipe) {
             return "Could not save " + pipe.string() + ": " + what;
         }},
        {config_dir_ / "hall.svg", [&](const fs::path& pipe) { write_export_file(app, pipe, "<svg/>"); },
         [&](const fs::path& pipe) { return "Could not write " + pipe.string() + ": " + what; }},
        {config_dir_ / "settings.json",
         [&](const fs::path&) {
             // The two must differ for there to be anything to save. After a failure `saved` has
             // to keep its old value, since it stands for what is on disk.
             AppSettings settings, saved;
             settings.theme = ThemePreference::dark;
             EXPECT_FALSE(save_settings(settings, saved, app.messages));
             EXPECT_EQ(saved, AppSettings{});
         },
         [&](const fs::path& pipe) { return "Settings not saved: " + pipe.string() + ": " + what + "."; }},
        // This run's own copy, written first, then replaced by a pipe.
        {autosave_path(config_dir_ / "plan.json"),
         [&](const fs::path& pipe) {
             AutosaveState& autosave = app.autosave;
             app.document.path = config_dir_ / "plan.json";
             // The loop below has already put a pipe here. It has to go first, so that the first
             // copy can be written as a regular file and recorded as this run's own.
             fs::remove(pipe);
             autosave_step(autosave, app.document, true, 0.0, app.messages);
             autosave_step(autosave, app.document, true, 60.0, app.messages);
             // Guards the rest of the case: without a copy already written, it would not test the
             // replacement of an own copy.
             ASSERT_EQ(autosave.written_path, std::optional<fs::path>(pipe));
             fs::remove(pipe);
             // A failed ASSERT leaves only this lambda, not the whole test, and needs a function
             // that returns void.
             ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
             // A further change gives the autosave something new to write. The two later steps are
             // again 60 seconds apart, as the first two were.
             app.document.project.name = "Hall 2";
             autosave_step(autosave, app.document, true, 120.0, app.messages);
             autosave_step(autosave, app.document, true, 180.0, app.messages);
         },
         [&](const fs::path& pipe) {
             return "Autosave failed: cannot write " + pipe.string() + ": " + what +
                    ". Save the project to keep your changes.";
         }},
    };
    for (const Row& row : rows) {
        // mkfifo fails when anything has the name already, so leftovers are cleared first.
        fs::remove(row.pipe);
        ASSERT_EQ(::mkfifo(row.pipe.c_str(), 0600), 0) << row.pipe;
        const std::size_t logged = app.messages.size();
        // A plain open of a pipe for writing waits until someone reads from it, so a writer that
        // did not refuse the pipe could hang here instead of failing.
        row.write(row.pipe);
        // Without this check, back() could be a message of an earlier row.
        ASSERT_GT(app.messages.size(), logged) << row.pipe;
        EXPECT_EQ(app.messages.back().text, row.message(row.pipe));
        EXPECT_NE(app.messages.back().severity, MessageSeverity::info);
        EXPECT_TRUE(fs::is_fifo(row.pipe)) << row.pipe;
        fs::remove(row.pipe);
    }
}

// Every file command that fails names the path once, whatever stands in its way: the
// message's own words name it, the error after them says only what went wrong.
TEST_F(Files, EveryFileErrorNamesItsPathOnce) {
    App app = app_with_dialog();
    app.document.project.name = "Hall";
    // Where a file cannot be: a named pipe, a folder or a link to a device in its place, a
    // folder that does not exist, or one that may not be written (root may write anywhere but
    // in /sys).
    enum class Kind { fifo, folder, device, missing_folder, no_permission };
    // Root passes over permission bits, so a locked folder would not stop it. Files cannot be
    // created in /sys even by root.
    const fs::path locked = ::geteuid() == 0 ? fs::path("/sys") : config_dir_ / "locked";
    if (locked != "/sys") {
        fs::create_directory(locked);
        // Reading and searching stay allowed, so only the creation of files in the folder fails.
        fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    }
    // The "missing" folder is named but never created. The other kinds share config_dir_, where
    // the obstacle itself takes the file's name.
    const auto folder_of = [&](Kind kind) {
        switch (kind) {
            case Kind::missing_folder: return config_dir_ / "missing";
            case Kind::no_permission: return locked;
            default: return config_dir_;
        }
    };
    // One file command with the kinds of obstacle that apply to it. `write` gets the full path of
    // the file the command must fail on.
    struct Writer {
        const char* name;
        std::string file_name;  // of the file written in the kind's folder
        std::vector<Kind> kinds;
        std::function<void(const fs::path&)> write;
    };
    const std::vector<Kind> all{Kind::fifo, Kind::folder, Kind::device, Kind::missing_folder, Kind::no_permission};
    const Writer writers[] = {
        {"Save", "hall.json", all,
         [&](const fs::path& path) {
             // With a path set, Save writes there without a dialog. The path is cleared afterwards
             // so that each writer starts from an untitled document.
             app.document.path = path;
             Frame frame;
             EXPECT_FALSE(save_project(app, frame));
             app.document.path.reset();
         }},
        {"Save As", "hall.json", all,
         [&](const fs::path& path) {
             dialog_.answers = {DialogChosen{path}};
             Frame frame;
             EXPECT_FALSE(save_project_as(app, frame));
         }},
        {"the recovery copy", "plan.autosave.json", all,
         [&](const fs::path& copy) {
             // The copy lies beside the document and takes its name from it, so plan.json leads to
             // plan.autosave.json in the same folder.
             app.document.path = copy.parent_path() / "plan.json";
             // A fresh state for each kind keeps the timing and the earlier failures of one kind
             // out of the next.
             AutosaveState autosave;
             autosave_step(autosave, app.document, true, 0.0, app.messages);
             autosave_step(autosave, app.document, true, 60.0, app.messages);
             app.document.path.reset();
         }},
        // The settings make their folder when it is missing.
        {"the settings", "settings.json", {Kind::fifo, Kind::folder, Kind::device, Kind::no_permission},
         [&](const fs::path& path) {
             // save_settings takes no path and finds its folder through this variable. It is set
             // back below, so that later settings go to the test's own folder again.
             setenv("QUILLBEAM_CONFIG_DIR", path.parent_path().c_str(), 1);
             AppSettings settings, saved;
             settings.theme = ThemePreference::dark;
             EXPECT_FALSE(save_settings(settings, saved, app.messages));
             setenv("QUILLBEAM_CONFIG_DIR", config_dir_.c_str(), 1);
         }},
        {"an export", "hall.svg", all, [&](const fs::path& path) { write_export_file(app, path, "<svg/>"); }},
        // Root reads any file; a named pipe is refused by the read as the opening tests show.
        {"Open", "hall.json", {Kind::folder, Kind::device, Kind::missing_folder},
         [&](const fs::path& path) { open_project_path(app, path); }},
    };
    // Counts occurrences that do not overlap, moving on by the length of the part each time. The
    // part must not be empty, or the search would never advance.
    const auto count = [](std::string_view text, std::string_view part) {
        std::size_t found = 0;
        for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size()))
            ++found;
        return found;
    };
    for (const Writer& writer : writers) {
        for (const Kind kind : writer.kinds) {
            const fs::path folder = folder_of(kind);
            const fs::path path = folder / writer.file_name;
            // Only three kinds put something at the path. For a missing or locked folder, the
            // folder itself is the obstacle.
            if (kind == Kind::fifo) ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
            if (kind == Kind::folder) fs::create_directory(path);
            // Following the link would let a write succeed and lose the data in the device, so the
            // commands have to notice what it leads to.
            if (kind == Kind::device) fs::create_symlink("/dev/null", path);
            const std::size_t logged = app.messages.size();
            writer.write(path);
            ASSERT_GT(app.messages.size(), logged) << writer.name << ", " << path;
            const std::string& text = app.messages.back().text;
            EXPECT_NE(app.messages.back().severity, MessageSeverity::info) << text;
            // Each path the message names lies in the folder, or is the device a link leads to.
            const std::size_t named =
                count(text, folder.string() + "/") + (kind == Kind::device ? count(text, "/dev/null") : 0);
            // A count of 0 means the message leaves the user without the place, and 2 means that
            // the error text repeats it. For a link, naming either the link or the device will do,
            // but not both.
            EXPECT_EQ(named, 1u) << writer.name << ": " << text;
            // Frees the name for the next kind. This removes an empty folder, and of a link only
            // the link itself, not the device.
            if (kind == Kind::fifo || kind == Kind::folder || kind == Kind::device) fs::remove(path);
        }
    }
    // Write permission comes back before the test ends, so nothing later meets a locked folder.
    if (locked != "/sys") fs::permissions(locked, fs::perms::owner_all);
}

TEST_F(Files, SavingRecordsTheModelAndDropsColoursOfGoneSections) {
    App app = app_with_dialog();
    auto& project = app.document.project;
    ASSERT_TRUE(core::add_node(project.model, {.id = 1}));
    // The model has no section 5, so this colour belongs to nothing and the save must drop it.
    project.section_colors = {{5, {1, 2, 3}}};
    const fs::path path = config_dir_ / "bay.json";
    app.document.path = path;
    Frame frame;
    frame.now = 4.0;
    EXPECT_TRUE(save_project(app, frame));
    EXPECT_TRUE(dialog_.requests.empty());  // a document with a path is saved without asking
    EXPECT_TRUE(app.document.project.section_colors.empty());
    // The save also brings the history up to date: its snapshot is at the saved model's revision,
    // and the save point is the depth of the undo stack at that moment.
    EXPECT_EQ(app.history.snapshot.revision, app.document.project.model.revision);
    EXPECT_EQ(app.history.save_point, std::optional<std::size_t>(app.history.undo.size()));
    EXPECT_FALSE(has_unsaved_changes(app));
    // The title shows the project name with the file name beside it, as the two can differ.
    EXPECT_EQ(run_frame(app).title, std::optional<std::string>("Untitled (bay.json) \u2014 Quillbeam"));
}

TEST_F(Files, OpenAsksForAFileAndACancelDoesNothing) {
    const fs::path path = config_dir_ / "bay.json";
    ASSERT_TRUE(quillbeam::io::write_project_file(path, core::new_project("Bay")));
    App app = app_with_dialog();
    Frame frame;
    // With no answer scripted this first attempt is cancelled, so the project and its name stay.
    run_file_action(app, FileAction::open, frame);
    ASSERT_EQ(dialog_.requests.size(), 1u);
    EXPECT_EQ(dialog_.requests[0], (FileDialogRequest{FileDialogMode::open, "Quillbeam project", "json", ""}));
    EXPECT_EQ(app.document.project.name, "Untitled");
    EXPECT_EQ(app.messages.size(), 1u);

    dialog_.answers = {DialogChosen{path}};
    run_file_action(app, FileAction::open, frame);
    EXPECT_TRUE(blocking_window_open(app));  // while the file is read
    // Opening has two stages: the action starts the reading and blocks the window, and this call
    // completes it and installs the document. Before it returns, the old project is still in
    // place.
    EXPECT_TRUE(finish_opening(app));
    EXPECT_FALSE(blocking_window_open(app));
    EXPECT_EQ(app.document.project.name, "Bay");
    EXPECT_EQ(app.document.path, std::optional<fs::path>(path));
}

TEST_F(Files, TheExampleOpensUnsavedAtRevision55WithOneMessage) {
    App app = app_with_dialog();
    const std::size_t before = app.messages.size();
    Frame frame;
    run_file_action(app, FileAction::example, frame);
    const auto& project = app.document.project;
    EXPECT_EQ(project.name, "Industrial hall with annex");
    // These figures describe the built-in text itself. Whoever changes the example has to bring
    // them up to date.
    EXPECT_EQ(project.model.revision, 55u);
    EXPECT_EQ(project.model.nodes.size(), 8u);
    EXPECT_EQ(project.model.members.size(), 7u);
    EXPECT_EQ(project.model.member_loads.size(), 18u);
    EXPECT_EQ(project.model.load_combinations.size(), 5u);
    EXPECT_EQ(project.joint_through, (std::map<core::Id, core::Id>{{2, 1}, {4, 5}, {7, 7}}));
    EXPECT_EQ(project.pinned_results, (std::set<core::ResultPin>{core::ResultPin::moment, core::ResultPin::reaction}));
    EXPECT_FALSE(app.document.path.has_value());
    // The example counts as unchanged although it has no path, so leaving it untouched raises no
    // question about saving.
    EXPECT_FALSE(has_unsaved_changes(app));
    ASSERT_EQ(app.messages.size(), before + 1);
    EXPECT_EQ(app.messages.back(),
              (MessageEntry{"Opened the example project “Industrial hall with annex”. It is not saved anywhere "
                            "until you save it.",
                            MessageSeverity::info}));
    // The text is a file as the program writes it.
    const auto written = quillbeam::io::project_to_json(project);
    ASSERT_TRUE(written.has_value());
    // Reading and writing must give back the same text, character for character. A change to the
    // project format or its writer therefore needs the example text renewed too.
    EXPECT_EQ(*written, example_project_json());
}

TEST_F(Files, InstallingADocumentResetsWhatBelongedToTheOldOne) {
    App app = app_with_dialog();
    const fs::path copy = config_dir_ / "old.autosave.json";
    // The recovery copy has to exist on disk, since its removal is checked as well as the state
    // that names it.
    std::ofstream(copy) << "{}";
    app.autosave.written_path = copy;
    app.autosave.pending = true;
    app.history.undo.push_back({});
    app.svg_export = ExportSvgState{};
    app.selection.items = {{SelectionKind::node, 1}};
    // These ids, and those in the tool state below, name things in the old model. The new one may
    // use the same numbers for others, so they must not survive.
    app.selection.focused_load = 2;
    app.tool_state.tool = Tool::nodal_load;
    app.tool_state.load_case = 3;
    app.tool_state.material = 1;
    app.tool_state.section = 2;
    app.tool_state.load_drag = LoadDrag{LoadHitPart::nodal, 4, core::NodalLoad{.id = 4, .fy = -5.0}, 0.0};
    app.stage = Stage::loads;
    app.editors.section = new_section_draft(quillbeam::core::LengthUnit::mm);
    app.editors.section->id = 2;
    // The 9 is a revision of the old model. A new model counts its own revisions and can reach the
    // same number, so results or solver marks left behind could pass for its own.
    app.outcome = AnalysisSolved{{}, 9};
    app.buckling = BucklingSolved{{}, 9};
    app.auto_solve.job_sent_for = 9;
    app.auto_solve.pending_since = PendingSolve{9, 1.0};
    app.auto_solve.solving_since = 1.0;
    app.auto_solve.reply_for = 8;
    app.auto_solve.failure_reported = true;
    app.canvas.result_view.source = CombinationSource{2};
    app.canvas.result_view.buckling_mode = 1;
    app.canvas.result_view.diagram = DiagramKind::m;
    app.canvas.grid_origin.x = 2.0;
    app.canvas.grid_origin.y = -1.0;
    app.canvas.picking_grid_origin = true;
    // Kept: the view, the tab, the panels and the messages.
    app.canvas.view.scale = 250.0;
    app.canvas.grid_spacing = 0.5;
    app.bottom_tab = BottomTab::diagnostics;
    app.left_panel_open = false;
    const std::size_t messages = app.messages.size();

    Frame frame;
    // Calling run_file_action directly skips the question about unsaved changes, which
    // request_file_action would put first.
    run_file_action(app, FileAction::new_project, frame);
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_FALSE(app.autosave.written_path || app.autosave.pending);
    EXPECT_TRUE(app.history.undo.empty());
    EXPECT_FALSE(app.svg_export.has_value());
    EXPECT_TRUE(app.selection.items.empty());
    EXPECT_FALSE(app.selection.focused_load.has_value());
    // The chosen tool stays, since it belongs to the user's way of working. Only the ids it held
    // are cleared.
    EXPECT_EQ(app.tool_state.tool, Tool::nodal_load);
    EXPECT_FALSE(app.tool_state.load_case || app.tool_state.material || app.tool_state.section);
    EXPECT_FALSE(app.tool_state.load_drag.has_value());  // never written over a load of the new model
    EXPECT_EQ(app.stage, Stage::geometry);
    EXPECT_FALSE(app.editors.any_open());
    EXPECT_TRUE(std::holds_alternative<std::monostate>(app.outcome));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(app.buckling));
    EXPECT_FALSE(app.auto_solve.job_sent_for || app.auto_solve.pending_since || app.auto_solve.solving_since ||
                 app.auto_solve.reply_for);
    EXPECT_EQ(app.auto_solve.generation, 1u);
    EXPECT_TRUE(app.auto_solve.failure_reported);  // a failure series is not the document's
    // The old view pointed at combination 2 and a buckling mode, which the new project need not
    // have.
    EXPECT_EQ(app.canvas.result_view, ResultView{});
    EXPECT_EQ(app.canvas.grid_origin.x, 0.0);
    EXPECT_EQ(app.canvas.grid_origin.y, 0.0);
    EXPECT_FALSE(app.canvas.picking_grid_origin);
    // Both views are only marked for fitting. No frame has run since, so the scale below is still
    // 250.
    EXPECT_TRUE(app.canvas.fit_pending && app.canvas.view3d.fit_pending);
    EXPECT_EQ(app.canvas.view.scale, 250.0);
    EXPECT_EQ(app.canvas.grid_spacing, 0.5);
    EXPECT_EQ(app.bottom_tab, BottomTab::diagnostics);
    EXPECT_FALSE(app.left_panel_open);
    ASSERT_EQ(app.messages.size(), messages + 1);
    EXPECT_EQ(app.messages.back().text, "New project.");
    EXPECT_EQ(app.document.project.name, "Untitled");
    EXPECT_FALSE(has_unsaved_changes(app));
}

namespace {

// The three ways to another document: New, the example and Open of the file at `path`.
std::vector<std::function<void(App&)>> new_document_routes(const fs::path& path) {
    // Each route runs its action at once, without asking about unsaved changes. The last one keeps
    // a copy of the path, so the routes remain usable after the argument is gone.
    return {
        [](App& app) {
            Frame frame;
            run_file_action(app, FileAction::new_project, frame);
        },
        [](App& app) {
            Frame frame;
            run_file_action(app, FileAction::example, frame);
        },
        [path](App& app) { open_project_path(app, path); },
    };
}

}  // namespace

TEST_F(Files, NewOpenAndTheExampleKeepTheHighlightCard) {
    const fs::path path = config_dir_ / "hall.json";
    // Open gets the example's text, so this route brings a model with load cases that can be
    // analysed.
    std::ofstream(path) << example_project_json();
    const auto routes = new_document_routes(path);
    for (const auto& route : routes) {
        App app = app_with_dialog();
        // A reference into the app, so the checks below see what the route did to the deck.
        HighlightsDeck& deck = app.inspector_state.highlights;
        deck.index = 7;  // not yet reduced: the shear card, 7 mod 5
        deck.pulse_cause = PulseCause{.kind = 2, .source = {}, .revision = 1, .open = true};
        route(app);
        // The route leaves the index as it was. Only drawing the card reduces it, so it is still 7
        // here and becomes 2 after the frame below.
        EXPECT_EQ(deck.index, 7u);
        // The pulse starts again with the new model's results, whose revision may be the old one's.
        EXPECT_FALSE(deck.pulse_cause.has_value());
        // A new project has no load cases and so nothing to show, which ends the check for that
        // route here.
        if (app.document.project.model.load_cases.empty()) continue;
        // The card shows the kind the deck kept, whatever the new project holds.
        app.stage = Stage::results;
        // The highlight card needs results, and without them the search for its text would fail
        // for another reason.
        ASSERT_TRUE(run_static_analysis(app));
        run_frame(app);
        // The draw data is that of the latest frame, so run_frame has to come first.
        const std::string drawn = quillbeam::gui::testing::drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts);
        EXPECT_NE(drawn.find("Largest shear force"), std::string::npos);
        EXPECT_EQ(deck.index, 2u);
    }
}

namespace {

// The project tree's scroll area in the last frame.
const ImGuiWindow* tree_scroll_area() {
    // ImGui builds a child window's name from its parent's name, its own and an id in hexadecimal,
    // so only the middle part can be searched for. The result is null until the tree has been
    // drawn.
    for (const ImGuiWindow* window : GImGui->Windows)
        if (std::string_view(window->Name).find("/tree_scroll_") != std::string_view::npos) return window;
    return nullptr;
}

// A project whose tree is longer than the panel: forty load cases, each a row.
core::Project long_project(std::string name) {
    core::Project project = core::new_project(std::move(name));
    // EXPECT is used because ASSERT cannot be used in a function that returns a value.
    for (core::Id id = 1; id <= 40; ++id)
        EXPECT_TRUE(core::add_load_case(project.model, {.id = id, .name = "Case " + std::to_string(id)}));
    return project;
}

}  // namespace

// Another document's tree starts at its top; the scroll stays while the document does.
TEST_F(Files, NewOpenAndTheExampleShowTheTreeFromItsTop) {
    const fs::path path = config_dir_ / "long.json";
    ASSERT_TRUE(quillbeam::io::write_project_file(path, long_project("Long")));
    const auto routes = new_document_routes(path);
    // Low enough a window that even a new project's tree scrolls.
    ImGui::GetIO().DisplaySize = ImVec2(1024.0f, 500.0f);
    for (const auto& route : routes) {
        App app = app_with_dialog();
        // Installs the long project directly, so that every route starts from a tree that can be
        // scrolled, whatever it leads to.
        replace_document(app, document_from_project(long_project("Before"), std::nullopt));
        run_frame(app);
        // The helper gives a const window, but setting the scroll position needs one that can be
        // changed.
        ImGuiWindow* tree = const_cast<ImGuiWindow*>(tree_scroll_area());
        ASSERT_NE(tree, nullptr);
        run_frame(app);  // the frame that knows how long the tree is
        // ImGui works out the scroll range from the content measured in the frame before, so after
        // a single frame ScrollMax would not yet cover the tree.
        ImGui::SetScrollY(tree, tree->ScrollMax.y);
        // SetScrollY only records a target, which is applied when the window next begins. The
        // second frame lets the position settle.
        run_frame(app);
        run_frame(app);
        // If the tree had not moved, finding it at the top afterwards would prove nothing.
        ASSERT_GT(tree->Scroll.y, 0.0f);
        route(app);
        run_frame(app);
        // ImGui keeps its windows between frames, so the pointer is still good. A range above zero
        // shows that the position of 0 is not merely due to a short tree.
        ASSERT_GT(tree->ScrollMax.y, 0.0f) << app.document.project.name;  // it could scroll
        EXPECT_EQ(tree->Scroll.y, 0.0f) << app.document.project.name;
    }
}

TEST_F(Files, FileCommandsWaitForTheUnsavedChangesDialog) {
    App app = app_with_dialog();
    Frame frame;
    request_file_action(app, FileAction::example, frame);  // nothing unsaved: at once
    EXPECT_EQ(app.document.project.name, "Industrial hall with annex");
    // The new name is an unsaved change, so from here on a request has to wait for an answer.
    app.document.project.name = "Mine";
    request_file_action(app, FileAction::new_project, frame);
    EXPECT_EQ(app.pending_file_action, FileAction::new_project);
    EXPECT_EQ(app.document.project.name, "Mine");
    request_file_action(app, FileAction::quit, frame);
    // The later request replaces the waiting one, so one action at most is pending. The window
    // stays open until the question is answered.
    EXPECT_EQ(app.pending_file_action, FileAction::quit);
    EXPECT_FALSE(frame.close_window);
}

TEST_F(Files, WithoutANativeDialogTheChooserCarriesSaveThenThePendingAction) {
    App app = app_with_dialog();
    // This answer means that no native dialog could be started, which differs from a cancel: the
    // app then opens its own chooser.
    dialog_.answers = {DialogUnavailable{"zenity: No such file or directory"}};
    app.document.project.name = "Hall";
    Frame frame;
    // False here means not saved yet. The action stays with the chooser and must run only after
    // the file is written.
    EXPECT_FALSE(save_project(app, frame, FileAction::new_project));  // waits for the chooser
    ASSERT_TRUE(app.path_chooser.has_value());
    EXPECT_TRUE(blocking_window_open(app));
    EXPECT_EQ(app.path_chooser->name, "Hall.json");
    run_frame(app);  // the chooser stays open over frames
    ASSERT_TRUE(app.path_chooser.has_value());

    app.path_chooser->folder = config_dir_;
    app.path_chooser->name = "hall";
    // Draws the chooser once more, so that its place and size are known before the click position
    // is worked out.
    run_frame(app);
    // ImGui makes the id only from the part starting at "###", so the window is found whatever
    // title stands before it.
    ImGuiWindow* window = ImGui::FindWindowByName("###quillbeam_path_chooser");
    ASSERT_TRUE(window && window->Active);
    const ImGuiStyle& style = ImGui::GetStyle();
    // Aims at the first button of the bottom row: 10 pixels inside the left padding, and half a
    // row above the bottom padding.
    click(app, ImVec2(window->Pos.x + style.WindowPadding.x + 10.0f,
                      window->Pos.y + window->Size.y - style.WindowPadding.y - ImGui::GetFrameHeight() / 2.0f));
    EXPECT_FALSE(app.path_chooser.has_value());
    const auto saved = quillbeam::io::read_project_file(config_dir_ / "hall.json");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->name, "Hall");
    // The file holds "Hall" while the document is already "Untitled", which shows the order: saved
    // first, then replaced.
    EXPECT_EQ(app.document.project.name, "Untitled");  // then New ran
    EXPECT_EQ(app.messages.back().text, "New project.");
}

TEST_F(Files, TheChooserEntersFoldersAndAsksBeforeReplacing) {
    fs::create_directories(config_dir_ / "sub");
    fs::create_directories(config_dir_ / ".hidden");
    std::ofstream(config_dir_ / "b.json") << "{}";
    std::ofstream(config_dir_ / "a.json") << "{}";
    std::ofstream(config_dir_ / "notes.txt") << "";
    // Folders come before files, and the files are sorted although b.json was made first. Hidden
    // entries and files with another extension are left out.
    EXPECT_EQ(chooser_entries(config_dir_, "json"),
              (std::vector<ChooserEntry>{{"sub", true}, {"a.json", false}, {"b.json", false}}));

    PathChooser save = make_path_chooser({FileDialogMode::save, "Quillbeam project", "json", "x.json"}, {});
    save.folder = config_dir_;
    save.name = "sub";
    // Confirming the name of a folder enters it instead of choosing it, so there is no path yet.
    EXPECT_FALSE(confirm_chooser(save).has_value());
    EXPECT_EQ(save.folder, config_dir_ / "sub");
    save.folder = config_dir_;
    save.name = "a";
    EXPECT_FALSE(confirm_chooser(save).has_value());  // a.json exists: asked first
    // The path waiting for consent is remembered here. Confirming the same name again is the
    // consent, and only then is the path given.
    EXPECT_EQ(save.replace, std::optional<fs::path>(config_dir_ / "a.json"));
    EXPECT_EQ(confirm_chooser(save), std::optional<fs::path>(config_dir_ / "a.json"));
    save.name = "c";
    save.replace.reset();
    // The extension is appended here too, and as c.json does not exist, one confirmation is
    // enough.
    EXPECT_EQ(confirm_chooser(save), std::optional<fs::path>(config_dir_ / "c.json"));

    PathChooser open = make_path_chooser({FileDialogMode::open, "Quillbeam project", "json", ""}, {});
    open.folder = config_dir_;
    open.name = "missing.json";
    // When opening, the file has to exist, so a missing one leaves the chooser without a result.
    EXPECT_FALSE(confirm_chooser(open).has_value());
    open.name = (config_dir_ / "b.json").string();  // a whole path typed
    EXPECT_EQ(confirm_chooser(open), std::optional<fs::path>(config_dir_ / "b.json"));
}

TEST(FileNames, SaveAsOffersTheNameAndExportsASanitisedStem) {
    EXPECT_EQ(save_as_default_name("Hall"), "Hall.json");
    // A name for saving keeps the colon, while the stem for an export below replaces it as well.
    EXPECT_EQ(save_as_default_name("a/b:c"), "a_b:c.json");  // only "/" would change the folder
    struct Row {
        std::string name;
        std::string stem;
    };
    // Each unwanted character becomes one underscore, so the seven between x and y give seven.
    // White space is removed at both ends, and a name with nothing left becomes "drawing".
    const Row rows[] = {
        {"a/b:c", "a_b_c"},
        {"   ", "drawing"},
        {"", "drawing"},
        {"  Hall \u00e9t\u00e9 ", "Hall \u00e9t\u00e9"},
        {"x\"*<>?\\|y", "x_______y"},
        {"tab\there\x7f", "tab_here_"},
        {"next\u0085line\u00a0end", "next_line\u00a0end"},  // U+0085 is a control, U+00A0 is not
        {"\u3000Hall\u3000", "Hall"},                          // ideographic spaces are white space
    };
    for (const Row& row : rows) EXPECT_EQ(export_file_stem(row.name), row.stem) << row.name;
}

TEST(FileNames, AnExtensionIsAPointAfterTheFirstCharacterOfTheLastComponent) {
    struct Row {
        const char* path;
        bool extension;
    };
    // A point in a folder's name does not count, nor does the special name "..". In "..x" the
    // second point comes after the first character, so it does.
    const Row rows[] = {{"hall", false},        {"hall.json", true}, {".hidden", false}, {"a.b/hall", false},
                        {"/work/..", false},     {"hall.", true},     {"..x", true},      {"/x/plan.rev", true}};
    for (const Row& row : rows) EXPECT_EQ(has_extension(row.path), row.extension) << row.path;
}

TEST(DialogProgram, ArgumentsAndAnswers) {
    EXPECT_EQ(zenity_arguments({FileDialogMode::open, "Quillbeam project", "json", ""}),
              (std::vector<std::string>{"--file-selection", "--file-filter=Quillbeam project | *.json"}));
    // The name with spaces and a semicolon stays a single argument, because the arguments are
    // handed over as a list and not as one command line.
    EXPECT_EQ(zenity_arguments({FileDialogMode::save, "SVG drawing", "svg", "Hall; rm -rf ~.svg"}),
              (std::vector<std::string>{"--file-selection", "--save", "--confirm-overwrite",
                                        "--filename=Hall; rm -rf ~.svg", "--file-filter=SVG drawing | *.svg"}));

    struct Row {
        std::string program;
        std::vector<std::string> arguments;
        DialogAnswer answer;
    };
    // Ordinary programs play the dialog's part. A line end after the path is removed. Status 1, or
    // success with no output, means cancelled, while another status or a program that cannot be
    // started means that no dialog is available.
    const Row rows[] = {
        {"printf", {"/work/a b.json\n"}, DialogChosen{"/work/a b.json"}},
        {"printf", {"$HOME; `x`"}, DialogChosen{"$HOME; `x`"}},  // taken as it stands
        {"false", {}, DialogCancelled{}},
        {"true", {}, DialogCancelled{}},  // nothing chosen
        {"sh", {"-c", "exit 5"}, DialogUnavailable{"sh exited with status 5"}},
        {"quillbeam-no-such-dialog", {}, DialogUnavailable{"quillbeam-no-such-dialog: No such file or directory"}},
    };
    for (const Row& row : rows) EXPECT_EQ(run_dialog_program(row.program, row.arguments), row.answer) << row.program;
}
