// The central panel in the application's frame: the hover filter, the stage that follows the
// tool, the copy and paste picks, the right-click selection rules, the context menu and its
// commands, the Member window asked for by a double click, and what switching to the 3D view
// ends.

#include <imgui_internal.h>

#include "core/src/model/edit.hpp"
#include "gui/src/app/central_panel.hpp"
#include "gui/src/tools/clipboard_fragment.hpp"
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
    // A click outside the open context menu only closes it, as the toolkit's pop-ups do.
    void close_menu() {
        ASSERT_TRUE(ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId));
        right_click(empty_point());
        ASSERT_FALSE(ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId));
    }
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

    close_menu();
    right_click(empty_point());
    EXPECT_EQ(app.selection.items.size(), 2u);
    EXPECT_FALSE(app.context_target);

    close_menu();
    right_click(at(4.0, 0.0));
    EXPECT_EQ(app.selection.items, (std::set<SelectionItem>{{SelectionKind::node, 2}}));
    EXPECT_EQ(app.context_target, (SelectionItem{SelectionKind::node, 2}));
}

TEST_F(CentralPanelFrames, ADoubleClickOnAMemberAsksForItsWindowOnlyWithSelect) {
    double_click(at(2.0, 0.0));
    EXPECT_EQ(app.member_window_state.target, 1u);
    app.member_window_state = MemberWindowState{};
    app.selection = Selection{};
    run_frame(app);
    // The Node tool places its node there instead.
    app.tool_state.tool = Tool::node;
    double_click(at(1.0, 0.0));
    EXPECT_FALSE(app.member_window_state.target);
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

// The canvas's context menu in whole frames: opened with a right click, its entries read from
// the widget records and clicked with the pointer. Member 1 runs along y = 0 from node 1 to
// node 2; members 2 and 3 go up to node 3 at (4, 1).
class ContextMenuFrames : public CentralPanelFrames {
protected:
    void SetUp() override {
        CentralPanelFrames::SetUp();
        core::Model& model = app.document.project.model;
        gui::testing::add_node(model, 3, 4.0, 1.0);
        gui::testing::add_member(model, 2, 2, 3);
        gui::testing::add_member(model, 3, 1, 3);
        run_frame(app);
    }
    // The entry of the open menu captioned `caption` (after its glyph and two spaces, if any):
    // the menu is laid out after the panels, whose buttons may carry the same caption.
    static const RecordedWidget& entry(std::string_view caption) {
        static const RecordedWidget missing;
        const RecordedWidget* found = nullptr;
        for (const RecordedWidget& w : recorded_widgets()) {
            const std::string_view shown = w.caption;
            if (shown == caption || (shown.ends_with(caption) && shown.size() >= caption.size() + 2 &&
                                     shown.substr(shown.size() - caption.size() - 2, 2) == "  "))
                found = &w;
        }
        EXPECT_NE(found, nullptr) << "no entry \"" << caption << "\" in the last frame";
        return found ? *found : missing;
    }
    // Right-clicks `where`, then clicks the entries in turn (a sub-menu's title opens it).
    void choose(ImVec2 where, std::initializer_list<std::string_view> entries) {
        right_click(where);
        for (const std::string_view caption : entries) {
            run_frame(app);  // a sub-menu opened by the last click finds its place
            ASSERT_TRUE(entry(caption).state.enabled) << caption;
            click(app, entry(caption).centre());
        }
    }
    const core::Member& member(core::Id id) const { return app.document.project.model.members.at(id); }
    ImVec2 on_member_1() const { return at(1.0, 0.0); }
    ImVec2 on_member_2() const { return at(4.0, 0.5); }
    static constexpr core::EndReleases rigid_pinned{.end_moment = true};
};

TEST_F(ContextMenuFrames, EndConnectionsActOnTheSelectionTheRightClickLeaves) {
    // An unselected member: it alone is selected and changed.
    app.selection.items = {{SelectionKind::member, 2}, {SelectionKind::member, 3}};
    choose(on_member_1(), {"End connections", "Rigid–Pinned"});
    EXPECT_EQ(app.selection.items, (std::set<SelectionItem>{{SelectionKind::member, 1}}));
    EXPECT_EQ(member(1).releases, rigid_pinned);
    EXPECT_EQ(member(2).releases, core::EndReleases{});
    EXPECT_EQ(member(3).releases, core::EndReleases{});
    EXPECT_FALSE(ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId));  // the whole menu closed

    // One of two selected members: both change.
    app.selection.items = {{SelectionKind::member, 1}, {SelectionKind::member, 2}};
    choose(on_member_2(), {"End connections", "Pinned–Pinned"});
    EXPECT_EQ(app.selection.items.size(), 2u);
    EXPECT_EQ(member(1).releases, (core::EndReleases{.start_moment = true, .end_moment = true}));
    EXPECT_EQ(member(2).releases, (core::EndReleases{.start_moment = true, .end_moment = true}));

    // The preset the members already have writes nothing.
    const std::uint64_t revision = app.document.project.model.revision;
    choose(on_member_2(), {"End connections", "Pinned–Pinned"});
    EXPECT_EQ(app.document.project.model.revision, revision);
}

