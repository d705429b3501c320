// Start-up with a settings file and a project on the command line, the exit hook's settings
// write, and the unsaved-changes and error dialogs the frame update shows.

#include "gui/tests/headless_fixture.hpp"
#include "gui/tests/drawn_text.hpp"
#include "gui/tests/fixture_models.hpp"

#include <algorithm>

#include "core/src/model/diagnostics.hpp"
#include "core/src/model/edit.hpp"
#include "core/src/model/validate.hpp"
#include "gui/src/app/files.hpp"
#include "gui/src/dialogs/material/material_draft.hpp"
#include "gui/src/foundation/settings_file.hpp"
#include "io/src/project_file.hpp"

using namespace quillbeam::gui;
using quillbeam::gui::testing::read_file;
namespace core = quillbeam::core;
namespace fs = std::filesystem;

namespace {

// A project "Bay" with two nodes, one member whose material and section do not exist (errors)
// and a load case without loads.
core::Project faulty_bay() {
    // The helper checks with EXPECT, not ASSERT, because a GoogleTest ASSERT returns without a
    // value and so cannot stand in a function that returns a project.
    core::Project project = core::new_project("Bay");
    auto& model = project.model;
    EXPECT_TRUE(core::add_node(model, {.id = 1, .x = 0.0, .y = 0.0}));
    EXPECT_TRUE(core::add_node(model, {.id = 2, .x = 4.0, .y = 0.0}));
    // Adding succeeds although nothing has id 7: the missing references are left for
    // validate_model to find, which is what the tests that open this project need.
    EXPECT_TRUE(core::add_member(model, {.id = 1, .start_node = 1, .end_node = 2, .material_id = 7,
                                         .section_id = 7}));
    EXPECT_TRUE(core::add_load_case(model, {.id = 1, .name = "G"}));
    return project;
}

// A fixed cantilever: nothing for validation to find.
core::Project clean_cantilever() {
    core::Project project = core::new_project("Cantilever");
    project.model = quillbeam::gui::testing::cantilever_model();
    return project;
}

// Settings and project files share config_dir_, so a project must not be named settings.json. A
// settings file has to be written before create(), which reads it.
class Startup : public quillbeam::gui::testing::Headless {
protected:
    fs::path project_file(const std::string& name, const core::Project& project) {
        const fs::path path = config_dir_ / name;
        EXPECT_TRUE(quillbeam::io::write_project_file(path, project));
        return path;
    }
    // The project named on the command line, read as the first frame begins to read it and
    // installed once the read has ended, before any frame has run.
    App open_at_start(const fs::path& path) {
        // Takes the steps of an opening one by one: begin the read, clear the waiting start-up
        // path because its opening has already begun, then install the result. With the path left
        // set, a later run_frame would still find a project waiting. What the steps put in the
        // local Frame is dropped, so tests look at the App instead.
        App app = create(StartupOptions{path});
        Frame frame;
        start_opening_project(app, path, frame);
        app.startup_project.reset();
        finish_opening(app);
        return app;
    }

    // A click on the dialog button captioned `text` (after its icon's glyph), once the dialog
    // that has just appeared has been measured and centred.
    Frame click_dialog(App& app, std::string_view text) {
        // ImGui knows the size of an auto-sized window only after a frame has submitted its
        // content, so the button's place in the first frame is not final and a click there could
        // miss. The click's own Frame is returned because requests such as close_window are read
        // from it.
        run_frame(app);
        run_frame(app);
        return click_widget(app, text);
    }
};

}  // namespace

TEST_F(Startup, AnInvalidSettingsFileIsAnEnglishWarningAndTheDefaultsStay) {
    write_settings("{\n  \"language\": \"pl\",\n  \"theme\": \"dark\"\n}\nx");
    App app = create();
    ASSERT_EQ(app.messages.size(), 2u);
    EXPECT_EQ(app.messages[0],
              (MessageEntry{"Settings file " + (config_dir_ / "settings.json").string() +
                                " is invalid (trailing characters at line 5 column 1); using defaults.",
                            MessageSeverity::warning}));
    EXPECT_EQ(app.messages[1].text, translate_args("app-started", {{"version", std::string("0.1.0")}}));
    // Settings and saved settings both hold the defaults and so compare equal, the state in which
    // on_exit leaves the file on disk alone.
    EXPECT_EQ(app.settings, AppSettings{});
    EXPECT_EQ(app.saved_settings, AppSettings{});

    // This is well-formed JSON with a value out of range: a colour channel is a u8, 0 to 255, and
    // 256 is one too many. The check stops after "column ", so it does not depend on how the
    // reader counts columns.
    write_settings("{\"appearance\": {\"light\": {\"primary\": [1, 2, 256]}}}");
    App bad_colour = create();
    ASSERT_EQ(bad_colour.messages.size(), 2u);
    EXPECT_NE(bad_colour.messages[0].text.find("(invalid value: integer `256`, expected u8 at line 1 column "),
              std::string::npos)
        << bad_colour.messages[0].text;

    write_settings("{\"theme\": \"dark\"}\n\n  \t\n");  // blank lines after the value are fine
    App fine = create();
    EXPECT_EQ(fine.messages.size(), 1u);
    EXPECT_EQ(fine.settings.theme, ThemePreference::dark);
}

