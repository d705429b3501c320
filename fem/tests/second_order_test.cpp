#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "fem/src/second_order.hpp"
#include "fem/tests/fixtures.hpp"

namespace quillbeam::fem {
namespace {

using fixtures::ModelBuilder;

const double nan = std::numeric_limits<double>::quiet_NaN();

Element element_of(const ModelBuilder& b, core::Id member) {
    auto e = element_from_member(b.model, b.model.members.at(member));
    EXPECT_TRUE(e);
    return *e;
}

ElementError element_error_of(const FemResult<Element>& r, core::Id member) {
    EXPECT_FALSE(r);
    const auto* failure = std::get_if<fem_error::ElementFailure>(&r.error());
    EXPECT_NE(failure, nullptr);
    EXPECT_EQ(failure->member, member);
    return failure->error;
}

TEST(ElementTangentStiffness, TrussCarriesTheForceAndSoftensUnderCompression) {
    ModelBuilder b;
    const core::Id n1 = b.node(0.0, 0.0);
    b.truss(n1, b.node(4.0, 0.0));
    const Element truss = element_of(b, 1);
    auto tangent = element_tangent_stiffness(truss, -5e3);
    ASSERT_TRUE(tangent);
    const Truss& t = std::get<Truss>(*tangent);
    EXPECT_EQ(t.axial_force, -5e3);
    // Transverse stiffness N/L, negative under compression.
    EXPECT_DOUBLE_EQ(truss_global_stiffness(t)(1, 1), -5e3 / 4.0);

    for (const double bad : {nan, std::numeric_limits<double>::infinity()}) {
        // Compared by text: NaN is not equal to itself.
        EXPECT_EQ(element_error_text(element_error_of(element_tangent_stiffness(truss, bad), 1)),
                  element_error_text(element_error::NonFiniteAxialForce{bad}));
    }
}

TEST(ElementTangentStiffness, FrameStiffnessFollowsTheAxialForce) {
    ModelBuilder b = fixtures::cantilever(5.0);
    const Element frame = element_of(b, 1);
    const double n = -2e5;
    auto tangent = element_tangent_stiffness(frame, n);
    ASSERT_TRUE(tangent);
    const FrameElement& e = std::get<Frame>(*tangent).element;
    EXPECT_EQ(e.axial_force, n);
    // The consistent geometric term of the transverse stiffness: 6N/(5L).
    const Matrix6 k = frame_global_stiffness(e);
    const Matrix6 k0 = frame_global_stiffness(std::get<Frame>(frame).element);
    EXPECT_NEAR(k(1, 1) - k0(1, 1), 6.0 * n / (5.0 * 5.0), 1e-6);
    EXPECT_EQ(element_error_of(element_tangent_stiffness(frame, nan), 1).index(),
              ElementError(element_error::NonFiniteAxialForce{}).index());
}

TEST(ElementTangentStiffness, ReleasedEndsThatLoseTheirStiffness) {
    // Pinned at both ends: the released rotations keep stiffness while N > −12EI/L² roughly.
    ModelBuilder b;
    const core::Id n1 = b.node(0.0, 0.0);
    b.member(n1, b.node(4.0, 0.0), {false, false, true, false, false, true});
    const Element hinged = element_of(b, 1);
    const double ei = std::get<Frame>(hinged).element.ei;
    EXPECT_TRUE(element_tangent_stiffness(hinged, -5.0 * ei / 16.0));
    EXPECT_EQ(element_error_of(element_tangent_stiffness(hinged, -20.0 * ei / 16.0), 1),
              ElementError(element_error::StiffnessLostUnderAxialForce{-20.0 * ei / 16.0}));

    // Releases that are a mechanism without any force: the condensation's own error at N = 0,
    // the loss of stiffness under any other force.
    Frame loose = std::get<Frame>(hinged);
    loose.element.releases = {true, false, false, true, false, false};
    EXPECT_EQ(element_error_of(element_tangent_stiffness(loose, 0.0), 1),
              ElementError(element_error::Mechanism{}));
    EXPECT_EQ(element_error_of(element_tangent_stiffness(loose, 10.0), 1),
              ElementError(element_error::StiffnessLostUnderAxialForce{10.0}));
}

TEST(ElementsWithAxialForces, OneForcePerElement) {
    ModelBuilder b = fixtures::portal_frame(6.0, 4.0);
    std::vector<Element> elements{element_of(b, 1), element_of(b, 2), element_of(b, 3)};
    auto wrong = elements_with_axial_forces(elements, {1.0, 2.0});
    ASSERT_FALSE(wrong);
    EXPECT_EQ(wrong.error(), FemError(fem_error::DimensionMismatch{"axial force count", 2, 3}));
    auto tangent = elements_with_axial_forces(elements, {-1.0, 0.0, -3.0});
    ASSERT_TRUE(tangent);
    EXPECT_EQ(std::get<Frame>((*tangent)[2]).element.axial_force, -3.0);
    EXPECT_EQ((*tangent)[1], elements[1]);
}


// ---- The iteration ----------------------------------------------------------------------

SecondOrderSettings default_settings(std::uint32_t max_iterations = 50) {
    return {1e-8, 1e-8, max_iterations, 4};
}

// A vertical cantilever of `parts` elements fixed at node 1 (0, 0), tip at (0, length), with a
// lateral tip load h along +X and an axial compression p. Load case 1.
ModelBuilder loaded_cantilever(double length, std::size_t parts, double h, double p) {
    ModelBuilder b;
    const core::Id lc = b.load_case();
    core::Id previous = b.node(0.0, 0.0);
    b.fix(previous);
    for (std::size_t i = 1; i <= parts; ++i) {
        const core::Id next = b.node(0.0, length * static_cast<double>(i) / parts);
        b.member(previous, next);
        previous = next;
    }
    b.nodal_load(lc, previous, h, -p);
    return b;
}

double column_ei() { return fixtures::steel_e * fixtures::rect_inertia; }

// Closed forms with α = √(P·L²/EI): base moment H·L·tan α/α, tip sway
// H·L³/(3EI)·3(tan α − α)/α³. Eight cubic elements reach them within 1e-4.
TEST(SolveCaseSecondOrder, CantileverAgainstItsClosedForm) {
    const double length = 6.0;
    const double h = 10e3;
    const double ei = column_ei();
    const double p_cr = std::numbers::pi * std::numbers::pi * ei / (4.0 * length * length);
    for (const double ratio : {0.1, 0.4, 0.65, 0.9}) {
        const double p = ratio * p_cr;
        ModelBuilder b = loaded_cantilever(length, 8, h, p);
        auto r = solve_case_second_order(b.model, 1, default_settings());
        ASSERT_TRUE(r) << ratio << ": " << fem_error_display(r.error());
        const double alpha = std::sqrt(p * length * length / ei);
        const double base_moment = h * length * std::tan(alpha) / alpha;
        const double sway = h * length * length * length / (3.0 * ei) * 3.0 *
                            (std::tan(alpha) - alpha) / (alpha * alpha * alpha);
        const CaseSolution& s = r->solution;
        const double tip_ux = s.displacements(static_cast<Eigen::Index>(
            *dof_map_get(s.dof_map, DofKey{9, DofKind::Ux})));
        EXPECT_NEAR(tip_ux / sway, 1.0, 1e-4) << ratio;
        // The base moment is the first element's start moment, M₁ = −Mz₁.
        EXPECT_NEAR(std::abs(s.element_forces[0].section_forces[2]) / base_moment, 1.0, 1e-4)
            << ratio;
        // N = −P stays exact, so pass 1 is the answer and pass 2 only confirms it.
        EXPECT_EQ(r->iterations, 2u) << ratio;
        EXPECT_LE(r->displacement_change, 1e-8);
        EXPECT_LE(r->residual, 1e-8);
        EXPECT_NEAR(std::get<Frame>(r->elements[0]).element.axial_force, -p, 1e-6 * p);
        // The simple amplifier 1/(1 − P/P_cr) is only a bound (2.86 against 2.51 at 0.65).
        EXPECT_LT(base_moment / (h * length), 1.0 / (1.0 - ratio)) << ratio;
    }
}

// Pin-ended column under a uniform lateral load q and compression P (P-δ alone, no sway):
// with u = (L/2)·√(P/EI) the midspan moment is q·L²/8 · 2(sec u − 1)/u², i.e. these factors
// of the first-order q·L²/8 for P/P_cr = 0, 0.2, 0.4, 0.6, 0.8.
TEST(SolveCaseSecondOrder, PinnedColumnMidspanMomentGrowsWithTheLoad) {
    const double length = 5.0;
    const double q = 4e3;
    const double ei = column_ei();
    const double p_cr = std::numbers::pi * std::numbers::pi * ei / (length * length);
    struct Step {
        double ratio;
        double amplification;  // exact M_mid / (q·L²/8)
    };
    const std::vector<Step> steps{
        {0.0, 1.0}, {0.2, 1.2572}, {0.4, 1.6864}, {0.6, 2.5455}, {0.8, 5.1247}};
    for (const Step& step : steps) {
        const double p = step.ratio * p_cr;
        const double u = length / 2.0 * std::sqrt(p / ei);
        if (p > 0.0) {
            EXPECT_NEAR(2.0 * (1.0 / std::cos(u) - 1.0) / (u * u), step.amplification, 1e-4);
        }
        ModelBuilder b;
        const core::Id lc = b.load_case();
        std::vector<core::Id> nodes;
        for (int i = 0; i <= 8; ++i) nodes.push_back(b.node(0.0, length * i / 8.0));
        for (int i = 0; i < 8; ++i) {
            const core::Id m = b.member(nodes[i], nodes[i + 1]);
            b.member_load(lc, m, core::UniformLoad{0.0, q});
        }
        b.pin(nodes.front());
        b.support(nodes.back(), {true, false, false, {}, 0.0});
        b.nodal_load(lc, nodes.back(), 0.0, -p);
        auto r = solve_case_second_order(b.model, lc, default_settings());
        ASSERT_TRUE(r) << step.ratio << ": " << fem_error_display(r.error());
        const double midspan = r->solution.element_forces[3].section_forces[5];
        EXPECT_NEAR(std::abs(midspan) / (q * length * length / 8.0), step.amplification,
                    2e-4 * step.amplification)
            << step.ratio;
        EXPECT_LE(r->iterations, p > 0.0 ? 6u : 1u) << step.ratio;
    }
}

TEST(SolveCaseSecondOrder, NoAxialForceConvergesAfterOneRepetition) {
    ModelBuilder b = fixtures::cantilever(4.0);
    const core::Id lc = b.load_case();
    b.nodal_load(lc, 2, 0.0, -5e3);
    auto r = solve_case_second_order(b.model, lc, default_settings());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->iterations, 1u);
    EXPECT_LE(r->displacement_change, 1e-12);
    EXPECT_LE(r->residual, 1e-12);
}

TEST(SolveCaseSecondOrder, PassLimit) {
    const double ei = column_ei();
    const double p = 0.5 * std::numbers::pi * std::numbers::pi * ei / (4.0 * 16.0);
    ModelBuilder b = loaded_cantilever(4.0, 4, 5e3, p);
    // No update allowed: the linear pass cannot be accepted.
    auto none = solve_case_second_order(b.model, 1, default_settings(0));
    ASSERT_FALSE(none);
    const auto* failure = std::get_if<fem_error::NoConvergence>(&none.error());
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->iterations, 0u);
    EXPECT_EQ(failure->change, std::numeric_limits<double>::infinity());
    // One update is not enough to confirm it; two are.
    auto one = solve_case_second_order(b.model, 1, default_settings(1));
    ASSERT_FALSE(one);
    EXPECT_EQ(std::get<fem_error::NoConvergence>(one.error()).iterations, 1u);
    auto two = solve_case_second_order(b.model, 1, default_settings(2));
    ASSERT_TRUE(two);
    EXPECT_EQ(two->iterations, 2u);
    // The largest limit must not wrap to 0 when the deciding pass limit + 1 is formed.
    auto largest = solve_case_second_order(
        b.model, 1, default_settings(std::numeric_limits<std::uint32_t>::max()));
    ASSERT_TRUE(largest) << fem_error_display(largest.error());
    EXPECT_EQ(largest->iterations, 2u);
}

