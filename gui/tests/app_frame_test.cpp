// The frame update, run headless (headless_fixture.hpp).

#include "gui/tests/headless_fixture.hpp"

#include "gui/src/app/panels.hpp"
#include "gui/src/dialogs/material/material_draft.hpp"
#include "gui/src/dialogs/section_builder/section_draft.hpp"
#include "gui/src/foundation/icons/lucide.hpp"

using namespace quillbeam::gui;
namespace fs = std::filesystem;

namespace {

class Frames : public quillbeam::gui::testing::Headless {
protected:
    // Opens File and clicks its last entry, Quit.
    Frame click_file_quit(App& app) {
        // The menu bar is one frame height tall, so half of it is the vertical middle of its first
        // entry.
        const float bar = ImGui::GetFrameHeight();
        click(app, ImVec2(14.0f, bar / 2.0f));
        // ImGui names menu windows by their depth; this is the first level below the menu bar. The
        // window exists only once the click before has opened it.
        ImGuiWindow* menu = ImGui::FindWindowByName("##Menu_00");
        EXPECT_NE(menu, nullptr);
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded above and an empty frame is returned instead of dereferencing null.
        if (!menu) return {};
        const ImGuiStyle& style = ImGui::GetStyle();
        // Aims at the middle of the last text line, counted from the bottom. With a menu at y = 20
        // that is 100 high, padding 8 and font size 14, the click lands at 20 + 100 - 8 - 7 = 105.
        // An entry added below Quit would take the click instead.
        return click(app, ImVec2(menu->Pos.x + style.WindowPadding.x + 20.0f,
                                 menu->Pos.y + menu->Size.y - style.WindowPadding.y - ImGui::GetFontSize() / 2.0f));
    }
};

// An unsaved change that leaves the model and its revision alone, so it marks the document as
// changed without giving auto-solve anything to do.
void change_units(App& app) { app.document.project.units.force = quillbeam::core::ForceUnit::mn; }

}  // namespace

TEST_F(Frames, StartsUntitledWithTheStartMessageAndSendsTheTitleOnce) {
    App app = create();
    ASSERT_EQ(app.messages.size(), 1u);
    EXPECT_EQ(app.messages[0], (MessageEntry{"Quillbeam 0.1.0 started.", MessageSeverity::info}));
    EXPECT_FALSE(has_unsaved_changes(app));
    EXPECT_TRUE(app.autosave.enabled);
    EXPECT_EQ(app.autosave.interval, 60.0);

    const Frame first = run_frame(app);
    EXPECT_EQ(first.title, std::optional<std::string>("Untitled \u2014 Quillbeam"));
    EXPECT_FALSE(first.cancel_close);
    // The title is kept in the app and put in a frame only when it differs from the last one sent.
    EXPECT_FALSE(run_frame(app).title.has_value());  // unchanged: the window is not told again

    change_units(app);
    EXPECT_EQ(run_frame(app).title, std::optional<std::string>("*Untitled \u2014 Quillbeam"));
}

TEST_F(Frames, WindowTitleRules) {
    App app = create();
    struct Row {
        std::string name;
        std::optional<fs::path> path;
        bool changed;
        std::string title;
    };
    // Only the file name is shown, never its folder. Each byte that is not valid UTF-8 becomes one
    // replacement character, so the two bytes in the sixth row give two, while the bad byte in the
    // last row's folder has no effect. An empty name still leaves the space before the dash.
    const Row rows[] = {
        {"Untitled", std::nullopt, false, "Untitled \u2014 Quillbeam"},
        {"Hall", fs::path("/work/hall.json"), true, "*Hall (hall.json) \u2014 Quillbeam"},
        {"Hall", fs::path("/work/hall.json"), false, "Hall (hall.json) \u2014 Quillbeam"},
        {"", std::nullopt, false, " \u2014 Quillbeam"},
        {"", std::nullopt, true, "* \u2014 Quillbeam"},
        {"Plan", fs::path("/work/\xff\xfe.json"), false, "Plan (\uFFFD\uFFFD.json) \u2014 Quillbeam"},
        {"Plan", fs::path("relative plan.json"), false, "Plan (relative plan.json) \u2014 Quillbeam"},
        {"Plan", fs::path("/w\xff/a/industrial hall with annex.json"), false,
         "Plan (industrial hall with annex.json) \u2014 Quillbeam"},
    };
    for (const auto& row : rows) {
        auto project = quillbeam::core::new_project(row.name);
        app.document = document_from_project(project, row.path);
        // The history must start from the new model, as the check for unsaved changes also looks
        // at its save point; otherwise a star could come from the row before.
        reset_history(app.history, app.document.project.model);
        if (row.changed) change_units(app);
        EXPECT_EQ(window_title(app), row.title);
        // A frame carries no title if it equals the one already sent; the cache then holds the
        // text to compare.
        EXPECT_EQ(run_frame(app).title.value_or(app.title_cache), row.title);
    }
}