TEST_F(Startup, AGoodSettingsFileSetsTheLanguageAndClampsTheDimmings) {
    // The dimmings lie on either side of the range 0 to 1: 1.5 comes down to 1.0 and -0.2 goes up
    // to 0.0. The unknown key must cause no warning, so the start message stays the only one.
    write_settings(R"({"language": "cs", "appearance": {"light": {"secondary_dimming": 1.5,
        "primary": [37, 99, 235]}, "dark": {"secondary_dimming": -0.2}}, "unknown": [1, 2]})");
    App app = create();
    EXPECT_EQ(i18n_state().language, UiLanguage::czech);
    ASSERT_EQ(app.messages.size(), 1u);
    EXPECT_EQ(app.messages[0].text, translate_args("app-started", {{"version", std::string("0.1.0")}}));
    // translate_args uses the current language, so the equality above would also hold if the
    // language had stayed English. Comparing with the English text shows that the switch took
    // effect.
    EXPECT_NE(app.messages[0].text, "Quillbeam 0.1.0 started.");
    EXPECT_EQ(app.settings.appearance.light.secondary_dimming, 1.0f);
    EXPECT_EQ(app.settings.appearance.dark.secondary_dimming, 0.0f);
    EXPECT_EQ(app.settings.appearance.light.primary, (Rgb8{37, 99, 235}));
    // The saved copy is taken after clamping. If it kept 1.5 against the 1.0 in use, the settings
    // would look changed without the user having touched them.
    EXPECT_EQ(app.saved_settings, app.settings);
    EXPECT_EQ(app.canvas.appearance, app.settings.appearance);
}

TEST_F(Startup, TheExitHookWritesTheSettingsOnlyWhenTheyChanged) {
    {
        App app = create();
        run_frame(app);
        app.on_exit();
        EXPECT_FALSE(fs::exists(config_dir_ / "settings.json"));  // not even a first file
    }
    // The line break and the unknown key make the text differ from what a writer of the known
    // settings would be expected to produce, so comparing the raw text catches a rewrite even when
    // the values are the same.
    const std::string original = "{\"theme\": \"light\",\n\"extra\": 1}";
    write_settings(original);
    {
        App app = create();
        app.on_exit();
        EXPECT_EQ(read_file(config_dir_ / "settings.json"), original);  // left as it was
    }
    {
        App app = create();
        // One changed field is enough to cause a write. The theme checked below comes from the
        // file loaded before, so the write must carry over the untouched settings too, and
        // afterwards the saved copy matches again.
        app.settings.auto_solve = false;
        app.on_exit();
        const auto saved = parse_app_settings(read_file(config_dir_ / "settings.json"));
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(*saved, app.settings);
        EXPECT_EQ(saved->theme, ThemePreference::light);
        EXPECT_EQ(app.saved_settings, app.settings);
    }
}

