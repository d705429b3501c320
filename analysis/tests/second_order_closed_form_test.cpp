// Second-order runs through run_analysis against the closed forms of elastic stability.

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/src/refine.hpp"
#include "analysis/src/run.hpp"
#include "analysis/src/second_order.hpp"
#include "analysis/src/second_order_checks.hpp"
#include "fem/src/second_order.hpp"
#include "analysis/tests/second_order_fixtures.hpp"
#include "fem/tests/fixtures.hpp"

namespace quillbeam::analysis {
namespace {

using fem::fixtures::ModelBuilder;
using testing::error_text;
constexpr double pi = std::numbers::pi;

double column_ei() { return fem::fixtures::steel_e * fem::fixtures::rect_inertia; }

double moment_at(const CaseResult& r, core::Id member, double x) {
    return fem::diagram_value_at(r.diagrams.at(member).m, x).value_or(std::nan(""));
}

// The root of f on [a, b] by bisection; f(a) and f(b) differ in sign.
double root(const std::function<double(double)>& f, double a, double b) {
    double fa = f(a);
    for (int i = 0; i < 200; ++i) {
        const double m = 0.5 * (a + b);
        const double fm = f(m);
        if ((fm < 0.0) == (fa < 0.0)) {
            a = m;
            fa = fm;
        } else {
            b = m;
        }
    }
    return 0.5 * (a + b);
}

// A vertical cantilever of one member in the user's model, fixed at node 1 (0, 0), tip node 2
// at (0, L) with a lateral load H along +x and a compression P. With α = √(P·L²/EI) the base
// moment is H·L·tan α/α and the tip sway H·L³/(3EI)·3(tan α − α)/α³. The run refines the
// member into 8 parts, which reach both within 1e-4, as the engine's own elements do.
TEST(SecondOrderClosedForm, CantileverWithTipLoadAndCompression) {
    const double length = 6.0;
    const double h = 10e3;
    const double ei = column_ei();
    const double p_cr = pi * pi * ei / (4.0 * length * length);
    for (const double ratio : {0.1, 0.4, 0.65, 0.9}) {
        const double p = ratio * p_cr;
        const ModelBuilder b = testing::vertical_cantilever(length, h, p, 8);
        const core::Id lc = 1;
        const core::Id base = 1;
        const core::Id tip = 2;
        const core::Id cases[] = {lc};
        const auto r = run_analysis(b.model, cases, {});
        ASSERT_TRUE(r) << ratio << ": " << error_text(r);
        const CaseResult& c = r->cases.at(lc);
        const double alpha = std::sqrt(p * length * length / ei);
        const double base_moment = h * length * std::tan(alpha) / alpha;
        const double sway = h * length * length * length / (3.0 * ei) * 3.0 *
                            (std::tan(alpha) - alpha) / (alpha * alpha * alpha);
        EXPECT_NEAR(*c.displacements.at(tip).ux / sway, 1.0, 1e-4) << ratio;
        EXPECT_NEAR(std::abs(c.end_forces.at(1)[8]) / base_moment, 1.0, 1e-4) << ratio;
        EXPECT_NEAR(std::abs(moment_at(c, 1, 0.0)) / base_moment, 1.0, 1e-4) << ratio;
        EXPECT_NEAR(*c.reactions.at(base).rz / base_moment, 1.0, 1e-4) << ratio;
        // The free tip carries no moment; the deflection of the last part off its chord is
        // integrated from its start and meets its end to a few 1e-6 of the moment.
        EXPECT_NEAR(moment_at(c, 1, length), 0.0, 2e-5 * base_moment) << ratio;
        EXPECT_EQ(c.displacements.size(), 2u);
        EXPECT_EQ(c.second_order->parts_per_member, 8u);
        EXPECT_TRUE(equilibrium_passed(c.equilibrium)) << ratio;
    }
}

// A pin-ended column with the bow e₀·sin(πx/L) of its member record and no lateral load: the
// midspan moment is P·e₀/(1 − P/P_cr). Four parts with cubic bows reach it within 1 %.
TEST(SecondOrderClosedForm, BowedPinEndedColumn) {
    const double length = 5.0;
    const double e0 = length / 250.0;
    const double ei = column_ei();
    const double p_cr = pi * pi * ei / (length * length);
    for (const double ratio : {0.2, 0.5, 0.8}) {
        const double p = ratio * p_cr;
        ModelBuilder b;
        const core::Id n1 = b.node(0.0, 0.0);
        const core::Id n2 = b.node(0.0, length);
        b.member(n1, n2);
        b.model.members.at(1).bow_imperfection = e0;
        b.pin(n1);
        b.support(n2, {true, false, false, {}, 0.0});
        const core::Id lc = b.load_case();
        b.nodal_load(lc, n2, 0.0, -p);
        b.model.analysis.order = core::AnalysisOrder::second_order;
        const core::Id cases[] = {lc};
        const auto r = run_analysis(b.model, cases, {});
        ASSERT_TRUE(r) << ratio << ": " << error_text(r);
        const double exact = p * e0 / (1.0 - ratio);
        EXPECT_NEAR(std::abs(moment_at(r->cases.at(lc), 1, length / 2.0)) / exact, 1.0, 1e-2)
            << ratio;
    }
}

// ---- Portal frames ----------------------------------------------------------------------

enum class Bases { pinned, fixed };

struct Portal {
    ModelBuilder builder;
    core::Id load_case = 0;
};

// Columns of height h (members 1 and 3, section of I_c), beam of span L (member 2, I_b);
// column tops loaded by P each, the left one also by the wind load H.
Portal portal(Bases bases, double span, double height, double beam_depth, double p, double h) {
    Portal out{fem::fixtures::portal_frame(span, height), 0};
    ModelBuilder& b = out.builder;
    b.model.members.at(2).section_id = b.add_section(core::RectangularShape{0.2, beam_depth});
    if (bases == Bases::pinned) {
        b.pin(1);
        b.pin(4);
    }
    out.load_case = b.load_case();
    b.nodal_load(out.load_case, 2, h, -p);
    b.nodal_load(out.load_case, 3, 0.0, -p);
    return out;
}

// The sway buckling load of each column: P_cr = u²·EI_c/h² with u·tan u = 6·(I_b/L)/(I_c/h)
// for pinned bases and tan u = −u·G/6, G = (I_c/h)/(I_b/L), for fixed bases.
double portal_critical_load(Bases bases, double span, double height, double beam_depth) {
    const double i_c = fem::fixtures::rect_inertia;
    const double i_b = 0.2 * beam_depth * beam_depth * beam_depth / 12.0;
    const double u =
        bases == Bases::pinned
            ? root([&](double x) { return x * std::tan(x) - 6.0 * (i_b / span) / (i_c / height); },
                   1e-9, pi / 2.0 - 1e-9)
            : root([&](double x) {
                  return std::tan(x) + x * ((i_c / height) / (i_b / span)) / 6.0;
              },
                   pi / 2.0 + 1e-9, pi - 1e-9);
    return u * u * fem::fixtures::steel_e * i_c / (height * height);
}

// With α_cr = P_cr/P the sway moments of the frame are close to the first-order ones times
// 1/(1 − 1/α_cr). The amplifier assumes that the first-order deflection has the shape of the
// sway buckling mode. The sway and the column-top moments of both frames follow it within 3 %
// for α_cr ≥ 3.
// A fixed base grows less: the column bends in double curvature and the P-δ moment shifts
// towards the top, so its end moments grow by about (1 − 0.2/α_cr)/(1 − 1/α_cr) (the same is
// exact for a column fixed at both ends, tan(u/2)/(u/2)); the base moments are checked against
// the simple amplifier within 7 % (6.7 % met at α_cr = 3) and never above it. The tolerances
// bound the approximation, not the elements: four parts per member reproduce the cantilever's
// closed form to about 1e-4.
TEST(SecondOrderClosedForm, PortalSwayMomentsFollowTheAmplifier) {
    const double span = 6.0;
    const double height = 4.0;
    const double wind = 20e3;
    struct Row {
        Bases bases;
        double beam_depth;
        double alpha_cr;
    };
    const std::vector<Row> rows{
        {Bases::pinned, 0.4, 3.0},  {Bases::pinned, 0.4, 5.0}, {Bases::pinned, 0.6, 10.0},
        {Bases::fixed, 0.4, 3.0},   {Bases::fixed, 0.4, 5.0},  {Bases::fixed, 0.6, 10.0},
    };
    for (const Row& row : rows) {
        const double p_cr = portal_critical_load(row.bases, span, height, row.beam_depth);
        const double p = p_cr / row.alpha_cr;
        Portal frame = portal(row.bases, span, height, row.beam_depth, p, wind);
        core::Model& model = frame.builder.model;
        const core::Id cases[] = {frame.load_case};
        const auto first = run_analysis(model, cases, {});
        model.analysis.order = core::AnalysisOrder::second_order;
        const auto second = run_analysis(model, cases, {});
        ASSERT_TRUE(first) << error_text(first);
        ASSERT_TRUE(second) << error_text(second);
        const CaseResult& r1 = first->cases.at(frame.load_case);
        const CaseResult& r2 = second->cases.at(frame.load_case);
        const double amplifier = 1.0 / (1.0 - 1.0 / row.alpha_cr);
        const std::string label = std::string(row.bases == Bases::pinned ? "pinned" : "fixed") +
                                  " α_cr " + std::to_string(row.alpha_cr);
        // (member, x, tolerance): the column tops (member 3 runs down from node 3), then for
        // fixed bases the column bases.
        struct Point {
            core::Id member;
            double x;
            double tolerance;
        };
        std::vector<Point> points{{1, height, 0.03}, {3, 0.0, 0.03}};
        if (row.bases == Bases::fixed) {
            points.insert(points.end(), {{1, 0.0, 0.07}, {3, height, 0.07}});
        }
        for (const Point& at : points) {
            const double ratio = moment_at(r2, at.member, at.x) / moment_at(r1, at.member, at.x);
            EXPECT_NEAR(ratio / amplifier, 1.0, at.tolerance)
                << label << " member " << at.member << " x " << at.x << ": " << ratio << " vs "
                << amplifier;
            EXPECT_LT(ratio, 1.01 * amplifier) << label;
        }
        // The lateral sway is amplified alike.
        const double sway1 = *r1.displacements.at(2).ux;
        const double sway2 = *r2.displacements.at(2).ux;
        EXPECT_NEAR(sway2 / (sway1 * amplifier), 1.0, 0.03) << label;
        EXPECT_TRUE(equilibrium_passed(r2.equilibrium)) << label;
    }
}

}  // namespace
}  // namespace quillbeam::analysis

