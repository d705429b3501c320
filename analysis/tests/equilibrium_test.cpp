/*
 * Exercises the check that the applied loads and the support reactions of a frame model cancel, in
 * force and in moment. Some tests build a small model, solve it with the fem engine and expect the
 * check to pass, so the loads summed from the model must agree with the reactions the engine
 * computed. Others hand the check a solution without reactions, which leaves the applied sums bare
 * so that their values can be worked out by hand. The rest damage the model or set the figures
 * directly, to pin that NaN and infinity end in a failed check.
 */
#include "analysis/src/equilibrium.hpp"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fem/src/problem.hpp"
#include "fem/tests/fixtures.hpp"

namespace quillbeam::analysis {
namespace {

using fem::fixtures::ModelBuilder;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Both engine calls must see the same model: the engine reports an error of its own when a model
// changed after its problem was built. The tests therefore add loads, sections and displacements
// first and call this last. The engine's error text is streamed into the second expectation, so a
// solve that fails names its cause in the test log.
fem::CaseSolution solve(const core::Model& model, core::Id load_case) {
    auto problem = fem::build_fem_problem(model);
    EXPECT_TRUE(problem.has_value());
    auto solution = fem::solve_load_case(*problem, model, load_case);
    EXPECT_TRUE(solution.has_value()) << fem::fem_error_display(solution.error());
    return *solution;
}

// An inclined frame member between a fixed base and a supported top, so that local, global
// and projected axes all differ: node 1 (0, 0) fixed, node 2 (3, 4) on the given support.
ModelBuilder inclined_member(core::Support top) {
    // The 3-4-5 triangle makes the member exactly 5 long, which load_rows() relies on: its
    // position 5.0 is the far end. Other coordinates would turn the end loads into inner ones, or
    // leave them outside the member. The member axis points along (0.6, 0.8), so a load along
    // either local axis has both a global x and a global y part.
    ModelBuilder b;
    const core::Id n1 = b.node(0.0, 0.0);
    const core::Id n2 = b.node(3.0, 4.0);
    b.member(n1, n2);
    b.fix(n1);
    b.support(n2, top);
    return b;
}

struct LoadRow {
    std::string name;
    core::MemberLoadKind kind;
};

const std::vector<LoadRow>& load_rows() {
    // Positions run from 0 to 5 along the member of inclined_member(). Forces at 0.0 and 5.0 sit
    // right on a node, the limits of the permitted range, while the partial and linear rows start
    // and stop inside the span. The thermal row has no resultant at all, so it must leave the
    // applied sums unchanged.
    static const std::vector<LoadRow> rows = {
        {"uniform", core::UniformLoad{1.5e3, -4e3}},
        {"partial", core::PartialUniformLoad{0.5, 3.5, -2e3, 3e3}},
        {"linear", core::LinearlyVaryingLoad{1.0, 4.5, 1e3, -5e3, -2e3, 7e3}},
        {"linear full", core::LinearlyVaryingLoad{0.0, 5.0, 0.0, -5e3, 2e3, 0.0}},
        {"force inside", core::ConcentratedForceLoad{1.25, 2e3, -9e3}},
        {"force at start", core::ConcentratedForceLoad{0.0, -3e3, 4e3}},
        {"force at end", core::ConcentratedForceLoad{5.0, 6e3, -1e3}},
        {"moment inside", core::ConcentratedMomentLoad{2.0, 7e3}},
        {"moment at end", core::ConcentratedMomentLoad{5.0, -4e3}},
        {"thermal", core::ThermalLoad{30.0, 10.0}},
    };
    return rows;
}

// Every member-load kind in every axis system, on every support kind at the top: the check
// recomputes exactly the loads the engine applied.
TEST(CheckEquilibrium, PassesForEveryLoadKindAxisAndSupport) {
    // Each support lists the restraints in x, y and rotation, then the spring stiffnesses, then
    // the angle. An inclined support reacts along turned axes, so its force feeds both sum_fx and
    // sum_fy. In the "springs" row nothing at the top is rigidly held, and the sums close only if
    // spring forces count as reactions.
    const std::vector<std::pair<std::string, core::Support>> supports = {
        {"fixed", {true, true, true, {}, 0.0}},
        {"pinned", {true, true, false, {}, 0.0}},
        {"roller", {false, true, false, {}, 0.0}},
        {"inclined roller", {false, true, false, {}, 0.5}},
        {"inclined pin", {true, true, false, {}, -1.1}},
        {"springs", {false, false, false, {2e6, 3e6, 4e6}, 0.0}},
        {"inclined spring", {false, true, false, {5e6, 0.0, 1e5}, 0.3}},
    };
    const core::CoordinateSystem systems[] = {core::CoordinateSystem::local,
                                              core::CoordinateSystem::global,
                                              core::CoordinateSystem::global_projected};
    for (const auto& [support_name, support] : supports) {
        for (const core::CoordinateSystem system : systems) {
            for (const LoadRow& row : load_rows()) {
                // A fresh model for each of the 7 x 3 x 10 = 210 combinations keeps loads from
                // piling up, so a failure belongs to the one row named in its message.
                ModelBuilder b = inclined_member(support);
                const core::Id c = b.load_case();
                b.member_load(c, 1, row.kind, system);
                // The nodal load puts a force and a moment into every combination. Without it the
                // thermal rows would have no applied load, and the pure moment rows no applied
                // force to balance.
                b.nodal_load(c, 2, 1e3, -2e3, 500.0);
                const EquilibriumCheck check = check_equilibrium_case(b.model, c, solve(b.model, c));
                EXPECT_TRUE(equilibrium_passed(check))
                    << support_name << ", " << row.name << ", axes " << static_cast<int>(system)
                    << ": force " << check.relative_force << ", moment " << check.relative_moment
                    << ", residual " << check.algebraic_residual;
            }
        }
    }
}

TEST(CheckEquilibrium, PassesForTrussesReleasesAndPointLoadsAtTheEnds) {
    ModelBuilder b;
    const core::Id n1 = b.node(0.0, 0.0);
    const core::Id n2 = b.node(4.0, 0.0);
    const core::Id n3 = b.node(2.0, 3.0);
    const core::Id n4 = b.node(8.0, 1.0);
    b.truss(n1, n3);
    b.truss(n3, n2);
    b.member(n1, n2);
    // The hinge frees the moment at the start of the fourth member, at n2. It changes how the
    // forces spread through the frame, but the outer sums must still close.
    core::EndReleases hinge;
    hinge.start_moment = true;
    b.member(n2, n4, hinge);
    b.pin(n1);
    b.roller(n2);
    b.support(n4, {false, true, false, {}, 0.7});
    const core::Id c = b.load_case();
    b.nodal_load(c, n3, 5e3, -12e3);
    // Member ids follow the order of creation: 1 and 2 are the trusses, 3 runs from n1 to n2, and
    // 4 from n2 to n4. Member 3 is 4 long, so the force at 4.0 acts at n2, where the force at 0.0
    // on member 4 acts too, right beside the hinge.
    b.member_load(c, 1, core::ConcentratedForceLoad{0.0, 0.0, -3e3}, core::CoordinateSystem::global);
    b.member_load(c, 2, core::UniformLoad{0.0, -2e3}, core::CoordinateSystem::global_projected);
    b.member_load(c, 3, core::ConcentratedForceLoad{4.0, 1e3, -8e3});
    b.member_load(c, 4, core::ConcentratedForceLoad{0.0, 2e3, 2e3}, core::CoordinateSystem::global);
    b.member_load(c, 4, core::LinearlyVaryingLoad{0.0, 3.0, 0.0, -4e3, 0.0, -1e3});
    const EquilibriumCheck check = check_equilibrium_case(b.model, c, solve(b.model, c));
    EXPECT_TRUE(equilibrium_passed(check))
        << check.relative_force << " " << check.relative_moment << " " << check.algebraic_residual;
}

// Self-weight counts each built-up part with its own material's density.
TEST(CheckEquilibrium, PassesForSelfWeightOfBuiltUpSections) {
    ModelBuilder b = fem::fixtures::portal_frame(6.0, 4.0);
    const core::Id light = b.add_material(70e9, 0.33, 2700.0, 2.3e-5);
    core::SectionPart web;
    web.shape = core::RectangularShape{0.02, 0.4};
    core::SectionPart flange;
    flange.shape = core::RectangularShape{0.3, 0.03};
    // The flange centre lies half the web height plus half the flange thickness from the web
    // centre: 0.4 / 2 + 0.03 / 2 = 0.215.
    flange.offset_y = 0.215;
    flange.material_id = light;
    // The copy brings the light material along, so material_id has to be cleared below. Only the
    // top flange then names a material of its own, and the section mixes two densities as long as
    // the member's material is not equally dense.
    core::SectionPart bottom = flange;
    bottom.offset_y = -0.215;
    bottom.material_id = std::nullopt;
    const core::Id built_up =
        b.add_section(core::BuiltUpShape{std::vector<core::SectionPart>{web, flange, bottom}});
    b.model.members[2].section_id = built_up;
    const core::Id c = b.load_case(true);
    // The sideways part of gravity gives self-weight an x resultant as well, so an error in the
    // weight would show in both force sums.
    b.model.load_cases[c].gravity = {1.5, -9.81};
    const EquilibriumCheck check = check_equilibrium_case(b.model, c, solve(b.model, c));
    EXPECT_TRUE(equilibrium_passed(check))
        << check.relative_force << " " << check.relative_moment;
}

TEST(CheckEquilibrium, ThermalAndSupportDisplacementLoadsEnterOnlyThroughReactions) {
    ModelBuilder b = fem::fixtures::portal_frame(6.0, 4.0);
    const core::Id c = b.load_case();
    b.member_load(c, 2, core::ThermalLoad{40.0, 15.0});
    // A prescribed displacement strains the frame without loading it, and so does the thermal
    // load. Both give rise to reactions that must balance among themselves.
    b.model.load_cases[c].support_displacements[4] = {0.002, -0.001, 0.0005};
    const fem::CaseSolution solution = solve(b.model, c);
    const EquilibriumCheck check = check_equilibrium_case(b.model, c, solution);
    EXPECT_TRUE(equilibrium_passed(check))
        << check.relative_force << " " << check.relative_moment;
    // With no applied load the sums are the reactions alone.
    const EquilibriumCheck reactions_only = check_equilibrium(b.model, {}, solution);
    // Exact equality is intended: the thermal load has to add precisely zero to the sums, not
    // merely a small rounding residue.
    EXPECT_EQ(reactions_only.sum_fx, check.sum_fx);
    EXPECT_EQ(reactions_only.sum_mz, check.sum_mz);
}

TEST(CheckEquilibrium, CantileverWithATipLoad) {
    ModelBuilder b = fem::fixtures::cantilever(3.0);
    const core::Id c = b.load_case();
    // About the moment point at x = 1.5 the tip load gives 1.5 x -1000 = -1500. The upward
    // reaction at x = 0 has the arm -1.5 and gives another -1500, and the fixing moment of +3000
    // cancels both.
    b.nodal_load(c, 2, 0.0, -1000.0);
    const fem::CaseSolution solution = solve(b.model, c);
    const EquilibriumCheck check = check_equilibrium_case(b.model, c, solution);
    EXPECT_NEAR(check.sum_fy, 0.0, 1e-9);
    EXPECT_EQ(check.moment_point, (core::Vec2{1.5, 0.0}));
    EXPECT_LT(check.relative_force, 1e-12);
    EXPECT_LT(check.relative_moment, 1e-12);
    EXPECT_EQ(check.algebraic_residual, solution.algebraic_residual);
    EXPECT_EQ(check.tolerance, 1e-8);
    EXPECT_EQ(check.p_delta_moment, 0.0);
    EXPECT_TRUE(equilibrium_passed(check));
}

// A solution without reactions isolates the applied sums.
fem::CaseSolution no_reactions(std::vector<fem::DofKey> keys = {}) {
    fem::CaseSolution s;
    s.dof_map.keys = std::move(keys);
    return s;
}

TEST(CheckEquilibrium, LocalUniformLoadResultantAndMoment) {
    ModelBuilder b = fem::fixtures::single_beam(4.0);
    const core::Id c = b.load_case();
    // The resultant is 1000 x 4 = 4000 and acts at midspan, which is also the moment point, so the
    // moment is zero. With no reaction to oppose it the whole force stays unbalanced, hence a
    // relative force of 4000 / 4000 = 1.
    b.member_load(c, 1, core::UniformLoad{0.0, 1000.0});
    const EquilibriumCheck check = check_equilibrium_case(
        b.model, c, no_reactions({{1, fem::DofKind::Ux}, {2, fem::DofKind::Ux}}));
    EXPECT_EQ(check.moment_point, (core::Vec2{2.0, 0.0}));
    EXPECT_DOUBLE_EQ(check.sum_fx, 0.0);
    EXPECT_DOUBLE_EQ(check.sum_fy, 4000.0);
    EXPECT_DOUBLE_EQ(check.sum_mz, 0.0);
    // Sf = 4000 N, Sm = 0, L = 4 m: force scale 4000 N, moment scale 16000 N·m.
    EXPECT_DOUBLE_EQ(check.relative_force, 1.0);
    EXPECT_DOUBLE_EQ(check.moment_scale, 16000.0);
}

TEST(CheckEquilibrium, CombinationFactorsScaleTheAppliedLoads) {
    ModelBuilder b = fem::fixtures::cantilever(2.0);
    const core::Id c = b.load_case();
    b.nodal_load(c, 2, 0.0, -10e3);
    const fem::CaseSolution one = solve(b.model, c);
    fem::CaseSolution scaled = one;
    // The reactions now belong to 1.5 times the load case. The factors 0.5 and 1.0 on the same
    // case must add up to 1.5, whereas a factor of 1.0 applies only 10e3 against reactions of 15e3
    // and has to fail.
    for (fem::ReactionEntry& r : scaled.reactions) r.value *= 1.5;
    EXPECT_TRUE(equilibrium_passed(check_equilibrium(b.model, {{c, 1.5}}, scaled)));
    EXPECT_TRUE(equilibrium_passed(check_equilibrium(b.model, {{c, 0.5}, {c, 1.0}}, scaled)));
    EXPECT_FALSE(equilibrium_passed(check_equilibrium(b.model, {{c, 1.0}}, scaled)));
    const EquilibriumCheck applied = check_equilibrium(b.model, {{c, 1.5}}, no_reactions());
    EXPECT_DOUBLE_EQ(applied.sum_fy, -15e3);
}

TEST(CheckEquilibrium, MissingObjectsMakeTheCheckFail) {
    ModelBuilder b = fem::fixtures::cantilever(2.0);
    const core::Id c = b.load_case();
    b.nodal_load(c, 2, 0.0, -10e3);
    // Solved once on the intact model. The broken copies below go to the check alone, so the
    // failures come from the check and not from the engine.
    const fem::CaseSolution solution = solve(b.model, c);

    // A nodal load on a node that no longer exists, even one without force.
    ModelBuilder lost = b;
    lost.nodal_load(c, 99, 0.0, 0.0, 0.0);
    EXPECT_TRUE(std::isnan(check_equilibrium_case(lost.model, c, solution).sum_mz));
    EXPECT_FALSE(equilibrium_passed(check_equilibrium_case(lost.model, c, solution)));

    // A member load on a missing member.
    ModelBuilder orphan = b;
    orphan.member_load(c, 42, core::ConcentratedMomentLoad{0.5, 0.0});
    EXPECT_FALSE(equilibrium_passed(check_equilibrium_case(orphan.model, c, solution)));

    // A load case that does not exist.
    const EquilibriumCheck missing = check_equilibrium_case(b.model, 77, solution);
    EXPECT_TRUE(std::isnan(missing.sum_fx));
    EXPECT_FALSE(equilibrium_passed(missing));

    // Self-weight of a member without material.
    ModelBuilder weightless = b;
    weightless.model.load_cases[c].include_self_weight = true;
    weightless.model.members[1].material_id = 55;
    EXPECT_FALSE(equilibrium_passed(check_equilibrium_case(weightless.model, c, solution)));
}

// A reaction at a node whose x is NaN makes the moment NaN even for an Ux reaction, whose arm
// uses only y.
TEST(CheckEquilibrium, ReactionAtANaNCoordinateFails) {
    ModelBuilder b = fem::fixtures::single_beam(2.0);
    b.model.nodes[1].x = nan;
    fem::CaseSolution s = no_reactions({{2, fem::DofKind::Ux}});
    s.reactions = {{0.0, 1, fem::DofKind::Ux}};
    const EquilibriumCheck check = check_equilibrium(b.model, {}, s);
    EXPECT_TRUE(std::isnan(check.sum_mz));
    EXPECT_FALSE(equilibrium_passed(check));
}

TEST(CheckEquilibrium, ZeroLengthScaleAndZeroScales) {
    ModelBuilder b;
    b.node(1.0, 1.0);
    const core::Id c = b.load_case();
    // The force has no arm about the only node, so the moment sum is the applied 2.0 and its ratio
    // 2.0 / 2.0 = 1. The force ratio divides the length of the resultant, sqrt(9 + 16) = 5, by the
    // sum of the component sizes, 3 + 4 = 7.
    b.nodal_load(c, 1, 3.0, 4.0, 2.0);
    // One point: L = 0, so the force scale is Sf alone and the moment scale Sm alone.
    const EquilibriumCheck one = check_equilibrium_case(b.model, c, no_reactions());
    EXPECT_DOUBLE_EQ(one.relative_force, 5.0 / 7.0);
    EXPECT_DOUBLE_EQ(one.moment_scale, 2.0);
    EXPECT_DOUBLE_EQ(one.relative_moment, 1.0);
    // No loads and no reactions: both scales 0, the relative values are the sums themselves.
    ModelBuilder empty;
    const core::Id e = empty.load_case();
    fem::CaseSolution s = no_reactions();
    s.reactions = {{0.0, 5, fem::DofKind::Rz}};
    const EquilibriumCheck none = check_equilibrium_case(empty.model, e, s);
    EXPECT_EQ(none.moment_point, (core::Vec2{0.0, 0.0}));
    EXPECT_TRUE(std::isnan(none.relative_moment));  // the reaction's node does not exist
    const EquilibriumCheck zero = check_equilibrium_case(empty.model, e, no_reactions());
    // Dividing zero by a zero scale would give NaN and fail a model that is trivially in balance.
    EXPECT_EQ(zero.relative_force, 0.0);
    EXPECT_EQ(zero.relative_moment, 0.0);
    EXPECT_TRUE(equilibrium_passed(zero));
}

TEST(CheckEquilibrium, SolutionScalesWinOverNaNSums) {
    ModelBuilder b = fem::fixtures::single_beam(2.0);
    const core::Id c = b.load_case();
    fem::CaseSolution s = no_reactions();
    // Scales carried by the solution replace those derived from the loads, so the NaN of the
    // missing member does not reach the moment scale: 4 + 2 x 10 = 24 for a beam of length 2. The
    // check still fails, because the sums themselves are NaN.
    s.force_scale = 10.0;
    s.moment_scale = 4.0;
    b.member_load(c, 9, core::UniformLoad{0.0, 1.0});  // missing member: Sf is NaN
    const EquilibriumCheck check = check_equilibrium_case(b.model, c, s);
    EXPECT_DOUBLE_EQ(check.moment_scale, 4.0 + 2.0 * 10.0);
    EXPECT_FALSE(equilibrium_passed(check));
}

TEST(EquilibriumPassed, EveryValueMustBeFiniteAndWithinTolerance) {
    struct Row {
        double force, moment, residual;
        bool passed;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // The limit is inclusive: exactly 1e-8 passes and 2e-8 fails, in whichever of the three values
    // it occurs. The -inf row needs a test for finiteness, since a bare comparison with the
    // tolerance would accept it.
    const Row rows[] = {
        {0.0, 0.0, 0.0, true},    {1e-8, 1e-8, 1e-8, true}, {0.0, 0.0, 2e-8, false},
        {2e-8, 0.0, 0.0, false},  {0.0, 2e-8, 0.0, false},  {nan, 0.0, 0.0, false},
        {0.0, nan, 0.0, false},   {0.0, 0.0, nan, false},   {inf, 0.0, 0.0, false},
        {0.0, -inf, 0.0, false},
    };
    for (const Row& row : rows) {
        EquilibriumCheck check;
        check.relative_force = row.force;
        check.relative_moment = row.moment;
        check.algebraic_residual = row.residual;
        EXPECT_EQ(equilibrium_passed(check), row.passed)
            << row.force << " " << row.moment << " " << row.residual;
    }
}

}  // namespace
}  // namespace quillbeam::analysis
