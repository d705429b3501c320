// The tools' clicks and drags, driven by canvas interactions built by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "gui/tests/tool_canvas_fixture.hpp"

#include "gui/src/tools/member_projection.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {

using ToolClicks = gui::testing::ToolCanvas;

// The 2 m load that the handle and body drags start from. On a 6 m member it leaves 1 m free
// before it and 3 m after it, so it can be pushed against either end.
const core::PartialUniformLoad two_metres{1.0, 3.0, 0.0, -2000.0};

// Returns a copy, so a value read before a drag does not change with the model. A missing load or
// one of another kind throws here, which fails the test instead of comparing garbage.
core::PartialUniformLoad partial_of(const core::Model& model, core::Id id) {
    return std::get<core::PartialUniformLoad>(model.member_loads.at(id).kind);
}

}  // namespace

// The first click stores a start point and touches neither the model nor the log. Nodes are made
// together with the member, so a refused member must leave none behind.
TEST_F(ToolClicks, TheMemberToolRefusesAZeroLengthMemberAndKeepsItsStart) {
    tools.tool = Tool::member;
    click_at(1.0, 1.0);
    EXPECT_EQ(tools.tool.member_start, (MemberStart{member_start::Point{1.0, 1.0}}));
    EXPECT_TRUE(messages.empty());
    click_at(1.0, 1.0);
    EXPECT_EQ(last_message(), "Member not added: both ends are at the same position (zero-length member).");
    EXPECT_EQ(messages.back().severity, MessageSeverity::warning);
    EXPECT_EQ(tools.tool.member_start, (MemberStart{member_start::Point{1.0, 1.0}}));
    EXPECT_TRUE(model.nodes.empty());
}

// Each added member hands its end node on as the start of the next one, while a refused click
// keeps the start, so the user can pick another end without beginning again.
TEST_F(ToolClicks, TheMemberChainGoesOnFromTheEndAndRefusesTheWayBack) {
    node(1, 0.0, 0.0);
    node(2, 4.0, 0.0);
    tools.tool = Tool::member;
    click_node(1);
    click_node(2);
    ASSERT_EQ(model.members.size(), 1u);
    EXPECT_EQ(messages.back().text, "Added member 1 from node 1 to node 2.");
    // The defaults are made and reported before the member is inserted, because the model starts
    // without a material and a section. That message is therefore first in the log and the
    // member's is last.
    EXPECT_EQ(messages.front().text,
              "Created default \"Structural steel\" and \"Rectangular 200\u00d7300\" for new members.");
    EXPECT_EQ(tools.tool.member_start, (MemberStart{member_start::Node{2}}));
    // The pair 2 to 1 is member 1 in reverse. The duplicate check ignores the direction, and the
    // chain still waits at node 2.
    click_node(1);
    EXPECT_EQ(last_message(), "Member not added: member 1 already connects these two nodes.");
    EXPECT_EQ(tools.tool.member_start, (MemberStart{member_start::Node{2}}));
    // A free point within a nanometre of node 1 stands for it as well.
    click_at(5e-10, 0.0);
    EXPECT_EQ(last_message(), "Member not added: member 1 already connects these two nodes.");
    // The two refused clicks used up no ids, so this member gets 2 and its new node gets 3.
    click_at(4.0, 3.0);  // a new point: a new node at the end of member 2
    EXPECT_EQ(last_message(), "Added member 2 from node 2 to node 3.");
    // The start is the new node by its id, not the free point that was clicked.
    EXPECT_EQ(tools.tool.member_start, (MemberStart{member_start::Node{3}}));
}

// The rows are independent because each one sets the tool afresh. ActiveTool compares the member
// start along with the tool, so a row that expects plain Tool::member also checks that the start
// is gone.
TEST_F(ToolClicks, RightClicksStartOrEndTheMemberChain) {
    node(2, 1.0, 1.0);
    struct Row {
        ActiveTool before;
        std::optional<core::Id> on_node;
        ActiveTool after;
    };
    const ActiveTool from_two = ActiveTool::member_from(member_start::Node{2});
    const Row rows[] = {
        {Tool::node, 2, from_two},            // any tool but Select starts a chain at the node
        {Tool::nodal_load, 2, from_two},
        {Tool::node, std::nullopt, Tool::node},  // away from nodes the other tools stay
        {Tool::support, std::nullopt, Tool::support},
        {ActiveTool::member_from(member_start::Point{3.0, 0.0}), std::nullopt, Tool::member},  // the start goes
        {Tool::member, std::nullopt, Tool::select},  // a chain without a start ends
        {Tool::select, 2, Tool::select},             // Select ignores right clicks
    };
    for (const Row& row : rows) {
        tools.tool = row.before;
        right_click(row.on_node);
        EXPECT_EQ(tools.tool, row.after) << static_cast<int>(row.before.tool);
    }
}

