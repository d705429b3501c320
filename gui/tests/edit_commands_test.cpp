// Undo, redo, copy and paste as the shell runs them on the application object, headless.

#include "gui/tests/headless_fixture.hpp"

#include "core/src/model/edit.hpp"
#include "gui/src/app/clipboard_commands.hpp"
#include "gui/src/app/files.hpp"
#include "gui/src/app/undo_commands.hpp"
#include "gui/tests/fixture_models.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;
namespace fixtures = quillbeam::gui::testing;

namespace {

// Holds the text last handed to the clipboard callback. It lives at namespace scope because the
// callback is a plain function pointer, which a lambda can convert to only when it captures
// nothing.
std::string system_clipboard;

// Runs the commands on an App built by app_with_cantilever and judges them by the newest message,
// the model, the pick mode and the captured clipboard text.
class EditCommands : public fixtures::Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        // The string outlives a single test, so text copied by an earlier one would break the
        // check that a waiting copy has written nothing yet.
        system_clipboard.clear();
        ImGui::GetIO().SetClipboardTextFn = [](void*, const char* text) { system_clipboard = text; };
    }

    // The model is assigned directly, so the history is restarted from it and the saved revision
    // set to its own. A test therefore begins with nothing to undo and no unsaved changes.
    App app_with_cantilever() {
        App app = create();
        app.document.project.model = fixtures::cantilever_model();
        reset_history(app.history, app.document.project.model);
        app.document.saved_revision = app.document.project.model.revision;
        return app;
    }
    // Needs at least one message in the list, since back() on an empty one is undefined.
    static const MessageEntry& last(const App& app) { return app.messages.back(); }
};

// Changes a copy of the node and hands it to replace_node. The function returns void because a
// failing ASSERT_TRUE leaves through a plain return; at() throws for an unknown id.
void move_node(core::Model& model, core::Id id, double x) {
    core::Node node = model.nodes.at(id);
    node.x = x;
    ASSERT_TRUE(core::replace_node(model, node));
}

}  // namespace

TEST_F(EditCommands, UndoAndRedoReportTheirEntry) {
    App app = app_with_cantilever();
    const std::size_t messages = app.messages.size();
    undo_command(app, 1.0);
    EXPECT_EQ(app.messages.size(), messages);  // nothing to undo: no message

    move_node(app.document.project.model, 2, 4.0);
    // The move went straight to the model. This frame lets the history record it as an entry,
    // without which the undo below would have nothing to take back.
    run_frame(app);
    EXPECT_TRUE(has_unsaved_changes(app));
    undo_command(app, 10.0);
    EXPECT_EQ(last(app), (MessageEntry{"Undid edit node 2.", MessageSeverity::info}));
    EXPECT_FALSE(has_unsaved_changes(app));  // back at the save point
    redo_command(app, 11.0);
    EXPECT_EQ(last(app), (MessageEntry{"Redid edit node 2.", MessageSeverity::info}));
    EXPECT_TRUE(has_unsaved_changes(app));
}

// An undo refused by a member load outside its entry: the model keeps its state, the
// history is empty, and the document is not taken for saved.
TEST_F(EditCommands, AFailedUndoKeepsTheModelAndTheUnsavedMark) {
    App app = app_with_cantilever();
    core::Model& model = app.document.project.model;
    // The frame after this edit records member 2 as the entry that the undo will try to remove.
    ASSERT_TRUE(core::add_member(model, {.id = 2, .start_node = 2, .end_node = 1, .material_id = 1, .section_id = 1}));
    run_frame(app);
    ASSERT_TRUE(core::add_member_load(model, {.id = 7, .load_case_id = 1, .member_id = 2}));
    // With the snapshot equal to the present model there is no difference left to record. Undoing
    // the entry of member 2 then meets load 7, which still refers to that member.
    app.history.snapshot = model;  // a load the history never saw
    const core::Model before = model;

    undo_command(app, 5.0);
    EXPECT_EQ(last(app), (MessageEntry{"Undo failed: member 2 cannot be removed: it is used by member load 7. "
                                       "The edit history was cleared.",
                                       MessageSeverity::error}));
    EXPECT_EQ(model, before);
    EXPECT_TRUE(app.history.undo.empty() && app.history.redo.empty());
    EXPECT_FALSE(newest_undo_label(app.history).has_value());
    // An emptied history must not be read as the save point: member 2 and load 7 are still in the
    // model and were never saved.
    EXPECT_TRUE(has_unsaved_changes(app));
    EXPECT_EQ(window_title(app), "*Untitled \u2014 Quillbeam");
}

