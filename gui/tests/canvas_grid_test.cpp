// The drafting aids of the canvas as pure functions: drawn grid spacing and grid lines,
// label de-cluttering, dimension chains and texts, and the caption line.

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "gui/src/viewport/dimensions.hpp"
#include "gui/src/viewport/grid.hpp"
#include "gui/src/viewport/grid_lines.hpp"
#include "gui/src/viewport/label_grid.hpp"
#include "gui/src/viewport/labels.hpp"
#include "gui/tests/non_finite.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;


// These tests feed literal inputs to the canvas's drafting helpers and compare the results with
// values worked out by hand. Most are tables of rows run through a single function, and the longer
// loops name the failing case with SCOPED_TRACE. Where a helper may decline and return an empty
// optional, presence is asserted before the value is read. Only the label grid carries state from
// call to call, so the order of its rows matters; distinct_sorted and caption_line write their
// result into the argument passed in.
TEST(CanvasGrid, TheDrawnSpacingIsNeverFinerThanTenPixels) {
    struct Row {
        double scale, spacing;
        std::optional<double> drawn;
    };
    // At 0.001 px/m ten pixels take 10 / 0.001 = 10000 m, so the answer may lie several decades
    // above the requested spacing. In the last row scale times spacing underflows to 0, and the
    // result is empty although both inputs are positive and finite.
    const Row rows[] = {
        {100.0, 0.5, 0.5},   // 50 px
        {10.0, 0.5, 1.0},    // 0.5 m would be 5 px
        {3.0, 0.5, 5.0},     // 1 m is 3 px, 2.5 m 7.5 px: the next decade's 5 m, 15 px
        {20.0, 0.5, 0.5},    // exactly 10 px
        {0.001, 0.5, 10000.0},
        {100.0, 0.0, std::nullopt}, {100.0, -1.0, std::nullopt}, {0.0, 0.5, std::nullopt},
        {nan_value, 0.5, std::nullopt},   {100.0, inf, std::nullopt},  {1e-300, 1e-300, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.scale << " px/m, " << row.spacing << " m");
        CanvasState state;
        state.view.scale = row.scale;
        state.grid_spacing = row.spacing;
        const auto drawn = choose_drawn_spacing(state);
        ASSERT_EQ(drawn.has_value(), row.drawn.has_value());
        if (drawn) {
            EXPECT_DOUBLE_EQ(*drawn, *row.drawn);
        }
    }
}

TEST(CanvasGrid, LinePositionsStopAtTwoThousand) {
    // Lines lie at origin + k · spacing: k runs from ceil((−1.2 − 0.2) / 0.5) = −2 to floor((2.6 −
    // 0.2) / 0.5) = 4, so position(0) is 0.2 − 1.0 = −0.8.
    const GridLineRange lines = grid_line_positions(-1.2, 2.6, 0.5, 0.2);
    ASSERT_EQ(lines.count, 7u);  // k = −2 … 4
    EXPECT_DOUBLE_EQ(lines.position(0), -0.8);
    EXPECT_DOUBLE_EQ(lines.position(6), 2.2);
    // Both ends of the range count, so 0 to 1999 holds exactly 2000 lines, the most that is
    // allowed.
    EXPECT_EQ(grid_line_positions(0.0, 1999.0, 1.0, 0.0).count, 2000u);
    EXPECT_TRUE(grid_line_positions(0.0, 2000.0, 1.0, 0.0).empty());  // 2001 lines: none at all
    EXPECT_EQ(grid_line_positions(0.3, 0.3, 1.0, 0.0).count, 0u);     // no integer in range
    EXPECT_EQ(grid_line_positions(1.0, 1.0, 1.0, 0.0).count, 1u);
    // Reversed ranges, spacings that are not positive and non-finite arguments give no lines. The
    // last case is finite but asks for about 100,000 lines, with a spacing smaller than the step
    // between neighbouring doubles near 1e300.
    for (const auto& [lo, hi, s, o] : {std::tuple{1.0, 0.0, 1.0, 0.0}, std::tuple{0.0, 1.0, 0.0, 0.0},
                                       std::tuple{0.0, 1.0, -1.0, 0.0}, std::tuple{nan_value, 1.0, 1.0, 0.0},
                                       std::tuple{0.0, inf, 1.0, 0.0}, std::tuple{0.0, 1.0, 1.0, nan_value},
                                       std::tuple{1e300, 1e300 + 1e285, 1e280, 0.0}})
        EXPECT_TRUE(grid_line_positions(lo, hi, s, o).empty()) << lo << " " << hi << " " << s << " " << o;
}