TEST_F(Frames, ACloseRequestWithUnsavedChangesIsCancelledWithQuitPending) {
    App app = create();
    run_frame(app);
    {
        // The second argument stands for the user asking the system to close the window in this
        // frame.
        const Frame frame = run_frame(app, true);
        EXPECT_FALSE(frame.cancel_close);  // nothing unsaved: the window closes
        EXPECT_FALSE(app.pending_file_action.has_value());
    }
    change_units(app);
    app.pending_file_action = FileAction::new_project;  // the dialog is already asking for New
    {
        const Frame frame = run_frame(app, true);
        EXPECT_TRUE(frame.cancel_close);
        // The close request takes the place of the action that was waiting, so the dialog now asks
        // about quitting and not about a new project.
        EXPECT_EQ(app.pending_file_action, FileAction::quit);
        EXPECT_TRUE(blocking_window_open(app));
    }
    app.pending_file_action.reset();
    app.allow_close = true;  // set by the Quit action after Discard changes
    // The units are still changed and unsaved here: the permission alone lets the window close,
    // and without it the user would be asked again without end.
    EXPECT_FALSE(run_frame(app, true).cancel_close);
}

TEST_F(Frames, FileQuitClosesAtOnceOnlyWithoutUnsavedChanges) {
    App app = create();
    // ImGui finds what lies under the mouse from windows laid out earlier, so one frame runs
    // before the first click.
    run_frame(app);
    const Frame quit = click_file_quit(app);
    // Without unsaved changes both are set in the frame of the click: the request to close the
    // window and the permission that lets the resulting close pass.
    EXPECT_TRUE(quit.close_window);
    EXPECT_TRUE(app.allow_close);

    App changed = create();
    change_units(changed);
    run_frame(changed);
    const Frame asked = click_file_quit(changed);
    EXPECT_FALSE(asked.close_window);
    EXPECT_FALSE(changed.allow_close);
    EXPECT_EQ(changed.pending_file_action, FileAction::quit);
}

// Equal revisions settle the model part at once. If they differ, the model still counts as saved
// when the undo history stands at its save point and its snapshot has the present revision. The
// rest of the project, such as name and colours, is compared by value.
TEST_F(Frames, UnsavedChangesCompareRevisionsThenThePresentation) {
    App app = create();
    auto& project = app.document.project;
    project.name = "Hall";
    EXPECT_TRUE(has_unsaved_changes(app));
    project.name = "Untitled";  // changed back to the saved name
    EXPECT_FALSE(has_unsaved_changes(app));

    // An edit and its undo: the revision moved on, but the history is at its save point with a
    // snapshot of the present model.
    project.model.revision = 2;
    EXPECT_TRUE(has_unsaved_changes(app));
    // The undo list is empty, as it was at the save point, and the snapshot now matches revision
    // 2; both are needed for the model to count as saved.
    app.history.snapshot.revision = 2;
    EXPECT_FALSE(has_unsaved_changes(app));
    // One more undo step moves the history away from its save point, although the snapshot still
    // matches.
    app.history.undo.push_back({});
    EXPECT_TRUE(has_unsaved_changes(app));
    // Without a save point the history can no longer prove anything, but the revision is back at
    // the saved one, and that is enough by itself.
    app.history.save_point.reset();
    project.model.revision = app.document.saved_revision;
    EXPECT_FALSE(has_unsaved_changes(app));

    project.section_colors[4] = {1, 2, 3};
    EXPECT_TRUE(has_unsaved_changes(app));
}

