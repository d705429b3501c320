// Hover picking of nodes, members and support symbols, in screen pixels.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <numbers>

#include "core/src/model/edit.hpp"
#include "gui/tests/canvas_models.hpp"
#include "gui/src/viewport/pick_index.hpp"
#include "gui/src/viewport/picking.hpp"
#include "gui/src/viewport/view.hpp"
#include "gui/tests/non_finite.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {

const CanvasRect screen{ImVec2(0.0f, 0.0f), ImVec2(1000.0f, 800.0f)};  // centre (500, 400)
// One metre is 100 px, and the model origin lies at the screen centre.
const CanvasView picking_view{0.0, 0.0, 100.0};

class Picking : public ::testing::Test {
protected:
    void node(core::Id id, double x, double y) { gui::testing::add_node(model, id, x, y); }
    void member(core::Id id, core::Id a, core::Id b) { gui::testing::add_member(model, id, a, b); }
    // The screen point `dx`, `dy` px from the model origin (y down).
    static ImVec2 px(float dx, float dy) { return ImVec2(500.0f + dx, 400.0f + dy); }
    const NodeScreenPoints& points() {
        screen_points.build(model, picking_view, screen);
        return screen_points;
    }
    core::Model model;
    NodeScreenPoints screen_points;
};

}  // namespace

TEST_F(Picking, ANodeIsPickedWithinItsRadiusAndTiesKeepTheLowerId) {
    node(1, 0.0, 0.0);
    node(2, 0.0, 0.0);  // on the same screen point
    node(3, 1.0, 0.0);
    node(4, nan_value, 0.0);  // never picked
    EXPECT_EQ(pick_node(points(), px(11.0f, 0.0f), 11.0f), std::optional<core::Id>(1));
    EXPECT_EQ(pick_node(points(), px(11.001f, 0.0f), 11.0f), std::nullopt);
    EXPECT_EQ(pick_node(points(), px(90.0f, 0.0f), 11.0f), std::optional<core::Id>(3));
    EXPECT_EQ(pick_node(points(), px(0.0f, -11.0f), 11.0f), std::optional<core::Id>(1));
    EXPECT_EQ(pick_node(model, picking_view, screen, px(2.0f, 0.0f), 11.0f), std::optional<core::Id>(1));
}

TEST_F(Picking, AMemberIsPickedByItsDistanceToTheSegment) {
    node(1, 0.0, 0.0);
    node(2, 2.0, 0.0);
    node(3, 0.0, 0.0);
    node(4, nan_value, 1.0);
    member(1, 1, 2);
    member(2, 3, 2);  // the same segment: the lower id wins
    member(3, 1, 3);  // both ends on one screen point
    member(4, 2, 4);  // an end that is not finite
    member(5, 2, 9);  // an end that does not exist
    EXPECT_EQ(pick_member(model, points(), px(100.0f, 6.0f), 6.0f), std::optional<core::Id>(1));
    EXPECT_EQ(pick_member(model, points(), px(100.0f, 6.01f), 6.0f), std::nullopt);
    EXPECT_EQ(pick_member(model, points(), px(204.0f, 0.0f), 6.0f), std::optional<core::Id>(1));  // past the end
    EXPECT_EQ(pick_member(model, points(), px(-3.0f, -4.0f), 6.0f), std::optional<core::Id>(1));  // the end point
    // Only the degenerate member is near a point beside its ends on the far side.
    model.members.erase(1);
    model.members.erase(2);
    EXPECT_EQ(pick_member(model, points(), px(-3.0f, -4.0f), 6.0f), std::optional<core::Id>(3));
    EXPECT_EQ(point_segment_distance(ImVec2(3, 4), ImVec2(0, 0), ImVec2(0, 0)), 5.0f);
}

