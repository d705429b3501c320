// The keyboard shortcuts: the table over the frame's key presses, then the commands run by
// the frame update, headless, with the keys fed through the key-event queue.

#include <gtest/gtest.h>

#include "gui/tests/headless_fixture.hpp"

#include "core/src/model/edit.hpp"
#include "gui/src/app/shortcuts.hpp"
#include "gui/tests/canvas_models.hpp"
#include "gui/tests/fixture_models.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {

using A = ShortcutAction;

// The letter falls back to the key only for 'A' to 'Z'; digits and named keys keep letter 0 unless
// one is passed. Passing both models a keyboard whose label differs from the key's position:
// press('Y', ctrl_only, 'Z') is the key at Y that is labelled Z.
KeyPress press(int key, Modifiers modifiers = {}, char letter = 0) {
    if (letter == 0 && key >= 'A' && key <= 'Z') letter = static_cast<char>(key);
    return {key, letter, modifiers};
}

constexpr Modifiers shift{.shift = true}, alt{.alt = true}, ctrl_only{.ctrl = true},
    ctrl_shift_held{.ctrl = true, .shift = true};

}  // namespace

// Each row feeds one press, so at most one action is expected back. The number in an entry is its
// argument, counted from zero for the stages: '1' gives {SetStage, 0} and '3' gives {SetStage, 2}.
TEST(ShortcutTable, EachPressGivesTheFirstEntryThatMatches) {
    struct Row {
        const char* what;
        KeyPress key;
        ShortcutList expected;
    };
    const Row rows[] = {
        {"Ctrl+Shift+S is Save As only", press('S', ctrl_shift_held), {{A::SaveAs}}},
        {"Ctrl+Shift+Z is Redo only", press('Z', ctrl_shift_held), {{A::Redo}}},
        {"Ctrl+S is Save, not the Support tool", press('S', ctrl_only), {{A::Save}}},
        {"Ctrl+Shift+Y is Redo", press('Y', ctrl_shift_held), {{A::Redo}}},
        {"Ctrl+Shift+N is New", press('N', ctrl_shift_held), {{A::New}}},
        {"Shift+L picks Nodal load", press('L', shift), {{A::SelectTool, 4}}},
        {"Alt+L picks Nodal load", press('L', alt), {{A::SelectTool, 4}}},
        {"Ctrl+L is nothing", press('L', ctrl_only), {}},
        {"B is the Member tool", press('B'), {{A::SelectTool, 2}}},
        {"3 is the Loads stage", press('3'), {{A::SetStage, 2}}},
        {"Backspace deletes", press(key_backspace), {{A::DeleteSelection}}},
        {"F5 runs", press(key_f5), {{A::RunAnalysis}}},
        // A German layout: the key labelled Z sits where a US keyboard has Y.
        {"the key labelled Z undoes", press('Y', ctrl_only, 'Z'), {{A::Undo}}},
        {"the key labelled Y redoes", press('Z', ctrl_only, 'Y'), {{A::Redo}}},
        {"digits match by key", press('1', {}, 'X'), {{A::SetStage, 0}}},
        {"Ctrl+C copies", press('C', ctrl_only), {{A::Copy}}},
        {"Ctrl+Insert copies", press(key_insert, ctrl_only), {{A::Copy}}},
        {"Ctrl+V pastes", press('V', ctrl_only), {{A::Paste}}},
        {"Shift+Insert pastes", press(key_insert, shift), {{A::Paste}}},
        {"Ctrl+X adds nothing", press('X', ctrl_only), {}},
        {"Insert alone adds nothing", press(key_insert), {}},
    };
    for (const Row& row : rows) {
        // The list is built anew for each row because shortcut_actions removes the presses that
        // the table matches.
        KeyPresses presses{row.key};
        EXPECT_EQ(shortcut_actions(presses), row.expected) << row.what;
    }
}

// Seven presses shrink to five actions. Both Ctrl+Z become one Undo, which comes first although
// Ctrl+V was pressed before it; N gives tool 1, and the two plain V give one view toggle. Paste
// then precedes Copy because Ctrl+V was pressed before Ctrl+C.
TEST(ShortcutTable, PressesGiveOneActionPerEntryInTableOrderThenTheClipboardKeysInPressOrder) {
    KeyPresses presses{press('V', ctrl_only), press('V'), press('Z', ctrl_only), press('N'),
                       press('Z', ctrl_only), press('C', ctrl_only), press('V')};
    EXPECT_EQ(shortcut_actions(presses),
              (ShortcutList{{A::Undo}, {A::SelectTool, 1}, {A::Toggle3dView}, {A::Paste}, {A::Copy}}));
    // The table took its presses; the copy and paste keys were read and left.
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0].letter, 'V');
    EXPECT_EQ(presses[1].letter, 'C');
}