TEST_F(ContextMenuFrames, AssignProfileIsOfferedOnlyWithAProfileAndSetsItsSectionAndMaterial) {
    right_click(on_member_1());
    EXPECT_TRUE(has_widget("End connections"));
    EXPECT_FALSE(has_widget("Assign profile"));
    close_menu();

    core::Model& model = app.document.project.model;
    core::Section section;
    section.id = 1;
    section.name = "S";
    section.shape = core::GenericShape{.area = 1e-3, .inertia = 1e-6};
    ASSERT_TRUE(core::add_section(model, section));
    ASSERT_TRUE(core::add_material(model, {.id = 1, .name = "M", .young_modulus = 2.1e11, .poisson_ratio = 0.3,
                                           .density = 7850.0}));
    ASSERT_TRUE(core::add_member_profile(model, {.id = 4, .name = "IPE 200", .section_id = 1, .material_id = 1,
                                                 .default_theory = core::BeamTheory::timoshenko}));
    run_frame(app);
    choose(on_member_1(), {"Assign profile", "IPE 200"});
    EXPECT_EQ(member(1).profile_id, 4u);
    EXPECT_EQ(member(1).section_id, 1u);
    EXPECT_EQ(member(1).material_id, 1u);
    EXPECT_EQ(member(1).theory, core::BeamTheory::timoshenko);
    EXPECT_EQ(member(2).profile_id, std::nullopt);
}

TEST_F(ContextMenuFrames, WhileTheUnitsWindowIsOpenTheCommandsAreGreyedButTheViewEntriesStay) {
    // The window opens centred; the member is right-clicked beside it.
    app.left_panel_open = app.right_panel_open = false;
    app.canvas.view = {5.0, 0.0, 100.0};
    app.units_open = true;
    run_frame(app);
    run_frame(app);
    right_click(on_member_1());
    ASSERT_EQ(app.context_target, (SelectionItem{SelectionKind::member, 1}));
    for (const char* caption : {"Member window…", "End connections", "Add load in the current case",
                                "Split selected members…", "Reverse member direction", "Copy", "Delete selected"})
        EXPECT_FALSE(entry(caption).state.enabled) << caption;
    const ImVec2 empty = at(1.0, 1.5);
    right_click(empty);  // closes the menu
    right_click(empty);
    ASSERT_FALSE(app.context_target);
    EXPECT_TRUE(entry("Fit view").state.enabled);
    EXPECT_TRUE(entry("Show grid").state.enabled);
    EXPECT_FALSE(entry("Paste").state.enabled);
}

TEST_F(ContextMenuFrames, PasteWaitsForACopyAndTheViewEntriesAct) {
    right_click(empty_point());
    EXPECT_FALSE(entry("Paste").state.enabled);
    close_menu();

    // A node's Copy waits for a base point; the copy then makes Paste available.
    choose(at(0.0, 0.0), {"Copy"});
    ASSERT_TRUE(std::holds_alternative<clipboard_pick::CopyBase>(app.pick_mode));
    left_click(at(0.0, 0.0));
    ASSERT_TRUE(app.clipboard);
    choose(empty_point(), {"Paste"});
    EXPECT_TRUE(std::holds_alternative<clipboard_pick::PasteTarget>(app.pick_mode));
    app.pick_mode = clipboard_pick::None{};

    right_click(empty_point());
    const bool grid = app.canvas.show_grid;
    click(app, entry("Show grid").centre());
    EXPECT_NE(app.canvas.show_grid, grid);
    EXPECT_TRUE(ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId));  // a check box keeps the menu
    const CanvasView before = app.canvas.view;
    click(app, entry("Fit view").centre());
    EXPECT_TRUE(app.canvas.fit_pending || app.canvas.view != before);
    EXPECT_FALSE(ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId));
}

TEST_F(ContextMenuFrames, NodeAndMemberEntriesRunTheirCommands) {
    // Draw member from here: the next click adds a member from the node.
    app.stage = Stage::supports;
    choose(at(4.0, 0.0), {"Draw member from here"});
    EXPECT_EQ(app.tool_state.tool, ActiveTool::member_from(member_start::Node{2}));
    left_click(at(3.0, -1.0));
    ASSERT_EQ(app.document.project.model.members.size(), 4u);
    EXPECT_EQ(app.document.project.model.members.rbegin()->second.start_node, 2u);
    app.tool_state.tool = Tool::select;
    run_frame(app);

    choose(on_member_1(), {"Member window…"});
    EXPECT_EQ(app.member_window_state.target, 1u);

    // Add load in the current case: a case is made when there is none, the loads are shown.
    app.canvas.show_loads = false;
    choose(on_member_1(), {"Add load in the current case"});
    const core::Model& model = app.document.project.model;
    ASSERT_EQ(model.load_cases.size(), 1u);
    ASSERT_EQ(model.member_loads.size(), 1u);
    EXPECT_EQ(model.member_loads.begin()->second.member_id, 1u);
    EXPECT_TRUE(app.canvas.show_loads);

    choose(on_member_1(), {"Delete selected"});
    EXPECT_FALSE(model.members.contains(1));
    EXPECT_TRUE(model.members.contains(2));
    EXPECT_TRUE(app.selection.items.empty());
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