TEST_F(ToolClicks, SelectClicksReplaceOrToggleTheSelection) {
    node(1, 0.0, 0.0);
    node(2, 2.0, 0.0);
    member(5, 1, 2);
    // Load 4 does not exist in the model. It is a marker that shows which clicks leave the focused
    // load alone and which clear it.
    selection = {.focused_load = 4, .items = {{SelectionKind::node, 2}}};
    click_at(3.0, 3.0, std::nullopt, true);  // Shift over nothing: unchanged
    EXPECT_EQ(selection.items.size(), 1u);
    canvas.hover = HoverTarget{HoverTarget::Kind::member, 5};
    // Member 5 is not selected yet, so Shift adds it to node 2 and makes two items. The next click
    // finds node 2 already selected and takes it out.
    click_at(1.0, 0.0, std::nullopt, true);
    EXPECT_EQ(selection.items.size(), 2u);
    canvas.hover = HoverTarget{HoverTarget::Kind::node, 2};
    click_at(2.0, 0.0, std::nullopt, true);  // removed again
    EXPECT_EQ(selection.items, (std::set<SelectionItem>{{SelectionKind::member, 5}}));
    EXPECT_EQ(selection.focused_load, std::optional<core::Id>(4));  // Shift leaves the focused load

    // The hover target outlives a frame, since run() does not clear it. Without this reset the
    // next click would still land on node 2.
    canvas.hover.reset();
    click_at(3.0, 3.0);  // a plain click on nothing clears all
    EXPECT_TRUE(selection.items.empty());
    EXPECT_FALSE(selection.focused_load.has_value());

    // A click on a load selects what carries it.
    ASSERT_TRUE(core::add_load_case(model, {.id = 1}).has_value());
    // Load 7 acts in case 1 on member 5, and nodal load 3 below acts in case 1 on node 1. The ids
    // differ from those of the carriers, so mixing them up would show in the selection.
    ASSERT_TRUE(core::add_member_load(model, {7, 1, 5, core::CoordinateSystem::global, core::UniformLoad{0, -1}})
                    .has_value());
    ASSERT_TRUE(core::add_nodal_load(model, {3, 1, 1, 0.0, -1.0, 0.0}).has_value());
    // Nothing is hovered but the load, so the selected member must come from the load's own
    // record. A member load also becomes the focused load, while the nodal load below selects its
    // node and clears the focus.
    canvas.hovered_load = LoadHit{LoadHitPart::fixed_body, 7};
    click_at(1.0, 0.3);
    EXPECT_EQ(selection.items, (std::set<SelectionItem>{{SelectionKind::member, 5}}));
    EXPECT_EQ(selection.focused_load, std::optional<core::Id>(7));
    canvas.hovered_load = LoadHit{LoadHitPart::nodal, 3};
    click_at(0.0, 0.3);
    EXPECT_EQ(selection.items, (std::set<SelectionItem>{{SelectionKind::node, 1}}));
    EXPECT_FALSE(selection.focused_load.has_value());
    canvas.hovered_load = LoadHit{LoadHitPart::nodal, 99};  // gone: nothing changes
    click_at(0.0, 0.3);
    EXPECT_EQ(selection.items, (std::set<SelectionItem>{{SelectionKind::node, 1}}));
}

