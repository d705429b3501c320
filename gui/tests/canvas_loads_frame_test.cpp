// Loads on the canvas frame run headless with the tools after it, as the central panel runs
// them: pointer input fed in, draw_canvas and tool_click called once per frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "gui/tests/drawn_text.hpp"
#include "gui/tests/headless_fixture.hpp"

#include "core/src/model/edit.hpp"
#include "gui/src/tools/tool_click.hpp"
#include "gui/src/viewport/frame.hpp"
#include "gui/tests/canvas_models.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace fs = std::filesystem;

namespace {

// Drives the canvas and its load tools headless, one frame per input step, and checks hovering,
// dragging, clicking and the caption. A test changes the mouse through move_to or button, which
// then call run; run paints with draw_canvas and hands the result to tool_click, so a press, a
// move and a release take three frames. Model, selection and tool state carry over from frame to
// frame, while the record holds just the newest frame's shapes. The last test drives a whole App
// through its central panel instead.
class LoadFrames : public quillbeam::gui::testing::HeadlessUi {
protected:
    void SetUp() override {
        HeadlessUi::SetUp();
        // A pending fit would replace the fixed view on the first frame and make the pixel
        // positions below wrong.
        state.fit_pending = false;
        state.view = {0.0, 0.0, 100.0};  // the model origin at the screen centre (640, 400)
        state.show_grid = false;         // no grid snapping along members
        gui::testing::add_node(model, 1, 0.0, 0.0);
        gui::testing::add_node(model, 2, 4.0, 0.0);
        gui::testing::add_member(model, 1, 1, 2);
        EXPECT_TRUE(core::add_load_case(model, {.id = 1, .name = "Dead"}).has_value());
        EXPECT_TRUE(core::add_nodal_load(model, {1, 1, 1, 0.0, -10000.0, 0.0}).has_value());
        EXPECT_TRUE(core::add_member_load(model, {1, 1, 1, core::CoordinateSystem::global,
                                                  core::UniformLoad{0.0, -5000.0}})
                        .has_value());
        EXPECT_TRUE(core::add_member_load(model, {2, 1, 1, core::CoordinateSystem::global,
                                                  core::PartialUniformLoad{1.0, 2.0, 0.0, -5000.0}})
                        .has_value());
        context.load_case = &model.load_cases.at(1);
        context.record = &record;
        // One frame with the pointer still, so that a test starts with a drawn canvas and filled
        // draw data.
        run();
    }

    // The painting comes first because tool_click acts on what draw_canvas found under the pointer
    // in the same frame. The result is returned by value, so a test can keep one frame's answer
    // while later frames overwrite last.
    CanvasInteraction run() {
        record.clear();
        frame([&] {
            last = draw_canvas(state, model, selection, pick_mode_for(tools.tool.tool), context);
            tool_click(tools, last, model, selection, context.units, context.nodal_load_display, messages);
        });
        return last;
    }
    static ImGuiIO& io() { return ImGui::GetIO(); }
    CanvasInteraction move_to(ImVec2 p) {
        io().MousePos = p;
        return run();
    }
    // The pointer stays where the last move_to left it, so a press and a release in a row make a
    // click, and a move between them past the threshold makes a drag.
    CanvasInteraction button(bool down) {
        io().MouseDown[0] = down;
        return run();
    }
    ImVec2 at(double x, double y) const { return model_to_screen(state.view, screen, x, y); }

    // Has to match the rectangle the canvas is drawn in: at() maps through it, and an offset would
    // shift the pointer off its target.
    const CanvasRect screen{ImVec2(0.0f, 0.0f), ImVec2(1280.0f, 800.0f)};
    CanvasState state;
    core::Model model;
    Selection selection;
    ToolState tools;
    CanvasContext context;
    MessagesLog messages;
    CanvasInteraction last;
    // The context points at this vector, so run clears it in place before painting.
    std::vector<Shape> record;
};

}  // namespace