TEST(ShortcutTable, TheQueueCountsRepeatsAsPressesWithTheModifiersHeldAtEach) {
    ImGuiContext* context = quillbeam::gui::testing::create_plain_context();
    ImGuiIO& io = ImGui::GetIO();
    InputQueue queue;
    // Ctrl has to go down before the key, since a press takes the modifiers held at its own moment
    // in the queue.
    queue.push_key(key_left_control, true);
    queue.push_key('Y', true, 'Z');
    queue.push_repeat('Y', 'Z');
    queue.push_repeat('Y', 'Z');
    EXPECT_FALSE(queue.apply(io));
    // Four events were queued but only three count: the press of Y and its two repeats. Ctrl going
    // down changes the modifiers and is no press of its own.
    ASSERT_EQ(queue.presses().size(), 3u);
    EXPECT_TRUE(queue.presses()[2].modifiers.ctrl);
    // All three presses match the same table entry, so they give a single Undo, and all three are
    // removed rather than just the first.
    EXPECT_EQ(pressed_shortcuts(SHORTCUTS, queue.presses()), (ShortcutList{{A::Undo}}));
    EXPECT_TRUE(queue.presses().empty());
    EXPECT_TRUE(io.KeysDown['Y']);  // a repeat changes no key state
    // Ctrl is let go while the other key stays down. The repeat that follows must carry no Ctrl,
    // which shows that a repeat does not inherit the modifiers of the press that began the hold.
    queue.push_key(key_left_control, false);
    queue.push_repeat('Y', 'Z');
    EXPECT_FALSE(queue.apply(io));
    ASSERT_EQ(queue.presses().size(), 1u);
    EXPECT_FALSE(queue.presses()[0].modifiers.ctrl);
    EXPECT_TRUE(pressed_shortcuts(SHORTCUTS, queue.presses()).empty());  // a plain Z is no shortcut
    // A release adds no press, and nothing from the frame before is carried over: after this apply
    // the list is empty.
    queue.push_key('Y', false);
    EXPECT_FALSE(queue.apply(io));
    EXPECT_TRUE(queue.presses().empty());
    ImGui::DestroyContext(context);
}

namespace {

class Shortcuts : public quillbeam::gui::testing::Headless {
protected:
    App started() {
        App app = create();
        // Switched off before the first frame, so that no background solve starts and a result in
        // these tests can come only from the run that a key asks for.
        app.settings.auto_solve = false;
        run_frame(app);
        return app;
    }
};

}  // namespace

