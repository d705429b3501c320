// The canvas frame run headless over the whole screen: pointer input fed in, the frame
// called, and the state, the returned interaction and the recorded shapes checked.

#include <algorithm>
#include <cmath>
#include <limits>

#include "gui/tests/drawn_text.hpp"
#include "gui/tests/headless_fixture.hpp"

#include "core/src/model/edit.hpp"
#include "gui/tests/canvas_models.hpp"
#include "gui/src/viewport/frame.hpp"
#include "gui/src/viewport/notes.hpp"
#include "gui/src/viewport/pixel_marks.hpp"
#include "gui/tests/non_finite.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace fs = std::filesystem;

namespace {


// Fixture that calls `draw_canvas` directly, without the rest of the application. A test edits
// `model`, `state`, `selection` or `mode`, feeds input through `move_to` and `button`, then reads
// `state`, `last` and `record`. Nothing takes effect until a frame runs, so a change made straight
// to a field or to `io()` needs a `run()` before it is checked.
class CanvasFrames : public quillbeam::gui::testing::HeadlessUi {
protected:
    void SetUp() override {
        HeadlessUi::SetUp();
        // Without this the first frame would fit the view to the model and replace the view set on
        // the next line, on which the pixel positions in the tests depend.
        state.fit_pending = false;
        // 100 px per metre, with model y pointing up: (1, 1) lies at (740, 300).
        state.view = {0.0, 0.0, 100.0};  // the model origin at the screen centre (640, 400)
        // The context holds a plain pointer, so `record` has to stay in place as long as the
        // context is used; as members of one fixture they live equally long.
        context.record = &record;
        run();  // the window exists from here on, so the toolkit can find it under the pointer
    }

    void node(core::Id id, double x, double y) { gui::testing::add_node(model, id, x, y); }
    // The ends are not required to exist or to have finite coordinates; the test of undrawn nodes
    // relies on that.
    void member(core::Id id, core::Id a, core::Id b) { gui::testing::add_member(model, id, a, b); }

