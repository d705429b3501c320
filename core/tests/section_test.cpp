#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "core/src/model/section.hpp"

namespace quillbeam::core {
namespace {

constexpr double pi = std::numbers::pi;
// Profile tables use cm² and cm⁴ while the shapes are given in metres, so 28.48 cm² is written
// 28.48 * cm2.
constexpr double cm2 = 1e-4;
constexpr double cm4 = 1e-8;

// Relative closeness for values from published profile tables, which round to 3–4 digits.
void expect_near_rel(double actual, double expected, double rel) {
    // EXPECT_NEAR takes an absolute tolerance, so the relative one is scaled by the expected size.
    // An expected value of 0 would leave no tolerance at all.
    EXPECT_NEAR(actual, expected, std::abs(expected) * rel) << "expected " << expected;
}

// The fillet is the corner left between a square of side r and a quarter circle, hence r² − πr²/4.
// Area grows with r², offset with r and inertia with r⁴, so dividing by these powers must give the
// same constants for any radius.
TEST(RootFillet, AreaCentroidAndInertiaScaleWithRadius) {
    for (const double r : {1.0, 0.012, 3.5}) {
        const RootFillet f = root_fillet(r);
        EXPECT_NEAR(f.area, (1 - pi / 4) * r * r, 1e-15 * r * r);
        EXPECT_NEAR(f.offset / r, 0.22337, 5e-6);
        EXPECT_NEAR(f.inertia / (r * r * r * r), 0.0075451, 5e-8);
    }
    // Radius 0 is kept out of the loop because offset / r would be 0 / 0.
    const RootFillet zero = root_fillet(0.0);
    EXPECT_EQ(zero.area, 0.0);
    EXPECT_EQ(zero.inertia, 0.0);
}

// By hand: 0.2 × 0.3³ / 12 = 4.5e-4 and 0.3 × 0.2³ / 12 = 2.0e-4. The shear area is 5/6 of 0.06,
// the same in both directions. The extents hold width, height and then the centroid.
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
    // By hand in cm²: 28.48 less both flanges (17.00) plus the flange strip over the web and its
    // fillets (2.96 × 0.85 = 2.52) gives 14.00.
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

// The centroid is measured from the back of the web. At 0.0256 it lies well left of the middle of
// the width, 0.04, because the web sits on that side.
TEST(SectionProperties, ChannelCentroidLeftOfMiddle) {
    const SectionProperties p = section_properties(ChannelShape{0.2, 0.08, 0.006, 0.011, 0.013});
    ASSERT_TRUE(p.extents);
    expect_near_rel(p.extents->centroid_x, 0.0256, 5e-3);
    expect_near_rel(p.area, 29.0 * cm2, 5e-3);
}


TEST(SectionProperties, PublishedRolledProfiles) {
    struct Row {
        const char* name;
        SectionShape shape;
        double area_cm2, inertia0_cm4, inertia1_cm4;
    };
    // The first dimension is the height, which is 0.19 and not 0.2 for HEA 200. Some of the table
    // values have only three digits, hence the wider tolerance of 5e-3.
    const Row rows[] = {
        {"HEA 200", IProfileShape{0.19, 0.2, 0.0065, 0.01, 0.018}, 53.83, 3692, 1336},
        {"IPE 300", IProfileShape{0.3, 0.15, 0.0071, 0.0107, 0.015}, 53.81, 8356, 603.8},
        {"UPE 200", ChannelShape{0.2, 0.08, 0.006, 0.011, 0.013}, 29.0, 1909, 187},
    };
    for (const Row& row : rows) {
        // The comparisons happen inside expect_near_rel, whose line is the same for each row; the
        // trace tells which profile failed.
        SCOPED_TRACE(row.name);
        const SectionProperties p = section_properties(row.shape);
        expect_near_rel(p.area, row.area_cm2 * cm2, 5e-3);
        expect_near_rel(p.inertia[0], row.inertia0_cm4 * cm4, 5e-3);
        expect_near_rel(p.inertia[1], row.inertia1_cm4 * cm4, 5e-3);
    }
}

TEST(SectionProperties, ClosedFormsOfSolidAndHollowShapes) {
    const double d = 0.3, big_d = 0.2, t = 0.01, small_d = big_d - 2 * t;
    const double tube_area = pi * (big_d * big_d - small_d * small_d) / 4;
    const double tube_inertia = pi * (std::pow(big_d, 4) - std::pow(small_d, 4)) / 64;
    const double box_area = 0.2 * 0.3 - 0.18 * 0.28;
    struct Row {
        const char* name;
        SectionShape shape;
        SectionProperties expected;
    };
    // Shear areas by shape: 0.9 A for the solid circle, 2A/π for the tube, and for the box A split
    // in the ratio of height to width. With A = 0.0096, the box gets 0.0096 × 0.3 / 0.5 = 0.00576
    // vertically and 0.00384 horizontally.
    const Row rows[] = {
        {"circle", CircularShape{d},
         {SectionExtents{d, d, d / 2, d / 2},
          {0.9 * pi * d * d / 4, 0.9 * pi * d * d / 4},
          pi * d * d / 4,
          {pi * std::pow(d, 4) / 64, pi * std::pow(d, 4) / 64}}},
        {"tube", HollowCircularShape{big_d, t},
         {SectionExtents{big_d, big_d, big_d / 2, big_d / 2},
          {2 * tube_area / pi, 2 * tube_area / pi},
          tube_area,
          {tube_inertia, tube_inertia}}},
        {"box", HollowRectangularShape{0.2, 0.3, t},
         {SectionExtents{0.2, 0.3, 0.1, 0.15},
          {box_area * 0.3 / 0.5, box_area * 0.2 / 0.5},
          box_area,
          {(0.2 * 0.027 - 0.18 * std::pow(0.28, 3)) / 12, (0.3 * 0.008 - 0.28 * std::pow(0.18, 3)) / 12}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const SectionProperties p = section_properties(row.shape);
        // Exact formulas, evaluated in another order: a few rounding steps apart.
        expect_near_rel(p.area, row.expected.area, 1e-14);
        expect_near_rel(p.inertia[0], row.expected.inertia[0], 1e-14);
        expect_near_rel(p.inertia[1], row.expected.inertia[1], 1e-14);
        expect_near_rel(*p.shear_area[0], *row.expected.shear_area[0], 1e-14);
        expect_near_rel(*p.shear_area[1], *row.expected.shear_area[1], 1e-14);
        // Extents are compared exactly: they are the given dimensions and their halves, with no
        // sum that could round differently.
        EXPECT_EQ(p.extents, row.expected.extents);
    }
}

// With equal sides the split h / (b + h) is one half in both directions.
TEST(SectionProperties, SquareHollowSectionHasHalfTheAreaForShear) {
    const SectionProperties p = section_properties(HollowRectangularShape{0.2, 0.2, 0.008});
    EXPECT_DOUBLE_EQ(*p.shear_area[0], p.area / 2);
    EXPECT_DOUBLE_EQ(*p.shear_area[1], p.area / 2);
}

// Here the flange-reduced area is 0.008388 − 0.00504 + 0.000126 = 0.003474, which is larger than
// the clear web's 0.003348 and so decides the vertical shear area.
TEST(SectionProperties, IProfileWithoutFilletsIsThreeRectangles) {
    const double h = 0.4, b = 0.18, tw = 0.009, tf = 0.014, hw = h - 2 * tf;
    const SectionProperties p = section_properties(IProfileShape{h, b, tw, tf, 0.0});
    // Outer rectangle less the two side voids.
    EXPECT_DOUBLE_EQ(p.area, b * h - (b - tw) * hw);
    EXPECT_NEAR(p.inertia[0], (b * h * h * h - (b - tw) * hw * hw * hw) / 12, 1e-18);
    EXPECT_NEAR(p.inertia[1], (2 * tf * b * b * b + hw * tw * tw * tw) / 12, 1e-18);
    // A radius of 0 does not shorten the list: the three rectangles and the four root fillets are
    // all still there, the latter with no area.
    EXPECT_EQ(shape_pieces(IProfileShape{h, b, tw, tf, 0.0}).size(), 7u);
    // Vertical shear: the larger of the flange-reduced area and the clear web.
    EXPECT_DOUBLE_EQ(*p.shear_area[0], std::max(p.area - 2 * b * tf + tw * tf, hw * tw));
    // What remains without the clear web is the two flanges, 2 × 0.18 × 0.014 = 0.00504.
    EXPECT_DOUBLE_EQ(*p.shear_area[1], p.area - hw * tw);
}

// The flange is at the top, so the centroid lies high: the area is 0.012 − 0.009856 = 0.002144,
// its first moment about the bottom 0.000166336, and the centroid height about 0.0776 of 0.1.
TEST(SectionProperties, TeeAgainstOuterRectangleLessVoids) {
    const double b = 0.12, h = 0.1, tw = 0.008, tf = 0.012;
    const SectionProperties p = section_properties(TSectionShape{h, b, tw, tf});
    // The b × h rectangle less the two voids beside the stem, both measured from the bottom.
    const double void_w = b - tw, void_h = h - tf;
    const double area = b * h - void_w * void_h;
    const double first = (b * h * h - void_w * void_h * void_h) / 2;
    const double second = (b * h * h * h - void_w * void_h * void_h * void_h) / 3;
    const double cy = first / area;
    EXPECT_NEAR(p.area, area, 1e-15);
    ASSERT_TRUE(p.extents);
    EXPECT_NEAR(p.extents->centroid_y, cy, 1e-15);
    EXPECT_DOUBLE_EQ(p.extents->centroid_x, b / 2);
    // The second moment is taken about the bottom edge, so area × cy² is removed to move it to the
    // centroid.
    EXPECT_NEAR(p.inertia[0], second - area * cy * cy, 1e-17);
    EXPECT_NEAR(p.inertia[1], (tf * b * b * b + void_h * tw * tw * tw) / 12, 1e-18);
    // The stem counts up to the middle of the flange, 0.094 × 0.008; sideways the whole flange
    // counts.
    EXPECT_DOUBLE_EQ(*p.shear_area[0], (h - tf / 2) * tw);
    EXPECT_DOUBLE_EQ(*p.shear_area[1], b * tf);
}

// The dimensions are height, top flange width and thickness, bottom flange width and thickness,
// then web thickness.
TEST(SectionProperties, AsymmetricIWithEqualFlangesIsAnIProfile) {
    const SectionProperties asym =
        section_properties(AsymmetricIShape{0.3, 0.15, 0.01, 0.15, 0.01, 0.007});
    const SectionProperties sym = section_properties(IProfileShape{0.3, 0.15, 0.007, 0.01, 0.0});
    EXPECT_NEAR(asym.area, sym.area, 1e-16);
    EXPECT_NEAR(asym.inertia[0], sym.inertia[0], 1e-17);
    EXPECT_NEAR(asym.inertia[1], sym.inertia[1], 1e-17);
    EXPECT_DOUBLE_EQ(*asym.shear_area[0], 0.28 * 0.007);

    // A wider bottom flange pulls the centroid down; the width is the wider flange.
    const SectionProperties low = section_properties(AsymmetricIShape{0.3, 0.1, 0.01, 0.2, 0.02, 0.007});
    ASSERT_TRUE(low.extents);
    EXPECT_EQ(low.extents->width, 0.2);
    // Both flanges are centred on the web, so the centroid is at half the wider flange.
    EXPECT_NEAR(low.extents->centroid_x, 0.1, 1e-15);
    EXPECT_LT(low.extents->centroid_y, 0.15);
    // A flange width that is not a number is ignored for the width.
    const SectionProperties nan_top = section_properties(
        AsymmetricIShape{0.3, std::numeric_limits<double>::quiet_NaN(), 0.01, 0.2, 0.02, 0.007});
    EXPECT_EQ(nan_top.extents->width, 0.2);
}

TEST(SectionProperties, EqualLegAngleIsSymmetricAboutItsDiagonal) {
    const SectionProperties p = section_properties(AngleShape{0.1, 0.1, 0.01, 0.012});
    ASSERT_TRUE(p.extents);
    EXPECT_DOUBLE_EQ(p.inertia[0], p.inertia[1]);
    EXPECT_DOUBLE_EQ(p.extents->centroid_x, p.extents->centroid_y);
    // The two legs share one corner square, so the length is 0.1 + 0.1 − 0.01 = 0.19, and one root
    // fillet is added.
    EXPECT_NEAR(p.area, 0.01 * 0.19 + root_fillet(0.012).area, 1e-16);
    // L 100×10 table: e = 2.82 cm (the table's toe radii take a little area from the tips).
    expect_near_rel(p.extents->centroid_x, 0.0282, 1e-2);
    EXPECT_DOUBLE_EQ(*p.shear_area[0], 0.1 * 0.01);

    // The first dimension is the vertical leg. Making it the longer one raises the inertia at
    // index 0 and moves the centroid further up than sideways.
    const SectionProperties unequal = section_properties(AngleShape{0.15, 0.09, 0.01, 0.0});
    EXPECT_GT(unequal.inertia[0], unequal.inertia[1]);
    EXPECT_GT(unequal.extents->centroid_y, unequal.extents->centroid_x);
}

TEST(SectionProperties, ChannelShearAreaIgnoresTheArea) {
    const double h = 0.2, b = 0.08, tw = 0.006, tf = 0.011, r = 0.013;
    const SectionProperties p = section_properties(ChannelShape{h, b, tw, tf, r});
    // With these numbers: 0.189 × 0.006 = 0.001134 for the web, 0.000143 for the flange beside the
    // fillet and about 0.000073 from the radius, together about 0.00135.
    EXPECT_DOUBLE_EQ(*p.shear_area[0], (h - tf) * tw + tf * r + (2 - pi / 2) * r * r);
    EXPECT_DOUBLE_EQ(*p.shear_area[1], p.area - (h - 2 * tf) * tw);

    const double inf = std::numeric_limits<double>::infinity();
    const SectionProperties infinite = section_properties(ChannelShape{h, inf, tw, tf, r});
    EXPECT_EQ(infinite.area, inf);
    EXPECT_EQ(*infinite.shear_area[0], inf);
}

// With slope and both radii at 0 the outline is made of straight rectangles, so the rule for
// sloped flanges must reduce to the plain one, shear area included.
TEST(SectionProperties, TaperedWithoutRadiiOrSlopeIsAnIProfile) {
    const double h = 0.2, b = 0.1, tw = 0.0056, tf = 0.0085;
    const SectionProperties tapered = section_properties(TaperedIShape{h, b, tw, tf, 0, 0, 0});
    const SectionProperties plain = section_properties(IProfileShape{h, b, tw, tf, 0});
    EXPECT_NEAR(tapered.area, plain.area, 1e-16);
    EXPECT_NEAR(tapered.inertia[0], plain.inertia[0], 1e-18);
    EXPECT_NEAR(tapered.inertia[1], plain.inertia[1], 1e-18);
    EXPECT_NEAR(*tapered.shear_area[0], *plain.shear_area[0], 1e-16);
    EXPECT_EQ(tapered.extents, (SectionExtents{b, h, b / 2, h / 2}));
}

TEST(SectionProperties, TaperedRootArcMatchesTheFilletFormula) {
    // Without slope and toe radius the tapered rule integrates the same root fillets that the
    // rolled I adds in closed form: the arcs are exact to the quadrature's accuracy.
    const double h = 0.2, b = 0.1, tw = 0.0056, tf = 0.0085, r = 0.012;
    const SectionProperties tapered = section_properties(TaperedIShape{h, b, tw, tf, r, 0, 0});
    const SectionProperties rolled = section_properties(IProfileShape{h, b, tw, tf, r});
    // 1e-12 is wider than the 1e-14 used for closed formulas, because one side here comes from
    // numerical integration.
    expect_near_rel(tapered.area, rolled.area, 1e-12);
    expect_near_rel(tapered.inertia[0], rolled.inertia[0], 1e-12);
    expect_near_rel(tapered.inertia[1], rolled.inertia[1], 1e-12);
}

// The outline covers one quarter of the section, with the origin at its centre: x runs from the
// middle of the web to the tip and y upwards, so the outer corner is (0.09 / 2, 0.2 / 2).
TEST(TaperedOutline, KeyPointsTouchTheFacesTheyShould) {
    const TaperedIShape s{0.2, 0.09, 0.0075, 0.0113, 0.0075, 0.0045, 0.14};
    const TaperedOutline o = tapered_outline(s);
    // Height of the flange's inner face extended to x = 0: 0.1 − 0.0113 − 0.14 × 0.0225 = 0.08555.
    // The face rises outwards, so the flange thins towards the tip.
    const double y0 = s.height / 2 - s.flange_thickness - s.flange_slope * s.flange_width / 4;
    // Gives the vertical gap between the face and a point, so 0 means the point lies on it.
    const auto on_flange_face = [&](SectionPoint p) { return y0 + s.flange_slope * p.x - p.y; };
    EXPECT_NEAR(on_flange_face(o.root_tangent), 0.0, 1e-15);
    EXPECT_NEAR(on_flange_face(o.toe_tangent), 0.0, 1e-15);
    EXPECT_NEAR(std::hypot(o.root_tangent.x - o.root_center.x, o.root_tangent.y - o.root_center.y),
                s.root_radius, 1e-15);
    EXPECT_NEAR(std::hypot(o.toe_tangent.x - o.toe_center.x, o.toe_tangent.y - o.toe_center.y),
                s.toe_radius, 1e-15);
    // The web and the tip are vertical, so each arc touches them at the height of its own centre.
    EXPECT_EQ(o.web_tangent, (SectionPoint{s.web_thickness / 2, o.root_center.y}));
    EXPECT_EQ(o.tip_tangent, (SectionPoint{s.flange_width / 2, o.toe_center.y}));
    EXPECT_EQ(o.outer_corner, (SectionPoint{0.045, 0.1}));
    EXPECT_EQ(o.half_web, s.web_thickness / 2);
    // Flange thickness at a quarter of the flange width in from the toe.
    EXPECT_NEAR(s.height / 2 - (y0 + s.flange_slope * s.flange_width / 4), s.flange_thickness, 1e-15);

    // Root arc: from the web (π) clockwise up to the flange face, normal (−s, 1)/g.
    const auto [root_from, root_to] = arc_angles_from_pi(o);
    EXPECT_EQ(root_from, pi);
    // For a slope of 0.14 this is about 1.71, slightly more than π/2; with no slope it would be
    // exactly π/2.
    EXPECT_NEAR(root_to, std::atan2(1.0, -s.flange_slope), 1e-12);
    // Toe arc: from the flange face, normal (s, −1)/g, counter-clockwise to the tip (0).
    const auto [toe_from, toe_to] = arc_angles_to_zero(o);
    // About -1.43 here, so the toe arc turns a little less than a quarter circle.
    EXPECT_NEAR(toe_from, std::atan2(-1.0, s.flange_slope), 1e-12);
    EXPECT_EQ(toe_to, 0.0);
}

// A generic shape knows just its area and one inertia. The other inertia is held as NaN, and
// extents and shear areas are empty.
TEST(SectionProperties, GenericHasNoGeometry) {
    const SectionProperties p = section_properties(GenericShape{0.01, 2e-5});
    EXPECT_EQ(p.area, 0.01);
    EXPECT_EQ(p.inertia[0], 2e-5);
    EXPECT_TRUE(std::isnan(p.inertia[1]));
    EXPECT_FALSE(p.extents);
    EXPECT_FALSE(p.shear_area[0]);
    EXPECT_FALSE(p.shear_area[1]);
    EXPECT_TRUE(shape_pieces(GenericShape{}).empty());

    const Section section = new_section(4, "G", GenericShape{0.01, 2e-5});
    EXPECT_EQ(section_area(section), 0.01);
    EXPECT_EQ(section_inertia(section), 2e-5);
    // The accessor turns the stored NaN into an empty optional, so callers test for presence and
    // not for NaN.
    EXPECT_FALSE(section_out_of_plane_inertia(section));
    EXPECT_FALSE(section_shear_area(section));
    EXPECT_FALSE(section_depth(section));
    EXPECT_FALSE(section_width(section));
    EXPECT_FALSE(section_centroid_height(section));
    EXPECT_FALSE(section_centroid_offset(section));

    const Material steel{1, "S", 210e9, 0.3, 7850, 1.2e-5, std::nullopt};
    const SectionStiffness st = stiffness_properties(section, steel);
    EXPECT_DOUBLE_EQ(st.axial_rigidity, 210e9 * 0.01);
    EXPECT_DOUBLE_EQ(st.bending_rigidity, 210e9 * 2e-5);
    // Without a shear area there is no shear rigidity, while axial and bending rigidity still come
    // out of the two given values. The thermal record keeps the expansion coefficient and leaves
    // the depth empty.
    EXPECT_FALSE(st.shear_rigidity);
    EXPECT_FALSE(st.centroid_height);
    EXPECT_EQ(st.thermal, SectionThermal(HomogeneousThermal{1.2e-5, std::nullopt}));
}

// A NaN dimension runs through to the results without an error. The shear area is present but NaN,
// which is different from the empty one of a generic shape, so a caller must test for both.
TEST(SectionProperties, NonFiniteDimensionsPropagate) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const SectionShape shapes[] = {
        RectangularShape{nan, 0.3},
        IProfileShape{0.2, 0.1, nan, 0.0085, 0.012},
        TaperedIShape{0.2, 0.09, 0.0075, nan, 0.0075, 0.0045, 0.14},
        ChannelShape{nan, 0.08, 0.006, 0.011, 0.013},
        AngleShape{0.1, 0.1, nan, 0.0},
        HollowCircularShape{0.2, nan},
    };
    for (const SectionShape& shape : shapes) {
        SCOPED_TRACE(shape.index());
        const SectionProperties p = section_properties(shape);
        EXPECT_TRUE(std::isnan(p.area));
        EXPECT_TRUE(std::isnan(p.inertia[0]));
        EXPECT_TRUE(std::isnan(*p.shear_area[0]));
    }
    // A negative dimension is no failure either.
    EXPECT_LT(section_properties(RectangularShape{-0.1, 0.2}).area, 0.0);
}

TEST(SectionAccessors, RotatedSectionUsesTheShapesOtherAxis) {
    Section section = new_section(1, "R", RectangularShape{0.2, 0.3});
    EXPECT_FALSE(section.rotated_90);
    EXPECT_EQ(section.id, 1u);
    EXPECT_EQ(section.name, "R");
    EXPECT_DOUBLE_EQ(section_inertia(section), 4.5e-4);
    EXPECT_DOUBLE_EQ(*section_out_of_plane_inertia(section), 2.0e-4);
    EXPECT_DOUBLE_EQ(*section_depth(section), 0.3);
    EXPECT_DOUBLE_EQ(*section_width(section), 0.2);
    EXPECT_DOUBLE_EQ(*section_centroid_height(section), 0.15);
    EXPECT_DOUBLE_EQ(*section_centroid_offset(section), 0.1);

    // Turning changes only the flag, not the stored shape. The accessors then read the other index
    // and swap width with height; the area stays.
    section.rotated_90 = true;
    EXPECT_DOUBLE_EQ(section_area(section), 0.06);
    EXPECT_DOUBLE_EQ(section_inertia(section), 2.0e-4);
    EXPECT_DOUBLE_EQ(*section_out_of_plane_inertia(section), 4.5e-4);
    EXPECT_DOUBLE_EQ(*section_depth(section), 0.2);
    EXPECT_DOUBLE_EQ(*section_width(section), 0.3);
    EXPECT_DOUBLE_EQ(*section_centroid_height(section), 0.1);
    EXPECT_DOUBLE_EQ(*section_centroid_offset(section), 0.15);

    // An off-centre centroid shows which edge each accessor measures from.
    Section tee = new_section(2, "T", TSectionShape{0.1, 0.12, 0.008, 0.012});
    const SectionExtents e = *section_properties(tee.shape).extents;
    tee.rotated_90 = true;
    EXPECT_DOUBLE_EQ(*section_centroid_height(tee), e.centroid_x);
    EXPECT_DOUBLE_EQ(*section_centroid_offset(tee), e.height - e.centroid_y);
    EXPECT_DOUBLE_EQ(*section_shear_area(tee), 0.12 * 0.012);
}

TEST(StiffnessProperties, OneMaterial) {
    const Material steel{1, "S", 210e9, 0.3, 7850, 1.2e-5, std::nullopt};
    Section section = new_section(1, "T", TSectionShape{0.1, 0.12, 0.008, 0.012});
    const SectionProperties p = section_properties(section.shape);
    // Shear modulus from Young's modulus and Poisson's ratio: E / (2 (1 + 0.3)) = E / 2.6.
    const double g = 210e9 / 2.6;

    const SectionStiffness upright = stiffness_properties(section, steel);
    EXPECT_DOUBLE_EQ(upright.axial_rigidity, 210e9 * p.area);
    EXPECT_DOUBLE_EQ(upright.bending_rigidity, 210e9 * p.inertia[0]);
    EXPECT_DOUBLE_EQ(*upright.shear_rigidity, g * *p.shear_area[0]);
    EXPECT_DOUBLE_EQ(upright.mass_per_length, 7850 * p.area);
    EXPECT_DOUBLE_EQ(*upright.centroid_height, p.extents->centroid_y);
    EXPECT_EQ(upright.thermal, SectionThermal(HomogeneousThermal{1.2e-5, 0.1}));

    // The turn switches bending and shear to index 1, and the depth used for the thermal gradient
    // changes from the height 0.1 to the width 0.12. Axial rigidity and mass depend only on the
    // area.
    section.rotated_90 = true;
    const SectionStiffness turned = stiffness_properties(section, steel);
    EXPECT_DOUBLE_EQ(turned.bending_rigidity, 210e9 * p.inertia[1]);
    EXPECT_DOUBLE_EQ(*turned.shear_rigidity, g * *p.shear_area[1]);
    EXPECT_DOUBLE_EQ(*turned.centroid_height, p.extents->centroid_x);
    EXPECT_EQ(turned.thermal, SectionThermal(HomogeneousThermal{1.2e-5, 0.12}));

    // Outside built-up sections the model plays no part.
    EXPECT_EQ(stiffness_properties_in_model(section, steel, Model{}), turned);
}

}  // namespace
}  // namespace quillbeam::core
