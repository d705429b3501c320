/*
 * Checks the 2D drawings of sections: rings for the contour, fills for the material and marks for
 * the dimensions. shape_outline draws a single shape, with its box centred on x = 0 and standing
 * on y = 0. placed_part_outline turns, mirrors and moves such a drawing onto a part's offset, and
 * section_drawing does the work for a whole section, including its true centroid and the material
 * slots of built-up parts. Shapes without an outline, or with invalid dimensions, give an empty
 * optional.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/src/model/section.hpp"
#include "gui/src/section_geometry/outlines.hpp"
#include "gui/src/section_geometry/placement.hpp"
#include "gui/src/section_geometry/section_drawing.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {

// The shoelace sum: positive for a counter-clockwise ring, negative for a clockwise one. The
// modulo joins the last point to the first, so rings are given without a repeated end point.
double signed_area(const PointList& ring) {
    double twice = 0.0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const SectionPoint& a = ring[i];
        const SectionPoint& b = ring[(i + 1) % ring.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

// Keeps the order in which the marks were added, so comparing with a list checks the order as well
// as the labels.
std::vector<std::string> labels(const SectionDrawing& d) {
    std::vector<std::string> out;
    for (const DimensionMark& m : d.dimensions) out.emplace_back(m.label);
    return out;
}

std::vector<std::size_t> ring_sizes(const SectionDrawing& d) {
    std::vector<std::size_t> out;
    for (const PointList& r : d.rings) out.push_back(r.size());
    return out;
}

// Returns a reference into d, so the drawing must outlive it; do not pass a temporary and keep the
// result. A missing label throws, which fails the test at once instead of reading an absent mark.
const DimensionMark& mark_of(const SectionDrawing& d, std::string_view label) {
    for (const DimensionMark& m : d.dimensions) {
        if (m.label == label) return m;
    }
    throw std::runtime_error("no mark " + std::string(label));
}

// ring_sizes holds the number of points in each ring, while fills is just the number of fill
// polygons.
struct BuilderCase {
    const char* name;
    core::SectionShape shape;
    std::vector<std::size_t> ring_sizes;
    std::size_t fills;
    std::vector<std::string> marks;
};

// Height, flange width, web thickness, flange thickness and fillet radius, in metres.
const core::IProfileShape ipe300{0.3, 0.15, 0.0071, 0.0107, 0.015};

}  // namespace

TEST(SectionOutlines, EveryBuilderGivesItsRingsFillsAndMarksCounterClockwiseAndWithTheSectionArea) {
    const std::vector<BuilderCase> cases = {
        {"rectangle", core::RectangularShape{0.2, 0.3}, {4}, 1, {"b", "h"}},
        {"circle", core::CircularShape{0.3}, {72}, 1, {"Ø d"}},
        {"hollow circle", core::HollowCircularShape{0.3, 0.02}, {72, 72}, 72, {"Ø d", "t"}},
        {"hollow rectangle", core::HollowRectangularShape{0.2, 0.3, 0.01}, {4, 4}, 4,
         {"b", "h", "t"}},
        {"I with fillets", ipe300, {52}, 43, {"b", "h", "t_f", "t_w", "r"}},
        {"I without fillets", core::IProfileShape{0.3, 0.15, 0.0071, 0.0107, 0.0}, {12}, 3,
         {"b", "h", "t_f", "t_w"}},
        {"tapered I", core::TaperedIShape{0.3, 0.125, 0.0108, 0.0162, 0.0108, 0.0065, 0.14},
         {92}, 48, {"b", "h", "t_f", "t_w", "r", "r_2"}},
        {"tapered I without toe radius",
         core::TaperedIShape{0.3, 0.125, 0.0108, 0.0162, 0.0108, 0.0, 0.14}, {52}, 48,
         {"b", "h", "t_f", "t_w", "r"}},
        {"channel", core::ChannelShape{0.2, 0.075, 0.0085, 0.0115, 0.0115}, {28}, 23,
         {"b", "h", "t_f", "t_w", "r"}},
        {"channel without fillets", core::ChannelShape{0.2, 0.075, 0.0085, 0.0115, 0.0}, {8},
         3, {"b", "h", "t_f", "t_w"}},
        {"asymmetric I", core::AsymmetricIShape{0.4, 0.2, 0.015, 0.3, 0.02, 0.01}, {12}, 3,
         {"b_b", "b_t", "h", "t_ft", "t_fb", "t_w"}},
        {"T section", core::TSectionShape{0.2, 0.2, 0.01, 0.015}, {8}, 2,
         {"b", "h", "t_f", "t_w"}},
        {"angle", core::AngleShape{0.1, 0.08, 0.01, 0.012}, {16}, 12, {"b", "h", "t", "r"}},
        {"angle without fillet", core::AngleShape{0.1, 0.08, 0.01, 0.0}, {6}, 2,
         {"b", "h", "t"}},
    };
    for (const BuilderCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<SectionDrawing> d = shape_outline(c.shape);
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(ring_sizes(*d), c.ring_sizes);
        EXPECT_EQ(d->fills.size(), c.fills);
        // A single shape has no parts with materials of their own, so its fills all use slot 0.
        EXPECT_EQ(d->fill_slots, std::vector<std::uint64_t>(c.fills, 0));
        EXPECT_EQ(labels(*d), c.marks);
        for (const PointList& ring : d->rings) EXPECT_GT(signed_area(ring), 0.0);
        double fill_area = 0.0;
        for (const PointList& fill : d->fills) {
            // A fill may shrink to zero area but must not run clockwise, as a negative area would
            // hide an overlap in the sum.
            EXPECT_GE(signed_area(fill), 0.0);
            fill_area += signed_area(fill);
        }
        const double area = core::section_properties(c.shape).area;
        // The fills have to cover the section once: a gap lowers the sum and an overlap raises it.
        // The 0.5 % leaves room for arcs drawn as straight steps; a circle of 72 points has about
        // 0.13 % less area than the true one.
        EXPECT_NEAR(fill_area, area, 0.005 * area);
        // The box is centred on x = 0 with its bottom on y = 0.
        EXPECT_DOUBLE_EQ(d->bounds_min.x, -d->bounds_max.x);
        EXPECT_EQ(d->bounds_min.y, 0.0);
        // At this stage the centroid is simply mid-height, even for a T; section_drawing supplies
        // the real one.
        EXPECT_DOUBLE_EQ(d->centroid.y, d->bounds_max.y / 2);
    }
}

TEST(SectionOutlines, GenericAndBuiltUpShapesHaveNoOutline) {
    EXPECT_FALSE(shape_outline(core::GenericShape{0.01, 1e-4}).has_value());
    EXPECT_FALSE(shape_outline(core::BuiltUpShape{}).has_value());
}

TEST(SectionOutlines, RectangleAndCirclePointsLieWhereTheShapeSays) {
    const SectionDrawing rect = rectangle_outline(0.2, 0.3);
    EXPECT_EQ(rect.rings[0], (PointList{{-0.1, 0.0}, {0.1, 0.0}, {0.1, 0.3}, {-0.1, 0.3}}));
    EXPECT_EQ(mark_of(rect, "h").side, DimensionSide::right);
    // The height mark starts at the lower right corner, on the side where it is drawn.
    EXPECT_EQ(mark_of(rect, "h").from, (SectionPoint{0.1, 0.0}));

    const SectionDrawing circle = circle_outline(0.4);
    // The argument is the diameter: 0.4 gives a radius of 0.2 about (0, 0.2), and the first point
    // lies at angle 0.
    EXPECT_DOUBLE_EQ(circle.rings[0][0].x, 0.2);
    EXPECT_DOUBLE_EQ(circle.rings[0][0].y, 0.2);
    EXPECT_NEAR(circle.rings[0][18].x, 0.0, 1e-15);  // 90° after 18 steps of 5°
    EXPECT_DOUBLE_EQ(circle.rings[0][18].y, 0.4);

    const SectionDrawing hollow = hollow_circle_outline(0.4, 0.05);
    // The second argument is the wall, so the inner radius is 0.2 − 0.05 = 0.15.
    EXPECT_DOUBLE_EQ(hollow.rings[1][0].x, 0.15);
    // The last fill has to wrap round to point 0 of both rings, or the wall would have a gap.
    EXPECT_EQ(hollow.fills[71], (PointList{hollow.rings[0][71], hollow.rings[0][0],
                                           hollow.rings[1][0], hollow.rings[1][71]}));
}

TEST(SectionOutlines, ArcsFanAndMergeOfCoincidentPoints) {
    // Two steps give three points, as both ends are included. The middle one lies at −45°, 2 · cos
    // 45° = √2 to the right of the centre.
    const PointList arc = arc_point_list(0.0, -90.0, 2, {1.0, 1.0}, 2.0);
    ASSERT_EQ(arc.size(), 3u);
    EXPECT_DOUBLE_EQ(arc[0].x, 3.0);
    EXPECT_NEAR(arc[1].x, 1.0 + std::sqrt(2.0), 1e-15);
    EXPECT_NEAR(arc[1].y, 1.0 - std::sqrt(2.0), 1e-15);  // clockwise: below the centre
    EXPECT_NEAR(arc[2].y, -1.0, 1e-15);

    // A zero or negative radius means no fillet, so there is nothing to fill.
    EXPECT_TRUE(fillet_fan({0, 0}, {1, 1}, 0.0, -90, -180).empty());
    EXPECT_TRUE(fillet_fan({0, 0}, {1, 1}, -1.0, -90, -180).empty());
    const auto fan = fillet_fan({0, 0}, {1, 1}, 1.0, -90, -180);
    // A quarter turn is cut into ten triangles of 9°. They share the corner, and the last arc
    // point of one is the first of the next, so no gap opens between them.
    ASSERT_EQ(fan.size(), 10u);
    EXPECT_EQ(fan[0][0], (SectionPoint{0, 0}));
    EXPECT_EQ(fan[0][2], fan[1][1]);
    const auto nan_fan = fillet_fan({0, 0}, {1, 1}, std::nan(""), -90, -180);
    // NaN is neither zero nor negative, so the fan is still built and its arc points carry the NaN
    // on.
    ASSERT_EQ(nan_fan.size(), 10u);
    EXPECT_TRUE(std::isnan(nan_fan[0][1].x));

    const PointList zero_radius = arc_point_list(0, 90, 10, {0.5, 0.5}, 0.0);
    // With radius 0 the 11 arc points all fall on the centre and merge into one.
    EXPECT_EQ(merge_close_points(zero_radius), (PointList{{0.5, 0.5}}));
    // Only consecutive points merge; the last one is not compared with the first.
    const PointList loop{{0, 0}, {1, 0}, {1, 5e-16}, {0, 0}};
    EXPECT_EQ(merge_close_points(loop), (PointList{{0, 0}, {1, 0}, {0, 0}}));
}

TEST(SectionOutlines, IProfileFilletsAndCallout) {
    const SectionDrawing d = *shape_outline(ipe300);
    // Half the web thickness, since the web is centred on x = 0.
    const double w = 0.0071 / 2, r = 0.015;
    // The first fillet arc runs from the flange face (−90°) down to the web face (−180°).
    EXPECT_NEAR(d.rings[0][3].x, w + r, 1e-15);
    EXPECT_NEAR(d.rings[0][3].y, 0.0107, 1e-15);
    EXPECT_NEAR(d.rings[0][13].x, w, 1e-15);
    EXPECT_NEAR(d.rings[0][13].y, 0.0107 + r, 1e-15);
    const DimensionMark& callout = mark_of(d, "r");
    EXPECT_EQ(callout.side, DimensionSide::radius);
    // A radius callout marks a point and not a span, so both ends are equal. It belongs to the
    // upper right fillet, above the mid-height of 0.15.
    EXPECT_EQ(callout.from, callout.to);
    EXPECT_GT(callout.from.x, 0.0);
    EXPECT_GT(callout.from.y, 0.15);
}

TEST(SectionOutlines, AsymmetricIBoxAndHeightMarkFollowTheWiderFlange) {
    const SectionDrawing d = asymmetric_i_outline(0.4, 0.2, 0.015, 0.3, 0.02, 0.01);
    // The bottom flange is 0.3 wide and the top one 0.2, so the half width is 0.3 / 2 = 0.15, and
    // the height mark stands clear of the wider flange.
    EXPECT_EQ(d.bounds_max.x, 0.15);
    EXPECT_EQ(mark_of(d, "h").from.x, 0.15);
    const SectionDrawing nan_top = asymmetric_i_outline(0.4, std::nan(""), 0.015, 0.3, 0.02, 0.01);
    // A NaN top width must not spread into the box, which then follows the bottom flange alone.
    EXPECT_EQ(nan_top.bounds_max.x, 0.15);
}

TEST(PartPlacement, AnUnturnedPartIsOnlyMovedOntoItsOffset) {
    core::SectionPart part;
    part.shape = core::RectangularShape{0.2, 0.4};
    part.offset_x = 1.0;
    part.offset_y = -2.0;
    const SectionDrawing d = *placed_part_outline(part);
    // The offset places the middle of the box, not its bottom edge. The 0.2 × 0.4 rectangle about
    // (1, −2) therefore has its lower left corner at (0.9, −2.2).
    EXPECT_DOUBLE_EQ((d.bounds_min.x + d.bounds_max.x) / 2, 1.0);
    EXPECT_DOUBLE_EQ((d.bounds_min.y + d.bounds_max.y) / 2, -2.0);
    EXPECT_DOUBLE_EQ(d.centroid.x, 1.0);
    EXPECT_DOUBLE_EQ(d.rings[0][0].x, 0.9);
    EXPECT_DOUBLE_EQ(d.rings[0][0].y, -2.2);
}

TEST(PartPlacement, ATurnedIPartSwapsItsBoxAndRemapsItsMarks) {
    core::SectionPart part;
    part.shape = ipe300;
    part.rotated_90 = true;
    part.offset_x = 0.5;
    part.offset_y = 0.25;
    const SectionDrawing d = *placed_part_outline(part);
    // After the turn the height of 0.3 lies along x and the width of 0.15 along y, both still
    // centred on the offset.
    EXPECT_DOUBLE_EQ(d.bounds_min.x, 0.5 - 0.15);
    EXPECT_DOUBLE_EQ(d.bounds_max.x, 0.5 + 0.15);
    EXPECT_DOUBLE_EQ(d.bounds_min.y, 0.25 - 0.075);
    EXPECT_DOUBLE_EQ(d.bounds_max.y, 0.25 + 0.075);
    // The sides turn with the shape: below becomes right, right becomes above and left becomes
    // below. Web thickness and radius marks have no side of the box to follow and keep their
    // codes.
    EXPECT_EQ(mark_of(d, "b").side, DimensionSide::right);
    EXPECT_EQ(mark_of(d, "h").side, DimensionSide::above);
    EXPECT_EQ(mark_of(d, "t_f").side, DimensionSide::below);
    EXPECT_EQ(mark_of(d, "t_w").side, DimensionSide::across);
    EXPECT_EQ(mark_of(d, "r").side, DimensionSide::radius);
    EXPECT_GT(signed_area(d.rings[0]), 0.0);  // a turn keeps the orientation
}

TEST(PartPlacement, MirrorsKeepTheBoxAndThePointOrder) {
    struct Case {
        bool flip_x, flip_y;
        // One mirror reverses the sense of the ring and two restore it, because the points keep
        // their order and are not put back into counter-clockwise form. Code that uses a mirrored
        // part must not count on a positive area.
        bool counter_clockwise;
        DimensionSide t_f_side;
        bool callout_right, callout_upper;
    };
    const Case cases[] = {
        {false, false, true, DimensionSide::left, true, true},
        {false, true, false, DimensionSide::left, true, false},
        {true, false, false, DimensionSide::right, false, true},
        {true, true, true, DimensionSide::right, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "flip x " << c.flip_x << ", flip y " << c.flip_y);
        core::SectionPart part;
        part.shape = ipe300;
        part.flipped_x = c.flip_x;
        part.flipped_y = c.flip_y;
        const SectionDrawing d = *placed_part_outline(part);
        EXPECT_DOUBLE_EQ(d.bounds_min.x, -0.075);
        EXPECT_DOUBLE_EQ(d.bounds_max.y, 0.15);
        EXPECT_EQ(signed_area(d.rings[0]) > 0.0, c.counter_clockwise);
        EXPECT_EQ(mark_of(d, "t_f").side, c.t_f_side);
        // The width mark lies below, so just the top-to-bottom mirror moves it; the flange mark on
        // the left answers to the other one.
        EXPECT_EQ(mark_of(d, "b").side, c.flip_y ? DimensionSide::above : DimensionSide::below);
        const DimensionMark& r = mark_of(d, "r");
        EXPECT_EQ(r.side, DimensionSide::radius);
        EXPECT_EQ(r.from.x > 0.0, c.callout_right);
        EXPECT_EQ(r.from.y > 0.0, c.callout_upper);  // the box is centred on the origin
        // t_f measures the top flange, or the bottom one once mirrored top to bottom.
        EXPECT_EQ(mark_of(d, "t_f").to.y > 0.0, !c.flip_y);
    }
}

TEST(SectionDrawingOfSections, RotationCentroidAndRefusals) {
    core::Section rect = core::new_section(1, "R", core::RectangularShape{0.2, 0.3});
    rect.rotated_90 = true;
    const SectionDrawing turned = *section_drawing(rect);
    EXPECT_EQ(mark_of(turned, "b").side, DimensionSide::right);
    EXPECT_EQ(mark_of(turned, "h").side, DimensionSide::above);
    // The turned rectangle is 0.3 wide and 0.2 high. A whole section is put back on y = 0, unlike
    // a placed part, which stays centred on its offset.
    EXPECT_DOUBLE_EQ(turned.bounds_max.x, 0.15);
    EXPECT_DOUBLE_EQ(turned.bounds_max.y, 0.2);
    EXPECT_NEAR(turned.centroid.x, 0.0, 1e-15);
    EXPECT_DOUBLE_EQ(turned.centroid.y, 0.1);

    // A T section's centroid lies above mid-height, on the axis of symmetry.
    const SectionDrawing tee =
        *section_drawing(core::new_section(2, "T", core::TSectionShape{0.2, 0.2, 0.01, 0.015}));
    EXPECT_GT(tee.centroid.y, 0.1);
    EXPECT_NEAR(tee.centroid.x, 0.0, 1e-15);

    EXPECT_FALSE(section_drawing(core::new_section(3, "G", core::GenericShape{0.01, 1e-5})));
    EXPECT_FALSE(section_drawing(core::new_section(4, "bad", core::RectangularShape{-0.2, 0.3})));
    EXPECT_FALSE(section_drawing(
        core::new_section(5, "nan", core::RectangularShape{std::nan(""), 0.3})));
    // A stack without parts is refused, as are the negative and the NaN width above, so callers
    // have to check the optional before they read it.
    EXPECT_FALSE(section_drawing(core::new_section(6, "empty", core::BuiltUpShape{})));
}

TEST(SectionDrawingOfSections, BuiltUpPartsShareMaterialSlotsAndTheWholeKeepsTwoMarks) {
    core::SectionPart lower, upper, plate;
    lower.shape = core::RectangularShape{0.2, 0.1};
    lower.offset_y = 0.05;
    lower.material_id = 7;
    upper.shape = core::RectangularShape{0.1, 0.1};
    upper.offset_y = 0.15;
    upper.material_id = 7;
    plate.shape = core::RectangularShape{0.3, 0.02};
    plate.offset_y = 0.21;
    const core::Section section =
        core::new_section(1, "B", core::BuiltUpShape{{lower, upper, plate}});
    const SectionDrawing d = *section_drawing(section);
    // Slots are numbered by distinct material: both parts with material 7 share slot 1, and the
    // plate without one gets slot 0.
    EXPECT_EQ(d.fill_slots, (std::vector<std::uint64_t>{1, 1, 0}));
    // The parts' own marks are dropped and the whole gets one width and one height.
    EXPECT_EQ(labels(d), (std::vector<std::string>{"b", "h"}));
    EXPECT_DOUBLE_EQ(mark_of(d, "b").value, 0.3);
    // The parts stack without gaps: 0 to 0.1, 0.1 to 0.2 and 0.2 to 0.22. The width of 0.3 comes
    // from the plate, the widest part.
    EXPECT_DOUBLE_EQ(mark_of(d, "h").value, 0.22);
    EXPECT_DOUBLE_EQ(d.bounds_min.x, -0.15);
    EXPECT_DOUBLE_EQ(d.bounds_min.y, 0.0);
    EXPECT_DOUBLE_EQ(d.rings[0][0].x, -0.1);  // the lower part, re-based with the whole
    EXPECT_DOUBLE_EQ(d.rings[0][0].y, 0.0);
    // The area-weighted height of the three rectangles: 0.00376 / 0.036 ≈ 0.104.
    EXPECT_DOUBLE_EQ(d.centroid.y, *core::section_centroid_height(section));
}

TEST(PartPlacement, SideCodesFollowTheTablesAndCodesPastThreeStay) {
    using enum DimensionSide;
    // A code beyond the six named sides, which has to pass through the tables unchanged and not be
    // used to index past their end.
    const DimensionSide unknown = static_cast<DimensionSide>(6);
    // The four arrays run in parallel: column i holds a side, then what a quarter turn and each
    // mirror make of it.
    const DimensionSide sides[] = {below, above, left, right, across, radius, unknown};
    const DimensionSide turned[] = {right, left, below, above, across, radius, unknown};
    const DimensionSide mirrored_x[] = {below, above, right, left, across, radius, unknown};
    const DimensionSide mirrored_y[] = {above, below, left, right, across, radius, unknown};
    std::vector<DimensionMark> marks;
    for (const DimensionSide side : sides) marks.push_back(DimensionMark{"b", {0.0, 0.0}, {1.0, 0.0}, 1.0, side, 2});
    // The three functions change the marks in place, so each needs its own copy and the original
    // stays as it was.
    auto rotate = marks, flip_x = marks, flip_y = marks;
    rotate_marks_quarter(rotate, 2.0, 4.0);
    // The mirrors take the two ends of the box along their axis and reflect about its middle: x
    // becomes −1 + 1 − x, and y becomes 0 + 4 − y.
    mirror_marks_x(flip_x, -1.0, 1.0);
    mirror_marks_y(flip_y, 0.0, 4.0);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rotate[i].side, turned[i]);
        EXPECT_EQ(flip_x[i].side, mirrored_x[i]);
        EXPECT_EQ(flip_y[i].side, mirrored_y[i]);
        // The tier must survive a turn, since the side changes and not the distance rank of the
        // mark.
        EXPECT_EQ(rotate[i].tier, 2);
    }
    // (x, y) → (H/2 − y, W/2 + x) with W = 2, H = 4; x → −x; y → 4 − y.
    EXPECT_EQ(rotate[0].to, (SectionPoint{2.0, 2.0}));
    EXPECT_EQ(flip_x[0].to, (SectionPoint{-1.0, 0.0}));
    EXPECT_EQ(flip_y[0].from, (SectionPoint{0.0, 4.0}));
}
