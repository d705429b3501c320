// The tool keys in the frame update, run headless: a key held down for one frame, then
// released.

#include <gtest/gtest.h>

#include "gui/tests/headless_fixture.hpp"

#include "core/src/model/edit.hpp"
#include "gui/tests/canvas_models.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {

// Runs the whole application in headless frames and checks what its keys do to the tool, the
// stage, the selection and the view. Each test creates an App, sets its state by hand, sends keys
// through press and reads the outcome back from the same App. Keys and modifiers live in ImGui's
// shared IO rather than in the App, so whatever a test holds down it lets go again before the next
// step.
class ToolKeys : public quillbeam::gui::testing::Headless {
protected:
    // The second frame runs with the key up so that ImGui sees the release. Without it, three
    // Escapes in a row would look like one key held down, not three presses.
    void press(App& app, int key, bool ctrl = false) {
        ImGuiIO& io = ImGui::GetIO();
        io.KeysDown[key] = true;
        io.KeyCtrl = ctrl;
        run_frame(app);
        io.KeysDown[key] = false;
        io.KeyCtrl = false;
        run_frame(app);
    }
};

constexpr int escape_key = 256;

}  // namespace

TEST_F(ToolKeys, LettersChooseTheToolWithItsStage) {
    App app = create();
    run_frame(app);
    struct Row {
        int key;
        Tool tool;
        Stage stage;
    };
    // Neighbouring rows name different tools, so a key that does nothing fails its row. M comes
    // last and leaves Tool::member, the starting point for the ignored keys checked after the
    // loop.
    const Row rows[] = {
        {'S', Tool::support, Stage::supports},   {'N', Tool::node, Stage::geometry},
        {'Q', Tool::member_load, Stage::loads},  {'B', Tool::member, Stage::geometry},
        {'L', Tool::nodal_load, Stage::loads},   {'M', Tool::member, Stage::geometry},
    };
    for (const Row& row : rows) {
        // Cleared for each row, because the flag set by a loads key would otherwise still be on
        // when the next row is checked.
        app.canvas.show_loads = false;
        press(app, row.key);
        EXPECT_EQ(app.tool_state.tool, row.tool) << static_cast<char>(row.key);
        EXPECT_EQ(app.stage, row.stage) << static_cast<char>(row.key);
        EXPECT_EQ(app.canvas.show_loads, row.stage == Stage::loads) << static_cast<char>(row.key);
    }

    press(app, 'S', true);  // Ctrl+S belongs to Save
    EXPECT_EQ(app.tool_state.tool, Tool::member);
    app.canvas.view3d_active = true;
    press(app, 'N');
    EXPECT_EQ(app.tool_state.tool, Tool::member);
    // Back to 2D first, so that the open window alone can be what holds back the next N.
    app.canvas.view3d_active = false;
    app.about_open = true;  // a blocking window takes the keys
    press(app, 'N');
    EXPECT_EQ(app.tool_state.tool, Tool::member);
}

TEST_F(ToolKeys, EscapeStepsBackToSelectThenEmptiesTheSelection) {
    App app = create();
    gui::testing::add_node(app.document.project.model, 1, 0.0, 0.0);
    run_frame(app);
    // A started member and a selected node give Escape three things to undo, one for each press:
    // the start, the tool, then the selection.
    app.tool_state.tool = ActiveTool::member_from(member_start::Node{1});
    app.selection.items = {{SelectionKind::node, 1}};

    press(app, escape_key);
    EXPECT_EQ(app.tool_state.tool, Tool::member);
    EXPECT_FALSE(app.tool_state.tool.has_member_start());
    press(app, escape_key);
    EXPECT_EQ(app.tool_state.tool, Tool::select);
    EXPECT_EQ(app.selection.items.size(), 1u);
    press(app, escape_key);
    EXPECT_TRUE(app.selection.items.empty());
}

TEST_F(ToolKeys, EscapePutsADraggedLoadBackWhereItWas) {
    App app = create();
    core::Model& model = app.document.project.model;
    gui::testing::add_node(model, 1, 0.0, 0.0);
    gui::testing::add_node(model, 2, 4.0, 0.0);
    ASSERT_TRUE(core::add_load_case(model, {.id = 1, .name = "Dead"}).has_value());
    const core::NodalLoad load{.id = 1, .load_case_id = 1, .node_id = 1, .fx = 0.0, .fy = -1000.0, .mz = 0.0};
    ASSERT_TRUE(core::add_nodal_load(model, load).has_value());
    run_frame(app);
    // The drag holds the load as it stood on node 1, while the model is given the copy on node 2.
    // Escape has to bring node_id back from 2 to 1.
    app.tool_state.load_drag = LoadDrag{LoadHitPart::nodal, 1, load, 0.0};
    core::NodalLoad moved = load;
    moved.node_id = 2;
    ASSERT_TRUE(core::replace_nodal_load(model, moved).has_value());
    app.selection.items = {{SelectionKind::node, 1}};

    press(app, escape_key);
    EXPECT_EQ(model.nodal_loads.at(1).node_id, 1u);
    EXPECT_FALSE(app.tool_state.load_drag.has_value());
    EXPECT_EQ(app.selection.items.size(), 1u);  // the cancelled drag took the key
}

TEST_F(ToolKeys, VSwitchesToTheThreeDViewWhereAClickOnNothingEmptiesTheSelection) {
    App app = create();
    run_frame(app);
    app.document.project.model.nodes[7] = core::Node{7, 0.0, 0.0};
    app.selection.items.insert({SelectionKind::node, 7});
    press(app, 'V');
    ASSERT_TRUE(app.canvas.view3d_active);
    EXPECT_FALSE(app.canvas.view3d.fit_pending);  // the 3D view drew and fitted
    // The lower right corner of the central panel shows empty space.
    const ImGuiWindow* central = ImGui::FindWindowByName("quillbeam_central");
    ASSERT_NE(central, nullptr);
    const ImVec2 corner = central->Rect().Max - ImVec2(30.0f, 30.0f);
    // Shift covers the first click alone. The same corner then keeps the one selected node, and
    // without Shift clears it.
    ImGui::GetIO().KeyShift = true;
    click(app, corner);
    ImGui::GetIO().KeyShift = false;
    EXPECT_EQ(app.selection.items.size(), 1u);  // Shift toggles the hovered object: none
    click(app, corner);
    EXPECT_TRUE(app.selection.items.empty());
    press(app, 'V');
    EXPECT_FALSE(app.canvas.view3d_active);
}