TEST(CanvasGrid, EveryFifthLineFromTheOriginIsMajor) {
    // The count starts at the origin, not at zero: 2.7 is (2.7 − 0.2) / 0.5 = 5 spacings away and
    // −2.3 is −5, while 2.5 is 4.6 spacings away and so not major.
    EXPECT_TRUE(is_major_grid_line(0.2, 0.5, 0.2));
    EXPECT_TRUE(is_major_grid_line(2.7, 0.5, 0.2));
    EXPECT_TRUE(is_major_grid_line(-2.3, 0.5, 0.2));
    EXPECT_FALSE(is_major_grid_line(0.7, 0.5, 0.2));
    EXPECT_FALSE(is_major_grid_line(2.5, 0.5, 0.2));
}

TEST(CanvasLabels, TheGridKeepsLabelsThirtyByFourteenPixelsApart) {
    // Without a box every cell is hashed; with one, the cells over it are kept densely and
    // anchors near and beyond its border still see each other.
    struct Clearing {
        const char* name;
        std::optional<std::pair<ImVec2, ImVec2>> box;
    };
    // All layouts must give the same answers. In the third, x = 100 falls just left of the box and
    // 120 to 130 inside it; in the fourth, x = 100 is inside and 120 to 130 lie beyond its right
    // edge.
    const Clearing clearings[] = {
        {"hashed", std::nullopt},
        {"dense around the first", std::pair{ImVec2(0.0f, 0.0f), ImVec2(1280.0f, 800.0f)}},
        {"border through the rows", std::pair{ImVec2(101.0f, 95.0f), ImVec2(400.0f, 400.0f)}},
        {"border the other side", std::pair{ImVec2(-400.0f, -400.0f), ImVec2(115.0f, 100.0f)}},
    };
    for (const Clearing& clearing : clearings) {
        SCOPED_TRACE(clearing.name);
        LabelGrid grid;
        const auto clear = [&] {
            if (clearing.box)
                grid.clear(30.0f, 14.0f, clearing.box->first, clearing.box->second);
            else
                grid.clear(30.0f, 14.0f);
        };
        clear();
        EXPECT_TRUE(grid.declutter_label(100.0f, 100.0f));
        struct Row {
            float x, y;
            bool accepted;
        };
        // A label is refused only when it is nearer than 30 px across and also nearer than 14 px
        // down to an accepted one. Refused labels leave no trace: had (120, 100) been kept, (130,
        // 100) would be 10 px from it and fail.
        const Row rows[] = {
            {120.0f, 100.0f, false},  // 20 px to the side
            {129.9f, 113.9f, false},  // just inside both distances
            {130.0f, 100.0f, true},   // 30 px: no longer too close
            {100.0f, 114.0f, true},   // 14 px below
            {70.1f, 86.1f, false},    // too close to the first, across a cell border
            {std::numeric_limits<float>::quiet_NaN(), 0.0f, false},
            {std::numeric_limits<float>::infinity(), 0.0f, false},
            {3e38f, -3e38f, true},  // far off: in a cell of its own
            {3e38f, -3e38f, false},
        };
        for (const Row& row : rows)
            EXPECT_EQ(grid.declutter_label(row.x, row.y), row.accepted) << row.x << ", " << row.y;
        // The first label and the three accepted rows; refused and non-finite anchors are not
        // counted.
        EXPECT_EQ(grid.size(), 4u);
        clear();
        EXPECT_TRUE(grid.declutter_label(120.0f, 100.0f));  // cleared: nothing is remembered
        // Many labels: the table grows and still finds its neighbours.
        clear();
        int accepted = 0;
        // Steps of 15 and 7 px are half the minimum distances, so every second column and every
        // second row survives. The products are whole numbers, exact in float, which puts the
        // survivors exactly on the 30 and 14 px limits.
        for (int i = 0; i < 100; ++i)
            for (int j = 0; j < 100; ++j) accepted += grid.declutter_label(15.0f * i, 7.0f * j) ? 1 : 0;
        EXPECT_EQ(accepted, 50 * 50);
    }
}

