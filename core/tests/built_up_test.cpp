/*
 * Checks the geometry and stiffness of sections put together from placed parts. Small builders
 * make plates and materials, the parts are lined up by their bounding boxes, and the finished list
 * is read through built_up_properties for geometry alone or through stiffness_properties_in_model
 * when the parts differ in material. Expected values are worked out by hand or taken from an
 * equivalent single shape. Lengths are in metres and moduli in pascals. SteelOnTimber holds a
 * common setup that is rebuilt for each of its tests, so they may change it freely.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/src/model/built_up.hpp"
#include "core/src/model/section.hpp"

namespace quillbeam::core {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The offset places the centre of the plate, so a plate 0.3 high at y = 0.15 spans 0 to 0.3. No
// material id is set here, which leaves the part with the member's material.
SectionPart plate(double width, double height, double x = 0.0, double y = 0.0) {
    SectionPart part;
    part.shape = RectangularShape{width, height};
    part.offset_x = x;
    part.offset_y = y;
    return part;
}

// There is no argument for the shear modulus: the expected values derive it as e / (2 (1 + nu)),
// so 11e9 with nu = 0.4 gives 11e9 / 2.8.
Material material(Id id, double e, double nu, double rho, double alpha) {
    return Material{id, "m", e, nu, rho, alpha, std::nullopt};
}

// A 0.3 m web with a 0.2 × 0.02 m plate stacked on top and one below: a welded I.
std::vector<SectionPart> welded_i() {
    std::vector<SectionPart> parts;
    // The offsets 5 and 7 have to be dropped: the first part added goes to the origin, and the
    // plates added next are placed against it.
    add_section_part(parts, plate(0.01, 0.3, 5.0, 7.0));
    add_section_part(parts, plate(0.2, 0.02));
    add_section_part_below(parts, plate(0.2, 0.02));
    return parts;
}

TEST(BuiltUp, StackedPlatesMakeAWeldedI) {
    const std::vector<SectionPart> parts = welded_i();
    EXPECT_EQ(parts[0].offset_x, 0.0);
    EXPECT_EQ(parts[0].offset_y, 0.0);
    // Half the web plus half the plate: 0.15 + 0.01 = 0.16.
    EXPECT_DOUBLE_EQ(parts[1].offset_y, 0.16);
    EXPECT_DOUBLE_EQ(parts[2].offset_y, -0.16);
    EXPECT_EQ(parts[1].offset_x, 0.0);

    const SectionProperties p = built_up_properties(parts);
    const SectionProperties i = section_properties(IProfileShape{0.34, 0.2, 0.01, 0.02, 0.0});
    EXPECT_NEAR(p.area, i.area, 1e-16);
    EXPECT_NEAR(p.inertia[0], i.inertia[0], 1e-17);
    EXPECT_NEAR(p.inertia[1], i.inertia[1], 1e-17);
    ASSERT_TRUE(p.extents);
    EXPECT_NEAR(p.extents->width, 0.2, 1e-15);
    EXPECT_NEAR(p.extents->height, 0.34, 1e-15);
    // The centroid is measured from the left and bottom edges of the bounding box, not from the
    // origin on which the parts are centred.
    EXPECT_NEAR(p.extents->centroid_x, 0.1, 1e-15);
    EXPECT_NEAR(p.extents->centroid_y, 0.17, 1e-15);
    // Shear areas add up part by part.
    EXPECT_DOUBLE_EQ(*p.shear_area[0], (0.003 + 2 * 0.004) * 5.0 / 6.0);

    // The same section through section_properties.
    EXPECT_EQ(section_properties(BuiltUpShape{parts}), p);
}

// The T is symmetric left to right but not top to bottom. A mirror applied before the turn would
// therefore change nothing, while one applied after it moves the flange to the other side, which
// is how the order becomes visible.
TEST(BuiltUp, PlacingTurnsThenMirrors) {
    SectionPart turned = plate(0.1, 0.2);
    turned.shape = TSectionShape{0.2, 0.1, 0.01, 0.02};
    const SectionProperties own = section_properties(turned.shape);
    turned.rotated_90 = true;
    SectionProperties p = part_properties(turned);
    // A quarter turn exchanges the two axes, so the values must be identical and not merely close.
    EXPECT_EQ(p.inertia[0], own.inertia[1]);
    EXPECT_EQ(p.inertia[1], own.inertia[0]);
    EXPECT_EQ(p.shear_area[0], own.shear_area[1]);
    EXPECT_EQ(p.shear_area[1], own.shear_area[0]);
    // The flange, on top before the turn, lies on the left: the centroid is left of the middle.
    EXPECT_EQ(*p.extents, (SectionExtents{0.2, 0.1, 0.2 - own.extents->centroid_y,
                                          own.extents->centroid_x}));
    // Mirrored left to right after the turn, the flange is on the right.
    turned.flipped_x = true;
    p = part_properties(turned);
    // Mirroring replaces x by width − x, and 0.2 − (0.2 − centroid_y) gives centroid_y back up to
    // rounding.
    EXPECT_DOUBLE_EQ(p.extents->centroid_x, own.extents->centroid_y);
    EXPECT_EQ(p.area, own.area);
    EXPECT_EQ(p.inertia[1], own.inertia[0]);

    SectionPart rectangle = plate(0.1, 0.2);
    rectangle.rotated_90 = true;
    EXPECT_EQ(*part_properties(rectangle).extents, (SectionExtents{0.2, 0.1, 0.1, 0.05}));
    EXPECT_EQ(part_size(rectangle), std::make_pair(0.2, 0.1));

    // Unequal legs give different centroid distances in x and y, so an exchange of the axes would
    // show.
    SectionPart angle;
    angle.shape = AngleShape{0.15, 0.1, 0.01, 0.008};
    const SectionExtents heel = *section_properties(angle.shape).extents;
    angle.flipped_x = true;
    EXPECT_DOUBLE_EQ(part_properties(angle).extents->centroid_x, heel.width - heel.centroid_x);
    // Undone first so that the vertical mirror is tested alone; it must leave centroid_x exactly
    // as it was.
    angle.flipped_x = false;
    angle.flipped_y = true;
    EXPECT_DOUBLE_EQ(part_properties(angle).extents->centroid_y, heel.height - heel.centroid_y);
    EXPECT_EQ(part_properties(angle).extents->centroid_x, heel.centroid_x);
}

TEST(BuiltUp, ExtentsAndReferencePoints) {
    SectionPart angle;
    angle.shape = AngleShape{0.1, 0.1, 0.01, 0.0};
    angle.offset_x = 1.0;
    angle.offset_y = 2.0;
    const SectionExtents e = *section_properties(angle.shape).extents;
    // The offset refers to the middle of the box and not to the centroid, hence 1.0 ∓ 0.05 and 2.0
    // ∓ 0.05.
    EXPECT_EQ(part_extent(angle), (PartBox{0.95, 1.95, 1.05, 2.05}));
    // The reference point is the part's own centroid in the common axes: the lower left corner of
    // its box plus the centroid distances within the box.
    const SectionPoint r = part_reference_point(angle);
    EXPECT_DOUBLE_EQ(r.x, 0.95 + e.centroid_x);
    EXPECT_DOUBLE_EQ(r.y, 1.95 + e.centroid_y);

    SectionPart generic;
    // A generic shape has no outline, so its size, box and reference point are NaN. A zero would
    // pass for a real position.
    generic.shape = GenericShape{0.01, 1e-5};
    const auto [w, h] = part_size(generic);
    EXPECT_TRUE(std::isnan(w) && std::isnan(h));
    EXPECT_TRUE(std::isnan(part_extent(generic).min_x));
    EXPECT_TRUE(std::isnan(part_reference_point(generic).y));

    EXPECT_FALSE(parts_bounds({}));
    // A part without extents leaves no trace in the bounds of the others.
    const std::vector<SectionPart> parts = {angle, generic, plate(0.2, 0.1, 0.0, 0.0)};
    // The plate supplies −0.1 and −0.05, the angle 1.05 and 2.05.
    EXPECT_EQ(parts_bounds(parts), (PartBox{-0.1, -0.05, 1.05, 2.05}));
}

// An empty list has a defined answer: the inertias and shear areas are 0, but the area is NaN,
// which carries over into whatever is computed from it.
TEST(BuiltUp, EmptyPartList) {
    const SectionProperties p = built_up_properties({});
    EXPECT_FALSE(p.extents);
    EXPECT_TRUE(std::isnan(p.area));
    EXPECT_EQ(p.inertia, (std::array<double, 2>{0.0, 0.0}));
    // The comparison also demands that a value is present, because an empty optional is unequal to
    // 0.0.
    EXPECT_EQ(p.shear_area[0], 0.0);
    EXPECT_EQ(p.shear_area[1], 0.0);

    const Section section = new_section(1, "B", BuiltUpShape{});
    EXPECT_FALSE(section_depth(section));
    EXPECT_FALSE(section_out_of_plane_inertia(section));
}

TEST(BuiltUp, ArrangeMovesOnePartBesideTheOthers) {
    // The others: a box from (−0.1, 0) to (0.3, 0.2), centre (0.1, 0.1).
    const std::vector<SectionPart> base = {plate(0.2, 0.2, 0.0, 0.1), plate(0.2, 0.1, 0.2, 0.05),
                                           plate(0.04, 0.06, 9.0, 9.0)};
    struct Row {
        PartPlacement placement;
        double x, y;
    };
    // The moved plate is 0.04 × 0.06, so half its size is added to the edge it touches: 0.2 + 0.03
    // = 0.23 on top, −0.1 − 0.02 = −0.12 on the left. The other coordinate goes to the box centre,
    // 0.1. Centring in x alone keeps y at 9.
    const Row rows[] = {
        {PartPlacement::stack_top, 0.1, 0.23},    {PartPlacement::stack_bottom, 0.1, -0.03},
        {PartPlacement::place_left, -0.12, 0.1},  {PartPlacement::place_right, 0.32, 0.1},
        {PartPlacement::center_x, 0.1, 9.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.placement));
        // A fresh copy for each row, so that the plate starts from (9, 9) again and not from the
        // previous placement.
        std::vector<SectionPart> parts = base;
        arrange_section_parts(parts, 2, row.placement);
        EXPECT_NEAR(parts[2].offset_x, row.x, 1e-15);
        EXPECT_NEAR(parts[2].offset_y, row.y, 1e-15);
        EXPECT_EQ(parts[0], base[0]);
        EXPECT_EQ(parts[1], base[1]);
    }

    std::vector<SectionPart> parts = base;
    // Index 3 is one past the last of three parts; the call must leave the list alone.
    arrange_section_parts(parts, 3, PartPlacement::stack_top);
    EXPECT_EQ(parts, base);

    std::vector<SectionPart> right;
    add_section_part(right, plate(0.1, 0.2, 3.0, 3.0));
    add_section_part_right(right, plate(0.05, 0.1));
    // The first plate went to the origin despite its offset of 3, so its right edge is at 0.05 and
    // the new centre at 0.05 + 0.025.
    EXPECT_DOUBLE_EQ(right[1].offset_x, 0.075);
    EXPECT_DOUBLE_EQ(right[1].offset_y, 0.0);
}

// With no other parts there is no box to stand beside. Both offsets become 0 for each placement,
// even for center_x, which otherwise leaves y as it is.
TEST(BuiltUp, TheOnlyPartGoesToTheOrigin) {
    for (const PartPlacement placement :
         {PartPlacement::stack_top, PartPlacement::stack_bottom, PartPlacement::place_left,
          PartPlacement::place_right, PartPlacement::center_x}) {
        std::vector<SectionPart> parts = {plate(0.1, 0.1, 0.4, -0.7)};
        arrange_section_parts(parts, 0, placement);
        EXPECT_EQ(parts[0].offset_x, 0.0);
        EXPECT_EQ(parts[0].offset_y, 0.0);
    }
}

TEST(BuiltUp, CenteringPutsTheAreaCentroidAtTheOrigin) {
    std::vector<SectionPart> parts = {plate(0.2, 0.02, 1.0, 1.0), plate(0.01, 0.3, 1.0, 1.16)};
    SectionPart angle;
    angle.shape = AngleShape{0.1, 0.08, 0.01, 0.008};
    angle.offset_x = 1.3;
    parts.push_back(angle);
    center_parts_on_centroid(parts);
    // The centroid is summed again from the moved parts, each area times its reference point. The
    // angle's centroid is away from the middle of its box, so weighting by offsets alone would
    // miss the origin.
    double area = 0.0, mx = 0.0, my = 0.0;
    for (const SectionPart& part : parts) {
        const double a = part_properties(part).area;
        area += a;
        mx += a * part_reference_point(part).x;
        my += a * part_reference_point(part).y;
    }
    EXPECT_NEAR(mx / area, 0.0, 1e-15);
    EXPECT_NEAR(my / area, 0.0, 1e-15);

    // A centroid that is not finite moves nothing.
    SectionPart generic;
    generic.shape = GenericShape{0.01, 1e-5};
    std::vector<SectionPart> with_generic = {plate(0.1, 0.1, 1.0, 1.0), generic};
    // The generic part's reference point is NaN and makes the common centroid NaN. The plate at
    // (1, 1) must then stay put too, or its offsets would be lost.
    const std::vector<SectionPart> before = with_generic;
    center_parts_on_centroid(with_generic);
    EXPECT_EQ(with_generic, before);

    std::vector<SectionPart> none;
    center_parts_on_centroid(none);
    EXPECT_TRUE(none.empty());
}

// The refusal is an empty result, while an accepted shape comes back unchanged. It concerns this
// conversion; assigning a shape to a part directly, as the tests above do with GenericShape, does
// not pass through it.
TEST(BuiltUp, PartShapeRefusesGenericAndBuiltUp) {
    EXPECT_FALSE(part_shape(GenericShape{1, 1}));
    EXPECT_FALSE(part_shape(BuiltUpShape{}));
    const SectionShape angle = AngleShape{0.1, 0.1, 0.01, 0.0};
    EXPECT_EQ(part_shape(angle), angle);
}

// A 0.2 × 0.02 m steel plate on a 0.1 × 0.3 m timber beam, the beam's bottom at y = 0.
struct SteelOnTimber : ::testing::Test {
    Material steel = material(1, 210e9, 0.3, 7850, 1.2e-5);
    Material timber = material(2, 11e9, 0.4, 450, 5e-6);
    Model model;
    Section section;

    // The model receives copies of the materials. A test that later changes timber or steel
    // changes what it passes as the member's material, not the model's entry.
    void SetUp() override {
        model.materials[1] = steel;
        model.materials[2] = timber;
        SectionPart beam = plate(0.1, 0.3, 0.0, 0.15);
        SectionPart cover = plate(0.2, 0.02, 0.0, 0.31);
        cover.material_id = 1;  // the beam takes the member's material
        section = new_section(5, "composite", BuiltUpShape{{beam, cover}});
    }
};

TEST_F(SteelOnTimber, ConstantsWeightEachPartByItsOwnModulus) {
    const auto st = stiffness_properties_in_model(section, timber, model);
    ASSERT_TRUE(st);
    const double a_t = 0.03, a_s = 0.004, y_t = 0.15, y_s = 0.31;
    const double ea = 11e9 * a_t + 210e9 * a_s;
    // Steel has 0.004 of the 0.034 area but 8.4e8 of the 1.17e9 axial rigidity, which pulls the
    // weighted centroid up to about 0.265.
    const double yc = (11e9 * a_t * y_t + 210e9 * a_s * y_s) / ea;
    // Each part adds its own b·h³/12 and its area times the squared distance to yc, both
    // multiplied by its own modulus; 0.027 is 0.3³ and 8e-6 is 0.02³.
    const double ei = 11e9 * (0.1 * 0.027 / 12 + a_t * (y_t - yc) * (y_t - yc)) +
                      210e9 * (0.2 * 8e-6 / 12 + a_s * (y_s - yc) * (y_s - yc));
    EXPECT_DOUBLE_EQ(st->axial_rigidity, ea);
    EXPECT_NEAR(st->bending_rigidity, ei, ei * 1e-14);
    // Each part has its own shear modulus, with 2 · 1.4 = 2.8 for timber and 2 · 1.3 = 2.6 for
    // steel, and the factor 5/6 of a rectangle.
    EXPECT_DOUBLE_EQ(*st->shear_rigidity, 11e9 / 2.8 * a_t * 5 / 6 + 210e9 / 2.6 * a_s * 5 / 6);
    EXPECT_DOUBLE_EQ(st->mass_per_length, 450 * a_t + 7850 * a_s);
    EXPECT_NEAR(*st->centroid_height, yc, 1e-15);
    // Nearer the steel than the geometric centroid.
    const double geometric = *section_centroid_height(section);
    EXPECT_GT(*st->centroid_height, geometric + 0.05);

    // Index 1 is the composite alternative. It is asserted first because std::get throws on the
    // wrong one.
    ASSERT_EQ(st->thermal.index(), 1u);
    const auto& th = std::get<CompositeThermal>(st->thermal);
    const double depth = 0.32;
    // The thermal force of each part times its distance from yc: about 1650 · −0.115 + 10080 ·
    // 0.045 = 265. The same sum couples a gradient to axial strain and a uniform rise to
    // curvature; it vanishes when the parts share one modulus and one expansion coefficient.
    const double s1 = 11e9 * 5e-6 * a_t * (y_t - yc) + 210e9 * 1.2e-5 * a_s * (y_s - yc);
    EXPECT_FALSE(th.missing_expansion);
    EXPECT_DOUBLE_EQ(th.mean_expansion, (11e9 * 5e-6 * a_t + 210e9 * 1.2e-5 * a_s) / ea);
    EXPECT_NEAR(th.strain_per_gradient, s1 / depth / ea, 1e-12 * std::abs(s1 / depth / ea));
    EXPECT_NEAR(th.curvature_per_uniform, -s1 / ei, 1e-12 * std::abs(s1 / ei));
    // Steel on top expands more: a uniform rise bends the beam down (negative curvature).
    EXPECT_LT(th.curvature_per_uniform, 0.0);
    EXPECT_LT(th.curvature_per_gradient, 0.0);

    // Treated as one material, the part materials are not looked at.
    const SectionStiffness one = stiffness_properties(section, timber);
    // The steel plate counts as timber here, giving 3.74e8 instead of 1.17e9.
    EXPECT_DOUBLE_EQ(one.axial_rigidity, 11e9 * (a_t + a_s));
    EXPECT_EQ(one.thermal.index(), 0u);
}

TEST_F(SteelOnTimber, ZeroExpansionOfAnyPartIsMarked) {
    // One part with a zero coefficient is enough to set the mark, although the steel still
    // expands. The zero is read from the material passed in, since the model's copy keeps 5e-6.
    timber.thermal_expansion = 0.0;
    const auto st = stiffness_properties_in_model(section, timber, model);
    ASSERT_TRUE(st);
    EXPECT_TRUE(std::get<CompositeThermal>(st->thermal).missing_expansion);
}

TEST_F(SteelOnTimber, MissingPartMaterialIsTheError) {
    // No material has the id 77. The error carries that id, so the caller can tell which one was
    // not found.
    std::get<BuiltUpShape>(section.shape).parts[0].material_id = 77;
    const auto st = stiffness_properties_in_model(section, timber, model);
    ASSERT_FALSE(st);
    EXPECT_EQ(st.error(), 77u);
}

TEST_F(SteelOnTimber, RotatedSectionUsesHorizontalPositions) {
    section.rotated_90 = true;
    const auto st = stiffness_properties_in_model(section, timber, model);
    ASSERT_TRUE(st);
    // Both parts are centred on x = 0; bending about the vertical axis adds no offset terms.
    const double ei = 11e9 * 0.3 * 0.001 / 12 + 210e9 * 0.02 * 0.008 / 12;
    EXPECT_NEAR(st->bending_rigidity, ei, ei * 1e-14);
    EXPECT_NEAR(*st->centroid_height, 0.1, 1e-15);  // from the left edge at x = −0.1
    EXPECT_NEAR(std::get<CompositeThermal>(st->thermal).curvature_per_uniform, 0.0, 1e-18);
}

TEST(BuiltUp, OneMaterialReducesToTheHomogeneousValues) {
    const Material steel = material(1, 210e9, 0.3, 7850, 1.2e-5);
    Model model;
    model.materials[1] = steel;
    std::vector<SectionPart> parts = welded_i();
    parts.push_back(plate(0.05, 0.05, 0.125, 0.0));  // breaks the symmetry about both axes
    // Both orientations run because a rotated section takes its distances from x instead of y.
    for (const bool rotated : {false, true}) {
        SCOPED_TRACE(rotated);
        Section section = new_section(1, "B", BuiltUpShape{parts});
        section.rotated_90 = rotated;
        const SectionStiffness one = stiffness_properties(section, steel);
        // None of the parts names a material, so each falls back to the steel passed in and the
        // weighting by modulus must cancel out.
        const auto weighted = stiffness_properties_in_model(section, steel, model);
        ASSERT_TRUE(weighted);
        EXPECT_DOUBLE_EQ(weighted->axial_rigidity, one.axial_rigidity);
        EXPECT_NEAR(weighted->bending_rigidity, one.bending_rigidity, one.bending_rigidity * 1e-13);
        EXPECT_NEAR(*weighted->shear_rigidity, *one.shear_rigidity, *one.shear_rigidity * 1e-14);
        EXPECT_DOUBLE_EQ(weighted->mass_per_length, one.mass_per_length);
        EXPECT_NEAR(*weighted->centroid_height, *one.centroid_height, 1e-15);
        const auto& th = std::get<CompositeThermal>(weighted->thermal);
        const double depth = *std::get<HomogeneousThermal>(one.thermal).depth;
        EXPECT_DOUBLE_EQ(th.mean_expansion, 1.2e-5);
        // With one material the sum of area times distance from the centroid is zero, so both
        // coupling terms disappear and only −alpha / depth remains. The tolerances are absolute
        // because a relative one means nothing around 0.
        EXPECT_NEAR(th.strain_per_gradient, 0.0, 1e-20);
        EXPECT_NEAR(th.curvature_per_uniform, 0.0, 1e-18);
        EXPECT_NEAR(th.curvature_per_gradient, -1.2e-5 / depth, 1e-18);
    }
}

// With nothing to add up, the axial rigidity is 0 and the shear rigidity is still present, while
// the centroid has no position and is NaN. No part means no missing expansion either.
TEST(BuiltUp, CombineWithoutContributions) {
    const SectionStiffness st = combine_part_properties({}, nan, nan);
    EXPECT_EQ(st.axial_rigidity, 0.0);
    EXPECT_TRUE(st.shear_rigidity);
    EXPECT_TRUE(std::isnan(*st.centroid_height));
    EXPECT_FALSE(std::get<CompositeThermal>(st.thermal).missing_expansion);
}

}  // namespace
}  // namespace quillbeam::core