TEST_F(Shortcuts, LettersChooseTheToolWithItsStageButNotInTheThreeDView) {
    App app = started();
    struct Row {
        int key;
        Tool tool;
        Stage stage;
    };
    // The order of the rows matters. Neighbouring rows differ in both tool and stage, and the
    // first differs from the starting geometry stage, so a key that did nothing would leave the
    // earlier values and fail its row.
    const Row rows[] = {
        {'S', Tool::support, Stage::supports},   {'N', Tool::node, Stage::geometry},
        {'Q', Tool::member_load, Stage::loads},  {'B', Tool::member, Stage::geometry},
        {'L', Tool::nodal_load, Stage::loads},   {'M', Tool::member, Stage::geometry},
    };
    for (const Row& row : rows) {
        // Cleared before each key, so a true value after Q or L comes from that key and not from
        // an earlier row. For the other rows this shows only that the key does not turn the loads
        // on.
        app.canvas.show_loads = false;
        press_key(app, row.key);
        EXPECT_EQ(app.tool_state.tool, row.tool) << static_cast<char>(row.key);
        EXPECT_EQ(app.stage, row.stage) << static_cast<char>(row.key);
        EXPECT_EQ(app.canvas.show_loads, row.stage == Stage::loads) << static_cast<char>(row.key);
    }
    // The last row left the Member tool active, so Shift+L must make the change itself. It also
    // leaves Nodal load for the Ctrl+S below, where a switch to Support would show.
    press_key(app, 'L', {key_left_shift});
    EXPECT_EQ(app.tool_state.tool, Tool::nodal_load);
    press_key(app, 'S', {key_left_control});  // Save, never the Support tool
    EXPECT_EQ(app.tool_state.tool, Tool::nodal_load);

    // A copy waiting for its base point is dropped by a tool key; a grid-origin pick stays.
    gui::testing::add_node(app.document.project.model, 1, 0.0, 0.0);
    app.selection.items = {{SelectionKind::node, 1}};
    // With a selection in the 2D view, Ctrl+C moves pick_mode to CopyBase, which is the state that
    // the tool key below has to clear.
    press_key(app, 'C', {key_left_control});
    ASSERT_TRUE(std::holds_alternative<clipboard_pick::CopyBase>(app.pick_mode));
    // The grid-origin pick is a flag of its own beside pick_mode, so both can be pending at once
    // and clearing one need not touch the other.
    app.canvas.picking_grid_origin = true;
    press_key(app, 'N');
    EXPECT_TRUE(std::holds_alternative<clipboard_pick::None>(app.pick_mode));
    EXPECT_TRUE(app.canvas.picking_grid_origin);

    app.canvas.view3d_active = true;
    // The Node tool is still active from the N above, so any of M, S, L or Q taking effect would
    // change it. Delete is in the list because node 1 was selected, and the node must survive.
    for (const int key : std::initializer_list<int>{'N', 'M', 'S', 'L', 'Q', key_delete}) press_key(app, key);
    EXPECT_EQ(app.tool_state.tool, Tool::node);
    EXPECT_TRUE(app.document.project.model.nodes.contains(1));
    press_key(app, key_escape);  // the 3D view empties the selection
    EXPECT_TRUE(app.selection.items.empty());
}

// Each Escape is used up by one thing. The state is checked after every press, so a press that
// closed a window and also cleared the selection, or closed two windows, would fail.
TEST_F(Shortcuts, WhileAWindowBlocksOnlyEscapeActsClosingOneWindowInTurn) {
    App app = started();
    gui::testing::add_node(app.document.project.model, 1, 0.0, 0.0);
    gui::testing::add_node(app.document.project.model, 2, 4.0, 0.0);
    gui::testing::add_member(app.document.project.model, 1, 1, 2);
    // The split window stays open only while members are selected.
    app.selection.items = {{SelectionKind::member, 1}};
    app.split_open = true;
    // Without the split window, '3' would move to the Loads stage; the stage staying at geometry
    // shows that the key was held back.
    press_key(app, '3');
    EXPECT_EQ(app.stage, Stage::geometry);
    press_key(app, key_escape);
    EXPECT_FALSE(app.split_open);
    EXPECT_EQ(app.selection.items.size(), 1u);  // that Escape closed the window only
    press_key(app, key_escape);
    EXPECT_TRUE(app.selection.items.empty());

    // The error dialog goes first; the waiting file action stays for the next Escape.
    app.error_text = "Could not open";
    app.pending_file_action = FileAction::open;
    press_key(app, key_escape);
    EXPECT_FALSE(app.error_text.has_value());
    EXPECT_EQ(app.pending_file_action, FileAction::open);
    press_key(app, key_escape);
    EXPECT_FALSE(app.pending_file_action.has_value());

    // The Analysis settings window does not block, and Escape leaves it open.
    app.analysis_settings_open = true;
    // The stage is still geometry because the '3' above was held back, so reaching supports needs
    // this press to act while the settings window is open.
    press_key(app, '2');
    EXPECT_EQ(app.stage, Stage::supports);
    press_key(app, key_escape);
    EXPECT_TRUE(app.analysis_settings_open);
}

// F5 moves to the Results stage only when the run succeeds. With the empty model it leaves a
// message and the stage as it was; with the cantilever it also puts the tool back to Select.
TEST_F(Shortcuts, FiveShowsTheResultsOfARunThatSucceeded) {
    App app = started();
    press_key(app, key_f5);  // nothing to run
    EXPECT_EQ(app.messages.back().text, translate("analysis-nothing-to-run"));
    EXPECT_EQ(app.stage, Stage::geometry);

    app.document.project.model = gui::testing::cantilever_model();
    // A tool other than Select is set first, so that the return to Select after the run can be
    // seen.
    app.tool_state.tool = Tool::node;
    press_key(app, key_f5);
    EXPECT_EQ(analysis_status(app), AnalysisStatus::current);
    EXPECT_EQ(app.stage, Stage::results);
    EXPECT_EQ(app.tool_state.tool, Tool::select);
}