// The pointer presses at (640, 375), moves 10 px to start the drag, then goes to (1043, 398), near
// node 2 at (1040, 400). The load changes node while the button is still down, not on release.
TEST_F(LoadFrames, ANodalLoadIsPressedDraggedAndReleasedOneFrameEach) {
    const ImVec2 arrow = at(0.0, 0.0) - ImVec2(0.0f, 25.0f);  // on the arrow above node 1
    move_to(arrow);
    EXPECT_EQ(last.hovered_load, (LoadHit{LoadHitPart::nodal, 1}));
    EXPECT_EQ(last.cursor, CanvasCursor::open_hand);
    button(true);
    const CanvasInteraction started = move_to(arrow + ImVec2(10.0f, 0.0f));  // past the 6 px threshold
    EXPECT_EQ(started.pressed_load, (LoadHit{LoadHitPart::nodal, 1}));
    EXPECT_EQ(started.box_drag.state, BoxDrag::State::none);  // a drag on a load is no box
    ASSERT_TRUE(tools.load_drag.has_value());
    EXPECT_EQ(last.cursor, CanvasCursor::closed_hand);
    move_to(at(4.0, 0.0) + ImVec2(3.0f, -2.0f));  // onto node 2
    EXPECT_EQ(model.nodal_loads.at(1).node_id, 2u);
    // The drag's label beside the pointer names the node the load is at.
    EXPECT_NE(std::ranges::find_if(record,
                                   [](const Shape& shape) {
                                       const auto* text = std::get_if<TextShape>(&shape);
                                       // Text and size must both match: a label of the same text
                                       // at the 11 px of anchored_text does not count as the
                                       // drag's label.
                                       return text && text->text == "N2" && text->size == 12.0f;
                                   }),
              record.end());
    // The release frame reports the end of a drag and no click, which is why the selection stays
    // empty.
    const CanvasInteraction released = button(false);
    EXPECT_TRUE(released.input.primary_drag_stopped);
    EXPECT_FALSE(tools.load_drag.has_value());
    EXPECT_FALSE(released.input.primary_clicked);
    EXPECT_TRUE(selection.items.empty());  // a drag selects nothing
}

TEST_F(LoadFrames, AUniformLoadStartsABoxButAPartialLoadsHandleMovesIt) {
    // The point is (990, 385). The partial load covers 1 m to 2 m, x from 740 to 840, so it cannot
    // be hit here.
    const ImVec2 among_arrows = at(3.5, 0.0) - ImVec2(0.0f, 15.0f);  // the uniform load only
    move_to(among_arrows);
    EXPECT_EQ(last.hovered_load, (LoadHit{LoadHitPart::fixed_body, 1}));
    EXPECT_EQ(last.cursor, CanvasCursor::pointing_hand);
    button(true);
    // The 40 px move is past the threshold, but a fixed body takes no press, so the drag falls
    // through to a selection box.
    const CanvasInteraction started = move_to(among_arrows + ImVec2(0.0f, 40.0f));
    EXPECT_EQ(started.pressed_load, std::nullopt);
    EXPECT_EQ(started.box_drag.state, BoxDrag::State::in_progress);
    EXPECT_FALSE(tools.load_drag.has_value());
    button(false);

    // The partial load's outline is stacked 36 px above the uniform one: 66 px above the member.
    const ImVec2 end_handle = at(2.0, 0.0) - ImVec2(0.0f, 66.0f);
    move_to(end_handle);
    EXPECT_EQ(last.hovered_load, (LoadHit{LoadHitPart::end_handle, 2}));
    button(true);
    // The first 8 px go straight up: they start the drag without moving the pointer along the
    // member.
    move_to(end_handle + ImVec2(0.0f, -8.0f));
    ASSERT_TRUE(tools.load_drag.has_value());
    // x = 940 px gives (940 − 640) / 100 = 3.0 m exactly, so the end can be compared without a
    // tolerance. The height above the member has no part in it.
    move_to(at(3.0, 0.0) - ImVec2(0.0f, 80.0f));
    EXPECT_EQ(std::get<core::PartialUniformLoad>(model.member_loads.at(2).kind).end, 3.0);
    button(false);

    // A click on the load selects its member and focuses the load.
    move_to(at(1.5, 0.0) - ImVec2(0.0f, 66.0f));
    button(true);
    button(false);
    EXPECT_EQ(selection.items, (std::set<SelectionItem>{{SelectionKind::member, 1}}));
    EXPECT_EQ(selection.focused_load, std::optional<core::Id>(2));
}