TEST(CanvasLabels, MemberLabelsSitOnTheUpperSideOfLongEnoughMembers) {
    struct Row {
        ImVec2 a, b;
        std::optional<ImVec2> anchor;
    };
    // The anchor is the midpoint moved 10 px square to the member. Screen y grows downwards, so
    // above means −10, and swapping the ends must not flip the side.
    const Row rows[] = {
        {ImVec2(0, 0), ImVec2(100, 0), ImVec2(50, -10)},   // horizontal: above
        {ImVec2(100, 0), ImVec2(0, 0), ImVec2(50, -10)},   // reversed: still above
        {ImVec2(0, 100), ImVec2(0, 0), ImVec2(-10, 50)},   // vertical: to the left
        {ImVec2(0, 0), ImVec2(0, 100), ImVec2(-10, 50)},
        {ImVec2(0, 0), ImVec2(48, 0), ImVec2(24, -10)},    // 48 px: labelled
        {ImVec2(0, 0), ImVec2(47, 0), std::nullopt},       // 47 px: not
        {ImVec2(0, 0), ImVec2(0, 0), std::nullopt},
    };
    for (const Row& row : rows) {
        const auto anchor = member_label_anchor(row.a, row.b);
        ASSERT_EQ(anchor.has_value(), row.anchor.has_value());
        if (!anchor) continue;
        EXPECT_NEAR(anchor->x, row.anchor->x, 1e-4f);
        EXPECT_NEAR(anchor->y, row.anchor->y, 1e-4f);
    }
}

TEST(CanvasDimensions, ChainsByTheNumberOfDistinctValues) {
    using enum DimensionChain;
    const auto chains = [](std::size_t n) {
        const auto s = dimension_chains(n);
        return std::vector<DimensionChain>(s.begin(), s.end());
    };
    // One value leaves no distance to measure. With two, an overall dimension would only repeat
    // the single one, and beyond twelve the individual dimensions give way to the overall one.
    EXPECT_TRUE(chains(0).empty());
    EXPECT_TRUE(chains(1).empty());
    EXPECT_EQ(chains(2), std::vector{every_value});
    EXPECT_EQ(chains(3), (std::vector{every_value, overall}));
    EXPECT_EQ(chains(12), (std::vector{every_value, overall}));
    EXPECT_EQ(chains(13), std::vector{overall});

    // Values 5e-7 apart count as one, and the smaller, 4.0, is what remains. Negative zero merges
    // with zero; the comparison below treats the two as equal, so either sign passes.
    std::vector<double> values{4.0, 0.0, 4.0000005, 12.0, -0.0, 6.0};
    distinct_sorted(values);
    EXPECT_EQ(values, (std::vector{0.0, 4.0, 6.0, 12.0}));
}

TEST(CanvasDimensions, LengthTextsDropTrailingZeros) {
    struct Row {
        double length;
        core::LengthUnit unit;
        const char* text;
    };
    // Lengths are given in metres and converted before rounding to at most three decimals, so
    // 0.0015 m reads 1.5 mm. A small negative length that rounds to zero loses its sign too.
    const Row rows[] = {
        {4.5, core::LengthUnit::m, "4.5 m"},       {4.0, core::LengthUnit::m, "4 m"},
        {0.125, core::LengthUnit::m, "0.125 m"},   {12.3456, core::LengthUnit::m, "12.346 m"},
        {4.5, core::LengthUnit::cm, "450 cm"},     {0.0015, core::LengthUnit::mm, "1.5 mm"},
        {-0.0001, core::LengthUnit::m, "0 m"},     {1e21, core::LengthUnit::m, "1e21 m"},
        {1.5e20, core::LengthUnit::m, "1.5e20 m"},  // the exponent's zeros are not the fraction's
        {nan_value, core::LengthUnit::m, "NaN m"},
    };
    for (const Row& row : rows) EXPECT_EQ(dimension_length_text(row.length, row.unit), row.text);
}

TEST(CanvasCaption, NonEmptyLinesAreJoinedWithADot) {
    std::string line;
    // The same string is passed to every call, so these checks also show that earlier text is
    // replaced, not appended to. Leading, doubled and trailing line breaks make empty lines, which
    // must not leave a stray dot.
    caption_line("\nLoads: case 1 Dead", line);
    EXPECT_EQ(line, "Loads: case 1 Dead");
    caption_line("3 nodes, 2 members\n\nResults: LC 1\n", line);
    EXPECT_EQ(line, "3 nodes, 2 members  \u00b7  Results: LC 1");
    caption_line("\n\n", line);
    EXPECT_TRUE(line.empty());
}