TEST_F(Startup, TheCommandLineProjectOpensWithItsMessagesInOrder) {
    const core::Project bay = faulty_bay();
    const fs::path path = project_file("bay.json", bay);
    App app = open_at_start(path);

    EXPECT_EQ(app.document.project.name, "Bay");
    EXPECT_EQ(app.document.path, std::optional<fs::path>(path));
    EXPECT_FALSE(has_unsaved_changes(app));
    EXPECT_FALSE(app.error_text.has_value());
    // Checked before the first run_frame, as a frame can use up a pending fit. Both views have
    // their own flag, so the one that is not showing is fitted as well.
    EXPECT_TRUE(app.canvas.fit_pending && app.canvas.view3d.fit_pending);
    EXPECT_EQ(run_frame(app).title, std::optional<std::string>("Bay (bay.json) \u2014 Quillbeam"));

    const auto findings = core::validate_model(app.document.project.model);
    ASSERT_TRUE(core::has_errors(findings));
    // Guards the fixture: without at least one error and one warning, the list built below would
    // not exercise both severities.
    ASSERT_TRUE(std::any_of(findings.begin(), findings.end(),
                            [](const auto& f) { return f.severity == core::Severity::Warning; }));
    // The whole log is compared, so an extra, missing or reordered entry fails. Findings follow
    // the two opening lines in the order validate_model gives them. The counts also cover both
    // word forms, "2 nodes" and "1 member".
    std::vector<MessageEntry> expected = {
        {"Quillbeam 0.1.0 started.", MessageSeverity::info},
        {"Opened " + path.string() + " (2 nodes, 1 member).", MessageSeverity::info},
    };
    for (const auto& finding : findings)
        expected.push_back({std::string(core::diagnostic_code_text(finding.code)) + ": " + finding.message,
                            finding.severity == core::Severity::Error ? MessageSeverity::error
                                                                      : MessageSeverity::warning});
    EXPECT_EQ(app.messages, expected);

    // A clean model.
    const core::Project clean = clean_cantilever();
    ASSERT_TRUE(core::validate_model(clean.model).empty());
    App opened = open_at_start(project_file("cantilever.json", clean));
    ASSERT_EQ(opened.messages.size(), 3u);
    EXPECT_EQ(opened.messages[1].text,
              "Opened " + (config_dir_ / "cantilever.json").string() + " (2 nodes, 1 member).");
    EXPECT_EQ(opened.messages[2], (MessageEntry{"Model validation found no problems.", MessageSeverity::info}));
    EXPECT_EQ(opened.bottom_tab, BottomTab::messages);
}

// A modulus of -1e308 in the file is named in its finding and in the Messages panel in a few
// characters, not in 309 digits over several lines.
TEST_F(Startup, AnAbsurdValueInTheFileIsWrittenShortInTheMessages) {
    core::Project project = clean_cantilever();
    project.model.materials.at(1).young_modulus = -1e308;
    App app = open_at_start(project_file("absurd.json", project));
    const std::string line = "FEM004: Material 1 has Young's modulus E = -1e308 Pa; it must be finite and positive.";
    EXPECT_NE(std::find(app.messages.begin(), app.messages.end(), MessageEntry{line, MessageSeverity::error}),
              app.messages.end());
    ASSERT_EQ(app.bottom_tab, BottomTab::messages);
    run_frame(app);
    run_frame(app);
    std::string drawn = quillbeam::gui::testing::drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts);
    EXPECT_NE(drawn.find(line), std::string::npos) << drawn;
    // In fixed notation 1e308 is a 1 followed by a long run of zeros, while the short form has no
    // such run. The text must be a named string: given a temporary, the ranges search returns a
    // dangling marker instead of a range.
    const auto digits = std::ranges::search_n(drawn, 16, '0');
    EXPECT_TRUE(digits.empty()) << drawn;
}

TEST_F(Startup, ARecoveryCopyBesideTheFileIsAnnouncedAndNotRead) {
    const fs::path path = project_file("plan.rev.json", core::new_project("Plan"));
    // Only the last extension gives way to the autosave ending: plan.rev.json becomes
    // plan.rev.autosave.json, and the ".rev" stays.
    const fs::path recovery = config_dir_ / "plan.rev.autosave.json";
    EXPECT_EQ(autosave_path(path), recovery);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // project is opened. Its content could not be parsed, so an attempt to load it would not go
    // unnoticed.
    std::ofstream(recovery) << "not even JSON";
    App app = create();
    // Starts on another tab so that the switch to Messages can be seen. Opening a project without
    // a recovery copy leaves the chosen tab as it is.
    app.bottom_tab = BottomTab::diagnostics;
    open_project_path(app, path);
    EXPECT_EQ(app.document.project.name, "Plan");
    ASSERT_EQ(app.messages.size(), 4u);
    EXPECT_EQ(app.messages[3],
              (MessageEntry{"A recovery copy from an earlier session exists: " + recovery.string() +
                                ". Open it to recover unsaved work; it is never loaded automatically.",
                            MessageSeverity::warning}));
    EXPECT_EQ(app.bottom_tab, BottomTab::messages);
    EXPECT_EQ(read_file(recovery), "not even JSON");
}