TEST(SolveCaseSecondOrder, BeyondTheBucklingLoad) {
    const double length = 4.0;
    const double ei = column_ei();
    const double p_cr = std::numbers::pi * std::numbers::pi * ei / (4.0 * length * length);
    ModelBuilder b = loaded_cantilever(length, 4, 5e3, 1.2 * p_cr);
    auto r = solve_case_second_order(b.model, 1, default_settings());
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), FemError(fem_error::BucklingLoadReached{1, std::nullopt}));

    // A pin-ended strut whose own released rotations lose their stiffness names its member.
    ModelBuilder strut;
    const core::Id lc = strut.load_case();
    const core::Id n1 = strut.node(0.0, 0.0);
    const core::Id n2 = strut.node(0.0, length);
    strut.member(n1, n2, {false, false, true, false, false, true});
    strut.pin(n1);
    strut.support(n2, {true, false, false, {}, 0.0});
    strut.nodal_load(lc, n2, 0.0, -20.0 * ei / (length * length));
    auto s = solve_case_second_order(strut.model, lc, default_settings());
    ASSERT_FALSE(s);
    EXPECT_EQ(s.error(), FemError(fem_error::BucklingLoadReached{1, core::Id{1}}));
}

TEST(SolveCaseSecondOrder, SingularLinearPassIsFem002) {
    ModelBuilder b = fixtures::single_beam(3.0);
    b.pin(1);
    const core::Id lc = b.load_case();
    b.nodal_load(lc, 2, 0.0, -1e3);
    auto r = solve_case_second_order(b.model, lc, default_settings());
    ASSERT_FALSE(r);
    EXPECT_TRUE(std::holds_alternative<fem_error::SingularStiffness>(r.error()));
}

