#include "analysis/src/second_order_members.hpp"

#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/src/diagrams.hpp"
#include "analysis/src/refine.hpp"
#include "fem/src/problem.hpp"
#include "fem/src/second_order.hpp"
#include "fem/tests/fixtures.hpp"

namespace quillbeam::analysis {
namespace {

using fem::fixtures::ModelBuilder;

const fem::SecondOrderSettings settings{1e-10, 1e-10, 50, 4};

double value_at(const fem::Diagram& d, double x) {
    return fem::diagram_value_at(d, x).value_or(std::nan(""));
}

struct Solved {
    RefinedModel refined;
    fem::SecondOrderSolution solution;
    MemberResults results;
};

Solved solve(const core::Model& model, core::Id load_case, std::uint32_t parts,
             const fem::Imperfections& offsets = {}) {
    auto refined = refine_members(model, parts);
    EXPECT_TRUE(refined);
    auto solved = fem::solve_case_second_order(refined->model, load_case, settings, offsets,
                                               fem::SparseCholeskySolver{});
    EXPECT_TRUE(solved) << fem::fem_error_display(solved.error());
    auto results = second_order_member_results(model, refined->member_parts, solved->elements,
                                               solved->solution);
    EXPECT_TRUE(results) << fem::fem_error_display(results.error());
    return {std::move(*refined), std::move(*solved), std::move(*results)};
}

// Without axial force the second-order records are the first-order ones: one part per member
// copies the part's diagrams, the shear being the derivative of the moment.
TEST(SecondOrderMemberResults, WithoutAxialForceTheyAreTheFirstOrderResults) {
    ModelBuilder b = fem::fixtures::simply_supported(4.0);
    const core::Id lc = b.load_case();
    b.member_load(lc, 1, core::UniformLoad{0.0, -10e3});
    b.member_load(lc, 1, core::ConcentratedForceLoad{1.5, 0.0, -4e3});
    const Solved s = solve(b.model, lc, 1);
    const auto problem = fem::build_fem_problem(b.model);
    const auto linear = fem::solve_load_case(*problem, b.model, lc);
    const auto first = member_results(b.model, problem->elements, *linear);
    ASSERT_TRUE(first);

    const MemberForceDiagrams& d = s.results.diagrams.at(1);
    const MemberForceDiagrams& f = first->diagrams.at(1);
    EXPECT_EQ(d.length, 4.0);
    for (double x = 0.0; x <= 4.0; x += 0.25) {
        EXPECT_NEAR(value_at(d.m, x), value_at(f.m, x), 1e-6) << x;
        const double right = std::min(x + 1e-9, 4.0);  // V jumps under the point load
        EXPECT_NEAR(value_at(d.v, right), value_at(f.v, right), 1e-6) << x;
        EXPECT_NEAR(value_at(d.n, x), value_at(f.n, x), 1e-9) << x;
    }
    EXPECT_NEAR(value_at(d.m, 2.0), 10e3 * 16.0 / 8.0 + 4e3 * 1.5 * 2.0 / 4.0, 1e-6);
    const MemberEndForces& e = s.results.end_forces.at(1);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_NEAR(e[i], first->end_forces.at(1)[i], 1e-6) << i;
    }
    const MemberDeflection& v = s.results.deflections.at(1);
    for (double x = 0.0; x <= 4.0; x += 0.5) {
        EXPECT_NEAR(value_at(v.v, x), value_at(first->deflections.at(1).v, x), 1e-12) << x;
    }
}

// A member in four parts: the joined diagrams break at the part ends, the end forces and end
// displacements come from the first part's start and the last part's end.
TEST(SecondOrderMemberResults, PartsAreJoinedAlongTheMember) {
    const double length = 8.0;
    ModelBuilder b = fem::fixtures::cantilever(length);
    const core::Id lc = b.load_case();
    b.nodal_load(lc, 2, 0.0, -5e3);
    b.nodal_load(lc, 2, -200e3, 0.0);  // compression
    const Solved s = solve(b.model, lc, 4);
    const std::vector<core::Id>& parts = s.refined.member_parts.at(1);
    ASSERT_EQ(parts.size(), 4u);

    const MemberForceDiagrams& d = s.results.diagrams.at(1);
    ASSERT_EQ(d.m.segments.size(), 4u);
    EXPECT_EQ(d.m.segments[1].start, 2.0);
    EXPECT_EQ(d.m.segments[2].start, 4.0);
    EXPECT_EQ(d.m.segments[3].start, 6.0);
    EXPECT_EQ(d.m.segments.back().end, length);

    const fem::CaseSolution& solution = s.solution.solution;
    const auto record = [&](core::Id part) {
        for (const auto& r : solution.element_forces) {
            if (r.member_id == part) return r;
        }
        return fem::ElementEndForces{};
    };
    const fem::ElementEndForces first = record(parts.front());
    const fem::ElementEndForces last = record(parts.back());
    const MemberEndForces& e = s.results.end_forces.at(1);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(e[i], first.end_forces[i]) << i;
        EXPECT_EQ(e[i + 3], last.end_forces[i + 3]) << i;
    }
    EXPECT_EQ(e[6], fem::diagram_start_value(d.n));
    EXPECT_EQ(e[8], fem::diagram_start_value(d.m));
    EXPECT_EQ(e[11], fem::diagram_end_value(d.m));
    EXPECT_NEAR(e[6], -200e3, 1e-6);
    // The tip is free: no moment there; the base moment holds the P-Δ moment. The P-δ part
    // of each part is measured off its chord by the integrated deflection line, which meets
    // the end displacement of the part to about 1e-7 of the moment.
    const double scale = 5e3 * length;
    EXPECT_NEAR(e[11], 0.0, 1e-6 * scale);
    const double tip = solution.displacements(static_cast<Eigen::Index>(
        *fem::dof_map_get(solution.dof_map, fem::DofKey{2, fem::DofKind::Uy})));
    EXPECT_NEAR(e[8], -5e3 * length + 200e3 * tip, 1e-6 * scale);