TEST_F(EditCommands, CopyWaitsForABasePointIn2DAndCopiesAtOnceIn3D) {
    App app = app_with_cantilever();
    copy_selection(app);
    EXPECT_EQ(last(app), (MessageEntry{"Nothing to copy: select nodes or members.", MessageSeverity::warning}));
    EXPECT_FALSE(app.clipboard.has_value());

    app.selection.items = {{SelectionKind::member, 1}};
    copy_selection(app);
    EXPECT_TRUE(std::holds_alternative<clipboard_pick::CopyBase>(app.pick_mode));
    EXPECT_EQ(last(app).text, "Click insertion point for copy (Esc to cancel)");
    // In 2D the copy so far is only a pending pick, so neither clipboard has received anything.
    EXPECT_TRUE(system_clipboard.empty());

    app.canvas.view3d_active = true;
    // Starts from a count other than zero, so that the reset to 0 checked at the end is visible.
    app.paste_count = 4;
    copy_selection(app);
    // Only the member is selected; its two end nodes come along, which gives 2 nodes and 1 member.
    EXPECT_EQ(system_clipboard, "Quillbeam selection: 2 nodes, 1 member");
    EXPECT_EQ(last(app), (MessageEntry{"Copied 2 nodes and 1 member.", MessageSeverity::info}));
    ASSERT_TRUE(app.clipboard.has_value());
    EXPECT_EQ(app.clipboard->base, (core::Vec2{0.0, 0.0}));
    EXPECT_EQ(app.paste_count, 0u);
}

TEST_F(EditCommands, PastesIn3DStepFurtherEachTime) {
    App app = app_with_cantilever();
    app.canvas.view3d_active = true;
    // Paste number i lands i steps from the copied node. Node 1 has y = 0, so a step of (0, 1)
    // gives y = 1, 2 and 3.
    app.paste_step = {0.0, 1.0};
    app.selection.items = {{SelectionKind::node, 1}};
    copy_selection(app);
    for (int i = 1; i <= 3; ++i) {
        request_paste(app);
        EXPECT_EQ(last(app), (MessageEntry{"Pasted 1 node and 0 members.", MessageSeverity::info}));
        // A paste selects what it created, so the single selected item is the new node whose
        // position is read next.
        ASSERT_EQ(app.selection.items.size(), 1u);
        const core::Node& pasted = app.document.project.model.nodes.at(app.selection.items.begin()->id);
        EXPECT_EQ(pasted.y, static_cast<double>(i));
    }
    EXPECT_EQ(app.paste_count, 3u);
    copy_selection(app);  // the last copy, selected: a new copy restarts the steps
    request_paste(app);
    EXPECT_EQ(app.paste_count, 1u);

    app.canvas.view3d_active = false;
    // In 2D a request only waits for the target point; nothing is pasted yet.
    request_paste(app);
    EXPECT_TRUE(std::holds_alternative<clipboard_pick::PasteTarget>(app.pick_mode));
}