TEST_F(Picking, SupportSymbolsAreHitWhereTheyAreDrawn) {
    struct Row {
        const char* what;
        core::Support support;
        ImVec2 pointer;  // px from the node
        bool hit;
    };
    const double quarter = std::numbers::pi / 2.0;
    const Row rows[] = {
        {"fixed, on the hatching below", {.ux = true, .uy = true, .rz = true}, ImVec2(10, 12), true},
        {"fixed, too far below", {.ux = true, .uy = true, .rz = true}, ImVec2(0, 15), false},
        // Turned by a quarter, the wall stands through the node and the hatching lies to its right.
        {"fixed at a quarter turn, right and up", {.ux = true, .uy = true, .rz = true, .angle = quarter},
         ImVec2(13, -16), true},
        {"fixed unturned, right and up", {.ux = true, .uy = true, .rz = true}, ImVec2(13, -16), false},
        {"fixed at a quarter turn, left and down", {.ux = true, .uy = true, .rz = true, .angle = quarter},
         ImVec2(-10, 12), false},
        {"a NaN angle counts as 0", {.ux = true, .uy = true, .rz = true, .angle = nan_value}, ImVec2(10, 12), true},
        {"pinned, at the ground line", {.ux = true, .uy = true}, ImVec2(-17, 29), true},
        {"pinned, beside it", {.ux = true, .uy = true}, ImVec2(-19, 20), false},
        {"roller x, below", {.uy = true}, ImVec2(0, 30), true},
        {"roller y, to the left", {.ux = true}, ImVec2(-25, 5), true},
        {"roller y, not below", {.ux = true}, ImVec2(0, 25), false},
        {"custom, inside the square", {.rz = true}, ImVec2(9, -9), true},
        {"custom, outside it", {.rz = true}, ImVec2(0, 12), false},
        {"kx spring, on its zigzag", {.springs = {1e6, 0, 0}}, ImVec2(-30, 3), true},
        {"kx spring, beyond its end", {.springs = {1e6, 0, 0}}, ImVec2(-37, 0), false},
        {"ky spring, below", {.springs = {0, 1e6, 0}}, ImVec2(-9, 20), true},
        {"krz spring, outside the node's own radius", {.springs = {0, 0, 1e6}}, ImVec2(12, 0), true},
        {"krz spring, beyond the spiral", {.springs = {0, 0, 1e6}}, ImVec2(12, 8), false},
        {"a NaN spring is no spring", {.springs = {nan_value, nan_value, nan_value}}, ImVec2(-30, 0), false},
    };
    node(1, 0.0, 0.0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        core::set_support(model, 1, row.support);
        EXPECT_EQ(pick_support(model, points(), px(row.pointer.x, row.pointer.y)).has_value(), row.hit);
    }
}

TEST_F(Picking, TheNearestSupportWinsAndAnUndrawnNodeHasNone) {
    node(1, 0.0, 0.0);
    node(2, 0.2, 0.0);  // 20 px to the right
    node(3, nan_value, 0.0);
    core::set_support(model, 1, {.ux = true, .uy = true, .rz = true});
    core::set_support(model, 2, {.ux = true, .uy = true, .rz = true});
    core::set_support(model, 3, {.ux = true, .uy = true, .rz = true});
    core::set_support(model, 4, {.ux = true, .uy = true, .rz = true});  // no such node
    EXPECT_EQ(pick_support(model, points(), px(12.0f, 5.0f)), std::optional<core::Id>(2));
    EXPECT_EQ(pick_support(model, points(), px(8.0f, 5.0f)), std::optional<core::Id>(1));
    EXPECT_EQ(pick_support(model, points(), px(10.0f, 5.0f)), std::optional<core::Id>(1));  // a tie
}

TEST_F(Picking, TheSelectOrderIsNodeMemberSupport) {
    node(1, 0.0, 0.0);
    node(2, 2.0, 0.0);
    member(7, 1, 2);
    core::set_support(model, 1, {.ux = true, .uy = true});
    const auto hover = [&](float dx, float dy) { return pick_hover(model, points(), px(dx, dy)); };
    EXPECT_EQ(hover(3.0f, 3.0f), (HoverTarget{HoverTarget::Kind::node, 1}));  // over node and symbol
    EXPECT_EQ(hover(50.0f, 4.0f), (HoverTarget{HoverTarget::Kind::member, 7}));
    EXPECT_EQ(hover(0.0f, 25.0f), (HoverTarget{HoverTarget::Kind::node, 1}));  // the pinned symbol
    EXPECT_EQ(hover(100.0f, 50.0f), std::nullopt);
    EXPECT_EQ(pick_hover(model, picking_view, screen, px(50.0f, 4.0f)), (HoverTarget{HoverTarget::Kind::member, 7}));
}

// The pickers through the index of where the model's objects lie find exactly what a walk
// over the whole model finds: at every pointer position of a lattice over the canvas, for
// models with long members, coincident nodes, nodes without coordinates and members without
// nodes, at several zooms.