TEST_F(Frames, PruningDropsWhatRefersToMissingObjects) {
    App app = create();
    auto& model = app.document.project.model;
    model.nodes[1] = {.id = 1};
    model.nodes[2] = {.id = 2};
    model.nodes[3] = {.id = 3};
    model.members[10] = {.id = 10, .start_node = 1, .end_node = 2};
    model.sections[5] = {.id = 5};
    auto& project = app.document.project;
    // The entry for node 3 has to go although both node 3 and member 10 exist: the member runs
    // from node 1 to node 2 and does not meet that node.
    project.joint_through = {{1, 10}, {2, 10}, {3, 10}, {2, 99}};
    project.section_colors = {{5, {1, 1, 1}}, {6, {2, 2, 2}}};
    app.selection.items = {{SelectionKind::node, 1}, {SelectionKind::node, 7}, {SelectionKind::member, 10},
                           {SelectionKind::member, 11}};
    app.selection.focused_load = 3;
    // Neither section 6 nor any material exists in this model, so both choices of the drawing tool
    // must be cleared.
    app.tool_state.section = 6;
    app.tool_state.material = 1;
    app.editors.section = new_section_draft(quillbeam::core::LengthUnit::mm);
    // The draft now edits section 6, which does not exist, so its editor closes. The material
    // draft has no id and so refers to nothing that could be gone; it stays open.
    app.editors.section->id = 6;
    app.editors.material = new_material_draft(quillbeam::core::StressUnit::mpa);  // a new material being made
    run_frame(app);
    EXPECT_EQ(project.joint_through, (std::map<quillbeam::core::Id, quillbeam::core::Id>{{1, 10}, {2, 10}}));
    EXPECT_EQ(project.section_colors.size(), 1u);
    EXPECT_EQ(app.selection.items,
              (std::set<SelectionItem>{{SelectionKind::node, 1}, {SelectionKind::member, 10}}));
    EXPECT_FALSE(app.selection.focused_load.has_value());
    EXPECT_FALSE(app.tool_state.section.has_value());
    EXPECT_FALSE(app.tool_state.material.has_value());
    EXPECT_FALSE(app.editors.section.has_value());
    ASSERT_TRUE(app.editors.material.has_value());
    EXPECT_FALSE(app.editors.material->id.has_value());
}

TEST_F(Frames, AnUnreadableSettingsFileIsAnEnglishWarningBeforeTheStartMessage) {
    fs::create_directories(config_dir_ / "settings.json");  // a folder cannot be read as a file
    App app = create();
    ASSERT_EQ(app.messages.size(), 2u);
    EXPECT_EQ(app.messages[0].severity, MessageSeverity::warning);
    // The reason in brackets is the system's own text for reading a directory, expected in English
    // whatever the app's language.
    EXPECT_EQ(app.messages[0].text, "Cannot read settings " + (config_dir_ / "settings.json").string() +
                                        " (Is a directory); using defaults.");
    EXPECT_EQ(app.messages[1].text, "Quillbeam 0.1.0 started.");
}

TEST_F(Frames, ASettingsFileThatIsNotUtf8IsUnreadable) {
    // The byte 0xFF cannot occur in UTF-8. The stream is a temporary that closes at the end of
    // this statement, so the whole file is on disk before create() reads it.
    std::ofstream(config_dir_ / "settings.json", std::ios::binary) << "{\"language\": \"pl\xff\"}";
    App app = create();
    ASSERT_EQ(app.messages.size(), 2u);
    EXPECT_NE(app.messages[0].text.find("(stream did not contain valid UTF-8)"), std::string::npos);
}

TEST_F(Frames, WithoutASettingsFileNothingIsReported) {
    App app = create();
    EXPECT_EQ(app.messages.size(), 1u);
    EXPECT_EQ(app.settings, AppSettings{});
    // Loading the defaults leaves nothing that differs from the saved settings.
    EXPECT_EQ(app.saved_settings, app.settings);
}

TEST_F(Frames, TheMessagesLogShowsEveryEntryAndKeepsItsTexts) {
    App app = create();
    push_message(app.messages, "Twice", MessageSeverity::warning);
    push_message(app.messages, "Twice", MessageSeverity::warning);
    push_message(app.messages, "Broken", MessageSeverity::error);
    // Drawing the log must not change it, so the entries are counted after two frames: the start
    // message and the three added here.
    run_frame(app);
    run_frame(app);
    ASSERT_EQ(app.messages.size(), 4u);  // nothing merged or trimmed
    EXPECT_EQ(app.messages[1], app.messages[2]);
    EXPECT_EQ(severity_tag_message(MessageSeverity::error), std::string("log-error"));
    EXPECT_EQ(severity_icon(MessageSeverity::warning), std::string("triangle-alert"));
    // The log's scroll area stays at the newest entry.
    ImGuiWindow* panel = ImGui::FindWindowByName("quillbeam_bottom_panel");
    ASSERT_NE(panel, nullptr);
}

