#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "report/src/docx/picture_surface.hpp"

namespace quillbeam::report {
namespace {

std::uint8_t* pixels_of(const PictureSurface& surface) { return cairo_image_surface_get_data(surface.get()); }

bool all_clear(const PictureSurface& surface) {
    const std::uint8_t* data = pixels_of(surface);
    const std::size_t bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(surface.get())) *
                              static_cast<std::size_t>(cairo_image_surface_get_height(surface.get()));
    return std::all_of(data, data + bytes, [](std::uint8_t b) { return b == 0; });
}

// A thread's next picture is drawn on the pixels of its last one once that is let go, at its
// own size when it fits in them, cleared when asked; a picture still held, or one that does
// not fit, gets pixels of its own.
TEST(PictureSurface, TheLastPixelsAreTakenAgainAtAnySizeThatFits) {
    std::uint8_t* first_pixels = nullptr;
    {
        auto first = picture_surface(300, 200);
        ASSERT_TRUE(first);
        first_pixels = pixels_of(*first);
        std::fill_n(first_pixels, 300 * 4 * 200, std::uint8_t{9});
    }
    {
        auto shorter = picture_surface(300, 190);
        ASSERT_TRUE(shorter);
        EXPECT_EQ(pixels_of(*shorter), first_pixels);
        EXPECT_EQ(cairo_image_surface_get_height(shorter->get()), 190);
        EXPECT_TRUE(all_clear(*shorter));
        auto beside = picture_surface(300, 190);  // while the other is held
        ASSERT_TRUE(beside);
        EXPECT_NE(pixels_of(*beside), first_pixels);
        EXPECT_TRUE(all_clear(*beside));
    }
    auto larger = picture_surface(600, 400);
    ASSERT_TRUE(larger);
    EXPECT_EQ(cairo_image_surface_get_width(larger->get()), 600);
    EXPECT_TRUE(all_clear(*larger));
    EXPECT_FALSE(picture_surface(0, 10));
}

}  // namespace
}  // namespace quillbeam::report