// A member is taken when both its ends lie in the box. Member 2 runs from 1 m to 3 m and is held
// wholly by none of the boxes here, though its end nodes are taken separately.
TEST_F(ToolClicks, ABoxTakesWhatLiesWhollyInsideItEdgesIncluded) {
    node(1, 0.0, 0.0);
    node(2, 1.0, 0.0);
    node(3, 3.0, 0.0);
    member(1, 1, 2);
    member(2, 2, 3);  // one end outside the box
    // Plays the single frame in which a box drag ends; run() then sets the state back to none.
    // Shift has to be cleared by hand, because no hover_at call renews the input here.
    const auto box = [&](ImVec2 from, ImVec2 to, bool shift) {
        canvas.box_drag = {from, to, BoxDrag::State::ended};
        canvas.input.shift = shift;
        run();
        canvas.input.shift = false;
    };
    const std::set<SelectionItem> expected{{SelectionKind::node, 1}, {SelectionKind::node, 2}, {SelectionKind::member, 1}};
    // From right to left, the right edge exactly on node 2 (1 m is 100 px).
    box(screen(1.0, -0.5), screen(-0.5, 0.5), false);
    EXPECT_EQ(selection.items, expected);
    // This box holds just node 3, which joins the three items already selected. The same box
    // without Shift then replaces all four with node 3.
    box(screen(2.5, -0.5), screen(3.5, 0.5), true);  // Shift adds
    EXPECT_EQ(selection.items.size(), 4u);
    box(screen(2.5, -0.5), screen(3.5, 0.5), false);
    EXPECT_EQ(selection.items, (std::set<SelectionItem>{{SelectionKind::node, 3}}));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The size stays 1, so a box with a bad corner is ignored. It does not count as an empty box,
    // which would clear the selection.
    box(ImVec2(nan, 0.0f), screen(3.5, 0.5), false);  // a corner that is not finite changes nothing
    EXPECT_EQ(selection.items.size(), 1u);
}

// Both kinds of drag keep the load valid: a handle cannot reach or pass the other end, and the
// body keeps its length while it stops at the ends of the member.
TEST_F(ToolClicks, AHandleStopsShortOfTheOtherEndAndTheBodyStaysOnTheMember) {
    node(1, 0.0, 0.0);
    node(2, 6.0, 0.0);
    member(1, 1, 2);
    ASSERT_TRUE(core::add_load_case(model, {.id = 1}).has_value());
    ASSERT_TRUE(core::add_member_load(model, {4, 1, 1, core::CoordinateSystem::global, two_metres}).has_value());

    // The frame with a pressed load starts the drag. Later frames pass none and go on with the
    // drag kept in tools.load_drag until release().
    drag_to(1.0, 0.5, LoadHit{LoadHitPart::start_handle, 4});
    ASSERT_TRUE(tools.load_drag.has_value());
    drag_to(5.0, 0.5);  // past the end at 3 m
    EXPECT_DOUBLE_EQ(partial_of(model, 4).start, 3.0 - 0.006);  // ε = 0.001 × 6 m
    EXPECT_EQ(canvas.cursor, CanvasCursor::closed_hand);
    const auto labels = drawn_texts();
    // The moved start is 2.994 m, which the label shows as 2.99 with two decimals.
    EXPECT_NE(std::find(labels.begin(), labels.end(), "2.99 m \u2026 3.00 m"), labels.end());
    release();
    EXPECT_FALSE(tools.load_drag.has_value());

    // The body of a 2 m load on the 6 m member, pressed at 2 m.
    model.member_loads.at(4).kind = two_metres;
    // The pointer is 0.5 m off the member, and what counts is its distance along it, 2.0 m. The
    // load then moves by the difference from this press: at 3.5 m that is 1.5 m, so 1 to 3 m
    // becomes 2.5 to 4.5 m.
    drag_to(2.0, 0.5, LoadHit{LoadHitPart::body, 4});
    EXPECT_DOUBLE_EQ(tools.load_drag->press_distance, 2.0);
    drag_to(3.5, 0.5);
    EXPECT_EQ(partial_of(model, 4), (core::PartialUniformLoad{2.5, 4.5, 0.0, -2000.0}));
    // Far past the end the 2 m load stops at 4 to 6 m, and far before the start at 0 to 2 m.
    // Clamping each end by itself would squeeze the length instead.
    drag_to(40.0, 0.5);
    EXPECT_EQ(partial_of(model, 4), (core::PartialUniformLoad{4.0, 6.0, 0.0, -2000.0}));
    drag_to(-40.0, 0.5);
    EXPECT_EQ(partial_of(model, 4), (core::PartialUniformLoad{0.0, 2.0, 0.0, -2000.0}));
    // The revision counts edits, so an unchanged value proves that a held pointer does not write
    // the same load again in every frame.
    const auto revision = model.revision;
    drag_to(-40.0, 0.5);  // the pointer held still writes nothing
    EXPECT_EQ(model.revision, revision);
    release();
}