TEST(SolveCaseSecondOrder, Imperfections) {
    const double length = 5.0;
    const double ei = column_ei();
    const double p = 0.5 * std::numbers::pi * std::numbers::pi * ei / (length * length);
    ModelBuilder b;
    const core::Id lc = b.load_case();
    const core::Id n1 = b.node(0.0, 0.0);
    const core::Id n2 = b.node(0.0, length / 2.0);
    const core::Id n3 = b.node(0.0, length);
    b.member(n1, n2);
    b.member(n2, n3);
    b.pin(n1);
    b.support(n3, {true, false, false, {}, 0.0});
    b.nodal_load(lc, n3, 0.0, -p);
    const SparseCholeskySolver solver;

    auto missing = solve_case_second_order(b.model, lc, default_settings(),
                                           {{7, {0, 0, 0, 0, 0, 0}}}, solver);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(), FemError(fem_error::DoesNotExist{
                                   core::Entity{core::EntityKind::member, 7}}));
    auto bad = solve_case_second_order(b.model, lc, default_settings(),
                                       {{2, {0, 0, nan, 0, 0, 0}}}, solver);
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error(), FemError(fem_error::ElementFailure{
                               2, element_error::NonFiniteCoordinate{}}));

    // An initial bow of e0 at midspan, carried by the member slopes, bends the straight column
    // only through its axial force; without the bow the column stays straight.
    const double e0 = length / 500.0;
    const double slope = 2.0 * e0 / length;
    auto bowed = solve_case_second_order(
        b.model, lc, default_settings(),
        {{1, {1.0, 0.0, slope, 1.0, e0, 0.0}}, {2, {0.0, e0, 0.0, 0.0, 0.0, -slope}}}, solver);
    ASSERT_TRUE(bowed) << fem_error_display(bowed.error());
    EXPECT_EQ(std::get<Frame>(bowed->elements[0]).element.initial_displacements[0], 0.0);
    EXPECT_EQ(std::get<Frame>(bowed->elements[0]).element.initial_displacements[3], 0.0);
    EXPECT_TRUE(has_imperfection_effect(bowed->elements[0]));
    const auto mid = static_cast<Eigen::Index>(
        *dof_map_get(bowed->solution.dof_map, DofKey{n2, DofKind::Ux}));
    EXPECT_GT(std::abs(bowed->solution.displacements(mid)), 0.1 * e0);
    auto straight = solve_case_second_order(b.model, lc, default_settings(), {}, solver);
    ASSERT_TRUE(straight);
    EXPECT_LE(std::abs(straight->solution.displacements(mid)), 1e-12);
    EXPECT_FALSE(has_imperfection_effect(straight->elements[0]));
}

}  // namespace
}  // namespace quillbeam::fem
