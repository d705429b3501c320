#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <vector>

#include "report/src/docx/shape_raster.hpp"

namespace quillbeam::report {
namespace {

// A white picture with black strokes laid over it, and the black part of one of its pixels.
struct Picture {
    int width, height;
    std::vector<std::uint8_t> argb;
    Picture(int w, int h) : width(w), height(h), argb(static_cast<std::size_t>(w) * h * 4, 255) {}
    double ink(int x, int y) const { return 1.0 - argb[(static_cast<std::size_t>(y) * width + x) * 4 + 1] / 255.0; }
};

Picture stroked(int w, int h, std::vector<PagePoint> points, double half_width, std::vector<double> dash = {},
                bool closed = false) {
    Picture picture(w, h);
    ShapeRaster raster(w, h);
    raster.add(points, closed, half_width, dash);
    raster.paint(picture.argb.data(), w * 4, 0x000000);
    return picture;
}

// A stroke covers each pixel by the part of its area inside the stroke's edges: rows inside a
// horizontal band are covered whole, a row the edge halves is half covered, and a slanted band
// leaves as much ink in each column as its width.
TEST(ShapeRaster, CoversEachPixelByItsAreaInsideTheStroke) {
    const Picture aligned = stroked(40, 20, {{0.0, 10.0}, {40.0, 10.0}}, 1.0);
    EXPECT_NEAR(aligned.ink(20, 9), 1.0, 0.003);
    EXPECT_NEAR(aligned.ink(20, 10), 1.0, 0.003);
    EXPECT_NEAR(aligned.ink(20, 8), 0.0, 0.003);
    EXPECT_NEAR(aligned.ink(20, 11), 0.0, 0.003);
    const Picture halved = stroked(40, 20, {{0.0, 10.5}, {40.0, 10.5}}, 1.0);
    EXPECT_NEAR(halved.ink(20, 9), 0.5, 0.003);
    EXPECT_NEAR(halved.ink(20, 10), 1.0, 0.003);
    EXPECT_NEAR(halved.ink(20, 11), 0.5, 0.003);
    // A band 3 px wide at 30° to the rows: 3 / cos 30° px of ink in every column.
    const Picture slanted = stroked(80, 80, {{0.0, 20.0}, {80.0, 20.0 + 80.0 * 0.57735}}, 1.5);
    for (const int x : {20, 35, 50}) {
        double column = 0.0;
        for (int y = 0; y < 80; ++y) column += slanted.ink(x, y);
        EXPECT_NEAR(column, 3.0 / 0.866025, 0.03) << x;
    }
}

// The dash pattern runs along the polyline through its corners, every dash with round ends;
// strokes that overlap leave their union, not a darker overlap.
TEST(ShapeRaster, DashesRunAlongThePolylineAndOverlapsAreUnited) {
    // On 12 px, off 8 px, along legs of 30 and 35 px meeting at a right angle.
    const Picture dashed = stroked(60, 60, {{5.5, 10.5}, {35.5, 10.5}, {35.5, 45.5}}, 1.5, {12.0, 8.0});
    struct Row { int x, y; double ink; const char* where; };
    const Row rows[] = {{11, 10, 1.0, "first dash"},      {21, 10, 0.0, "first gap"},
                        {31, 10, 1.0, "second dash"},     {35, 13, 1.0, "the second dash round the corner"},
                        {35, 17, 0.0, "second gap"},      {35, 25, 1.0, "third dash"},
                        {35, 36, 0.0, "third gap"},       {35, 43, 1.0, "last dash, cut at the end"},
                        {35, 48, 0.0, "past the end and its cap"}};
    for (const Row& row : rows) EXPECT_NEAR(dashed.ink(row.x, row.y), row.ink, 0.01) << row.where;
    // The cap beyond a dash's end is round: its corner stays clear.
    EXPECT_NEAR(dashed.ink(5, 10), 1.0, 0.01);
    EXPECT_LT(dashed.ink(4, 8), 0.3);

    Picture twice(40, 20);
    ShapeRaster raster(40, 20);
    for (int k = 0; k < 2; ++k) raster.add(std::vector<PagePoint>{{0.0, 10.3}, {40.0, 10.3}}, false, 1.0, {});
    raster.paint(twice.argb.data(), 40 * 4, 0x000000);
    const Picture once = stroked(40, 20, {{0.0, 10.3}, {40.0, 10.3}}, 1.0);
    for (int y = 7; y < 13; ++y) EXPECT_DOUBLE_EQ(twice.ink(20, y), once.ink(20, y)) << y;
    // Nothing is left to paint again.
    Picture after = twice;
    raster.paint(after.argb.data(), 40 * 4, 0xff0000);
    EXPECT_EQ(after.argb, twice.argb);
}

// A closed outline joins its last point to the first; points outside the picture are clipped,
// and a stroke that is not finite leaves nothing.
TEST(ShapeRaster, ClosesOutlinesAndClipsToThePicture) {
    const Picture square = stroked(30, 30, {{5.0, 5.0}, {25.0, 5.0}, {25.0, 25.0}, {5.0, 25.0}}, 1.0, {}, true);
    EXPECT_NEAR(square.ink(4, 15), 1.0, 0.01);  // the closing side
    EXPECT_NEAR(square.ink(15, 15), 0.0, 0.01);
    const Picture outside = stroked(30, 30, {{-50.0, 15.0}, {80.0, 15.0}}, 2.0);
    EXPECT_NEAR(outside.ink(0, 15), 1.0, 0.01);
    EXPECT_NEAR(outside.ink(29, 14), 1.0, 0.01);
    const Picture broken = stroked(30, 30, {{0.0, 15.0}, {std::numeric_limits<double>::infinity(), 15.0}}, 2.0);
    EXPECT_EQ(broken.argb, Picture(30, 30).argb);
}

// A filled polygon covers each pixel by its area inside: the ink of a triangle is its area,
// a square's edge through the middle of pixels half covers them, overlapping polygons leave
// their union, and the part of a polygon outside the picture is cut off.
TEST(ShapeRaster, FillsPolygonsByTheirAreaInEachPixel) {
    const auto filled = [](int w, int h, const std::vector<std::vector<PagePoint>>& polygons) {
        Picture picture(w, h);
        ShapeRaster raster(w, h);
        for (const auto& polygon : polygons) raster.fill(polygon);
        raster.paint(picture.argb.data(), w * 4, 0x000000);
        return picture;
    };
    const auto total = [](const Picture& p) {
        double sum = 0.0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) sum += p.ink(x, y);
        return sum;
    };
    const Picture triangle = filled(40, 40, {{{3.2, 5.7}, {35.9, 12.1}, {14.3, 33.6}}});
    const double area = 0.5 * std::abs((35.9 - 3.2) * (33.6 - 5.7) - (14.3 - 3.2) * (12.1 - 5.7));
    EXPECT_NEAR(total(triangle), area, 0.5);