TEST_F(Shortcuts, UndoRedoAndHeldRepeats) {
    App app = started();
    for (const core::Id id : {1, 2, 3}) {
        gui::testing::add_node(app.document.project.model, id, static_cast<double>(id), 0.0);
        run_frame(app);
        // The frame has just recorded the new node. Moving the entry's time far into the past
        // keeps the next node, added a moment later, from joining it; if they joined, one undo
        // would remove several nodes and the counts below would not hold.
        app.history.undo.back().time = -1.0e9;  // each node its own entry
    }
    // Ctrl+Z held: the press and two repeats in one frame undo once, a repeat in the next
    // frame once more.
    keys_.push_key(key_left_control, true);
    keys_.push_key('Z', true, 'Z');
    keys_.push_repeat('Z', 'Z');
    keys_.push_repeat('Z', 'Z');
    // The three presses reach the same update and match one table entry, so three nodes become two
    // and not zero.
    run_key_frames(app);
    EXPECT_EQ(app.document.project.model.nodes.size(), 2u);
    // No key goes down again here: Ctrl and Z are still held from the events above, so the repeat
    // alone counts as Ctrl+Z.
    keys_.push_repeat('Z', 'Z');
    run_key_frames(app);
    EXPECT_EQ(app.document.project.model.nodes.size(), 1u);
    // Both keys are released before the next shortcuts, which would otherwise start with Ctrl and
    // Z still held.
    keys_.push_key('Z', false);
    keys_.push_key(key_left_control, false);
    run_key_frames(app);

    // One node is left and two undone entries wait. Each of the two redo shortcuts brings back
    // one, so the count goes from one to two and then to three.
    press_key(app, 'Z', {key_left_control, key_left_shift});
    EXPECT_EQ(app.document.project.model.nodes.size(), 2u);
    press_key(app, 'Y', {key_left_control});
    EXPECT_EQ(app.document.project.model.nodes.size(), 3u);
    // A redone entry is again the newest one to undo, so its label names the change that the
    // message reports.
    EXPECT_EQ(app.messages.back().text, "Redid " + *newest_undo_label(app.history) + ".");
}

TEST_F(Shortcuts, ViewKeysFitTheShownViewAndFlipTheGridAlsoInThreeD) {
    App app = started();
    // Cleared so that the last check can tell whether Home, pressed in the 3D view, wrongly asked
    // the 2D view to fit as well.
    app.canvas.fit_pending = false;
    press_key(app, 'G');
    EXPECT_FALSE(app.canvas.show_grid);
    press_key(app, 'V');
    ASSERT_TRUE(app.canvas.view3d_active);
    EXPECT_FALSE(app.canvas.view3d.fit_pending);  // the 3D view drew and fitted
    press_key(app, 'G');
    EXPECT_TRUE(app.canvas.show_grid);
    // Home asks the 3D view to fit; the request is taken in the same frame.
    app.canvas.view3d.camera.distance *= 3.0;
    const double far = app.canvas.view3d.camera.distance;
    press_key(app, key_home);
    EXPECT_LT(app.canvas.view3d.camera.distance, far);
    EXPECT_FALSE(app.canvas.fit_pending);
}

TEST_F(Shortcuts, PasteWaitsForItsPointInTwoDAndEscapeCancelsIt) {
    App app = started();
    press_key(app, 'V', {key_left_control});  // no clipboard: nothing
    EXPECT_TRUE(std::holds_alternative<clipboard_pick::None>(app.pick_mode));
    EXPECT_FALSE(app.canvas.view3d_active);  // Ctrl+V is not V

    gui::testing::add_node(app.document.project.model, 1, 0.0, 0.0);
    app.selection.items = {{SelectionKind::node, 1}};
    // Copying in the 3D view fills the clipboard without the base-point pick of the 2D view, so no
    // pick is pending when the paste begins.
    app.canvas.view3d_active = true;
    press_key(app, 'C', {key_left_control});  // copied at once in 3D
    ASSERT_TRUE(app.clipboard.has_value());
    app.canvas.view3d_active = false;
    // A tool other than Select is active, so an Escape that cancelled the paste and also stepped
    // the tool back would be noticed.
    app.tool_state.tool = Tool::node;
    press_key(app, key_insert, {key_left_shift});
    EXPECT_TRUE(std::holds_alternative<clipboard_pick::PasteTarget>(app.pick_mode));
    press_key(app, key_escape);
    EXPECT_TRUE(std::holds_alternative<clipboard_pick::None>(app.pick_mode));
    EXPECT_EQ(app.tool_state.tool, Tool::node);  // that Escape cancelled the paste only
}