namespace {

core::Model picks_grid_model() {
    core::Model model;
    core::Id node = 1, member = 1;
    for (int j = 0; j <= 8; ++j)
        for (int i = 0; i <= 12; ++i) gui::testing::add_node(model, node++, i * 1.0, j * 0.75);
    const auto at = [](int i, int j) { return static_cast<core::Id>(j * 13 + i + 1); };
    for (int j = 0; j <= 8; ++j)
        for (int i = 0; i < 12; ++i) gui::testing::add_member(model, member++, at(i, j), at(i + 1, j));
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i <= 12; ++i) gui::testing::add_member(model, member++, at(i, j), at(i, j + 1));
    return model;
}

// Nodes scattered over 12 × 6 m (some on top of each other), members between them of every
// length, a node without finite coordinates and members to a missing node.
core::Model picks_scattered_model() {
    core::Model model;
    std::uint64_t state = 12345;
    const auto next = [&] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(state >> 11) / static_cast<double>(1ull << 53);
    };
    for (core::Id id = 1; id <= 150; ++id) gui::testing::add_node(model, id, 12.0 * next(), 6.0 * next());
    for (core::Id id = 151; id <= 160; ++id) {
        const core::Node& twin = model.nodes.at(id - 150);
        gui::testing::add_node(model, id, twin.x, twin.y);
    }
    gui::testing::add_node(model, 161, std::numeric_limits<double>::quiet_NaN(), 1.0);
    for (core::Id id = 1; id <= 250; ++id) {
        const auto a = static_cast<core::Id>(1 + next() * 161), b = static_cast<core::Id>(1 + next() * 161);
        if (a != b) gui::testing::add_member(model, id, a, b);
    }
    gui::testing::add_member(model, 300, 1, 999);
    return model;
}

TEST(PickIndex, PicksWhatAWalkOverTheWholeModelPicks) {
    const CanvasRect rect{ImVec2(0.0f, 0.0f), ImVec2(800.0f, 500.0f)};
    struct Case {
        const char* model;
        core::Model (*make)();
    };
    const Case models[] = {{"grid", picks_grid_model}, {"scattered", picks_scattered_model}};
    const CanvasView views[] = {{6.0, 3.0, 60.0}, {6.0, 3.0, 9.0}, {3.0, 2.0, 600.0}, {40.0, 3.0, 60.0}};
    for (const Case& c : models) {
        const core::Model model = c.make();
        PickIndex index;
        index.update(model);
        ASSERT_TRUE(index.serves(model));
        int nodes = 0, members = 0;
        for (const CanvasView& view : views) {
            NodeScreenPoints walked;
            walked.build(model, view, rect);
            NodeScreenPoints indexed = walked;
            indexed.index = &index;
            for (float y = -20.0f; y <= 520.0f; y += 3.7f) {
                for (float x = -20.0f; x <= 820.0f; x += 3.3f) {
                    const ImVec2 p(x, y);
                    const std::string where = std::string(c.model) + " at scale " + std::to_string(view.scale) +
                                              ", pointer " + std::to_string(x) + ", " + std::to_string(y);
                    const auto node = pick_node(walked, p, node_pick_radius);
                    ASSERT_EQ(pick_node(indexed, p, node_pick_radius), node) << where;
                    const auto member = pick_member(model, walked, p, member_pick_radius);
                    ASSERT_EQ(pick_member(model, indexed, p, member_pick_radius), member) << where;
                    ASSERT_EQ(pick_hover(model, indexed, p), pick_hover(model, walked, p)) << where;
                    nodes += node.has_value();
                    members += member.has_value();
                }
            }
        }
        // The lattice met objects, so the comparison says something.
        EXPECT_GT(nodes, 100) << c.model;
        EXPECT_GT(members, 100) << c.model;
    }
}

// An index made for another model, or for this one before it changed, is not used for members:
// its records may be gone.
TEST(PickIndex, ServesOnlyTheModelItWasBuiltFor) {
    core::Model model = picks_grid_model();
    PickIndex index;
    index.update(model);
    core::Model copy = model;
    EXPECT_FALSE(index.serves(copy));
    ASSERT_TRUE(core::remove_member(model, 1).has_value());
    EXPECT_FALSE(index.serves(model));
    const CanvasRect rect{ImVec2(0.0f, 0.0f), ImVec2(800.0f, 500.0f)};
    NodeScreenPoints points;
    points.build(model, {6.0, 3.0, 60.0}, rect);
    points.index = &index;
    // Member 1 ran from (0, 0) to (1, 0): gone, it is not found through the stale index.
    const ImVec2 on_it = model_to_screen(points.view, rect, 0.5, 0.0);
    EXPECT_EQ(pick_member(model, points, on_it, member_pick_radius), std::nullopt);
    index.update(model);
    EXPECT_TRUE(index.serves(model));
}

}  // namespace
