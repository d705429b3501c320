// The central panel in the application's frame: the hover filter, the stage that follows the
// tool, the copy and paste picks, the right-click selection rules, the Member window asked
// for by a double click, and what switching to the 3D view ends.

#include <imgui_internal.h>

#include "gui/src/app/central_panel.hpp"
#include "gui/src/viewport/view.hpp"
#include "gui/tests/canvas_models.hpp"
#include "gui/tests/headless_fixture.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {

TEST(HoverFilter, ByToolAndWhileAPickIsPending) {
    const std::vector<std::pair<Tool, PickMode>> table{
        {Tool::select, PickMode::select},          {Tool::support, PickMode::node_or_support},
        {Tool::nodal_load, PickMode::node_or_support}, {Tool::node, PickMode::place_point},
        {Tool::member, PickMode::place_point},     {Tool::member_load, PickMode::member},
    };
    for (const auto& [tool, mode] : table) {
        EXPECT_EQ(hover_filter(tool, false), mode) << static_cast<int>(tool);
        EXPECT_EQ(hover_filter(tool, true), PickMode::place_point) << static_cast<int>(tool);
    }
}

class CentralPanelFrames : public quillbeam::gui::testing::Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        app = create();
        app.settings.auto_solve = false;
        core::Model& model = app.document.project.model;
        gui::testing::add_node(model, 1, 0.0, 0.0);
        gui::testing::add_node(model, 2, 4.0, 0.0);
        gui::testing::add_member(model, 1, 1, 2);
        app.canvas.fit_pending = false;
        app.canvas.view = {2.0, 0.0, 100.0};
        run_frame(app);
        run_frame(app);
    }
    ImVec2 at(double x, double y) const { return canvas_point(app, x, y); }
    void press(int button, ImVec2 where) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = where;
        run_frame(app);
        io.MouseDown[button] = true;
        run_frame(app);
        io.MouseDown[button] = false;
        run_frame(app);
    }
    void left_click(ImVec2 where) { press(0, where); }
    void right_click(ImVec2 where) { press(1, where); }
    void double_click(ImVec2 where) { Headless::double_click(app, where); }
    const ImVec2 empty_point() const { return at(2.0, 2.0); }
    App app;
};

TEST_F(CentralPanelFrames, TheStageFollowsTheToolInTheSameFrame) {
    app.stage = Stage::geometry;
    app.tool_state.tool = Tool::nodal_load;
    run_frame(app);
    EXPECT_EQ(app.stage, Stage::loads);
    app.tool_state.tool = Tool::support;
    run_frame(app);
    EXPECT_EQ(app.stage, Stage::supports);
    app.tool_state.tool = Tool::select;
    app.stage = Stage::results;
    run_frame(app);
    EXPECT_EQ(app.stage, Stage::results);  // Select keeps the stage
}

TEST_F(CentralPanelFrames, ACopyTakesTheClickedPointAsItsBase) {
    app.selection.items.insert({SelectionKind::node, 1});
    app.pick_mode = clipboard_pick::CopyBase{*fragment_from_selection(app.document.project.model, app.selection)};
    left_click(at(4.0, 0.0));  // snapped to node 2
    EXPECT_TRUE(std::holds_alternative<clipboard_pick::None>(app.pick_mode));
    ASSERT_TRUE(app.clipboard);
    EXPECT_NEAR(app.clipboard->base.x, 4.0, 1e-9);
    EXPECT_NEAR(app.clipboard->base.y, 0.0, 1e-9);

    // A paste at another node moves the fragment by the difference.
    app.pick_mode = clipboard_pick::PasteTarget{};
    left_click(at(0.0, 0.0));
    EXPECT_TRUE(std::holds_alternative<clipboard_pick::None>(app.pick_mode));
    EXPECT_EQ(app.document.project.model.nodes.size(), 3u);
    const core::Node& pasted = app.document.project.model.nodes.rbegin()->second;
    EXPECT_NEAR(pasted.x, -4.0, 1e-9);
}

