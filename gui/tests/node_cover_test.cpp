// The pixels the 3D view's node dots paint whole: what lies under them, the dots that others
// bury and the rows of pixels painted for those, at one and at two pixels a point.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gui/src/viewport3d/node_cover.hpp"

namespace quillbeam::gui {
namespace {

const ViewRect view{0.0f, 0.0f, 100.0f, 80.0f};

// Whether the filled rows hold the point.
bool filled_at(const NodeCover& cover, ScreenPoint p) {
    bool in = false;
    cover.for_each_filled_run([&](ScreenPoint min, ScreenPoint max) {
        in = in || (p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y);
    });
    return in;
}

TEST(NodeCover, ADotHidesOnlyThePixelCentresNearItsCentre) {
    for (const float ppp : {1.0f, 2.0f}) {
        SCOPED_TRACE(ppp);
        NodeCover cover;
        cover.begin(PixelGrid{0.0f, 0.0f, ppp, ppp}, view);
        ASSERT_TRUE(cover.on());
        const float half = 0.5f / ppp;  // a pixel centre is half a pixel into its pixel
        const ScreenPoint dot{50.0f + half, 40.0f + half};
        cover.add_dot(dot);
        // A box of pixel centres within 1.4 points of the dot, and one reaching 2 points.
        EXPECT_TRUE(cover.hides(dot.x - 1.0f, dot.y - 1.0f, dot.x + 1.0f, dot.y + 1.0f));
        EXPECT_FALSE(cover.hides(dot.x - 2.0f, dot.y - 1.0f, dot.x + 1.0f, dot.y + 1.0f));
        // A box between pixel centres holds none to show.
        EXPECT_TRUE(cover.hides(10.1f / ppp, 10.1f / ppp, 10.2f / ppp, 10.2f / ppp));
        // Nothing is looked at beyond the widest box, nor a box that is not a number.
        EXPECT_FALSE(cover.hides(0.0f, 0.0f, NodeCover::widest_box + 1.0f, 1.0f));
        EXPECT_FALSE(cover.hides(NAN, 0.0f, 1.0f, 1.0f));
        // One dot alone paints no pixel that another does not.
        EXPECT_FALSE(cover.bury(dot));
    }
}

TEST(NodeCover, CrowdedDotsAreBuriedAndTheirPixelsFilledButNotNearAHalo) {
    NodeCover cover;
    cover.begin(PixelGrid{0.0f, 0.0f, 1.0f, 1.0f}, view);
    // Dots 1.3 points apart over 30 × 30 points: the middle ones paint nothing of their own.
    std::vector<ScreenPoint> dots;
    for (int j = 0; j <= 23; ++j)
        for (int i = 0; i <= 23; ++i) dots.push_back({20.0f + 1.3f * i, 20.0f + 1.3f * j});
    for (const ScreenPoint p : dots) cover.add_dot(p);
    EXPECT_TRUE(cover.hides(30.0f, 30.0f, 45.0f, 45.0f));
    const ScreenPoint middle{35.6f, 35.6f}, edge{20.0f, 35.6f};
    EXPECT_FALSE(cover.bury(edge));  // its left half lies beyond the others
    ASSERT_TRUE(cover.bury(middle));
    // The filled rows hold every pixel centre the buried dot could have touched, and no pixel
    // beyond what the dots paint whole.
    for (float y = 30.5f; y < 42.0f; y += 1.0f) {
        for (float x = 30.5f; x < 42.0f; x += 1.0f) {
            const bool near = std::hypot(x - middle.x, y - middle.y) <= 4.25f;
            if (near) {
                EXPECT_TRUE(filled_at(cover, {x, y})) << x << ", " << y;
            }
            if (filled_at(cover, {x, y})) {
                EXPECT_TRUE(cover.hides(x, y, x, y)) << x << ", " << y;
            }
        }
    }
    // A highlighted node's halo is painted over the dots before it: under it nothing counts
    // as covered, nor may a dot whose pixels reach it be buried.
    cover.clear_around({45.0f, 45.0f}, 12.5f);
    EXPECT_FALSE(cover.hides(44.5f, 44.5f, 44.5f, 44.5f));
    EXPECT_FALSE(cover.hides(36.5f, 36.5f, 36.5f, 36.5f));
    EXPECT_FALSE(cover.bury({39.5f, 39.5f}));
    EXPECT_TRUE(cover.hides(22.5f, 22.5f, 24.5f, 24.5f));

    // Begun again, everything is forgotten; without a grid nothing is covered.
    cover.begin(PixelGrid{0.0f, 0.0f, 1.0f, 1.0f}, view);
    EXPECT_FALSE(cover.hides(30.0f, 30.0f, 31.0f, 31.0f));
    EXPECT_FALSE(filled_at(cover, middle));
    cover.begin(PixelGrid{}, view);
    EXPECT_FALSE(cover.on());
    cover.add_dot(middle);
    EXPECT_FALSE(cover.hides(middle.x, middle.y, middle.x, middle.y));
    EXPECT_FALSE(cover.bury(middle));
}

}  // namespace
}  // namespace quillbeam::gui
