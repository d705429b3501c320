/*
 * Checks the first-order member results from two sides. Whole models are solved and their
 * diagrams, end forces and deflections compared with closed-form statics, while the building
 * blocks (deflection line, Hermite shape, joining of parts, sampling) are fed hand-made diagrams.
 * Comparisons with closed forms mostly use tolerances, whereas those between two routes to the
 * same record are exact.
 */
#include "analysis/src/diagrams.hpp"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "fem/src/problem.hpp"
#include "fem/src/recovery_with_norm.hpp"
#include "fem/tests/fixtures.hpp"

namespace quillbeam::analysis {
namespace {

using fem::fixtures::ModelBuilder;

// Takes a model through problem, solution and member results. The checks are EXPECT because ASSERT
// cannot be used in a function that returns a value.
MemberResults results_of(const core::Model& model, core::Id load_case) {
    auto problem = fem::build_fem_problem(model);
    EXPECT_TRUE(problem.has_value());
    auto solution = fem::solve_load_case(*problem, model, load_case);
    EXPECT_TRUE(solution.has_value()) << fem::fem_error_display(solution.error());
    auto results = member_results(model, problem->elements, *solution);
    EXPECT_TRUE(results.has_value());
    return *results;
}

// A point without a value becomes NaN, which fails every EXPECT_NEAR and so cannot pass unnoticed.
double at(const fem::Diagram& d, double x) { return fem::diagram_value_at(d, x).value_or(NAN); }

// The value at the end of a segment, from the left.
double end_of(const fem::PolySegment& s) { return fem::poly_eval(s.coeffs, s.end - s.start); }

TEST(MemberResults, SimplySupportedBeamUnderUniformLoad) {
    ModelBuilder b = fem::fixtures::simply_supported(4.0);
    const core::Id c = b.load_case();
    b.member_load(c, 1, core::UniformLoad{0.0, -10e3});
    const MemberResults r = results_of(b.model, c);
    const MemberForceDiagrams& d = r.diagrams.at(1);
    EXPECT_EQ(d.length, 4.0);
    // Each support carries half of 10 kN/m · 4 m, so V runs from +20 kN to −20 kN. Mid-span has
    // qL²/8 = 10e3 · 16 / 8 = 20e3 N·m, positive for a sagging beam.
    EXPECT_NEAR(at(d.v, 0.0), 20e3, 1e-6);
    EXPECT_NEAR(at(d.v, 4.0), -20e3, 1e-6);
    EXPECT_NEAR(at(d.m, 2.0), 20e3, 1e-6);
    EXPECT_NEAR(at(d.m, 0.0), 0.0, 1e-6);
    EXPECT_NEAR(at(d.m, 4.0), 0.0, 1e-6);
    for (double x : {0.0, 1.3, 4.0}) EXPECT_NEAR(at(d.n, x), 0.0, 1e-6);
    const MemberEndForces& f = r.end_forces.at(1);
    EXPECT_NEAR(f[7], 20e3, 1e-6);
    EXPECT_NEAR(f[10], -20e3, 1e-6);
    // Mid-span deflection 5qL⁴/(384 EI) downwards; the ends stay on the supports.
    const MemberDeflection& w = r.deflections.at(1);
    const double ei = fem::fixtures::steel_e * fem::fixtures::rect_inertia;
    // The factor 256 is L⁴ for the span of 4 m.
    EXPECT_NEAR(at(w.v, 2.0), -5.0 * 10e3 * 256.0 / (384.0 * ei), 1e-12);
    EXPECT_NEAR(at(w.v, 4.0), 0.0, 1e-12);
    EXPECT_FALSE(w.no_bending);
    EXPECT_EQ(w.x0, 0.0);
    EXPECT_EQ(w.c, 1.0);
}

// Closed-form N, V and M along the three members of a fixed portal frame under a horizontal
// load at the top left corner and a uniform load on the beam: at every point, the internal
// forces follow from the end forces of the member by statics, and the diagram ends agree
// with the end-force record.
TEST(MemberResults, PortalFrameDiagramsFollowTheEndForces) {
    ModelBuilder b = fem::fixtures::portal_frame(6.0, 4.0);
    const core::Id c = b.load_case();
    b.nodal_load(c, 2, 15e3, 0.0);
    b.member_load(c, 2, core::UniformLoad{0.0, -8e3});
    const MemberResults r = results_of(b.model, c);
    // Transverse load by member id, the beam being member 2; the columns carry none.
    const double q[] = {0.0, -8e3, 0.0};
    for (core::Id id = 1; id <= 3; ++id) {
        const MemberForceDiagrams& d = r.diagrams.at(id);
        const MemberEndForces& f = r.end_forces.at(id);
        const double qy = q[id - 1];
        for (int i = 0; i <= 8; ++i) {
            const double x = d.length * i / 8.0;
            EXPECT_NEAR(at(d.n, x), -f[0], 1e-6) << id << " " << x;
            EXPECT_NEAR(at(d.v, x), f[1] + qy * x, 1e-6) << id << " " << x;
            // Nine stations per member test the curve between the ends too. In the beam at x = 3 m
            // the load term is −8e3 · 9 / 2 = −36e3 N·m.
            EXPECT_NEAR(at(d.m, x), -f[2] + f[1] * x + qy * x * x / 2.0, 1e-5) << id << " " << x;
        }
        EXPECT_NEAR(at(d.n, d.length), f[9], 1e-6);
        EXPECT_NEAR(at(d.v, d.length), f[10], 1e-6);
        EXPECT_NEAR(at(d.m, d.length), f[11], 1e-5);
    }
    // Horizontal equilibrium of the frame: the column shears (V of the vertical columns in
    // their local axes) carry the 15 kN.
    EXPECT_NEAR(r.end_forces.at(1)[1] - r.end_forces.at(3)[4], 15e3, 1e-6);
}

TEST(MemberResults, ConcentratedForceAndMoment) {
    ModelBuilder b = fem::fixtures::simply_supported(4.0);
    const core::Id c = b.load_case();
    b.member_load(c, 1, core::ConcentratedForceLoad{1.5, 0.0, -6e3});
    const MemberResults r = results_of(b.model, c);
    const MemberForceDiagrams& d = r.diagrams.at(1);
    ASSERT_EQ(d.v.segments.size(), 2u);
    EXPECT_DOUBLE_EQ(d.v.segments[0].end, 1.5);
    // At a break the diagram takes the value of the segment to its right. The left reaction is 6e3
    // · 2.5 / 4 = 3750 N, so V falls from 3750 to −2250 N.
    EXPECT_NEAR(at(d.v, 1.5 - 1e-9) - at(d.v, 1.5), 6e3, 1e-6);
    // The same reaction times its arm: 3750 · 1.5 = 5625 N·m.
    EXPECT_NEAR(at(d.m, 1.5), 6e3 * 1.5 * 2.5 / 4.0, 1e-6);
    EXPECT_NEAR(end_of(d.m.segments[0]), at(d.m, 1.5), 1e-6);  // continuous, with a kink

    ModelBuilder m = fem::fixtures::simply_supported(4.0);
    const core::Id cm = m.load_case();
    m.member_load(cm, 1, core::ConcentratedMomentLoad{2.0, 5e3});
    const MemberResults rm = results_of(m.model, cm);
    const MemberForceDiagrams& dm = rm.diagrams.at(1);
    // The moment load makes M itself jump, here from 2500 to −2500 N·m, so the left value has to
    // come from the end of the first segment.
    EXPECT_NEAR(at(dm.m, 2.0) - end_of(dm.m.segments[0]), -5e3, 1e-6);
}

TEST(MemberResults, TrussDeflectionIsTheChord) {
    ModelBuilder b;
    const core::Id n1 = b.node(0.0, 0.0);
    const core::Id n2 = b.node(4.0, 0.0);
    const core::Id n3 = b.node(2.0, 2.0);
    b.truss(n1, n3);
    b.truss(n3, n2);
    b.pin(n1);
    b.pin(n2);
    const core::Id c = b.load_case();
    b.nodal_load(c, n3, 1e3, -20e3);
    const MemberResults r = results_of(b.model, c);
    for (core::Id id : {1, 2}) {
        const MemberDeflection& w = r.deflections.at(id);
        EXPECT_TRUE(w.no_bending);
        ASSERT_EQ(w.v.segments.size(), 1u);
        // At most two coefficients means a straight line. With no bending, the line must meet the
        // transverse and axial displacements of the far end.
        EXPECT_LE(w.v.segments[0].coeffs.size(), 2u);
        EXPECT_NEAR(at(w.v, w.length), w.end_displacements[4], 1e-15);
        EXPECT_NEAR(at(w.u, w.length), w.end_displacements[3], 1e-15);
    }
}

// The recovery's load functions, taken over, and start points looked up once give the records
// deriving them again gives, to the last bit; a list that does not hold one entry per element
// and start points of other elements are not used.
TEST(MemberResults, KeptLoadFunctionsAndStartPointsGiveTheSameRecords) {
    ModelBuilder b = fem::fixtures::portal_frame(6.0, 4.0);
    const core::Id c = b.load_case(true);
    // Every member gets several kinds of load, so that the load functions have breaks and thermal
    // terms and a wrongly assigned entry would show.
    for (const auto& [id, member] : b.model.members) {
        b.member_load(c, id, core::ConcentratedForceLoad{1.5, 2e3, -6e3});
        b.member_load(c, id, core::PartialUniformLoad{0.5, 2.0, 0.0, -4e3});
        b.member_load(c, id, core::ThermalLoad{15.0, 8.0});
        b.member_load(c, id, core::ConcentratedMomentLoad{3.0, 5e3});
    }
    // A moment release at one member end brings a hinged element into the comparison as well.
    b.model.members.begin()->second.releases.end_moment = true;
    auto problem = fem::build_fem_problem(b.model);
    ASSERT_TRUE(problem.has_value());
    std::vector<fem::ElementLoads> functions;
    auto solution = fem::solve_load_case(*problem, b.model, c, &functions);
    ASSERT_TRUE(solution.has_value()) << fem::fem_error_display(solution.error());
    // The size is reduced by one further down, which would wrap around for an empty list.
    ASSERT_EQ(functions.size(), problem->elements.size());

    // The reference for all comparisons below: neither load functions nor start points are passed
    // in.
    const auto derived = member_results(b.model, problem->elements, *solution);
    ASSERT_TRUE(derived.has_value());
    // ASSERT returns only from this lambda, so the calls after a failed one still run.
    const auto same = [&](const fem::FemResult<MemberResults>& r) {
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->end_forces, derived->end_forces);
        EXPECT_EQ(r->diagrams, derived->diagrams);
        EXPECT_EQ(r->deflections, derived->deflections);
    };
    // These entries are empty, so using them would lose the member loads and change the diagrams.
    // The unchanged size afterwards shows that the rejected list was not taken over either.
    std::vector<fem::ElementLoads> short_list(functions.size() - 1);
    same(member_results(b.model, problem->elements, *solution, &short_list));
    EXPECT_EQ(short_list.size(), functions.size() - 1);
    const MemberStartPoints starts(b.model, problem->elements);
    same(member_results(b.model, problem->elements, *solution, nullptr, &starts));
    // One element fewer: every entry would belong to the element before it.
    const std::vector<fem::Element> others(problem->elements.begin() + 1, problem->elements.end());
    const MemberStartPoints other_starts(b.model, others);
    same(member_results(b.model, problem->elements, *solution, nullptr, &other_starts));
    // This call comes last among those on the list because it consumes the functions.
    same(member_results(b.model, problem->elements, *solution, &functions, &starts));
    EXPECT_TRUE(functions.empty());  // taken over
}

// The deflection line is built segment by segment; it must equal, to the last bit, the
// composition of the diagram operations it stands for: u = ∫ (N/EA + ε) dx + u₁,
// θ = ∫ (M/EI + κ) dx + θ₁ − φ·V, v = ∫ θ dx + v₁.
TEST(MemberDeflectionLine, EqualsTheComposedDiagramOperationsBitForBit) {
    const auto segments = [](std::vector<fem::PolySegment> list) {
        fem::Diagram d;
        for (fem::PolySegment& s : list) d.segments.push_back(std::move(s));
        return d;
    };
    const fem::Diagram constant = fem::single_segment_diagram(3.0, {-2.5e4});
    const fem::Diagram empty_coefficients = fem::single_segment_diagram(3.0, {});
    // Coefficients run from the constant term upwards, in the distance from the start of the
    // segment.
    const fem::Diagram cubic = fem::single_segment_diagram(3.0, {1.2e4, -3e3, 0.7e3, -1.1e2});
    // Three segments of different degree with jumps between them: the first ends at −4e3 + 1e3 ·
    // 1.1 = −2900 and the second starts at 300. The integral must still carry its running value
    // across each break.
    const fem::Diagram pieces = segments({{{-4e3, 1e3}, 0.0, 1.1}, {{0.3e3, -2e3, 5e2}, 1.1, 2.0},
                                          {{-0.0, 7.0, -3.0, 0.25}, 2.0, 3.0}});
    const std::array<double, 6> ends{1e-4, -2e-3, 3e-4, 2e-4, -1e-3, -5e-4};
    const double ea = 2.1e9;
    const double ei = 3.4e7;
    // The rows cover a single segment, a diagram without coefficients, several segments, and N and
    // M with different breaks. One row has a shear flexibility and one is a truss.
    const struct {
        const fem::Diagram& n;
        const fem::Diagram& m;
        double strain, curvature, phi;
        bool truss;
    } rows[] = {
        {constant, cubic, 0.0, 0.0, 0.0, false},
        {empty_coefficients, empty_coefficients, -0.0, 0.0, 0.0, false},
        {pieces, pieces, 1.2e-4, -3e-5, 0.0, false},
        {cubic, pieces, 0.0, 2e-5, 2.5e-3, false},
        {pieces, constant, 1e-5, 0.0, 0.0, true},
    };
    for (const auto& row : rows) {
        const fem::Diagram& v = row.m;  // any diagram serves as the shear here
        const DeflectionLine line = member_deflection_line(
            row.n, v, row.m, ea, ei, row.strain, row.curvature, row.phi, row.truss, ends, 3.0);
        // The scaling uses 1/ea as a factor on purpose: dividing by ea could round differently and
        // break the exact comparison.
        const fem::Diagram u = fem::diagram_integral(
            fem::diagram_add_linear(fem::diagram_scaled(row.n, 1.0 / ea), row.strain, 0.0), ends[0]);
        EXPECT_EQ(line.u, u);
        // The transverse line of a truss is its chord and does not follow from the moment, so only
        // u is compared.
        if (row.truss) continue;
        fem::Diagram slope = fem::diagram_integral(
            fem::diagram_add_linear(fem::diagram_scaled(row.m, 1.0 / ei), row.curvature, 0.0),
            ends[2]);
        if (row.phi != 0.0) slope = fem::diagram_add_scaled(slope, v, -row.phi);
        // Integration starts at the displacement of the start node; the displacements of the far
        // end do not enter this composition.
        EXPECT_EQ(line.v, fem::diagram_integral(std::move(slope), ends[1]));
    }
}

TEST(MemberResults, MissingRecordOrEndPointsNameTheMember) {
    ModelBuilder b = fem::fixtures::simply_supported(4.0);
    const core::Id c = b.load_case();
    auto problem = fem::build_fem_problem(b.model);
    ASSERT_TRUE(problem.has_value());
    auto solution = fem::solve_load_case(*problem, b.model, c);
    ASSERT_TRUE(solution.has_value());
    // The case has no loads, since only the error counts. Each broken input must name member 1.
    const fem::FemError expected =
        fem::fem_error::DoesNotExist{core::Entity{core::EntityKind::member, 1}};

    fem::CaseSolution without = *solution;
    // First cause: the solution holds no end forces for the element.
    without.element_forces.clear();
    EXPECT_EQ(member_results(b.model, problem->elements, without).error(), expected);

    core::Model moved = b.model;
    // Second cause: the end node of the member is gone from the model.
    moved.nodes.erase(2);
    EXPECT_EQ(member_results(moved, problem->elements, *solution).error(), expected);
    // The start points are looked up in the model without node 2 but used with the intact one, so
    // the error can only come from the failed lookup they carry.
    const MemberStartPoints starts(moved, problem->elements);
    EXPECT_EQ(member_results(b.model, problem->elements, *solution, nullptr, &starts).error(),
              expected);
}

TEST(HermiteDeflection, EndRotationOnly) {
    // With the start clamped and L = 2 the cubic is 0.01 · (x³/4 − x²/2). It returns to zero at x
    // = 2, where its slope is 0.01 · (3 − 2) = 0.01.
    const DeflectionLine line = hermite_deflection({0.0, 0.0, 0.0, 0.0, 0.0, 0.01}, 2.0, false);
    EXPECT_NEAR(at(line.v, 2.0), 0.0, 1e-15);
    EXPECT_NEAR(at(fem::diagram_derivative(line.v), 2.0), 0.01, 1e-15);
    EXPECT_NEAR(at(fem::diagram_derivative(line.v), 0.0), 0.0, 1e-15);
    // Without bending both components are linear, so halfway they are the means of the end values:
    // u = (1 + 3)/2 = 2 and v = (2 + 4)/2 = 3.
    const DeflectionLine chord = hermite_deflection({1.0, 2.0, 0.5, 3.0, 4.0, 0.5}, 2.0, true);
    EXPECT_DOUBLE_EQ(at(chord.v, 1.0), 3.0);
    EXPECT_DOUBLE_EQ(at(chord.u, 1.0), 2.0);
}

TEST(JoinPartDiagrams, ShiftsSegmentsAndEndsExactly) {
    std::vector<fem::Diagram> parts;
    // Different constant terms make the parts distinguishable, so a wrong order would show.
    for (int i = 0; i < 4; ++i) parts.push_back(fem::single_segment_diagram(2.5, {1.0 * i, 2.0}));
    const fem::Diagram joined = join_part_diagrams(parts, 10.0);
    ASSERT_EQ(joined.segments.size(), 4u);
    const double starts[] = {0.0, 2.5, 5.0, 7.5};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(joined.segments[i].start, starts[i]);
        // Coefficients are local to their segment, so joining moves only the start and end
        // positions.
        EXPECT_EQ(joined.segments[i].coeffs, parts[i].segments[0].coeffs);
    }
    EXPECT_EQ(joined.segments.back().end, 10.0);
    // A single part must come back unchanged.
    EXPECT_EQ(join_part_diagrams({parts[0]}, 2.5), parts[0]);