    const MemberDeflection& v = s.results.deflections.at(1);
    EXPECT_EQ(v.end_displacements[2], first.end_displacements[2]);
    EXPECT_EQ(v.end_displacements[5], last.end_displacements[5]);
    EXPECT_EQ(v.end_displacements[4], last.end_displacements[4]);
    EXPECT_NEAR(value_at(v.v, length), tip, 1e-9);
    EXPECT_FALSE(v.no_bending);
    // The moment is continuous over the part joints.
    for (const double x : {2.0, 4.0, 6.0}) {
        EXPECT_NEAR(value_at(d.m, x - 1e-12), value_at(d.m, x + 1e-12), 1e-6 * scale) << x;
    }
}

// A pin-ended column with a sinusoidal bow e₀ and no lateral load: its moment comes only from
// the axial force through the chord offsets and the deflection off the chords. The exact
// midspan moment is P·e₀ / (1 − P/P_cr).
TEST(SecondOrderMemberResults, BowedColumnCarriesItsAxialForceThroughTheBow) {
    const double length = 5.0;
    const double e0 = length / 300.0;
    const double ei = fem::fixtures::steel_e * fem::fixtures::rect_inertia;
    const double p_cr = std::numbers::pi * std::numbers::pi * ei / (length * length);
    const double p = 0.5 * p_cr;
    ModelBuilder b;
    const core::Id lc = b.load_case();
    const core::Id n1 = b.node(0.0, 0.0);
    const core::Id n2 = b.node(0.0, length);
    b.member(n1, n2);
    b.pin(n1);
    b.support(n2, {true, false, false, {}, 0.0});
    b.nodal_load(lc, n2, 0.0, -p);
    auto refined = refine_members(b.model, 8);
    ASSERT_TRUE(refined);
    fem::Imperfections offsets;
    const std::vector<core::Id>& parts = refined->member_parts.at(1);
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const double xa = length * static_cast<double>(k) / 8.0;
        const double xb = length * static_cast<double>(k + 1) / 8.0;
        const double w = std::numbers::pi / length;
        offsets[parts[k]] = {0.0, e0 * std::sin(w * xa), e0 * w * std::cos(w * xa),
                             0.0, e0 * std::sin(w * xb), e0 * w * std::cos(w * xb)};
    }
    const Solved s = solve(b.model, lc, 8, offsets);
    const MemberForceDiagrams& d = s.results.diagrams.at(1);
    const double exact = p * e0 / (1.0 - p / p_cr);
    // Eight parts with cubic bows reach the closed form within 2e-3.
    EXPECT_NEAR(std::abs(value_at(d.m, length / 2.0)) / exact, 1.0, 2e-3);
    EXPECT_NEAR(value_at(d.m, 0.0), 0.0, 1e-6 * exact);
    // Symmetric about midspan.
    EXPECT_NEAR(value_at(d.m, 1.25), value_at(d.m, 3.75), 1e-3 * exact);
    // The shear is the slope of that moment.
    EXPECT_GT(std::abs(value_at(d.v, 0.1)), 0.0);
}

TEST(SecondOrderMemberResults, TrussBarsHaveNoBending) {
    ModelBuilder b;
    const core::Id lc = b.load_case();
    const core::Id n1 = b.node(0.0, 0.0);
    const core::Id n2 = b.node(4.0, 0.0);
    const core::Id n3 = b.node(2.0, 2.0);
    b.truss(n1, n3);
    // A frame member pinned at both ends on a section without bending inertia acts as a truss.
    b.section = b.add_section(core::GenericShape{0.01, 0.0});
    b.member(n3, n2, {false, false, true, false, false, true});
    b.pin(n1);
    b.pin(n2);
    b.nodal_load(lc, n3, 0.0, -10e3);
    const Solved s = solve(b.model, lc, 4);
    EXPECT_TRUE(s.results.deflections.at(1).no_bending);
    EXPECT_TRUE(s.results.deflections.at(2).no_bending);
    // The statics of the undeformed truss, up to the small turn of its bars under load.
    EXPECT_NEAR(s.results.end_forces.at(1)[6] / (-10e3 / std::sqrt(2.0)), 1.0, 1e-5);
}

TEST(SecondOrderMemberResults, MissingRecordsAndMembers) {
    ModelBuilder b = fem::fixtures::cantilever(3.0);
    const core::Id lc = b.load_case();
    b.nodal_load(lc, 2, 0.0, -1e3);
    Solved s = solve(b.model, lc, 2);
    const std::vector<core::Id> parts = s.refined.member_parts.at(1);
    const auto missing_member = [](core::Id id) {
        return fem::FemError(
            fem::fem_error::DoesNotExist{core::Entity{core::EntityKind::member, id}});
    };
    const fem::FemError missing_part = missing_member(parts.back());
    fem::CaseSolution without_last = s.solution.solution;
    without_last.element_forces.pop_back();
    auto r = second_order_member_results(b.model, s.refined.member_parts, s.solution.elements,
                                         without_last);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), missing_part);

    auto map = s.refined.member_parts;
    map[9] = {parts.front()};
    r = second_order_member_results(b.model, map, s.solution.elements, s.solution.solution);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), missing_member(9));
    map.erase(9);
    map[1].push_back(77);
    r = second_order_member_results(b.model, map, s.solution.elements, s.solution.solution);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), missing_member(1));
}

}  // namespace
}  // namespace quillbeam::analysis