// A 5 m load has no valid place on a 4 m member, so there is no range to clamp its body to. The
// drag must then leave the model as it is.
TEST_F(ToolClicks, ALoadLongerThanItsMemberIsNotMovedByItsBody) {
    node(1, 0.0, 0.0);
    node(2, 6.0, 0.0);
    member(1, 1, 2);
    ASSERT_TRUE(core::add_load_case(model, {.id = 1}).has_value());
    ASSERT_TRUE(core::add_member_load(model, {1, 1, 1, core::CoordinateSystem::global,
                                              core::PartialUniformLoad{0.5, 5.5, 0.0, -1.0}})
                    .has_value());
    drag_to(3.0, 0.5, LoadHit{LoadHitPart::body, 1});
    model.nodes.at(2).x = 4.0;  // the member shrinks under the 5 m load
    // The copy is taken after the node is moved, so the comparison covers what the two drags do,
    // one in each direction.
    const core::Model before = model;
    drag_to(3.5, 0.5);
    drag_to(1.0, 0.5);
    EXPECT_EQ(model, before);
    EXPECT_TRUE(drawn_texts().empty());  // no label either
    // Its handles still work.
    release();
    // A handle moves one end and can bring the load back inside: with the end at 3 m it covers 0.5
    // to 3 m of the 4 m member. The earlier body drag has to be released first.
    drag_to(5.0, 0.5, LoadHit{LoadHitPart::end_handle, 1});
    drag_to(3.0, 0.5);
    EXPECT_DOUBLE_EQ(partial_of(model, 1).end, 3.0);
    release();
}

TEST_F(ToolClicks, ANodalLoadIsDraggedFromNodeToNode) {
    node(1, 0.0, 0.0);
    node(2, 3.0, 0.0);
    // The spaces around the label are there to show that the drag label is trimmed. Node 1 has no
    // label and is shown as N1.
    model.nodes.at(2).label = "  Ridge ";
    ASSERT_TRUE(core::add_load_case(model, {.id = 1}).has_value());
    ASSERT_TRUE(core::add_nodal_load(model, {6, 1, 1, 0.0, -1000.0, 0.0}).has_value());
    drag_to(0.0, 0.5, LoadHit{LoadHitPart::nodal, 6});
    EXPECT_EQ(drawn_texts().back(), "N1");
    // The pointer is 0.05 m from node 2, which is 5 px at 100 px/m. The load moves to that node
    // during the drag, before the button is released.
    drag_to(3.05, 0.0);  // within 11 px of node 2
    EXPECT_EQ(model.nodal_loads.at(6).node_id, 2u);
    EXPECT_EQ(drawn_texts().back(), "Ridge");
    drag_to(5.0, 2.0);  // over empty canvas: it stays at its last node
    EXPECT_EQ(model.nodal_loads.at(6).node_id, 2u);
    release();
    EXPECT_FALSE(tools.load_drag.has_value());
    // Only the Select tool drags loads.
    tools.tool = Tool::node;
    drag_to(3.0, 0.5, LoadHit{LoadHitPart::nodal, 6});
    EXPECT_FALSE(tools.load_drag.has_value());
}

// The quarter points of the 5 m member are 0, 1.25, 2.5, 3.75 and 5 m, and 1.25 m is also a
// multiple of the 0.25 m grid.
TEST_F(ToolClicks, TheMemberLoadToolSnapsAlongTheMemberUnlessAltIsHeld) {
    node(1, 0.0, 0.0);
    node(2, 5.0, 0.0);
    member(1, 1, 2);
    tools.tool = Tool::member_load;
    tools.member_load = core::ConcentratedForceLoad{0.0, 0.0, -1000.0};
    canvas.snap_grid_spacing = 0.25;
    canvas.hover = HoverTarget{HoverTarget::Kind::member, 1};
    click_at(1.29, 0.0);  // 4 px from 1.25 m at 100 px/m
    const auto position = [&](core::Id id) {
        return std::get<core::ConcentratedForceLoad>(model.member_loads.at(id).kind).position;
    };
    EXPECT_DOUBLE_EQ(position(1), 1.25);
    // The model had no load case, so the tool has made case 1 for this load.
    EXPECT_EQ(messages.back().text, "Added member load 1 on member 1 (case 1).");
    // hover_at builds a new input and would drop Alt, so Alt and the click are set after it. For
    // the same reason click_at cannot be used here.
    hover_at(1.29, 0.0);
    canvas.input.alt = true;
    canvas.input.primary_clicked = true;
    run();
    EXPECT_NEAR(position(2), 1.29, 1e-6);
    canvas.hover.reset();
    click_at(1.0, 2.0);
    EXPECT_EQ(last_message(), "Click on a member to add the member load.");
}