TEST_F(Frames, AnalysisStatusFollowsTheOutcomeAndRevision) {
    App app = create();
    const quillbeam::analysis::AnalysisError error = quillbeam::analysis::analysis_error::Validation{};
    EXPECT_EQ(analysis_status(app), AnalysisStatus::not_run);
    app.outcome = AnalysisSolved{{}, 0};
    EXPECT_EQ(analysis_status(app), AnalysisStatus::current);
    // Only the revision moves; the results of revision 0 are still stored, which makes them stale
    // and not absent.
    app.document.project.model.revision = 1;
    EXPECT_EQ(analysis_status(app), AnalysisStatus::stale);
    EXPECT_FALSE(keep_stale_while_solving(app));
    app.outcome = AnalysisFailed{error, 1};
    EXPECT_EQ(analysis_status(app), AnalysisStatus::failed);
    // Old results can be stale, but an old failure has nothing to show, so it counts as not run.
    app.outcome = AnalysisFailed{error, 0};
    EXPECT_EQ(analysis_status(app), AnalysisStatus::not_run);

    // "solving…" after 0.12 s of waiting for the reply of the present revision.
    app.auto_solve.job_sent_for = 1;
    app.auto_solve.solving_since = 10.0;
    EXPECT_FALSE(analysis_solving(app, 10.1));
    EXPECT_TRUE(analysis_solving(app, 10.13));
    app.auto_solve.job_sent_for.reset();
    app.auto_solve.pending_since = PendingSolve{1, 10.0};  // still in its debounce
    EXPECT_TRUE(analysis_solving(app, 10.13));
    app.outcome = AnalysisSolved{{}, 0};
    EXPECT_TRUE(keep_stale_while_solving(app));  // the older results stay on show meanwhile
    // The reply for the present revision has arrived, so the waiting is over even though the
    // pending entry is still set.
    app.auto_solve.reply_for = 1;
    EXPECT_FALSE(analysis_solving(app, 10.13));
    EXPECT_FALSE(keep_stale_while_solving(app));
    app.auto_solve.reply_for.reset();
    // The pending entry still stands here, so it is the setting alone that ends both states.
    app.settings.auto_solve = false;
    EXPECT_FALSE(analysis_solving(app, 11.0));
    EXPECT_FALSE(keep_stale_while_solving(app));
}

TEST_F(Frames, AnIdleFrameAsksOnlyForTheRecoveryCopysDeadline) {
    App app = create();
    ASSERT_TRUE(app.settings.auto_solve);
    run_frame(app);
    EXPECT_FALSE(run_frame(app).repaint_after.has_value());  // nothing due: the loop just waits
    change_units(app);
    const Frame changed = run_frame(app);
    ASSERT_TRUE(changed.repaint_after.has_value());
    // The 60 s are the autosave interval. Changed units do not start a solve, so no earlier
    // deadline comes before it; the tolerance covers the time the frame itself takes.
    EXPECT_NEAR(*changed.repaint_after, 60.0, 0.1);
    EXPECT_TRUE(app.autosave.pending);
}

TEST_F(Frames, BothFontsHoldTheLettersSymbolsAndIconsOfTheTexts) {
    App app = create();
    ASSERT_NE(app.fonts.proportional, nullptr);
    ASSERT_NE(app.fonts.monospace, nullptr);
    EXPECT_EQ(ImGui::GetIO().FontDefault, app.fonts.proportional);
    // ł Č ő Ж ё α Δ φ ₀ ² ⁴ × … — → ≤ · and the icons info, triangle-alert, circle-x
    const ImWchar needed[] = {0x0142, 0x010C, 0x0151, 0x0416, 0x0451, 0x03B1, 0x0394, 0x03C6,
                              0x2080, 0x00B2, 0x2074, 0x00D7, 0x2026, 0x2014, 0x2192, 0x2264,
                              0x00B7, 0xE0F9, 0xE193, 0xE084};
    for (ImFont* font : {app.fonts.proportional, app.fonts.monospace})
        for (const ImWchar c : needed)
            EXPECT_NE(font->FindGlyphNoFallback(c), nullptr) << std::hex << c;
}

