// The truss layouts and their insertion into the model.

#include <gtest/gtest.h>

#include <cmath>

#include "core/src/model/edit.hpp"
#include "gui/src/tools/truss_gen.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {

// With the defaults, four panels are 8 / 4 = 2 wide, so the expected coordinates are exact doubles
// and can be compared with ==. The origin and the connections keep the defaults of TrussParams.
TrussParams params(std::uint8_t style, std::uint64_t panels, double span = 8.0, double height = 2.0) {
    return {.span = span, .height = height, .panels = panels, .style = style};
}

}  // namespace

TEST(TrussGeometry, PrattOfFourPanels) {
    const auto g = truss_geometry(params(0, 4));
    ASSERT_TRUE(g.has_value());
    // Point order matters because members and supports refer to points by index: the bottom row
    // from left to right is 0 to 4, the top row 5 to 9.
    const std::vector<std::pair<double, double>> points{{0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0},
                                                        {0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 2}};
    EXPECT_EQ(g->points, points);
    ASSERT_EQ(g->members.size(), 17u);
    // The diagonals come last in the member list. Each falls towards midspan: {5, 1} runs from (0,
    // 2) to (2, 0), and {3, 9} mirrors it at the right end.
    const std::vector<TrussMember> diagonals(g->members.end() - 4, g->members.end());
    EXPECT_EQ(diagonals, (std::vector<TrussMember>{{5, 1, false}, {6, 2, false}, {2, 8, false}, {3, 9, false}}));
    EXPECT_EQ(g->supports.size(), 2u);
    EXPECT_EQ(g->supports[1].first, 4u);
    EXPECT_EQ(g->supports[1].second, (core::Support{.uy = true}));
}

TEST(TrussGeometry, CountsPerStyleAndPanelAdjustment) {
    struct Row {
        std::uint8_t style;
        std::uint64_t panels;
        std::size_t n;  // the panels used
    };
    // Panel counts are held between 2 and 40, and styles 4 and 6 also round an odd count up: 5
    // becomes 6 and 9 becomes 10, while style 2 keeps its 5.
    const Row rows[] = {
        {0, 6, 6}, {1, 5, 5}, {2, 5, 5}, {3, 7, 7}, {4, 5, 6}, {5, 6, 6}, {6, 9, 10},
        {0, 0, 2}, {2, 1, 2}, {4, 2, 2}, {3, 1000, 40}, {6, 1000, 40}, {2, 41, 40},
    };
    for (const Row& row : rows) {
        const auto g = truss_geometry(params(row.style, row.panels));
        ASSERT_TRUE(g.has_value());
        std::size_t points = 0, members = 0;
        if (row.style == 2) {
            // The top row has one point fewer than the bottom: five panels give 6 + 5 = 11 points
            // and 19 members.
            points = 2 * row.n + 1, members = 4 * row.n - 1;
        } else if (row.style >= 4) {
            // The chords meet at both ends, so the top adds only n - 1 points: two panels give 3 +
            // 1 = 4 points and 5 members.
            points = 2 * row.n, members = 4 * row.n - 3;
        } else {
            points = 2 * (row.n + 1), members = 4 * row.n + 1;
        }
        EXPECT_EQ(g->points.size(), points) << int(row.style) << " " << row.panels;
        EXPECT_EQ(g->members.size(), members) << int(row.style) << " " << row.panels;
        EXPECT_EQ(g->supports.back().first, row.n);  // the roller at the right end
    }
}

TEST(TrussGeometry, BowstringOfTwoPanelsAndThePitchedRise) {
    const auto bow = truss_geometry({.x0 = 1.0, .y0 = 1.0, .span = 8.0, .height = 3.0, .panels = 2, .style = 6});
    ASSERT_TRUE(bow.has_value());
    // The crown is at midspan, 1 + 8 / 2 = 5, and at the height above the origin, 1 + 3 = 4.
    EXPECT_EQ(bow->points.back(), (std::pair{5.0, 4.0}));
    EXPECT_EQ(bow->members, (std::vector<TrussMember>{{0, 1, true}, {0, 3, true}, {1, 2, true}, {3, 2, true}, {1, 3, false}}));

    const auto pitched = truss_geometry(params(4, 4, 8.0, 2.0));
    ASSERT_TRUE(pitched.has_value());
    // The top points follow the bottom 0 to 4. The rise is linear up to midspan: a quarter of the
    // span gives half the height.
    EXPECT_EQ(pitched->points[5], (std::pair{2.0, 1.0}));
    EXPECT_EQ(pitched->points[6], (std::pair{4.0, 2.0}));
}

TEST(TrussGeometry, ParameterErrorsInOrder) {
    const double nan = std::nan("");
    struct Row {
        TrussParams p;
        const char* text;
    };
    // The first row breaks two rules and must report the span. It also shows that a span of 1e-4,
    // though above zero, is refused.
    const Row rows[] = {
        {{.span = 1e-4, .height = 0.0}, "Span must be positive."},
        {{.span = nan}, "Span must be positive."},
        {{.span = 5.0, .height = -1.0}, "Height must be positive."},
        {{.x0 = nan, .span = 5.0, .height = 1.0}, "Origin must be finite."},
        {{.y0 = INFINITY, .span = 5.0, .height = 1.0}, "Origin must be finite."},
    };
    for (const Row& row : rows) EXPECT_EQ(truss_geometry(row.p).error(), row.text);
}

TEST(GenerateTruss, ReusesNodesSkipsDoubledMembersAndSetsTheScheme) {
    core::Model model;
    MessagesLog log;
    ToolState tools;
    Selection selection;
    TrussParams p = params(0, 4);
    p.connections = 1;  // continuous chords, pinned web
    // This node stands at the truss's first point, so 9 nodes are created below instead of 10.
    ASSERT_TRUE(core::add_node(model, {.id = 1}));
    core::set_support(model, 1, {.ux = true, .uy = true, .rz = true});

    const auto first = generate_truss(p, model, log, tools, selection);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(*first, (TrussCreated{9, 17}));
    EXPECT_EQ(log.back().text, "Generated Pratt (parallel chords) truss: 9 nodes, 17 members.");
    EXPECT_EQ(model.supports.at(1), (core::Support{.ux = true, .uy = true}));  // the fixed one replaced
    // The selection counts the reused node too, hence 10 nodes although 9 were created.
    EXPECT_EQ(selection.items.size(), 10u + 17u);
    for (const auto& [id, member] : model.members) {
        // Equal heights identify a chord only because this truss has parallel chords; its
        // verticals and diagonals join the two rows.
        const bool chord = model.nodes.at(member.start_node).y == model.nodes.at(member.end_node).y;
        EXPECT_EQ(member.releases.start_moment, !chord) << id;
        EXPECT_EQ(member.releases.end_moment, !chord) << id;
        EXPECT_FALSE(member.releases.start_axial || member.releases.end_shear);
    }

    // A second run over the same model finds each node and member in place, so it adds nothing.
    const auto again = generate_truss(p, model, log, tools, selection);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(*again, (TrussCreated{0, 0}));
    EXPECT_EQ(log.back().text, "Generated Pratt (parallel chords) truss: 0 nodes, 0 members.");
    EXPECT_EQ(selection.items.size(), 10u);  // the nodes only
    EXPECT_EQ(model.members.size(), 17u);

    const std::size_t messages = log.size();
    EXPECT_EQ(generate_truss(params(0, 4, 0.0), model, log, tools, selection).error(), "Span must be positive.");
    EXPECT_EQ(log.size(), messages);  // the caller logs the text
}