// Copied and pasted onto itself in the 2D view: every node and member is reused, and the
// loads are added again, which the message must tell as the reactions double.
TEST_F(EditCommands, APasteOntoTheCopyItselfCountsTheLoadsItAdds) {
    App app = app_with_cantilever();
    core::Model& model = app.document.project.model;
    ASSERT_TRUE(core::add_member_load(model, {.id = 1, .load_case_id = 1, .member_id = 1}));
    app.selection.items = {{SelectionKind::member, 1}};
    copy_selection(app);
    // Stands in for the click on the base point: the fragment kept by the pending pick is copied
    // with (0, 0) as its base.
    copy_to_clipboard(app, std::get<clipboard_pick::CopyBase>(app.pick_mode).fragment, {0.0, 0.0});
    const core::Model before = model;
    paste_clipboard(app, {0.0, 0.0});
    // Base and target are equal, so the offset is zero and both nodes and the member coincide with
    // existing ones. The two loads are one nodal load and one member load, taking each map from 1
    // to 2 entries.
    EXPECT_EQ(last(app), (MessageEntry{"Pasted 0 nodes and 0 members. Added 2 loads.", MessageSeverity::info}));
    EXPECT_EQ(model.nodes, before.nodes);
    EXPECT_EQ(model.members, before.members);
    EXPECT_EQ(model.nodal_loads.size(), 2u);
    EXPECT_EQ(model.member_loads.size(), 2u);
    // Nothing new was created except loads, so nothing is left to select.
    EXPECT_TRUE(app.selection.items.empty());

    // Each paste adds the copied loads once more, told in the interface's language with its
    // plural forms.
    set_language(UiLanguage::russian);
    // The selection is empty by now, but a paste reads the clipboard, so the same two loads are
    // added again.
    paste_clipboard(app, {0.0, 0.0});
    EXPECT_EQ(last(app).text, "Вставлено: 0 узлов и 0 стержней. Добавлены 2 нагрузки.");
    EXPECT_EQ(model.nodal_loads.size(), 3u);
    // Russian picks the form by the number's ending: 1 and 21 share one form, 5 takes another, and
    // the 2 in the message above takes a third.
    for (const auto& [count, text] : {std::pair{1, "Добавлена 1 нагрузка."}, std::pair{5, "Добавлено 5 нагрузок."},
                                      std::pair{21, "Добавлена 21 нагрузка."}})
        EXPECT_EQ(translate_args("edit-paste-added-loads", {{"count", std::int64_t{count}}}), text);
    set_language(UiLanguage::german);
    paste_clipboard(app, {0.0, 0.0});
    EXPECT_EQ(last(app).text, "0 Knoten und 0 Stäbe eingefügt. 2 Lasten hinzugefügt.");
}

TEST_F(EditCommands, PasteMessagesNameWhatWasSkippedAndFailures) {
    App app = app_with_cantilever();
    core::Model& model = app.document.project.model;
    ASSERT_TRUE(core::add_member_load(model, {.id = 1, .load_case_id = 1, .member_id = 1}));
    app.selection.items = {{SelectionKind::member, 1}};
    app.canvas.view3d_active = true;
    copy_selection(app);
    // The order matters: the model refuses to remove a member that a load still uses, so the load
    // goes first, then the member, then the section.
    ASSERT_TRUE(core::remove_member_load(model, 1));
    ASSERT_TRUE(core::remove_member(model, 1));
    ASSERT_TRUE(core::remove_section(model, 1));
    // The clipboard still holds the member, but its section is gone, so it is skipped while its
    // two nodes are created 2 higher.
    paste_clipboard(app, {0.0, 2.0});
    EXPECT_EQ(last(app).text,
              "Pasted 2 nodes and 0 members. (1 member skipped: material or section deleted) "
              "Added 1 load. 1 load of deleted load cases was not pasted.");

    paste_clipboard(app, {std::nan(""), 0.0});
    EXPECT_EQ(last(app), (MessageEntry{"Paste failed: paste offset produces non-finite coordinates.",
                                       MessageSeverity::error}));

    // Installing another document drops the clipboard.
    Frame frame;
    run_file_action(app, FileAction::new_project, frame);
    EXPECT_FALSE(app.clipboard.has_value());
    // A pending pick can carry a fragment of the replaced document, so the pick mode has to be
    // cleared along with the clipboard.
    EXPECT_TRUE(std::holds_alternative<clipboard_pick::None>(app.pick_mode));
}
