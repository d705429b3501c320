/*
 * Checks how a drawing's page gets its size and how model coordinates are mapped onto it. The page
 * size is settled first from the options, then the model's bounds are fitted into what the margins
 * and the title block leave, and points go through the resulting transform. The expected numbers
 * are worked by hand from the same margins of 40 a side, so a change to a margin or to the title
 * block's height moves many of them together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "report/src/svg/options.hpp"
#include "report/src/svg/page.hpp"

namespace quillbeam::report {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// A finite size is clamped, to 240 … 100000 in width and 200 … 100000 in height, while NaN and the
// infinities give the defaults 1200 and 850. Hence 1e300 becomes 100000 but infinity becomes 850.
TEST(PageSize, DefaultsAndClamps) {
    struct Row { double width, height, page_w, page_h; };
    const Row rows[] = {
        {100.0, nan, 240.0, 850.0},
        {2e6, 50.0, 100000.0, 200.0},
        {inf, -inf, 1200.0, 850.0},
        {-inf, 1e300, 1200.0, 100000.0},
        {640.5, 480.25, 640.5, 480.25},
    };
    for (const Row& row : rows) {
        SvgOptions options;
        options.width = row.width;
        options.height = row.height;
        EXPECT_EQ(page_width(options), row.page_w) << row.width;
        EXPECT_EQ(page_height(options), row.page_h) << row.height;
    }
}

TEST(PageFit, WithoutNodesTheTenMetreSquareAroundFiveFive) {
    const PageFit fit = fit_page(std::nullopt, 1200.0, 850.0, title_block_height);
    // uw = 1120, uh = 676, 0.3·10 + 10 = 13: sx = 86.15…, sy = 52.
    EXPECT_DOUBLE_EQ(fit.transform.scale, 52.0);
    EXPECT_EQ(fit.transform.page_centre_x, 600.0);
    // The usable height starts 40 below the top edge: 40 + 676 / 2 = 378.
    EXPECT_EQ(fit.transform.page_centre_y, 378.0);
    EXPECT_EQ(fit.fit_extent, 10.0);
    EXPECT_EQ(fit.model_extent, 1.0);
    EXPECT_EQ(to_page(fit.transform, 5.0, 5.0), (PagePoint{600.0, 378.0}));
    EXPECT_EQ(page_transform(std::nullopt, 1200.0, 850.0), fit.transform);
}

// The room around the model is 0.3 times its larger side, here 3, in both directions: sx = 1120 /
// (10 + 3) and sy = 676 / (2 + 3). The smaller scale is taken so that the model fits both ways.
TEST(PageFit, ScaleOfTheNarrowerDirection) {
    const core::Bounds wide{0.0, 0.0, 10.0, 2.0};
    const PageFit framed = fit_page(wide, 1200.0, 850.0, title_block_height);
    EXPECT_DOUBLE_EQ(framed.transform.scale, 1120.0 / 13.0);  // sy = 676 / 5 = 135.2
    EXPECT_EQ(framed.model_extent, 10.0);
    const PageFit unframed = fit_page(wide, 1200.0, 850.0, 0.0);
    EXPECT_EQ(unframed.transform.page_centre_y, 40.0 + 770.0 / 2.0);  // usable height H − 80
    // Model y up is page y down.
    const PagePoint top_right = to_page(framed.transform, 10.0, 2.0);
    const PagePoint bottom_left = to_page(framed.transform, 0.0, 0.0);
    EXPECT_GT(top_right.x, bottom_left.x);
    EXPECT_LT(top_right.y, bottom_left.y);
}

TEST(PageFit, SingleNodeFillsThePageAtItsCentre) {
    const core::Bounds point{3.0, -2.0, 3.0, -2.0};
    const PageFit fit = fit_page(point, 1200.0, 850.0, title_block_height);
    // Bounds without any size get this floor, which keeps the scale's divisor above zero.
    EXPECT_EQ(fit.fit_extent, 1e-6);
    EXPECT_GT(fit.transform.scale, 1e8);
    EXPECT_TRUE(std::isfinite(fit.transform.scale));
    EXPECT_EQ(to_page(fit.transform, 3.0, -2.0), (PagePoint{600.0, 378.0}));
}

TEST(FittedPageHeight, SameScaleBothWaysWithinLimits) {
    const core::Bounds square{0.0, 0.0, 10.0, 10.0};
    // A square model on a page 900 wide: 820 + 80, plus the title block.
    EXPECT_DOUBLE_EQ(fitted_page_height(square, 900.0, false, 200.0, 2000.0), 900.0);
    EXPECT_DOUBLE_EQ(fitted_page_height(square, 900.0, true, 200.0, 2000.0), 994.0);
    // Height 0 plus the room of 3 at the scale 820 / 13 gives about 189, and 269 with the margins,
    // so the lower limit of 320 applies.
    const core::Bounds flat{0.0, 0.0, 10.0, 0.0};
    EXPECT_DOUBLE_EQ(fitted_page_height(flat, 900.0, false, 320.0, 640.0), 320.0);
    // Without nodes, or with a NaN width, the result still keeps to the limits.
    EXPECT_EQ(fitted_page_height(std::nullopt, 900.0, true, 320.0, 640.0), 640.0);
    EXPECT_EQ(fitted_page_height(square, nan, true, 320.0, 640.0), 640.0);
    // Limits given the wrong way round are taken in order instead of being undefined.
    EXPECT_EQ(fitted_page_height(square, 900.0, false, 640.0, 320.0), 640.0);
    EXPECT_EQ(fitted_page_height(flat, 900.0, false, 640.0, 320.0), 320.0);
}

// The vector (3, 4) has length 5 and gives (0.6, -0.8), as page y runs down. Two components of
// 1.7e308 are finite but their length overflows, so they give zero like NaN and infinity do.
TEST(PageDirection, UnitWithYFlippedOrZero) {
    struct Row { double dx, dy; PagePoint page; };
    const Row rows[] = {
        {0.0, -10e3, {0.0, 1.0}}, {3.0, 4.0, {0.6, -0.8}}, {0.0, 0.0, {0.0, 0.0}},
        {nan, 1.0, {0.0, 0.0}},   {inf, 0.0, {0.0, 0.0}},  {1.7e308, 1.7e308, {0.0, 0.0}},
    };
    for (const Row& row : rows) EXPECT_EQ(page_direction(row.dx, row.dy), row.page) << row.dx;
}

}  // namespace
}  // namespace quillbeam::report
