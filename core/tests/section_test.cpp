#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "core/src/model/section.hpp"

namespace quillbeam::core {
namespace {

constexpr double pi = std::numbers::pi;
constexpr double cm2 = 1e-4;
constexpr double cm4 = 1e-8;

// Relative closeness for values from published profile tables, which round to 3–4 digits.
void expect_near_rel(double actual, double expected, double rel) {
    EXPECT_NEAR(actual, expected, std::abs(expected) * rel) << "expected " << expected;
}

TEST(RootFillet, AreaCentroidAndInertiaScaleWithRadius) {
    for (const double r : {1.0, 0.012, 3.5}) {
        const RootFillet f = root_fillet(r);
        EXPECT_NEAR(f.area, (1 - pi / 4) * r * r, 1e-15 * r * r);
        EXPECT_NEAR(f.offset / r, 0.22337, 5e-6);
        EXPECT_NEAR(f.inertia / (r * r * r * r), 0.0075451, 5e-8);
    }
    const RootFillet zero = root_fillet(0.0);
    EXPECT_EQ(zero.area, 0.0);
    EXPECT_EQ(zero.inertia, 0.0);
}

TEST(SectionProperties, Rectangle) {
    const SectionProperties p = section_properties(RectangularShape{0.2, 0.3});
    EXPECT_DOUBLE_EQ(p.area, 0.06);
    EXPECT_DOUBLE_EQ(p.inertia[0], 4.5e-4);
    EXPECT_DOUBLE_EQ(p.inertia[1], 2.0e-4);
    ASSERT_TRUE(p.extents);
    EXPECT_EQ(*p.extents, (SectionExtents{0.2, 0.3, 0.1, 0.15}));
    EXPECT_DOUBLE_EQ(*p.shear_area[0], 0.05);
    EXPECT_DOUBLE_EQ(*p.shear_area[1], 0.05);
}

TEST(SectionProperties, IpeFromRollingTable) {
    const SectionProperties p = section_properties(IProfileShape{0.2, 0.1, 0.0056, 0.0085, 0.012});
    expect_near_rel(p.area, 28.48 * cm2, 5e-4);
    expect_near_rel(p.inertia[0], 1943 * cm4, 5e-4);
    expect_near_rel(p.inertia[1], 142.4 * cm4, 5e-4);
    expect_near_rel(*p.shear_area[0], 14.00 * cm2, 5e-3);  // tabulated A_vz of IPE 200
    ASSERT_TRUE(p.extents);
    EXPECT_NEAR(p.extents->centroid_x, 0.05, 1e-15);
    EXPECT_NEAR(p.extents->centroid_y, 0.1, 1e-15);
}

TEST(SectionProperties, TaperedIpn) {
    const SectionProperties p =
        section_properties(TaperedIShape{0.2, 0.09, 0.0075, 0.0113, 0.0075, 0.0045, 0.14});
    expect_near_rel(p.area, 33.43 * cm2, 5e-4);
    expect_near_rel(p.inertia[0], 2138 * cm4, 5e-4);
    expect_near_rel(p.inertia[1], 116.4 * cm4, 5e-4);
}

TEST(SectionProperties, ChannelCentroidLeftOfMiddle) {
    const SectionProperties p = section_properties(ChannelShape{0.2, 0.08, 0.006, 0.011, 0.013});
    ASSERT_TRUE(p.extents);
    expect_near_rel(p.extents->centroid_x, 0.0256, 5e-3);
    expect_near_rel(p.area, 29.0 * cm2, 5e-3);
}

}  // namespace
}  // namespace quillbeam::core