TEST_F(LoadFrames, TheCaptionNamesTheCaseOfTheLoadsShown) {
    // Reads the frame that SetUp ran. The −10000 N of the nodal load reads as 10.00 kN.
    const std::string text = quillbeam::gui::testing::drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts);
    EXPECT_NE(text.find("Loads: case 1 Dead"), std::string::npos) << text;
    EXPECT_NE(text.find("10.00 kN"), std::string::npos);
    context.load_case = nullptr;  // the loads hidden
    run();
    const std::string hidden = quillbeam::gui::testing::drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts);
    EXPECT_EQ(hidden.find("Loads: case"), std::string::npos);
    EXPECT_EQ(hidden.find("10.00 kN"), std::string::npos);
    // The same point hits nodal load 1 in the first test; without a load case there is nothing to
    // hover.
    move_to(at(0.0, 0.0) - ImVec2(0.0f, 25.0f));
    EXPECT_EQ(last.hovered_load, std::nullopt);
}

namespace {
// Adds nothing to its base; the class gives the test below a suite name.
class CentralPanelTools : public quillbeam::gui::testing::Headless {};
}  // namespace

TEST_F(CentralPanelTools, TheCentralPanelRunsTheActiveToolOnTheCanvas) {
    App app = create();
    app.tool_state.tool = Tool::node;
    // The central window exists only after a frame has run, and its position and size are needed
    // to place the pointer.
    run_frame(app);
    const ImGuiWindow* central = ImGui::FindWindowByName("quillbeam_central");
    ASSERT_NE(central, nullptr);
    const CanvasRect rect{central->Pos, central->Pos + central->Size};
    const ImVec2 p = model_to_screen(app.canvas.view, rect, 2.0, 1.0);
    ImGui::GetIO().MousePos = p;
    // A frame with the pointer in place works out the snap target before the click.
    run_frame(app);
    ASSERT_TRUE(app.canvas.snap_target.has_value());
    // Taken before the click, so that the expected position does not depend on what the click's
    // own frames leave in snap_target.
    const core::Vec2 snapped = snap_point(*app.canvas.snap_target);  // on the grid
    EXPECT_TRUE(std::holds_alternative<SnapGrid>(*app.canvas.snap_target));
    click(app, p);
    ASSERT_EQ(app.document.project.model.nodes.size(), 1u);
    EXPECT_EQ(app.document.project.model.nodes.at(1).x, snapped.x);
    EXPECT_EQ(app.document.project.model.nodes.at(1).y, snapped.y);
    // rfind with position 0 is a prefix test: the coordinates after the bracket are left open.
    EXPECT_EQ(app.messages.back().text.rfind("Added node 1 at (", 0), 0u) << app.messages.back().text;
    EXPECT_EQ(app.history.undo.size(), 1u);  // the frame recorded the edit

    app.tool_state.tool = Tool::nodal_load;
    // The same point now lies by the new node 1, which receives the load. The test adds no load
    // case itself, yet case 1 exists afterwards.
    click(app, p);
    EXPECT_EQ(app.document.project.model.nodal_loads.size(), 1u);
    EXPECT_EQ(app.document.project.model.load_cases.at(1).name, "Load case 1");
    // One more frame, so that the caption and the tool hint are drawn with the load in the model.
    run_frame(app);
    const std::string text = quillbeam::gui::testing::drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts);
    EXPECT_NE(text.find("Loads: case 1 Load case 1"), std::string::npos) << text;
    EXPECT_NE(text.find("Nodal load  (Esc)"), std::string::npos);
}