TEST_F(CentralPanelFrames, ARightClickCancelsAPickAndAPasteWithoutFragmentPastesNothing) {
    app.selection.items.insert({SelectionKind::node, 1});
    app.pick_mode = clipboard_pick::CopyBase{*fragment_from_selection(app.document.project.model, app.selection)};
    right_click(empty_point());
    EXPECT_TRUE(std::holds_alternative<clipboard_pick::None>(app.pick_mode));
    EXPECT_FALSE(app.clipboard);
    EXPECT_EQ(app.selection.items.size(), 1u);  // the pick took the click, not the selection

    app.pick_mode = clipboard_pick::PasteTarget{};
    const std::uint64_t revision = app.document.project.model.revision;
    left_click(empty_point());
    EXPECT_TRUE(std::holds_alternative<clipboard_pick::None>(app.pick_mode));
    EXPECT_EQ(app.document.project.model.revision, revision);
}

TEST_F(CentralPanelFrames, RightClickSelectionRules) {
    app.selection.items = {{SelectionKind::node, 1}, {SelectionKind::member, 1}};
    right_click(at(0.0, 0.0));
    EXPECT_EQ(app.selection.items.size(), 2u);  // part of the selection: it stays
    ASSERT_TRUE(app.context_target);
    EXPECT_EQ(*app.context_target, (SelectionItem{SelectionKind::node, 1}));

    right_click(empty_point());
    EXPECT_EQ(app.selection.items.size(), 2u);
    EXPECT_FALSE(app.context_target);

    right_click(at(4.0, 0.0));
    EXPECT_EQ(app.selection.items, (std::set<SelectionItem>{{SelectionKind::node, 2}}));
    EXPECT_EQ(app.context_target, (SelectionItem{SelectionKind::node, 2}));
}

TEST_F(CentralPanelFrames, ADoubleClickOnAMemberAsksForItsWindowOnlyWithSelect) {
    double_click(at(2.0, 0.0));
    EXPECT_EQ(app.member_window.target, 1u);
    app.member_window = MemberWindowState{};
    app.selection = Selection{};
    run_frame(app);
    // The Node tool places its node there instead.
    app.tool_state.tool = Tool::node;
    double_click(at(1.0, 0.0));
    EXPECT_FALSE(app.member_window.target);
}

TEST_F(CentralPanelFrames, SwitchingToThreeDDropsTheMemberStartAndThePicks) {
    app.tool_state.tool = ActiveTool::member_from(member_start::Node{1});
    app.canvas.picking_grid_origin = true;
    app.pick_mode = clipboard_pick::PasteTarget{};
    app.canvas.view3d_active = true;
    run_frame(app);
    EXPECT_EQ(app.tool_state.tool, Tool::member);
    EXPECT_FALSE(app.tool_state.tool.has_member_start());
    EXPECT_FALSE(app.canvas.picking_grid_origin);
    EXPECT_TRUE(std::holds_alternative<clipboard_pick::None>(app.pick_mode));
    // Back in 2D the next click starts a new member.
    app.canvas.view3d_active = false;
    run_frame(app);
    left_click(at(4.0, 0.0));
    EXPECT_TRUE(app.tool_state.tool.has_member_start());
    EXPECT_EQ(app.document.project.model.members.size(), 1u);
}

TEST(MemberWindow, FollowsTheSelection) {
    MemberWindowState state;
    Selection selection;
    selection.items = {{SelectionKind::member, 1}};
    follow_selection(state, selection, false);
    EXPECT_FALSE(state.target);  // closed and not asked to open on a click
    state.target = 2;
    state.last_seen.clear();
    follow_selection(state, selection, false);
    EXPECT_EQ(state.target, 1u);  // open: it follows
    selection.items = {{SelectionKind::node, 4}};
    follow_selection(state, selection, false);
    EXPECT_EQ(state.target, 1u);
    selection.items.clear();
    follow_selection(state, selection, false);
    EXPECT_FALSE(state.target);
    selection.items = {{SelectionKind::member, 3}};
    follow_selection(state, selection, true);
    EXPECT_EQ(state.target, 3u);
    state.target = 7;  // an unchanged selection changes nothing
    follow_selection(state, selection, true);
    EXPECT_EQ(state.target, 7u);
}

}  // namespace