    const Picture square = filled(20, 20, {{{4.5, 4.5}, {14.5, 4.5}, {14.5, 14.5}, {4.5, 14.5}}});
    EXPECT_NEAR(square.ink(4, 9), 0.5, 0.01);
    EXPECT_NEAR(square.ink(9, 9), 1.0, 0.01);
    EXPECT_NEAR(square.ink(4, 4), 0.25, 0.01);
    EXPECT_NEAR(square.ink(15, 9), 0.0, 0.01);

    // Two squares of 100 px overlapping by 25 px, wound either way: the overlap counted once.
    const Picture two = filled(30, 30, {{{2.0, 2.0}, {12.0, 2.0}, {12.0, 12.0}, {2.0, 12.0}},
                                        {{7.0, 7.0}, {7.0, 17.0}, {17.0, 17.0}, {17.0, 7.0}}});
    EXPECT_NEAR(total(two), 175.0, 0.5);
    EXPECT_NEAR(two.ink(9, 9), 1.0, 0.01);

    const Picture clipped = filled(20, 20, {{{-10.0, -10.0}, {10.0, -10.0}, {10.0, 10.0}, {-10.0, 10.0}}});
    EXPECT_NEAR(total(clipped), 100.0, 0.5);
    EXPECT_NEAR(clipped.ink(0, 0), 1.0, 0.01);
    EXPECT_NEAR(clipped.ink(10, 5), 0.0, 0.01);
}

}  // namespace
// Four pixels laid at once take the bytes each takes alone, for every cover, over opaque,
// partly transparent and transparent pixels (premultiplied) in dark, light and mixed colours.
TEST(OpaqueColour, LaysFourPixelsAtOnceAsEachAlone) {
    const std::uint32_t colours[] = {0x000000, 0xffffff, 0x4a90d9, 0xe07b6a};
    const std::uint32_t pixels[] = {0xfffafaf8u, 0xff000000u, 0x00000000u, 0x80402010u, 0x01010101u, 0xffffffffu};
    for (const std::uint32_t rgb : colours) {
        const OpaqueColour colour(rgb);
        for (std::uint32_t cover = 0; cover < 256; ++cover) {
            // The four covers differ, so that a cover laid on its neighbour's pixel shows.
            const std::uint32_t covers[4] = {cover, 255 - cover, (cover * 7) & 0xffu, cover / 2};
            std::uint8_t alone[16], together[16];
            for (int k = 0; k < 4; ++k) {
                const std::uint32_t pixel = pixels[(cover + k) % std::size(pixels)];
                std::memcpy(alone + 4 * k, &pixel, 4);
                std::memcpy(together + 4 * k, &pixel, 4);
                if (covers[k] != 0) colour.over(alone + 4 * k, covers[k]);
            }
            colour.over4(together, covers[0] | covers[1] << 8 | covers[2] << 16 | covers[3] << 24);
            ASSERT_EQ(0, std::memcmp(alone, together, 16)) << "colour " << rgb << ", cover " << cover;
        }
    }
}

}  // namespace quillbeam::report