    // Parts of a length that does not divide evenly still end exactly at L.
    std::vector<fem::Diagram> thirds(3, fem::single_segment_diagram(0.1, {1.0}));
    // Adding 0.1 three times gives slightly more than 0.3 in floating point, so the last end has
    // to be set to the length itself.
    EXPECT_EQ(join_part_diagrams(thirds, 0.3).segments.back().end, 0.3);
}

TEST(DeflectionSampling, ClampsAndEndsExactlyAtTheLength) {
    MemberDeflection w;
    w.length = 0.3;
    w.x0 = 1.0;
    w.y0 = 2.0;
    // The direction (0.6, 0.8) is a unit vector, with u = x and v = 1 along the member.
    w.c = 0.6;
    w.s = 0.8;
    w.u = fem::single_segment_diagram(0.3, {0.0, 1.0});
    w.v = fem::single_segment_diagram(0.3, {1.0});
    // Positions outside the member are clamped to its nearer end.
    EXPECT_EQ(member_local_displacement_at(w, -1.0), member_local_displacement_at(w, 0.0));
    EXPECT_EQ(member_local_displacement_at(w, 1.3), member_local_displacement_at(w, 0.3));
    const auto [dx, dy] = member_global_displacement_at(w, 0.3);
    // Rotation from local to global axes: dx = u·c − v·s = 0.18 − 0.8 = −0.62 and dy = u·s + v·c =
    // 0.24 + 0.6 = 0.84.
    EXPECT_DOUBLE_EQ(dx, 0.3 * 0.6 - 0.8);
    EXPECT_DOUBLE_EQ(dy, 0.3 * 0.8 + 0.6);

    // Zero intervals still give both ends, as one interval would.
    const std::vector<DeflectionSample> two = member_deflection_samples(w, 0);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].distance, 0.0);
    EXPECT_EQ(two[1].distance, 0.3);
    const std::vector<DeflectionSample> seven = member_deflection_samples(w, 7);
    ASSERT_EQ(seven.size(), 8u);
    // Compared exactly, because a position built up from sevenths of the length could miss it by
    // rounding.
    EXPECT_EQ(seven.back().distance, 0.3);
    // The sample position lies on the undeformed axis: x0 + c · 0.3 = 1.18, without dx.
    EXPECT_DOUBLE_EQ(seven.back().x, 1.0 + 0.6 * 0.3);

    // A deflection without segments has no value anywhere and reports NaN instead of zero. isnan
    // is needed because NaN is not equal to itself.
    MemberDeflection empty;
    empty.length = 1.0;
    const auto [u, v] = member_local_displacement_at(empty, 0.5);
    EXPECT_TRUE(std::isnan(u));
    EXPECT_TRUE(std::isnan(v));
}

}  // namespace
}  // namespace quillbeam::analysis