TEST_F(ToolClicks, NodeSupportAndNodalLoadClicks) {
    node(1, 0.0, 0.0);
    tools.tool = Tool::node;
    // The node goes to the snapped grid position. Clicking it again finds node 2 through its snap
    // target and reports it instead of stacking a second node there.
    click_at(1.5, -0.25, SnapGrid{1.5, -0.25});
    EXPECT_EQ(last_message(), "Added node 2 at (1.500, -0.250) m.");
    click_node(2);
    EXPECT_EQ(last_message(), "Node 2 already exists there.");

    tools.tool = Tool::support;
    click_at(3.0, 3.0);
    EXPECT_EQ(last_message(), "Click on a node to assign a support.");
    canvas.hover = HoverTarget{HoverTarget::Kind::node, 1};  // a hovered support symbol counts as its node
    click_at(0.0, -0.2);
    canvas.hover.reset();
    // The default preset is the fixed support, which holds both displacements and the rotation.
    EXPECT_EQ(model.supports.at(1), (core::Support{.ux = true, .uy = true, .rz = true}));

    tools.tool = Tool::nodal_load;
    click_at(3.0, 3.0);
    EXPECT_EQ(last_message(), "Click on a node to add the nodal load.");
    click_node(2);
    EXPECT_EQ(model.nodal_loads.at(1).node_id, 2u);
    // Without a snap target (the pointer off the canvas) a click does nothing.
    const std::size_t count = messages.size();
    // The frame is run directly, because hover_at would set a snap target again. The click must
    // not even log the hint to click on a node.
    canvas.snap.reset();
    canvas.input.primary_clicked = true;
    run();
    EXPECT_EQ(messages.size(), count);
}

// The step is the greatest distance at which a point still snaps, and it is inclusive: 0.625 is
// exactly 0.125 from 0.5 and snaps. A step of 0 turns snapping off, so 2.6 does not go to the
// quarter point 2.5.
TEST(MemberProjection, SnapsToQuarterPointsThenToTheGrid) {
    struct Row {
        double d, length;
        std::optional<double> grid;
        double step, expected;
    };
    const Row rows[] = {
        {1.29, 5.0, 0.25, 0.08, 1.25},   // a quarter point
        {1.29, 5.0, std::nullopt, 0.08, 1.25},
        {0.52, 5.0, 0.25, 0.08, 0.5},    // a grid multiple
        {0.37, 5.0, 0.25, 0.08, 0.37},   // nothing within the step
        {0.625, 5.0, 0.25, 0.125, 0.5},  // equally near 0.5 and 0.75: the earlier wins
        {2.6, 5.0, 0.25, 0.0, 2.6},
        {4.0, 5000.0, 1.0, 0.5, 4.0},    // more than 1000 grid points: only the quarters count
    };
    for (const Row& row : rows)
        EXPECT_DOUBLE_EQ(snap_along_member(row.d, row.length, row.grid, row.step), row.expected) << row.d;

    core::Model model;
    gui::testing::add_node(model, 1, 0.0, 0.0);
    gui::testing::add_node(model, 2, 0.0, 0.0);
    gui::testing::add_node(model, 3, 3.0, 4.0);
    gui::testing::add_member(model, 1, 1, 2);  // zero length
    gui::testing::add_member(model, 2, 1, 3);
    // Nodes 1 and 2 coincide, so the member has no direction to project on. Both functions answer
    // with nothing instead of dividing by a zero length.
    EXPECT_FALSE(project_on_member(model, 1, 1.0, 1.0).has_value());
    EXPECT_FALSE(point_on_member(model, 1, 1.0, 1.0, std::nullopt, 0.0).has_value());
    // Member 2 is 5 m long with the direction (0.6, 0.8). The point (4, 3) lies 4 × 0.6 + 3 × 0.8
    // = 4.8 m along it and 4 × 0.8 − 3 × 0.6 = 1.4 m beside it.
    const auto p = project_on_member(model, 2, 4.0, 3.0);
    ASSERT_TRUE(p.has_value());
    EXPECT_DOUBLE_EQ(p->distance, 4.8);
    EXPECT_DOUBLE_EQ(p->offset, 1.4);
    // This point lies 5 m behind the start, and the distance is clamped to 0 rather than becoming
    // negative.
    EXPECT_DOUBLE_EQ(project_on_member(model, 2, -3.0, -4.0)->distance, 0.0);
}
