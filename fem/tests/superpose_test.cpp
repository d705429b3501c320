/*
 * Checks that solved load cases can be combined with factors instead of being solved again. A test
 * builds one problem from a model, solves cases with it, and hands each case id, factor and
 * solution to superpose_solutions. The result is compared with the same weighted sum formed by
 * hand. The order matters: the solutions must come from the same DOF map, and the model's revision
 * must not have moved on since the problem was built.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "fem/src/problem.hpp"
#include "fem/src/superpose.hpp"
#include "fem/tests/fixtures.hpp"

namespace quillbeam::fem {
namespace {

// A portal frame with a lateral load (case 1) and a gravity load on the beam (case 2).
struct TwoCases {
    fixtures::ModelBuilder b = fixtures::portal_frame(6.0, 4.0);
    core::Id lateral = 0;
    core::Id gravity = 0;
    // The cases are created first because the loads refer to them by id. The lateral load acts on
    // a node and the gravity load on a member, so only the second case carries member loads.
    TwoCases() {
        lateral = b.load_case();
        gravity = b.load_case();
        b.nodal_load(lateral, 2, 12e3, 0.0);
        b.member_load(gravity, 2, core::UniformLoad{0.0, -15e3});
    }
};

TEST(SuperposeSolutions, FactorsCombineDisplacementsReactionsAndEndForces) {
    TwoCases t;
    const core::Model& model = t.b.model;
    auto problem = build_fem_problem(model);
    ASSERT_TRUE(problem);
    auto s1 = solve_load_case(*problem, model, t.lateral);
    auto s2 = solve_load_case(*problem, model, t.gravity);
    ASSERT_TRUE(s1);
    ASSERT_TRUE(s2);

    // A single term with factor 1 must give the case back. The displacements may differ by
    // rounding, hence a relative bound instead of equality.
    auto one = superpose_solutions(*problem, model, {{t.lateral, 1.0, *s1}});
    ASSERT_TRUE(one);
    EXPECT_LE((one->displacements - s1->displacements).norm(), 1e-14 * s1->displacements.norm());
    EXPECT_DOUBLE_EQ(one->force_scale, s1->force_scale);
    EXPECT_DOUBLE_EQ(one->moment_scale, s1->moment_scale);

    auto c = superpose_solutions(*problem, model, {{t.lateral, 1.35, *s1}, {t.gravity, 1.5, *s2}});
    ASSERT_TRUE(c) << fem_error_display(c.error());
    const Vector expected = 1.35 * s1->displacements + 1.5 * s2->displacements;
    EXPECT_LE((c->displacements - expected).norm(), 1e-12 * expected.norm());
    ASSERT_EQ(c->reactions.size(), s1->reactions.size());
    for (std::size_t i = 0; i < c->reactions.size(); ++i) {
        const double r = 1.35 * s1->reactions[i].value + 1.5 * s2->reactions[i].value;
        // The added 1e3 keeps the tolerance from vanishing where the expected value is zero: it is
        // then 1e-5, and about 2e-4 for a reaction of 20e3.
        EXPECT_NEAR(c->reactions[i].value, r, 1e-8 * (std::abs(r) + 1e3)) << i;
    }
    for (std::size_t e = 0; e < c->element_forces.size(); ++e) {
        for (std::size_t k = 0; k < 6; ++k) {
            const double f = 1.35 * s1->element_forces[e].end_forces[k] +
                             1.5 * s2->element_forces[e].end_forces[k];
            EXPECT_NEAR(c->element_forces[e].end_forces[k], f, 1e-8 * (std::abs(f) + 1e3));
        }
    }
    // The lateral case has no member load, so the combination holds exactly as many as the gravity
    // case.
    EXPECT_EQ(c->member_loads.size(), s2->member_loads.size());
    EXPECT_LE(c->algebraic_residual, 1e-12);
}

// With an inclined roller the free system is in support axes and the stored displacements
// in global axes: the combination still equals the factored sum of the cases.
TEST(SuperposeSolutions, InclinedSupportCombinesInGlobalAxes) {
    TwoCases t;
    t.b.support(4, {false, true, false, {}, 0.4});
    const core::Model& model = t.b.model;
    auto problem = build_fem_problem(model);
    ASSERT_TRUE(problem);
    // Guards the purpose of the test: without an inclined node no change of axes would take place.
    ASSERT_FALSE(problem->partition.inclined.empty());
    auto s1 = solve_load_case(*problem, model, t.lateral);
    auto s2 = solve_load_case(*problem, model, t.gravity);
    ASSERT_TRUE(s1);
    ASSERT_TRUE(s2);
    auto c = superpose_solutions(*problem, model, {{t.lateral, 1.35, *s1}, {t.gravity, 1.5, *s2}});
    ASSERT_TRUE(c) << fem_error_display(c.error());
    // Adding the stored vectors entry by entry is meaningful only because both cases are kept in
    // the same axes.
    const Vector expected = 1.35 * s1->displacements + 1.5 * s2->displacements;
    EXPECT_LE((c->displacements - expected).norm(), 1e-12 * expected.norm());
    EXPECT_LE(c->algebraic_residual, 1e-12);
}

TEST(SuperposeSolutions, EmptyAndCancellingTerms) {
    TwoCases t;
    const core::Model& model = t.b.model;
    auto problem = build_fem_problem(model);
    auto s1 = solve_load_case(*problem, model, t.lateral);
    ASSERT_TRUE(s1);

    // No terms is a valid combination: zero displacements, scales and reactions rather than an
    // error.
    auto none = superpose_solutions(*problem, model, {});
    ASSERT_TRUE(none);
    EXPECT_EQ(none->displacements.norm(), 0.0);
    EXPECT_EQ(none->force_scale, 0.0);
    EXPECT_EQ(none->moment_scale, 0.0);
    for (const auto& r : none->reactions) EXPECT_EQ(r.value, 0.0);

    // The same case may appear twice. Factors 1 and −1 cancel exactly, so equality is used, and it
    // would also fail if a zero load turned the residual into NaN.
    auto cancel = superpose_solutions(*problem, model, {{t.lateral, 1.0, *s1}, {t.lateral, -1.0, *s1}});
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->displacements.norm(), 0.0);
    EXPECT_EQ(cancel->algebraic_residual, 0.0);
}

TEST(SuperposeSolutions, RefusedInputs) {
    TwoCases t;
    // A copy, so that its revision can be raised at the end without touching the fixture.
    core::Model model = t.b.model;
    auto problem = build_fem_problem(model);
    auto s1 = solve_load_case(*problem, model, t.lateral);
    ASSERT_TRUE(s1);

    // A zero load cannot hide a bad factor, since 0·NaN and 0·∞ are both NaN. Entry 0 is therefore
    // the first one reported, whatever it holds.
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity()}) {
        auto r = superpose_solutions(*problem, model, {{t.lateral, bad, *s1}});
        ASSERT_FALSE(r);
        EXPECT_EQ(fem_error_display(r.error()),
                  "numerical failure: right-hand side entry 0 is not finite");
    }

    // Only the key list is shortened, which is enough for a refusal; the error gives the
    // solution's size, then the problem's.
    CaseSolution other = *s1;
    other.dof_map.keys.pop_back();
    auto dofs = superpose_solutions(*problem, model, {{t.lateral, 1.0, other}});
    ASSERT_FALSE(dofs);
    EXPECT_EQ(dofs.error(), FemError(fem_error::DimensionMismatch{
                                "DOF map of a superposed solution", s1->dof_map.size() - 1,
                                s1->dof_map.size()}));

    // The revision number alone decides, although nothing else in the model changed. This step
    // comes last because the refusals above need a model that still matches the problem.
    model.revision += 1;
    auto changed = superpose_solutions(*problem, model, {{t.lateral, 1.0, *s1}});
    ASSERT_FALSE(changed);
    EXPECT_EQ(changed.error(),
              FemError(fem_error::ModelChanged{model.revision - 1, model.revision}));
}

}  // namespace
}  // namespace quillbeam::fem
