/*
 * Checks how labels are chosen so that they do not cover one another. The first test compares the
 * grid lookup of PlacedLabelBoxes with a plain search over the accepted boxes; the second runs
 * choose_label_places on small layouts and reads the outcome as one letter per candidate. Order of
 * placement matters in both, because an accepted box can block later ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/src/layout/label_choice.hpp"

namespace quillbeam::core {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(LabelBoxes, GridAgreesWithComparingEveryBox) {
    EXPECT_FALSE(boxes_overlap({0, 0, 10, 10}, {10, 0, 20, 10}));  // touching only
    EXPECT_TRUE(boxes_overlap({0, 0, 10, 10}, {9.99, 9.99, 20, 20}));
    EXPECT_FALSE(boxes_overlap({nan, 0, 10, 10}, {0, 0, 10, 10}));

    std::mt19937_64 random(17);
    std::uniform_real_distribution<double> x(-200.0, 1400.0), y(-50.0, 900.0), half(0.0, 40.0);
    PlacedLabelBoxes grid;
    std::vector<LabelBox> placed;
    for (int i = 0; i < 4000; ++i) {
        const double cx = x(random), cy = y(random), h = half(random);
        LabelBox box{cx - h, cy - 10.0, cx + h, cy + 3.0};
        if (i % 97 == 0) box.left = inf;
        // At 1e300 adding 60 changes nothing in a double, so this box has no width or height and
        // lies far outside the range of the random boxes.
        if (i % 89 == 0) box = {1e300, 1e300, 1e300 + 60.0, 1e300 + 13.0};
        const bool free = std::ranges::none_of(placed, [&](const LabelBox& p) { return boxes_overlap(box, p); });
        // place() both tests and records a box. The list must grow in step with it, so the first
        // disagreement ends the test.
        ASSERT_EQ(grid.place(box), free) << i;
        if (free) placed.push_back(box);
    }
}

// A label 30 px wide and 10 px high whose anchor is its bottom-left corner.
LabelCandidate at(double x, double y, double magnitude = 0.0, std::uint8_t kind = 0,
                  std::uint8_t rank = 0) {
    LabelCandidate c;
    // y grows downwards: the top is y - 10 and the bottom is y.
    c.box = {x, y - 10.0, x + 30.0, y};
    c.anchor_x = x;
    c.anchor_y = y;
    c.kind = kind;
    c.rank = rank;
    c.magnitude = magnitude;
    return c;
}

std::string places_text(const std::vector<LabelPlace>& places) {
    std::string text;
    for (const LabelPlace p : places)
        text += p == LabelPlace::box ? 'k' : p == LabelPlace::alternate ? 'a' : '-';
    return text;
}

struct ChoiceCase {
    std::string name;
    std::vector<LabelCandidate> candidates;
    std::vector<LabelBox> obstacles;
    std::string expected;  // per candidate: k kept, a at its alternate, - dropped
};

TEST(LabelChoice, KeepsRunEndsAndLargestThenOthersInOrder) {
    const LabelBox frame{0, 0, 400, 300};
    LabelCandidate first = at(20, 100);
    first.first = true;
    LabelCandidate moved = at(380, 100);  // over the right edge; its second place is inside
    moved.alternate = LabelBox{300, 90, 330, 100};
    LabelCandidate lost = at(380, 50);
    lost.alternate = LabelBox{380, 40, 410, 50};
    // Rows can be traced by hand with labels 30 wide and a gap of 3. In the crowded run the ends
    // cover 0 to 30 and 60 to 90, and a middle label at 30 to 60 would touch both; when that one
    // is the largest it goes first and the ends drop. The frame needs no gap: 370 to 400 is kept
    // at an edge of 400. An obstacle does: one at 131 is 1 px from a label ending at 130.
    const std::vector<ChoiceCase> cases{
        // Equal labels 20 px apart: the ends stand for the run, and what fits between them.
        {"equal run", {at(0, 50), at(20, 50), at(40, 50), at(60, 50), at(80, 50)}, {}, "k-k-k"},
        // 15 px apart: the largest first, then the ends where they still fit.
        {"equal run, crowded", {at(0, 50), at(15, 50), at(30, 50), at(45, 50), at(60, 50)}, {}, "k---k"},
        {"largest inside the run", {at(0, 50, 1), at(15, 50, 1), at(30, 50, 9), at(45, 50, 1), at(60, 50, 1)},
         {}, "--k--"},
        {"an end before a label inside given earlier", {at(20, 50, 1), at(0, 50, 2), at(40, 50, 1)}, {}, "-kk"},
        // A column of labels 8 px apart: its ends and its largest.
        {"column", {at(10, 20, 1), at(10, 28, 1), at(10, 36, 5), at(10, 44, 1), at(10, 52, 1)}, {}, "k-k-k"},
        {"gap of 2 px is too small", {at(0, 50), at(32, 60)}, {}, "k-"},
        {"gap of 3 px is enough", {at(0, 50), at(33, 60)}, {}, "kk"},
        {"a lower rank wins among run representatives",
         {at(0, 50, 1, 0, 3), at(10, 60, 1, 1, 1)}, {}, "-k"},
        {"first before the largest", {at(0, 100, 99), first}, {}, "-k"},
        {"cut by the frame", {at(-1, 50), at(10, 5), at(370, 299), at(370, 301)}, {}, "--k-"},
        {"alternate place", {moved, lost}, {}, "a-"},
        {"obstacle", {at(0, 50), at(100, 50)}, {{110, 45, 200, 60}}, "k-"},
        {"obstacle keeps the gap", {at(0, 50), at(100, 50)}, {{131, 0, 200, 60}}, "k-"},
        {"not finite", {at(nan, 50), at(0, inf)}, {}, "--"},
    };
    for (const ChoiceCase& c : cases)
        EXPECT_EQ(places_text(choose_label_places(c.candidates, c.obstacles, frame, 3.0)), c.expected)
            << c.name;
}

}  // namespace
}  // namespace quillbeam::core