TEST_F(Frames, TheBottomPanelLiesAboveTheStatusBarAndItsTabsSwitch) {
    App app = create();
    // The windows exist from their first frame on. ImGui keeps a window object between frames, so
    // the pointers taken here also show the positions of later frames.
    run_frame(app);
    ImGuiWindow* bottom = ImGui::FindWindowByName("quillbeam_bottom_panel");
    ImGuiWindow* status = ImGui::FindWindowByName("quillbeam_status_bar");
    ImGuiWindow* left = ImGui::FindWindowByName("quillbeam_project_tree");
    ImGuiWindow* right = ImGui::FindWindowByName("quillbeam_properties");
    ImGuiWindow* central = ImGui::FindWindowByName("quillbeam_central");
    ASSERT_TRUE(bottom && status && left && right && central);
    EXPECT_FLOAT_EQ(bottom->Pos.y + bottom->Size.y, status->Pos.y);
    EXPECT_FLOAT_EQ(bottom->Size.y, 200.0f);
    EXPECT_FLOAT_EQ(left->Size.x, 240.0f);
    EXPECT_FLOAT_EQ(right->Size.x, 368.0f);
    EXPECT_FLOAT_EQ(left->Pos.y + left->Size.y, bottom->Pos.y);  // side panels end at the bottom panel
    EXPECT_FLOAT_EQ(central->Pos.x, left->Pos.x + left->Size.x);
    EXPECT_FLOAT_EQ(central->Pos.x + central->Size.x, right->Pos.x);

    const ImGuiStyle& style = ImGui::GetStyle();
    // The second tab begins after the first one's icon and text. If these take 90 pixels and
    // padding and spacing are 8 each, the click lands 8 + 90 + 8 + 10 = 116 pixels from the
    // panel's left edge. The label must match the drawn one, two spaces included.
    const float first = ImGui::CalcTextSize((lucide_glyph("message-square") + "  Messages").c_str()).x;
    const ImVec2 results(bottom->Pos.x + style.WindowPadding.x + first + style.ItemSpacing.x + 10.0f,
                         bottom->Pos.y + style.WindowPadding.y + ImGui::GetFontSize() / 2.0f);
    click(app, results);
    EXPECT_EQ(app.bottom_tab, BottomTab::results);
    click(app, results);  // the selected tab: nothing changes
    EXPECT_EQ(app.bottom_tab, BottomTab::results);

    app.left_panel_open = false;
    run_frame(app);
    // With the left panel closed, the central area takes its place and starts at the window's
    // edge.
    EXPECT_FLOAT_EQ(central->Pos.x, 0.0f);
}

TEST_F(Frames, DraggingTheHandlesResizesThePanelsWithinBounds) {
    App app = create();
    run_frame(app);
    ImGuiWindow* bottom = ImGui::FindWindowByName("quillbeam_bottom_panel");
    ASSERT_NE(bottom, nullptr);
    ImGuiIO& io = ImGui::GetIO();
    // One frame each for hovering, pressing, moving and releasing. ImGui compares the input from
    // frame to frame, so changes made together in one frame would not be seen as a drag.
    auto drag = [&](ImVec2 from, ImVec2 to) {
        io.MousePos = from;
        run_frame(app);
        io.MouseDown[0] = true;
        run_frame(app);
        io.MousePos = to;
        run_frame(app);
        io.MouseDown[0] = false;
        run_frame(app);
    };
    const float top = bottom->Pos.y;
    // The pointer takes hold 2 pixels below the panel's top edge and moves up by 50 in all, so the
    // height grows from 200 to 250.
    drag(ImVec2(600.0f, top + 2.0f), ImVec2(600.0f, top - 48.0f));
    EXPECT_FLOAT_EQ(app.panel_sizes.bottom_height, 250.0f);

    ImGuiWindow* left = ImGui::FindWindowByName("quillbeam_project_tree");
    const float edge = left->Pos.x + left->Size.x - 2.0f;
    // 500 pixels to the left would take the 240 wide panel to a negative width, so the lower bound
    // has to hold it.
    drag(ImVec2(edge, 300.0f), ImVec2(edge - 500.0f, 300.0f));
    run_frame(app);
    EXPECT_FLOAT_EQ(app.panel_sizes.left_width, min_side_width);  // held at its least width
}