    CanvasInteraction run() {
        // Cleared before each frame, so `record` holds the shapes of the latest frame alone and a
        // text from an earlier one cannot satisfy a check.
        record.clear();
        frame([&] { last = draw_canvas(state, model, selection, mode, context); });
        return last;
    }
    // Uses the view as it is at the moment of the call. After a pan or zoom the same model point
    // gives another pixel, so a position kept across such a step has to be saved first.
    ImVec2 at(double x, double y) const { return model_to_screen(state.view, screen, x, y); }
    static ImGuiIO& io() { return ImGui::GetIO(); }
    // The position stays in the toolkit's input after the frame, so a later `run()` or `button()`
    // acts at the same place.
    CanvasInteraction move_to(ImVec2 p) {
        io().MousePos = p;
        return run();
    }
    // 0 is the primary button and 1 the secondary. The button stays down until a second call lifts
    // it, so a click takes two calls and two frames, and its result is in what the second one
    // returns.
    CanvasInteraction button(int b, bool down) {
        io().MouseDown[b] = down;
        return run();
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> found;
        for (const Shape& shape : record)
            if (const auto* text = std::get_if<TextShape>(&shape)) found.push_back(text->text);
        return found;
    }
    // Compares whole strings, not parts: "1 node" does not match "1 node, 0 members". A check that
    // a text is absent therefore proves something only if its spelling is the one the canvas would
    // use.
    bool drew_text(std::string_view text) const {
        const auto all = texts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // Exact comparison is fine here, since the radii asked for (3.5, 5 and 11) have exact float
    // values. Filled and outlined circles both count, so one mark can add two.
    std::size_t circles_of_radius(float radius) const {
        return std::count_if(record.begin(), record.end(), [&](const Shape& shape) {
            const auto* c = std::get_if<CircleShape>(&shape);
            return c && c->radius == radius;
        });
    }

    // Has to equal the area the canvas takes up in the frame; otherwise `at()` would aim the
    // pointer beside the objects it is meant to hit.
    const CanvasRect screen{ImVec2(0.0f, 0.0f), ImVec2(1280.0f, 800.0f)};
    CanvasState state;
    core::Model model;
    Selection selection;
    CanvasContext context;
    PickMode mode = PickMode::select;
    std::vector<Shape> record;
    CanvasInteraction last;
};

}  // namespace

TEST_F(CanvasFrames, AnEmptyModelIsFittedToTheDefaultBoxAndShowsTheQuickStartCard) {
    // SetUp switched the fit off, so it has to be requested again here.
    state.fit_pending = true;
    run();
    EXPECT_FALSE(state.fit_pending);
    EXPECT_DOUBLE_EQ(state.view.centre_x, 4.5);
    EXPECT_DOUBLE_EQ(state.view.centre_y, 2.5);
    EXPECT_DOUBLE_EQ(state.view.scale, (800.0 - 2 * 124.0) / 7.0);  // 124 px margins, 7 m high
    EXPECT_TRUE(drew_text("Start a new structure"));
    EXPECT_TRUE(drew_text("M   connect nodes with members"));
    EXPECT_FALSE(drew_text("Empty model"));  // the card replaces the caption's line

    // The model is still empty; this flag alone swaps the card for the caption.
    context.hide_empty_card = true;  // the Node tool is active
    run();
    EXPECT_FALSE(drew_text("Start a new structure"));
    EXPECT_TRUE(drew_text("Empty model"));
}

TEST_F(CanvasFrames, NodesWithoutCoordinatesAreCountedAsNotDrawn) {
    // The only node with finite coordinates. Fitting to it puts the centre at x = 0, where a NaN
    // let into the bounds would spoil the whole view.
    node(1, 0.0, 0.0);
    node(2, nan_value, 1.0);
    member(1, 1, 2);
    member(2, 1, 7);  // its end node does not exist
    state.fit_pending = true;
    run();
    EXPECT_DOUBLE_EQ(state.view.centre_x, 0.0);  // fitted to the one node that can be drawn
    EXPECT_TRUE(drew_text("2 nodes, 2 members \u2014 not drawn (missing or non-finite node coordinates): "
                          "1 node, 2 members"))
        << ::testing::PrintToString(texts());
    // With the members and the NaN node gone nothing is left undrawn, so the caption falls back to
    // the plain counts.
    model.members.clear();
    model.nodes.erase(2);
    run();
    EXPECT_TRUE(drew_text("1 node, 0 members"));
}

// Plain node discs (radius 3.5 px) whose centres fall into one screen pixel are painted once;
// a highlighted node is painted whatever lies under it.
TEST_F(CanvasFrames, NodesInOnePixelArePaintedOnce) {
    node(1, 0.0, 0.0);      // (640, 400)
    node(2, 0.009, 0.0);    // 0.9 px to the right: the same pixel
    node(3, 0.011, 0.0);    // 1.1 px: the next pixel
    node(4, 0.0, -0.009);   // 0.9 px lower: the same pixel as node 1
    node(5, 0.0, 0.0);      // on node 1
    run();
    // Nodes 1, 2, 4 and 5 share pixel (640, 400) and give one disc; node 3 in pixel 641 gives the
    // other.
    EXPECT_EQ(circles_of_radius(3.5f), 2u);
    selection.items.insert(SelectionItem{SelectionKind::node, 5});
    run();
    // Selecting node 5 takes nothing from the plain discs: the shared pixel is still marked by one
    // of the nodes left in it, and the highlighted disc comes on top.
    EXPECT_EQ(circles_of_radius(3.5f), 2u);
    EXPECT_EQ(circles_of_radius(5.0f), 1u);  // the selected node's disc
}

TEST(PixelMarks, APixelTakesOneMark) {
    PixelMarks marks;
    marks.begin(ImVec2(10.5f, 20.5f), ImVec2(20.0f, 30.0f));  // pixels 10…19 × 20…29
    // The order of the rows matters, because each call to `take` leaves its mark for the rows
    // after it. A second row in the same pixel expects false only because the first one took it.
    const struct {
        ImVec2 p;
        bool taken;
    } cases[] = {
        {{12.2f, 22.7f}, true},
        {{12.9f, 22.0f}, false},   // the same pixel
        {{13.0f, 22.0f}, true},    // the next one
        {{10.1f, 20.1f}, true},    // the first pixel, left of `min` within it
        {{10.9f, 20.9f}, false},
        {{19.99f, 29.99f}, true},  // the last pixel
        {{19.5f, 29.5f}, false},
        {{9.9f, 25.0f}, true},     // outside: always new
        {{9.9f, 25.0f}, true},
        {{40.0f, 25.0f}, true},
        {{std::numeric_limits<float>::quiet_NaN(), 25.0f}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(marks.take(c.p), c.taken) << c.p.x << ", " << c.p.y;
    // The same area again: `begin` has to drop the old marks, or a pixel taken in one frame would
    // stay blocked in the next.
    marks.begin(ImVec2(10.5f, 20.5f), ImVec2(20.0f, 30.0f));
    EXPECT_TRUE(marks.take(ImVec2(12.2f, 22.7f)));  // forgotten
    // The width is zero, so no point lies inside and each one counts as new, as with points
    // outside the area.
    marks.begin(ImVec2(5.0f, 5.0f), ImVec2(5.0f, 9.0f));  // empty
    EXPECT_TRUE(marks.take(ImVec2(5.0f, 6.0f)));
    EXPECT_TRUE(marks.take(ImVec2(5.0f, 6.0f)));
}

TEST_F(CanvasFrames, HoverHighlightsWhatIsUnderThePointerAndChoosesTheCursor) {
    node(1, 0.0, 0.0);
    node(2, 2.0, 0.0);
    member(5, 1, 2);
    // 5 px from the node's centre, so the hit comes from the pick radius and not from an exact
    // match. The snap still gives the node's own coordinates, while `pointer_model` keeps the true
    // position, 4 px / 100 = 0.04 m.
    move_to(at(0.0, 0.0) + ImVec2(4.0f, 3.0f));
    EXPECT_EQ(last.hover, (HoverTarget{HoverTarget::Kind::node, 1}));
    EXPECT_EQ(last.snap, std::optional<SnapTarget>(SnapNode{1, 0.0, 0.0}));
    EXPECT_EQ(last.cursor, CanvasCursor::pointing_hand);
    EXPECT_EQ(circles_of_radius(11.0f), 2u);  // the highlight ring, filled and outlined
    ASSERT_TRUE(state.pointer_model.has_value());
    EXPECT_NEAR(state.pointer_model->x, 0.04, 1e-6);

    // The middle of the member, 100 px from either node, so no node competes for the hover.
    move_to(at(1.0, 0.0) + ImVec2(0.0f, 5.0f));
    EXPECT_EQ(last.hover, (HoverTarget{HoverTarget::Kind::member, 5}));
    ASSERT_NE(last.points, nullptr);  // the same points serve the tools' pickers
    EXPECT_EQ(pick_member(model, *last.points, *last.pointer, member_pick_radius), std::optional<core::Id>(5));
    mode = PickMode::place_point;  // the Node tool: nodes only, and a crosshair
    run();
    EXPECT_EQ(last.hover, std::nullopt);
    EXPECT_EQ(last.cursor, CanvasCursor::crosshair);
    // Members only: the pointer goes right onto node 1, which would win in select mode, and the
    // member ending there is hovered instead.
    mode = PickMode::member;
    move_to(at(0.0, 0.0));
    EXPECT_EQ(last.hover, (HoverTarget{HoverTarget::Kind::member, 5}));

    // The toolkit's own value for "no mouse position". Hover, model position and snap target all
    // have to be emptied, or a stale highlight would remain.
    io().MousePos = ImVec2(-FLT_MAX, -FLT_MAX);  // the pointer left the window
    run();
    EXPECT_FALSE(last.hover || state.pointer_model || state.snap_target);
    EXPECT_EQ(last.cursor, CanvasCursor::arrow);
}

TEST_F(CanvasFrames, ClicksAndDoubleClicksAreReportedOnRelease) {
    node(1, 0.0, 0.0);
    move_to(at(0.0, 0.0));
    EXPECT_FALSE(button(0, true).input.primary_clicked);
    EXPECT_TRUE(button(0, false).input.primary_clicked);
    EXPECT_FALSE(last.input.primary_double_clicked);
    // A second press at the same spot soon after the first. Its release reports a click as well as
    // a double click, so a tool that handles both receives both in one frame.
    button(0, true);
    const CanvasInteraction second = button(0, false);
    EXPECT_TRUE(second.input.primary_clicked);
    EXPECT_TRUE(second.input.primary_double_clicked);
    EXPECT_FALSE(run().input.primary_clicked);  // one frame only

    button(1, true);
    const CanvasInteraction right = button(1, false);
    EXPECT_TRUE(right.input.secondary_clicked);
    EXPECT_EQ(right.right_clicked_node, std::optional<core::Id>(1));
    // 141 px from the node: the click still counts, but names no node.
    move_to(at(1.0, 1.0));
    button(1, true);
    EXPECT_EQ(button(1, false).right_clicked_node, std::nullopt);
}

TEST_F(CanvasFrames, ASecondaryDragPansAndTheHoverFollowsThePointer) {
    node(1, 0.0, 0.0);
    const ImVec2 start = at(0.0, 0.0);
    move_to(start);
    button(1, true);
    // Five steps, together 50 px right and 20 px up. The whole way counts, including the first 10
    // px that turn the press into a drag: -50 / 100 = -0.5 and -20 / 100 = -0.2.
    for (int i = 1; i <= 5; ++i) move_to(start + ImVec2(10.0f * i, -4.0f * i));
    EXPECT_NEAR(state.view.centre_x, -0.5, 1e-9);  // 50 px to the right: the model follows
    EXPECT_NEAR(state.view.centre_y, -0.2, 1e-9);
    EXPECT_EQ(last.cursor, CanvasCursor::closed_hand);
    EXPECT_EQ(last.hover, (HoverTarget{HoverTarget::Kind::node, 1}));  // still under the pointer
    const CanvasInteraction released = button(1, false);
    EXPECT_FALSE(released.input.secondary_clicked);  // a drag is no click
    EXPECT_EQ(released.right_clicked_node, std::nullopt);

    // The primary button never pans.
    button(0, true);
    move_to(io().MousePos + ImVec2(40.0f, 0.0f));
    EXPECT_NEAR(state.view.centre_x, -0.5, 1e-9);
    button(0, false);
}

TEST_F(CanvasFrames, TheWheelZoomsAboutThePointer) {
    const ImVec2 pointer(900.0f, 250.0f);
    move_to(pointer);
    // The model point under the pointer, taken before the zoom. It has to be found there again
    // afterwards, which holds only if the centre shifts along with the scale.
    const core::Vec2 before = screen_to_model(state.view, screen, pointer);
    io().MouseWheel = 2.0f;  // two notches
    run();
    EXPECT_NEAR(state.view.scale, 100.0 * std::exp(0.0015 * 2.0 * scroll_points_per_notch), 1e-9);
    const core::Vec2 after = screen_to_model(state.view, screen, pointer);
    EXPECT_NEAR(after.x, before.x, 1e-6);
    EXPECT_NEAR(after.y, before.y, 1e-6);
    const double scale = state.view.scale;
    run();  // the toolkit clears the wheel each frame
    EXPECT_EQ(state.view.scale, scale);
}

TEST_F(CanvasFrames, ABoxDragStartsWhereThePressWasAndEndsOnRelease) {
    const ImVec2 start(300.0f, 300.0f);
    move_to(start);
    button(0, true);
    EXPECT_EQ(move_to(start + ImVec2(3.0f, 0.0f)).box_drag.state, BoxDrag::State::none);  // within 6 px
    // About 22 px from the press, past the threshold. The box starts at the press position and not
    // where the threshold was crossed, and `primary_drag_started` is true for this one frame.
    const CanvasInteraction dragging = move_to(start + ImVec2(20.0f, 10.0f));
    EXPECT_TRUE(dragging.input.primary_drag_started);
    EXPECT_EQ(dragging.box_drag.state, BoxDrag::State::in_progress);
    EXPECT_EQ(dragging.box_drag.start.x, start.x);
    EXPECT_EQ(dragging.box_drag.current.x, start.x + 20.0f);
    EXPECT_FALSE(move_to(start + ImVec2(60.0f, 40.0f)).input.primary_drag_started);
    EXPECT_EQ(last.box_drag.state, BoxDrag::State::in_progress);
    const CanvasInteraction released = button(0, false);
    EXPECT_EQ(released.box_drag.state, BoxDrag::State::ended);
    EXPECT_TRUE(released.input.primary_drag_stopped);
    EXPECT_FALSE(released.input.primary_clicked);
    // `ended` lasts a single frame, so a tool has to act on the box in the frame of the release.
    EXPECT_EQ(run().box_drag.state, BoxDrag::State::none);
    EXPECT_FALSE(state.box_drag_origin.has_value());
}

TEST_F(CanvasFrames, PickingTheGridOriginTakesTheSnappedPointAndSwallowsTheClick) {
    node(1, 0.0, 0.0);
    state.picking_grid_origin = true;
    // 4 px and 2 px off the grid point (1.0, 0.5) at the 0.5 m spacing of this zoom; the origin
    // takes the grid point, not the raw position.
    move_to(at(1.04, 0.48));
    EXPECT_EQ(last.cursor, CanvasCursor::crosshair);
    button(0, true);
    const CanvasInteraction clicked = button(0, false);
    EXPECT_FALSE(state.picking_grid_origin);
    EXPECT_EQ(state.grid_origin, (core::Vec2{1.0, 0.5}));
    EXPECT_FALSE(clicked.input.primary_clicked);  // no tool sees it
    run();
    EXPECT_TRUE(drew_text("0'"));

    state.picking_grid_origin = true;
    // Over node 1 on purpose: a secondary click here would normally name the node, so the empty
    // result shows that cancelling uses up the click. The origin picked before is kept.
    move_to(at(0.0, 0.0));
    button(1, true);
    const CanvasInteraction cancelled = button(1, false);
    EXPECT_FALSE(state.picking_grid_origin);
    EXPECT_FALSE(cancelled.input.secondary_clicked);
    EXPECT_EQ(cancelled.right_clicked_node, std::nullopt);
    EXPECT_EQ(state.grid_origin, (core::Vec2{1.0, 0.5}));
}

TEST_F(CanvasFrames, RequestsAreAppliedOnceAndBadOnesDropped) {
    state.pending_zoom = 2.0;
    // One bad coordinate drops the whole centre request, while the zoom beside it is still
    // applied. Both are cleared either way, so a bad request is not tried again on the next frame.
    state.pending_centre = core::Vec2{nan_value, 3.0};
    run();
    EXPECT_EQ(state.view, (CanvasView{0.0, 0.0, 200.0}));  // about the centre, which stays
    EXPECT_FALSE(state.pending_zoom || state.pending_centre);
    // The other way round: the bad zoom is dropped and the good centre taken.
    state.pending_zoom = -1.0;
    state.pending_centre = core::Vec2{2.0, 3.0};
    run();
    EXPECT_EQ(state.view, (CanvasView{2.0, 3.0, 200.0}));
}

TEST_F(CanvasFrames, TheGridIsDrawnAtTheSpacingTheZoomAllowsAndSnapsToIt) {
    node(1, 0.0, 0.0);
    struct Row {
        double scale;
        double drawn;
    };
    // On screen the drawn steps are 50, 10 and 15 px wide. At 10 px per metre a 0.5 m step would
    // be only 5 px, so the grid goes to 1 m.
    for (const Row row : {Row{100.0, 0.5}, Row{10.0, 1.0}, Row{3.0, 5.0}}) {
        state.view.scale = row.scale;
        // 60 px right of and 100 px above node 1, too far to snap to it, so the grid is what
        // remains. The model x is 0.6, 6 and 20 for the three scales.
        move_to(ImVec2(700.0f, 300.0f));
        EXPECT_EQ(state.drawn_grid_spacing, std::optional<double>(row.drawn));
        EXPECT_EQ(last.snap_grid_spacing, std::optional<double>(row.drawn));
        ASSERT_TRUE(last.snap && std::holds_alternative<SnapGrid>(*last.snap));
        const double x = std::get<SnapGrid>(*last.snap).x;
        // A whole number of steps from the origin: 0.6 m snaps to 0.5 m, which is 1 step, and 20 m
        // at a 5 m spacing is 4 steps.
        EXPECT_NEAR(x / row.drawn, std::round(x / row.drawn), 1e-9);
    }
    state.snap_to_grid = false;
    EXPECT_EQ(run().snap_grid_spacing, std::nullopt);
    state.show_grid = false;
    run();
    EXPECT_EQ(state.drawn_grid_spacing, std::nullopt);
}

TEST_F(CanvasFrames, LabelsOfSelectedObjectsWinTheirPlace) {
    node(1, 0.0, 0.0);
    node(2, 0.1, 0.0);  // 10 px to the right: the two labels' boxes overlap
    run();
    EXPECT_TRUE(drew_text("N1"));
    EXPECT_FALSE(drew_text("N2"));
    // Only the selection changes between the two frames, so it alone decides which of the
    // overlapping labels is kept.
    selection.items.insert({SelectionKind::node, 2});
    run();
    EXPECT_FALSE(drew_text("N1"));
    EXPECT_TRUE(drew_text("N2"));
    state.show_node_labels = false;
    run();
    EXPECT_FALSE(drew_text("N1") || drew_text("N2"));
}

TEST_F(CanvasFrames, DimensionTextsAppearWhereTheyFit) {
    node(1, 0.0, 0.0);
    node(2, 1.2, 0.0);
    node(3, 6.0, 3.0);
    // The x chain splits at the nodes into 1.2 m and 4.8 m, here 12 px and 48 px. Each text is
    // judged by its own segment, so the short one is left out without taking its neighbour along.
    state.view = {3.0, 1.5, 10.0};  // 1.2 m is 12 px: too short for its text
    run();
    EXPECT_FALSE(drew_text("1.2 m"));
    EXPECT_TRUE(drew_text("4.8 m"));
    EXPECT_TRUE(drew_text("6 m"));  // the overall chain
    EXPECT_TRUE(drew_text("3 m"));  // the y chain
    state.view.scale = 100.0;
    run();
    EXPECT_TRUE(drew_text("1.2 m"));
    state.show_dimensions = false;
    run();
    EXPECT_FALSE(drew_text("4.8 m"));
}

TEST_F(CanvasFrames, NoticeAndCursorMarkerPaintOverTheCanvas) {
    node(1, 0.0, 0.0);
    frame([&] {
        last = draw_canvas(state, model, selection, mode, context);
        // Drops the canvas's own shapes within the same frame, so the indices below count only
        // what the notice and the markers add.
        record.clear();
        draw_canvas_notice(last, "Pick the base point");
        draw_cursor_marker(last, SnapNode{1, 0.0, 0.0});
        draw_cursor_marker(last, SnapGrid{0.5, 0.5});
        draw_cursor_marker(last, SnapFree{0.2, 0.1});
    });
    // The order is that of the calls: the notice's chip and text, the node marker's square, then
    // lines for the grid marker from index 3 and for the free marker from index 5.
    ASSERT_EQ(record.size(), 7u);
    const auto& chip = std::get<RectShape>(record[0]);
    const auto& notice = std::get<TextShape>(record[1]);
    EXPECT_EQ(notice.text, "Pick the base point");
    EXPECT_EQ(notice.origin.y, 12.0f);
    EXPECT_NEAR(notice.origin.x + notice.extent.x * 0.5f, 640.0f, 0.01f);
    EXPECT_EQ(chip.stroke, rgb(202, 138, 4));  // on the light background
    const auto& square = std::get<RectShape>(record[2]);
    EXPECT_EQ(square.max.x - square.min.x, 14.0f);
    EXPECT_EQ(square.width, 1.5f);
    EXPECT_EQ(std::get<LineShape>(record[3]).to.x - std::get<LineShape>(record[3]).from.x, 14.0f);
    const auto& cross = std::get<LineShape>(record[5]);
    EXPECT_NEAR(cross.to.x - cross.from.x, 8.4f, 1e-4f);
}

namespace {
// Runs the whole application rather than the canvas alone, so there is no shape record here and
// the checks read the toolkit's draw data.
class CentralPanel : public quillbeam::gui::testing::Headless {};
}  // namespace

TEST_F(CentralPanel, AProjectOpenedAtStartShowsItsStructure) {
    const fs::path path = fs::path(QUILLBEAM_SOURCE_DIR) / "gui/tests/data/portal_frame.json";
    App app = create(StartupOptions{path});
    run_frame(app);  // begins the read
    // The first frame only starts the read, so the opening has to be completed before the frames
    // that are to show the structure.
    finish_opening(app);
    run_frame(app);
    run_frame(app);
    // Has to come after a finished frame and before the next one begins, since the toolkit's draw
    // data is valid only in between.
    const std::string text = quillbeam::gui::testing::drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts);
    EXPECT_NE(text.find("10 nodes, 9 members"), std::string::npos) << text;
    EXPECT_NE(text.find("Rafter L"), std::string::npos);
    EXPECT_NE(text.find("24 m"), std::string::npos);
    EXPECT_FALSE(app.canvas.fit_pending);
    // The fitted view holds every node inside the central panel.
    const ImGuiWindow* central = ImGui::FindWindowByName("quillbeam_central");
    ASSERT_NE(central, nullptr);
    // The panel's real rectangle, not the whole screen: the view's centre maps to the middle of
    // the rectangle passed in, so another one would shift all the nodes.
    const CanvasRect rect{central->Pos, central->Pos + central->Size};
    for (const auto& [id, node] : app.document.project.model.nodes)
        EXPECT_TRUE(rect.contains(model_to_screen(app.canvas.view, rect, node.x, node.y))) << id;
}