TEST_F(Startup, AProjectThatCannotBeOpenedKeepsUntitledAndShowsTheErrorDialog) {
    struct Row {
        std::string file;
        std::string content;  // none: the file does not exist
        std::string error_start;
    };
    // The rows fail at different depths: no file at all, text cut off inside the object, and
    // complete JSON whose format_version of 7 is refused.
    const Row rows[] = {
        {"missing.json", "", "No such file"},
        {"broken.json", "{\"format_version\": 1,", "invalid project file"},
        {"future.json", "{\"format_version\": 7}", ""},
    };
    for (const auto& row : rows) {
        const fs::path path = config_dir_ / row.file;
        if (!row.content.empty()) std::ofstream(path) << row.content;
        App app = open_at_start(path);
        EXPECT_EQ(app.document.project.name, "Untitled");
        EXPECT_FALSE(app.document.path.has_value());
        ASSERT_EQ(app.messages.size(), 2u) << row.file;
        const std::string prefix = "Could not open " + path.string() + ": ";
        EXPECT_TRUE(app.messages[1].text.starts_with(prefix + row.error_start)) << app.messages[1].text;
        EXPECT_EQ(app.messages[1].severity, MessageSeverity::error);
        EXPECT_EQ(app.error_text, std::optional<std::string>(app.messages[1].text));
        EXPECT_TRUE(blocking_window_open(app));
        EXPECT_EQ(run_frame(app).title, std::optional<std::string>("Untitled \u2014 Quillbeam"));

        // The dialog shows the text; OK closes it and the log keeps the message.
        ImGuiWindow* dialog = ImGui::FindWindowByName("###quillbeam_file_error");
        ASSERT_TRUE(dialog && dialog->Active);
        click_dialog(app, "OK");
        EXPECT_FALSE(app.error_text.has_value());
        // The dialog was still submitted in the frame that took the click. Active drops only in a
        // later frame that no longer submits it, and ImGui keeps the window object, so the pointer
        // stays usable.
        run_frame(app);
        EXPECT_FALSE(dialog->Active);
        EXPECT_EQ(app.messages.size(), 2u);
    }
}

TEST_F(Startup, OpeningResetsWhatBelongedToTheOldDocument) {
    const fs::path path = project_file("bay.json", faulty_bay());
    App app = create();
    // Everything is set away from its fresh state first, so that a missed reset shows. Node 1 also
    // exists in the project being opened: a selection that survived would quietly point at a
    // different node with the same id.
    app.tool_state.tool = Tool::member;
    app.tool_state.load_case = 3;
    app.tool_state.material = 1;
    app.tool_state.section = 2;
    app.selection.items = {{SelectionKind::node, 1}};
    app.stage = Stage::results;
    app.editors.material = new_material_draft(quillbeam::core::StressUnit::mpa);
    app.outcome = AnalysisSolved{{}, 0};
    app.canvas.grid_origin = {2.0, 0.0};
    app.canvas.picking_grid_origin = true;
    app.canvas.view.scale = 250.0;
    app.bottom_tab = BottomTab::results;
    app.history.undo.push_back({});
    open_project_path(app, path);
    EXPECT_EQ(app.tool_state.tool, Tool::member);  // the kind stays
    EXPECT_FALSE(app.tool_state.load_case || app.tool_state.material || app.tool_state.section);
    EXPECT_TRUE(app.selection.items.empty());
    EXPECT_EQ(app.stage, Stage::geometry);
    EXPECT_FALSE(app.editors.any_open());
    EXPECT_TRUE(std::holds_alternative<std::monostate>(app.outcome));
    EXPECT_EQ(app.canvas.grid_origin, (quillbeam::core::Vec2{0.0, 0.0}));
    EXPECT_FALSE(app.canvas.picking_grid_origin);
    EXPECT_EQ(app.canvas.view.scale, 250.0);  // the view itself stays
    EXPECT_EQ(app.bottom_tab, BottomTab::results);
    EXPECT_TRUE(app.history.undo.empty());
    // The snapshot must move to the new model together with the cleared undo list. One of the old
    // model would differ from the document although nothing had been edited.
    EXPECT_EQ(app.history.snapshot, app.document.project.model);
}

