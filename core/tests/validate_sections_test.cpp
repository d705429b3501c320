/*
 * Pins the exact wording, order and number of findings for faulty materials and sections. The
 * table tests edit a small model and compare the diagnostics that come out, while the later tests
 * pass single objects to functions such as shape_problem and section_problems and compare plain
 * strings. Entered dimensions are judged before the area and inertia computed from them, so a
 * shape with bad dimensions is expected to give one message and nothing about computed values.
 * Messages are compared as whole strings, so a change in number formatting fails tests here even
 * when the validation rules stay the same.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/src/model/section.hpp"
#include "core/src/model/validate_sections.hpp"
#include "core/tests/validate_fixture.hpp"

namespace quillbeam::core {
namespace {

using namespace testing;
using C = DiagnosticCode;

TEST(ValidateMaterials, Table) {
    // The rows edit the same ids again and again, so an expected list holds only if its row starts
    // from an unedited model. Both ends of the Poisson range are refused because elastic formulas
    // divide by 1 - 2ν and 1 + ν, which are zero at 0.5 and -1.
    run_findings_table({
        {"Poisson's ratio at 0.5",
         [](Model& m) { m.materials[1].poisson_ratio = 0.5; },
         {{C::FEM004, material(1),
           "Material 1 has Poisson's ratio ν = 0.5; it must lie in (-1, 0.5)."}}},
        {"Poisson's ratio at -1", [](Model& m) { m.materials[1].poisson_ratio = -1.0; },
         {{C::FEM004, material(1),
           "Material 1 has Poisson's ratio ν = -1; it must lie in (-1, 0.5)."}}},
        {"huge and tiny values are written with an exponent, ordinary ones in full",
         [](Model& m) {
             // The three values pin both number styles: -1e308 and -2.5e-20 must keep their
             // exponent, while -123456.789 must be written out with all its digits.
             m.materials[1].young_modulus = -1e308;
             m.materials[1].density = -2.5e-20;
             m.materials[1].thermal_expansion = -123456.789;
         },
         {{C::FEM004, material(1),
           "Material 1 has Young's modulus E = -1e308 Pa; it must be finite and positive."},
          {C::FEM004, material(1),
           "Material 1 has density ρ = -2.5e-20 kg/m³; it must be finite and not negative."},
          {C::FEM004, material(1),
           "Material 1 has thermal expansion α = -123456.789 1/K; it must be finite and not negative."}}},
        {"a subnormal E is refused and named; the smallest normal E is accepted",
         [](Model& m) {
             m.materials[1].young_modulus = 1e-314;  // 1e-320 MPa
             // numeric_limits<double>::min() is the smallest normal double, about 2.2e-308, not
             // the most negative one. It is exactly the limit, so the check has to accept
             // equality; material 2 gets no finding while material 1, with 1e-314, does.
             put_material(m, 2).young_modulus = std::numeric_limits<double>::min();
         },
         {{C::FEM004, material(1),
           "Material 1 has Young's modulus E = 1e-314 Pa; it is positive but below the smallest "
           "normal number 2.2250738585072014e-308, too small to compute with."}}},
        {"negative zero density and expansion are accepted",
         [](Model& m) {
             // -0.0 compares equal to zero, so a test of the form "value < 0" lets it pass. A
             // check based on the sign bit would wrongly refuse it.
             m.materials[1].density = -0.0;
             m.materials[1].thermal_expansion = -0.0;
         },
         {}},
        {"all four wrong, in the order E, ν, ρ, α",
         [](Model& m) {
             Material& mat = m.materials[1];
             // Zero is reported as not positive, not as too small: the wording about the smallest
             // normal number is kept for values above zero.
             mat.young_modulus = 0.0;
             // Every comparison with NaN is false, so the range check must ask whether the value
             // lies inside the limits. Asking whether it lies outside them would let NaN through.
             mat.poisson_ratio = nan;
             mat.density = -1.0;
             mat.thermal_expansion = inf;
         },
         {{C::FEM004, material(1),
           "Material 1 has Young's modulus E = 0 Pa; it must be finite and positive."},
          {C::FEM004, material(1),
           "Material 1 has Poisson's ratio ν = NaN; it must lie in (-1, 0.5)."},
          {C::FEM004, material(1),
           "Material 1 has density ρ = -1 kg/m³; it must be finite and not negative."},
          {C::FEM004, material(1),
           "Material 1 has thermal expansion α = inf 1/K; it must be finite and not negative."}}},
    });
}

TEST(ValidateSections, Table) {
    // An empty expected list means the edited model must validate without any finding. In the last
    // row a negative width and a zero height share a single message, and although member 1 still
    // needs a usable section, no second finding about zero inertia may follow.
    run_findings_table({
        {"generic section turned by 90°",
         [](Model& m) {
             // The values themselves are acceptable, so the rotation flag is the only cause of the
             // finding. A generic section is given by its area and inertia alone, which leaves no
             // second axis to turn to.
             put_section(m, 6, generic(0.01, 1e-5));
             m.sections[6].rotated_90 = true;
         },
         {{C::FEM004, section(6), "Section 6 has a generic section has no geometry to rotate."}}},
        {"zero inertia used only by a member pinned at both ends",
         [](Model& m) {
             // Zero inertia is not a fault of the section itself; it becomes one only through a
             // member that must bend. With both ends released member 1 carries no end moments, so
             // the section is accepted.
             put_section(m, 2, generic(0.01, 0.0));
             m.members[1].section_id = 2;
             m.members[1].releases = pinned_both_ends();
         },
         {}},
        {"zero inertia used by frame members that need bending: the lowest id is named",
         [](Model& m) {
             put_section(m, 2, generic(0.01, 0.0));
             put_node(m, 3, 0.0, 3.0);
             // Member 3 is added before member 2, yet the message must name member 2: the choice
             // goes by lowest id, not by insertion order. One finding covers the section however
             // many frame members use it.
             put_member(m, 3, 1, 3, MemberKind::frame, 1, 2);
             put_member(m, 2, 2, 3, MemberKind::frame, 1, 2);
             // The truss member also uses section 2 but needs no bending stiffness, so it never
             // counts for the inertia finding. It runs 2 to 1 while member 1 joins 1 and 2, which
             // shows that duplicates are found regardless of direction.
             put_member(m, 4, 2, 1, MemberKind::truss, 1, 2);
         },
         {{C::FEM004, section(2),
           "Section 2 has zero inertia but frame member 2 needs bending stiffness (only a member "
           "pinned at both ends can do without)."},
          {C::FEM104, member(4), "Member 4 connects the same nodes (1, 2) as member 1."}}},
        {"subnormal section values: entered, computed, and the in-plane inertia only",
         [](Model& m) {
             // 5e-324 is the smallest positive double, so this is the extreme case of an entered
             // area that is above zero yet below the normal range.
             put_section(m, 2, generic(5e-324, 1e-6));
             put_section(m, 3, generic(0.01, 1e-310));
             // The inertia would be about 1e-640/12, which underflows to zero. Zero inertia is
             // allowed while no frame member uses the section, so the area is the one value
             // reported.
             put_section(m, 4, rectangle(1e-160, 1e-160));  // A = 1e-320 m²
             // I = b·h³/12 ≈ 8.3e-312 m⁴ about the horizontal axis, A = 1e-170 m².
             put_section(m, 5, rectangle(1e-100, 1e-70));
             // Turned, a rectangle bends about its vertical axis: h·b³/12 is subnormal here...
             put_section(m, 6, rectangle(1e-70, 1e-100));
             m.sections[6].rotated_90 = true;
             // ...and only the horizontal-axis value is subnormal here, which is not in-plane.
             put_section(m, 7, rectangle(1e-100, 1e-70));
             // The in-plane value h·b³/12 is about 1e-370/12 and underflows to zero instead of
             // becoming subnormal. No member uses section 7, so zero is accepted and the section
             // is missing from the expected list.
             m.sections[7].rotated_90 = true;
         },
         {{C::FEM004, section(2),
           "Section 2 has area A = 5e-324 m²; it " + below_normal + "."},
          {C::FEM004, section(3),
           "Section 3 has inertia I = 1e-310 m⁴; it " + below_normal + "."},
          {C::FEM004, section(4),
           "Section 4 has computed area A = 1e-320 m²; it " + below_normal + "."},
          {C::FEM004, section(5),
           "Section 5 has computed inertia I = 8.333333333335e-312 m⁴; it " + below_normal + "."},
          {C::FEM004, section(6),
           "Section 6 has computed inertia I = 8.333333333335e-312 m⁴; it " + below_normal + "."}}},
        {"a bad section gives one finding and no zero-inertia search",
         [](Model& m) { m.sections[1].shape = rectangle(-0.2, 0.0); },
         {{C::FEM004, section(1),
           "Section 1 has width -0.2 m and height 0 m; both must be finite and positive."}}},
    });
}

// Single-object checks used by the editor windows.
struct ShapeRow {
    std::string name;
    SectionShape shape;
    // nullopt means the shape must be accepted; otherwise this is the complete text that
    // shape_problem must return, without the "Section N has" prefix seen in the model findings.
    std::optional<std::string> problem;
};

// Rolled I profiles and channels have the same dimensions.
template <typename Shape>
Shape rolled(double h, double b, double tw, double tf, double r) {
    // The two shape types share field names, so one template can fill both by name. Renaming a
    // field in just one of them stops this from compiling.
    Shape s;
    s.height = h;
    s.flange_width = b;
    s.web_thickness = tw;
    s.flange_thickness = tf;
    s.root_radius = r;
    return s;
}

IProfileShape i_profile(double h, double b, double tw, double tf, double r) {
    return rolled<IProfileShape>(h, b, tw, tf, r);
}

ChannelShape channel(double h, double b, double tw, double tf, double r) {
    return rolled<ChannelShape>(h, b, tw, tf, r);
}

// All seven arguments are doubles, so swapped ones compile silently and show up only as wrong
// numbers in a message. r1 is the root radius and r2 the toe radius, in the order the message
// prints them.
TaperedIShape tapered(double h, double b, double tw, double tf, double r1, double r2,
                      double slope) {
    TaperedIShape s;
    s.height = h;
    s.flange_width = b;
    s.web_thickness = tw;
    s.flange_thickness = tf;
    s.root_radius = r1;
    s.toe_radius = r2;
    s.flange_slope = slope;
    return s;
}

TEST(ShapeProblem, Table) {
    AsymmetricIShape girder;
    girder.height = 0.5;
    girder.top_flange_width = 0.2;
    // The flange thicknesses add up to exactly the height, 0.3 + 0.2 = 0.5, which leaves nothing
    // for the web. The rule is strict, so equality already fails.
    girder.top_flange_thickness = 0.3;
    girder.bottom_flange_width = 0.25;
    girder.bottom_flange_thickness = 0.2;
    girder.web_thickness = 0.01;
    TSectionShape tee;
    tee.height = 0.1;
    tee.flange_width = 0.1;
    // The web is wider than the 0.1 flange, breaking t_w ≤ b, while t_f < h still holds, so only
    // one of the two conditions is tested.
    tee.web_thickness = 0.12;
    tee.flange_thickness = 0.01;
    AngleShape angle;
    angle.height = 0.1;
    angle.width = 0.05;
    angle.thickness = 0.04;
    // t + r = 0.04 + 0.01 = 0.05 equals the shorter leg. The sum must stay below both legs, so
    // this refuses a shape that just touches the limit even though the 0.1 leg has room.
    angle.root_radius = 0.01;
    HollowRectangularShape box;
    box.width = 0.1;
    box.height = 0.2;
    // 2t = 0.1 equals the width, so the two side walls meet and no cavity is left; the 0.2 height
    // alone would pass.
    box.thickness = 0.05;
    HollowCircularShape tube;
    tube.diameter = 0.1;
    tube.thickness = nan;
    CircularShape rod;
    rod.diameter = -0.0;
    const std::vector<ShapeRow> rows{
        {"IPE 200 passes", i_profile(0.2, 0.1, 0.0056, 0.0085, 0.012), std::nullopt},
        {"I with large fillets does not fit", i_profile(0.2, 0.1, 0.0056, 0.0085, 0.05),
         "profile h = 0.2 m, b = 0.1 m, t_w = 0.0056 m, t_f = 0.0085 m, r = 0.05 m; the "
         "flanges, web and fillets do not fit in the outline"},
        {"the same as a channel fits", channel(0.2, 0.1, 0.0056, 0.0085, 0.05), std::nullopt},
        {"I with a negative radius", i_profile(0.2, 0.1, 0.0056, 0.0085, -0.001),
         "profile h = 0.2 m, b = 0.1 m, t_w = 0.0056 m, t_f = 0.0085 m, r = -0.001 m; "
         "dimensions must be finite and positive, r finite and not negative"},
        {"IPN 200 passes", tapered(0.2, 0.09, 0.0075, 0.0113, 0.0075, 0.0045, 0.14), std::nullopt},
        {"tapered slope of 1", tapered(0.2, 0.09, 0.0075, 0.0113, 0.0075, 0.0045, 1.0),
         "tapered I h = 0.2 m, b = 0.09 m, t_w = 0.0075 m, t_f = 0.0113 m, r1 = 0.0075 m, r2 = "
         "0.0045 m, slope = 1; the flanges, web and fillets do not fit in the outline (the "
         "slope must stay below 1)"},
        {"tapered negative slope", tapered(0.2, 0.09, 0.0075, 0.0113, 0.0075, 0.0045, -0.1),
         "tapered I h = 0.2 m, b = 0.09 m, t_w = 0.0075 m, t_f = 0.0113 m, r1 = 0.0075 m, r2 = "
         "0.0045 m, slope = -0.1; dimensions must be finite and positive, radii and slope "
         "finite and not negative"},
        {"plate girder flanges too thick", girder,
         "plate girder h = 0.5 m, top flange 0.2 × 0.3 m, bottom flange 0.25 × 0.2 m, t_w = "
         "0.01 m; dimensions must be positive, the flanges thinner than h together and the web "
         "no wider than either flange"},
        {"T with a web wider than the flange", tee,
         "T section h = 0.1 m, b = 0.1 m, t_w = 0.12 m, t_f = 0.01 m; dimensions must be "
         "positive with t_f < h and t_w ≤ b"},
        {"angle legs too thin for t + r", angle,
         "angle h = 0.1 m, b = 0.05 m, t = 0.04 m, r = 0.01 m; dimensions must be positive (r "
         "not negative) with t + r below both legs"},
        {"hollow section walls meet", box,
         "hollow section b = 0.1 m, h = 0.2 m, t = 0.05 m; dimensions must be positive with 2t "
         "below both sides"},
        {"tube without thickness", tube,
         "tube D = 0.1 m, t = NaN m; dimensions must be positive with 2t < D"},
        {"rod of negative zero diameter", rod,
         "diameter -0 m; it must be finite and positive"},
        {"generic shapes have no dimension check", generic(nan, nan), std::nullopt},
        {"built-up without parts", BuiltUpShape{}, "a built-up section with no parts"},
    };
    for (const ShapeRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(shape_problem(row.shape), row.problem);
    }
}

TEST(SectionProblems, GenericValuesAndComputedValues) {
    Section s;
    s.id = 1;
    s.shape = generic(0.0, 1e-6);
    EXPECT_EQ(section_problems(s), "area A = 0 m²; it must be finite and positive");
    s.shape = generic(0.01, -1e-6);
    EXPECT_EQ(section_problems(s), "inertia I = -0.000001 m⁴; it must be finite and not negative");
    s.shape = generic(0.01, 0.0);
    EXPECT_EQ(section_problems(s), std::nullopt);
    // The shape is still the one accepted just above, so the flag alone causes the message. Both
    // functions must report it, because it needs no computed value.
    s.rotated_90 = true;
    EXPECT_EQ(section_problems(s), "a generic section has no geometry to rotate");
    EXPECT_EQ(validate_section(s), "a generic section has no geometry to rotate");
    // A rectangle whose area overflows passes its dimension check but not the computed one.
    s.rotated_90 = false;
    // The area is 1e400, beyond the largest double of about 1.8e308. validate_section looks at the
    // entered dimensions, which are finite, and passes; section_problems goes on to the computed
    // values and refuses it.
    s.shape = rectangle(1e200, 1e200);
    EXPECT_EQ(validate_section(s), std::nullopt);
    EXPECT_EQ(section_problems(s), "computed area A = ∞ m²; it must be finite and positive");
}

// Two 1 m squares at y = ±offset m.
BuiltUpShape two_plates_apart(double offset) {
    SectionPart part;
    part.shape = rectangle(1.0, 1.0);
    BuiltUpShape shape;
    // The same part object is pushed twice with opposite offsets, which works because push_back
    // stores a copy. The symmetry keeps the centroid at y = 0, so each square lies the full offset
    // away from it.
    part.offset_y = offset;
    shape.parts.push_back(part);
    part.offset_y = -offset;
    shape.parts.push_back(part);
    return shape;
}

// Finite dimensions whose area or inertia passes the largest double read "∞", never "inf".
TEST(SectionProblems, ComputedValuesThatOverflowReadAsInfinity) {
    // Each row overflows at a different step. In the second the area is still 1e200 but h³ is not
    // finite; in the third the area is only 2 m², yet the offset term A·d² reaches 1e400. An
    // infinity that was entered, as in the material table, reads "inf" instead.
    const struct {
        const char* name;
        SectionShape shape;
        std::string problem;
    } rows[] = {
        {"area", rectangle(1e200, 1e200), "computed area A = ∞ m²; it must be finite and positive"},
        {"inertia", rectangle(1.0, 1e200),
         "computed inertia I = ∞ m⁴; it must be finite and not negative"},
        {"inertia of parts far off the centroid", two_plates_apart(1e200),
         "computed inertia I = ∞ m⁴; it must be finite and not negative"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(section_problems(new_section(1, "S", row.shape)), row.problem);
    }
}

TEST(BuiltUpProblem, NamesTheFirstFailingPart) {
    SectionPart plate;
    plate.shape = rectangle(0.2, 0.02);
    SectionPart flange = plate;
    flange.label = "flange";
    flange.offset_x = nan;
    SectionPart bad;
    bad.shape = rectangle(-1.0, 0.1);
    EXPECT_EQ(built_up_problem({}), "a built-up section with no parts");
    // Two of the three parts are faulty, and swapping them below changes the answer, so the list
    // is searched in order and stops at the first fault. Parts are numbered from 1, and a label is
    // added in brackets only when there is one.
    std::vector<SectionPart> parts{plate, flange, bad};
    EXPECT_EQ(built_up_problem(parts),
              "part 2 (flange) with offset (NaN, 0) m; offsets must be finite");
    parts = {plate, bad, flange};
    EXPECT_EQ(built_up_problem(parts),
              "part 2: width -1 m and height 0.1 m; both must be finite and positive");
    parts = {plate, plate};
    EXPECT_EQ(built_up_problem(parts), std::nullopt);
    BuiltUpShape shape;
    // Wrapped in a shape, the part must give the same text through shape_problem as through
    // built_up_problem.
    shape.parts = {bad};
    EXPECT_EQ(shape_problem(shape), "part 1: width -1 m and height 0.1 m; both must be finite and positive");
}

TEST(MaterialProblems, ListsEveryProblem) {
    Material steel;
    steel.young_modulus = 210e9;
    steel.poisson_ratio = 0.3;
    EXPECT_TRUE(material_problems(steel).empty());
    steel.young_modulus = 5e-324;  // positive, but too small to compute a stiffness with
    EXPECT_EQ(material_problems(steel),
              std::vector<std::string>{
                  "Young's modulus E = 5e-324 Pa; it " + below_normal});
    steel.young_modulus = -0.0;
    // 0.4999 is just inside the open limit of 0.5, so the list must hold the modulus problem
    // alone. The modulus is -0.0, which is not positive and keeps its sign in the text.
    steel.poisson_ratio = 0.4999;
    EXPECT_EQ(material_problems(steel),
              std::vector<std::string>{"Young's modulus E = -0 Pa; it must be finite and positive"});
}

}  // namespace
}  // namespace quillbeam::core