namespace quillbeam::analysis {
namespace {

// With tolerances looser than the default the accepted pass is converged and correct, and its
// end forces and reactions balance the axial forces its tangent stiffness was formed with.
// The forces of its own displacements (those the next pass would use) differ from them by the
// last change of the iteration; a P-Δ moment taken from them leaves an out-of-balance of that
// size. A narrow fixed portal 1 m × 6 m at P = P_cr/1.5 with H = 0.1·P, tolerances 1e-4: the
// accepted pass is 5 (last change 6.7e-6), its P-Δ moment 5.67e7 N·m; with the tangent forces
// the relative moment is 1.1e-14, with the forces of the next pass 3.0e-8, above the 1e-8 of
// the check, which would refuse a correct result.
TEST(SecondOrderEquilibrium, LooseTolerancesBalanceTheTangentForces) {
    const double p_cr = portal_critical_load(Bases::fixed, 1.0, 6.0, 0.4);
    const double p = p_cr / 1.5;
    Portal frame = portal(Bases::fixed, 1.0, 6.0, 0.4, p, 0.1 * p);
    core::Model& model = frame.builder.model;
    model.analysis.order = core::AnalysisOrder::second_order;
    model.analysis.displacement_tolerance = 1e-4;
    model.analysis.residual_tolerance = 1e-4;
    const core::Id cases[] = {frame.load_case};
    const auto r = run_analysis(model, cases, {});
    ASSERT_TRUE(r) << error_text(r);
    const CaseResult& result = r->cases.at(frame.load_case);
    EXPECT_TRUE(equilibrium_passed(result.equilibrium));
    EXPECT_LT(result.equilibrium.relative_moment, 1e-12);

    auto refined = refine_members(model, 4);
    ASSERT_TRUE(refined);
    auto solved = fem::solve_case_second_order(refined->model, frame.load_case,
                                               second_order_settings(model.analysis), {},
                                               fem::SparseCholeskySolver{});
    ASSERT_TRUE(solved);
    const auto next = fem::element_axial_forces(solved->elements, solved->solution);
    ASSERT_TRUE(next);
    const EquilibriumCheck with_tangent =
        second_order_equilibrium(refined->model, frame.load_case, solved->elements,
                                 solved->solution, tangent_axial_forces(solved->elements));
    const EquilibriumCheck with_next = second_order_equilibrium(
        refined->model, frame.load_case, solved->elements, solved->solution, *next);
    EXPECT_EQ(with_tangent, result.equilibrium);
    EXPECT_LT(with_tangent.relative_moment, 1e-12);
    EXPECT_GT(with_next.relative_moment, 1e-8);
}

}  // namespace
}  // namespace quillbeam::analysis