TEST_F(Startup, ACloseWithUnsavedChangesAsksAndDiscardThenCloses) {
    App app = create();
    run_frame(app);
    // Renaming the project alone counts as an unsaved change; the model is untouched.
    app.document.project.name = "Hall";
    Frame asked = run_frame(app, true);
    EXPECT_TRUE(asked.cancel_close);
    EXPECT_EQ(app.pending_file_action, FileAction::quit);
    run_frame(app);
    ImGuiWindow* dialog = ImGui::FindWindowByName("###quillbeam_unsaved_changes");
    ASSERT_TRUE(dialog && dialog->Active);
    EXPECT_EQ(std::string(dialog->Name), "Unsaved changes###quillbeam_unsaved_changes");

    // Save for a project without a file asks for one; cancelling that dialog drops the
    // pending Quit and changes nothing else.
    std::vector<FileDialogRequest> asked_for;
    // Answers in place of a file dialog and records each request, so the test can tell how often
    // it was asked and with what. The suggested name is the project's name with the extension,
    // "Hall" giving "Hall.json".
    app.file_chooser = [&](const FileDialogRequest& request) -> DialogAnswer {
        asked_for.push_back(request);
        return DialogCancelled{};
    };
    Frame not_saved = click_dialog(app, "Save");
    ASSERT_EQ(asked_for.size(), 1u);
    EXPECT_EQ(asked_for[0], (FileDialogRequest{FileDialogMode::save, "Quillbeam project", "json", "Hall.json"}));
    EXPECT_FALSE(app.pending_file_action.has_value());
    EXPECT_FALSE(not_saved.close_window);
    EXPECT_TRUE(has_unsaved_changes(app));

    // Asked again; Cancel drops the pending Quit and the window stays.
    EXPECT_TRUE(run_frame(app, true).cancel_close);
    Frame cancelled = click_dialog(app, "Cancel");
    EXPECT_FALSE(app.pending_file_action.has_value());
    EXPECT_FALSE(cancelled.close_window);
    run_frame(app);
    EXPECT_FALSE(dialog->Active);

    // Asked again; Discard changes closes the window, and the close request then goes through.
    EXPECT_TRUE(run_frame(app, true).cancel_close);
    Frame discarded = click_dialog(app, "Discard changes");
    EXPECT_TRUE(discarded.close_window);
    // The document is still unsaved after discarding, so the close request that follows would be
    // asked about again without this flag and the window could not close.
    EXPECT_TRUE(app.allow_close);
    EXPECT_FALSE(app.pending_file_action.has_value());
    EXPECT_FALSE(run_frame(app, true).cancel_close);
    EXPECT_EQ(app.document.project.name, "Hall");  // discarding changes nothing in the document
}

TEST_F(Startup, SaveInTheUnsavedChangesDialogWritesTheFileThenRunsTheAction) {
    const fs::path path = project_file("bay.json", faulty_bay());
    App app = open_at_start(path);
    app.document.project.name = "Bay 2";
    // The action is set directly, as if New had been chosen with changes unsaved. The document
    // already has a path, so Save writes there without asking for a file.
    app.pending_file_action = FileAction::new_project;
    run_frame(app);
    const Frame saved = click_dialog(app, "Save");
    EXPECT_FALSE(saved.close_window);
    const auto reread = quillbeam::io::read_project_file(path);
    ASSERT_TRUE(reread.has_value());
    EXPECT_EQ(reread->name, "Bay 2");
    // Then New ran: an untitled project with nothing unsaved.
    EXPECT_EQ(app.document.project.name, "Untitled");
    EXPECT_FALSE(app.document.path.has_value());
    EXPECT_FALSE(has_unsaved_changes(app));
    // Guards the index below, which would wrap round on an empty log. "Saved" must come before
    // "New project.", since the action may run only after the write has succeeded.
    ASSERT_GE(app.messages.size(), 2u);
    EXPECT_EQ(app.messages[app.messages.size() - 2].text, "Saved " + path.string() + ".");
    EXPECT_EQ(app.messages.back().text, "New project.");

    // A save that fails keeps the document, logs and shows the error, and runs nothing.
    const fs::path blocked = config_dir_ / "folder.json";
    // A folder with something in it stands where the file should go, so the path can be neither
    // written as a file nor replaced by one.
    fs::create_directories(blocked / "inside");
    App other = open_at_start(project_file("hall.json", core::new_project("Hall")));
    other.document.path = blocked;
    other.document.project.name = "Hall 2";
    EXPECT_FALSE(save_to_path(other, blocked, 0.0));
    EXPECT_EQ(other.document.path, std::optional<fs::path>(blocked));
    EXPECT_TRUE(has_unsaved_changes(other));
    ASSERT_TRUE(other.error_text.has_value());
    EXPECT_TRUE(other.error_text->starts_with("Could not save " + blocked.string() + ": ")) << *other.error_text;
    EXPECT_EQ(other.messages.back(), (MessageEntry{*other.error_text, MessageSeverity::error}));
}
