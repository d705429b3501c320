/*
 * Checks the path from load pieces on a member to the forces at its ends. load_diagrams cuts the
 * span at the load breakpoints and integrates the pieces into axial, transverse and moment
 * functions with totals; the fixed-end functions turn these into six end forces for a frame or
 * truss. Further tests cover condensing released ends and turning the result into global axes.
 * Expected values come from closed beam formulas or from equilibrium. Most cases share one beam
 * with the constants below.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fem/src/member_loads/mod.hpp"

namespace quillbeam::fem {
namespace {

using load_piece::Distributed;
using load_piece::PointForce;
using load_piece::PointMoment;
using load_piece::Thermal;

constexpr double L = 5.0;
constexpr double EI = 3e6;
constexpr double EA = 6e8;

FrameElement beam(double shear_flexibility = 0.0) {
    FrameElement e;
    e.length = L;
    e.ea = EA;
    e.ei = EI;
    e.shear_flexibility = shear_flexibility;
    return e;
}

// The load values come in start and end pairs, qx before qy, so equal pairs make the load constant
// over the span.
Distributed uniform(double qx, double qy) { return {0.0, L, qx, qx, qy, qy}; }

// Components run axial, transverse, moment at the start, then the same at the end. A tolerance of
// 0.0 demands equal values.
void expect_forces(const Vector6& actual, const Vector6& expected, double tolerance) {
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << i;
}

TEST(LoadBreakpoints, MergeAndClip) {
    EXPECT_EQ(load_breakpoints(L, {}), (std::vector<double>{0.0, L}));
    // The force at 2 + 5e-13 merges into the breakpoint at 2, the thermal piece adds none, and the
    // zero force at 1 still adds one. The result is sorted although the pieces are not.
    const std::vector<LoadPiece> pieces{Distributed{0.0, 2.0, 0, 0, 1, 1},
                                        PointForce{2.0 + L * 1e-13, 0, 1}, Thermal{1e-4, 0},
                                        PointMoment{L, 1.0}, PointForce{1.0, 0, 0}};
    EXPECT_EQ(load_breakpoints(L, pieces), (std::vector<double>{0.0, 1.0, 2.0, L}));
}

TEST(LoadDiagrams, NoPiecesGiveZeroFunctions) {
    const ElementLoads loads = load_diagrams(L, {});
    ASSERT_EQ(loads.axial.segments.size(), 1u);
    EXPECT_EQ(diagram_end_value(loads.moment), 0.0);
    EXPECT_EQ(loads.total_axial, 0.0);
    EXPECT_EQ(loads.total_moment, 0.0);
    expect_forces(frame_fixed_end_forces(beam(), loads), {}, 0.0);
}

TEST(LoadDiagrams, RunningSumsAndTotals) {
    // qy = −2 over [0, 4], fy = 3 at 1, mz = 4 at 2, fx = 5 at 3.
    const std::vector<LoadPiece> pieces{Distributed{0.0, 4.0, 0, 0, -2, -2}, PointForce{1.0, 0, 3},
                                        PointMoment{2.0, 4.0}, PointForce{3.0, 5, 0}};
    const ElementLoads loads = load_diagrams(L, pieces);
    // Cuts at 1, 2, 3 and 4 inside a span of 5 leave five segments; the last one carries no
    // distributed load.
    ASSERT_EQ(loads.transverse.segments.size(), 5u);
    EXPECT_EQ(loads.transverse.segments[4].start, 4.0);
    // The running sum is -2 × 0.5 = -1 here. At x = 1 it would be -2, and the value read there
    // already includes the force of 3.
    EXPECT_DOUBLE_EQ(*diagram_value_at(loads.transverse, 0.5), -1.0);
    EXPECT_DOUBLE_EQ(*diagram_value_at(loads.transverse, 1.0), 1.0);  // jump at the point force
    EXPECT_DOUBLE_EQ(*diagram_value_at(loads.axial, 3.5), 5.0);
    EXPECT_DOUBLE_EQ(loads.total_transverse, -8.0 + 3.0);
    EXPECT_DOUBLE_EQ(loads.total_axial, 5.0);
    // R(L) = ∫ S = ∫₀⁴(−2x) + 3·(L − 1) + (−8)·1, minus the point moment.
    EXPECT_DOUBLE_EQ(loads.total_moment, -16.0 + 12.0 - 8.0 - 4.0);
    // A piece over the whole span keeps its slope in every segment.
    const ElementLoads ramp = load_diagrams(L, {Distributed{0.0, L, 0, 0, 0, 10}, PointForce{2.0, 0, 0}});
    EXPECT_DOUBLE_EQ(ramp.transverse.segments[1].coeffs[2], 1.0);  // slope 2 N/m², halved
    // The triangle's area: 10 × 5 / 2 = 25.
    EXPECT_DOUBLE_EQ(ramp.total_transverse, 25.0);
}

TEST(LoadDiagrams, PointLoadGoesToTheNearestBreakpoint) {
    const double tiny = L * 1e-13;
    const std::vector<LoadPiece> pieces{Distributed{0.0, 2.0, 0, 0, 1, 1},
                                        Distributed{2.0 + 2 * tiny, L, 0, 0, 1, 1},
                                        PointForce{2.0 + tiny, 0, 7}};
    const ElementLoads loads = load_diagrams(L, pieces);
    // The cuts at 2, 2 + 5e-13 and 2 + 1e-12 collapse into one, so no sliver segment appears
    // between the two loads.
    ASSERT_EQ(loads.transverse.segments.size(), 2u);
    // The second segment must open with the 2 gathered from the first load plus the full 7,
    // although the force lies slightly off the kept breakpoint.
    EXPECT_DOUBLE_EQ(loads.transverse.segments[1].coeffs[0], 2.0 + 7.0);
}

struct FixedEndCase {
    const char* name;
    std::vector<LoadPiece> pieces;
    Vector6 expected;
};

TEST(FixedEndForces, ClosedFormsOfAFixedFixedBeam) {
    // Negative q and p act against local y, so the end forces that hold the beam come out
    // positive. For the point force, with a = 2 and b = 3, they are 3240 and 1760, which add up to
    // 5000; the end moments are 3600 and -2400.
    const double q = -1000.0, p = -5000.0, a = 2.0, b = L - 2.0, m = 800.0;
    const std::vector<FixedEndCase> cases{
        {"uniform", {uniform(0, q)}, {0, -q * L / 2, -q * L * L / 12, 0, -q * L / 2, q * L * L / 12}},
        {"axial uniform", {uniform(300, 0)}, {-150 * L, 0, 0, -150 * L, 0, 0}},
        {"point force",
         {PointForce{a, 0, p}},
         {0, -p * b * b * (3 * a + b) / (L * L * L), -p * a * b * b / (L * L), 0,
          -p * a * a * (a + 3 * b) / (L * L * L), p * a * a * b / (L * L)}},
        {"point moment at mid-span",
         {PointMoment{L / 2, m}},
         {0, 3 * m / (2 * L), m / 4, 0, -3 * m / (2 * L), m / 4}},
        {"triangular",
         {Distributed{0.0, L, 0, 0, q, 0}},
         {0, -7 * q * L / 20, -q * L * L / 20, 0, -3 * q * L / 20, q * L * L / 30}},
        {"point force at the end", {PointForce{L, 10, 20}}, {0, 0, 0, -10, -20, 0}},
        {"point force at the start", {PointForce{0.0, 10, 20}}, {-10, -20, 0, 0, 0, 0}},
        {"thermal", {Thermal{1e-4, 2e-3}}, {EA * 1e-4, 0, EI * 2e-3, -EA * 1e-4, 0, -EI * 2e-3}},
    };
    for (const FixedEndCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The tolerance is 1e-4, set against components as large as the thermal axial force of 6e8
        // × 1e-4 = 60000.
        expect_forces(frame_fixed_end_forces(beam(), load_diagrams(L, c.pieces)), c.expected,
                      1e-9 * 1e5);
    }
}

TEST(FixedEndForces, TimoshenkoShearFlexibility) {
    const ElementLoads udl = load_diagrams(L, {uniform(0, -1000.0)});
    // A uniform load is symmetric about mid-span, so shear flexibility leaves its fixed-end forces
    // unchanged. The point force at 1 below is off centre and does shift the end moments.
    expect_forces(frame_fixed_end_forces(beam(0.3), udl), frame_fixed_end_forces(beam(), udl),
                  1e-8);
    const ElementLoads point = load_diagrams(L, {PointForce{1.0, 0, -1000.0}});
    const Vector6 eb = frame_fixed_end_forces(beam(), point);
    const Vector6 tim = frame_fixed_end_forces(beam(0.3), point);
    EXPECT_GT(std::abs(tim[2] - eb[2]), 1.0);
    // Equilibrium holds whatever the flexibility: ΣFy and ΣM about the start.
    EXPECT_NEAR(tim[1] + tim[4] - 1000.0, 0.0, 1e-9);
    EXPECT_NEAR(tim[2] + tim[5] + L * tim[4] - 1.0 * 1000.0, 0.0, 1e-8);
}

TEST(FixedEndForces, GeometricTermsOnlyWithAnImperfection) {
    const ElementLoads loads = load_diagrams(L, {uniform(0, -1000.0)});
    FrameElement e = beam();
    e.axial_force = -2e5;
    // An axial force alone changes nothing while the element has no initial displacements, hence
    // the zero tolerance.
    expect_forces(frame_fixed_end_forces(e, loads), frame_fixed_end_forces(beam(), loads), 0.0);
    // The ends move 0.01 in opposite transverse directions. This tilts the chord, so the axial
    // force now adds to the transverse end forces but not to the axial one.
    e.initial_displacements = {0, 0.01, 0, 0, -0.01, 0};
    const Vector6 f = frame_fixed_end_forces(e, loads);
    const Vector6 f0 = frame_fixed_end_forces(beam(), loads);
    EXPECT_EQ(f[0], f0[0]);
    EXPECT_NE(f[1], f0[1]);
}

TEST(FixedEndForces, TrussCarriesTransverseLoadsAsASimpleSpan) {
    Truss truss;
    truss.length = L;
    truss.ea = EA;
    const ElementLoads loads =
        load_diagrams(L, {uniform(0, -1000.0), PointForce{1.0, 200, -500}, Thermal{1e-4, 1.0}});
    const Vector6 f = element_fixed_end_forces(Element{truss}, loads);
    // By statics the start takes 2500 + 400 = 2900 and the end 2500 + 100 = 2600.
    EXPECT_NEAR(f[1], 1000.0 * L / 2 + 500.0 * 4.0 / L, 1e-9);
    EXPECT_NEAR(f[4], 1000.0 * L / 2 + 500.0 * 1.0 / L, 1e-9);
    // The thermal part is 60000, less the start's share of the axial point force, 200 × 4/5 = 160.
    EXPECT_NEAR(f[0], EA * 1e-4 - 200.0 * 4.0 / L, 1e-6);
    EXPECT_NEAR(f[0] + f[3] + 200.0, 0.0, 1e-6);
    // The end moments stay zero even though the thermal piece has a curvature of 1.0.
    EXPECT_EQ(f[2], 0.0);
    EXPECT_EQ(f[5], 0.0);
}

TEST(FixedEndForces, CondensedProppedCantilever) {
    const double q = -1000.0;
    FrameElement e = beam();
    e.releases.end_moment = true;
    const ElementLoads loads = load_diagrams(L, {uniform(0, q)});
    // With the end hinged, the start carries 5/8 of the load, 3125, and the end 3/8, 1875; the
    // released end moment must vanish.
    expect_forces(condensed_fixed_end_forces(e, loads),
                  {0, -5 * q * L / 8, -q * L * L / 8, 0, -3 * q * L / 8, 0}, 1e-8);
    // The element's own rotation at the hinge under the load, ends held.
    const Vector6 u = released_end_displacements(e, loads, {});
    // The expected rotation is 1000 × 125 / (48 × 3e6), about 8.7e-4. The start rotation is not
    // released and keeps its zero input.
    EXPECT_NEAR(u[5], -q * L * L * L / (48 * EI), 1e-15);
    EXPECT_EQ(u[2], 0.0);
    // Without releases both operations hand their input back.
    expect_forces(condensed_fixed_end_forces(beam(), loads), frame_fixed_end_forces(beam(), loads),
                  0.0);
    const Vector6 given{1, 2, 3, 4, 5, 6};
    EXPECT_EQ(released_end_displacements(beam(), loads, given), given);
}

TEST(EquivalentLoads, TurnedIntoGlobalAxes) {
    Frame frame;
    frame.element = beam();
    frame.element.cos = 0.0;
    frame.element.sin = 1.0;  // vertical: local y is global −X
    const ElementLoads loads = load_diagrams(L, {uniform(0, -1000.0)});
    const std::vector<double> v = element_equivalent_loads(Element{frame}, loads);
    ASSERT_EQ(v.size(), 6u);
    // Equivalent loads are the fixed-end forces with their signs reversed, so each end receives
    // 2500 in the direction of the load itself.
    EXPECT_NEAR(v[0], 1000.0 * L / 2, 1e-9);  // the load acts along global +X
    EXPECT_NEAR(v[1], 0.0, 1e-9);
    // Moments do not change when the axes turn in the plane; only their sign differs from the
    // fixed-end values.
    EXPECT_NEAR(v[2], -1000.0 * L * L / 12, 1e-9);
    EXPECT_NEAR(v[5], 1000.0 * L * L / 12, 1e-9);
    Truss truss;
    truss.length = L;
    truss.ea = EA;
    // A truss yields two translations per end and no rotations, so the vector has four entries.
    EXPECT_EQ(element_equivalent_loads(Element{truss}, loads).size(), 4u);
}

}  // namespace
}  // namespace quillbeam::fem