// Three presses undo three layers, innermost first: the start at node 1, then the Member tool,
// then the selection. The selection is filled from the beginning, so its size of 1 after the
// second press shows that it goes last.
TEST_F(Shortcuts, EscapeStepsTheMemberToolBackToSelectThenEmptiesTheSelection) {
    App app = started();
    gui::testing::add_node(app.document.project.model, 1, 0.0, 0.0);
    run_frame(app);
    app.tool_state.tool = ActiveTool::member_from(member_start::Node{1});
    app.selection.items = {{SelectionKind::node, 1}};

    press_key(app, key_escape);
    EXPECT_EQ(app.tool_state.tool, Tool::member);
    EXPECT_FALSE(app.tool_state.tool.has_member_start());
    press_key(app, key_escape);
    EXPECT_EQ(app.tool_state.tool, Tool::select);
    EXPECT_EQ(app.selection.items.size(), 1u);
    press_key(app, key_escape);
    EXPECT_TRUE(app.selection.items.empty());
}

TEST_F(Shortcuts, EscapeEndsAGridOriginPickThenPutsADraggedLoadBack) {
    App app = started();
    app.tool_state.tool = Tool::node;
    app.canvas.picking_grid_origin = true;
    press_key(app, key_escape);
    EXPECT_FALSE(app.canvas.picking_grid_origin);
    EXPECT_EQ(app.tool_state.tool, Tool::node);  // that Escape ended the pick only

    core::Model& model = app.document.project.model;
    gui::testing::add_node(model, 1, 0.0, 0.0);
    gui::testing::add_node(model, 2, 4.0, 0.0);
    // The load case and the node come before the load, which refers to both by id.
    ASSERT_TRUE(core::add_load_case(model, {.id = 1, .name = "Dead"}).has_value());
    const core::NodalLoad load{.id = 1, .load_case_id = 1, .node_id = 1, .fx = 0.0, .fy = -1000.0, .mz = 0.0};
    ASSERT_TRUE(core::add_nodal_load(model, load).has_value());
    run_frame(app);
    // The drag is set up by hand as if it were half done: load_drag keeps the load as it was at
    // node 1, while the model's copy is moved to node 2 below. Escape writes the kept load back,
    // so node_id returns from 2 to 1.
    app.tool_state.load_drag = LoadDrag{LoadHitPart::nodal, 1, load, 0.0};
    core::NodalLoad moved = load;
    moved.node_id = 2;
    ASSERT_TRUE(core::replace_nodal_load(model, moved).has_value());
    app.selection.items = {{SelectionKind::node, 1}};

    press_key(app, key_escape);
    EXPECT_EQ(model.nodal_loads.at(1).node_id, 1u);
    EXPECT_FALSE(app.tool_state.load_drag.has_value());
    EXPECT_EQ(app.selection.items.size(), 1u);  // the cancelled drag took the key
}

TEST_F(Shortcuts, VSwitchesToTheThreeDViewWhereAClickOnNothingEmptiesTheSelection) {
    App app = started();
    app.document.project.model.nodes[7] = core::Node{7, 0.0, 0.0};
    app.selection.items.insert({SelectionKind::node, 7});
    press_key(app, 'V');
    ASSERT_TRUE(app.canvas.view3d_active);
    // The lower right corner of the central panel shows empty space.
    const ImGuiWindow* central = ImGui::FindWindowByName("quillbeam_central");
    ASSERT_NE(central, nullptr);
    const ImVec2 corner = central->Rect().Max - ImVec2(30.0f, 30.0f);
    ImGui::GetIO().KeyShift = true;
    click(app, corner);
    // Shift is released before the second click; still held, it would make that click a toggle of
    // nothing too, and the selection would stay.
    ImGui::GetIO().KeyShift = false;
    EXPECT_EQ(app.selection.items.size(), 1u);  // Shift toggles the hovered object: none
    click(app, corner);
    EXPECT_TRUE(app.selection.items.empty());
    // The same key leads back, so V is a toggle and still works while the 3D view is shown.
    press_key(app, 'V');
    EXPECT_FALSE(app.canvas.view3d_active);
}
