/*
 * Runs whole analyses on small frames and checks the results, the order of work and the errors.
 * run_analysis validates the model, builds and factorises the problem, solves the requested cases
 * together with those the combinations need, and superposes the case solutions. The tests look at
 * each stage from outside, through the result maps or through the error and the case or
 * combination it names. Some call combination_result directly with a hand-filled store, to reach
 * states that validation or the solver would not let through.
 */
#include "analysis/src/run.hpp"
#include "analysis/src/combination.hpp"

#include <cmath>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/tests/grid_cases.hpp"
#include "analysis/tests/run_helpers.hpp"
#include "fem/src/problem.hpp"
#include "fem/tests/fixtures.hpp"

namespace quillbeam::analysis {
namespace {

using fem::fixtures::ModelBuilder;

using testing::add_combination;
using testing::error_text;

// Portal frame 6 m × 4 m: case 1 a uniform load on the beam, case 2 a horizontal force at
// the top left corner and a point load on the right column.
ModelBuilder portal_with_two_cases() {
    // The fixture brings no load case of its own, so the two added here get ids 1 and 2, which the
    // tests use as literals.
    ModelBuilder b = fem::fixtures::portal_frame(6.0, 4.0);
    const core::Id dead = b.load_case();
    b.member_load(dead, 2, core::UniformLoad{0.0, -12e3});
    const core::Id wind = b.load_case();
    b.nodal_load(wind, 2, 8e3, 0.0);
    b.member_load(wind, 3, core::ConcentratedForceLoad{1.5, 0.0, 3e3});
    return b;
}

// Compares one direction of a node with ka * a + kb * b. An empty slot must be empty in the sum
// too, since a direction without a value is not the same as zero. Presence is compared with a
// alone, so b must hold a value wherever a does, as it will for two cases of one model.
void expect_slot(const std::optional<double>& actual, const std::optional<double>& a,
                 const std::optional<double>& b, double ka, double kb, double tolerance) {
    ASSERT_EQ(actual.has_value(), a.has_value());
    if (actual) {
        EXPECT_NEAR(*actual, ka * *a + kb * *b, tolerance);
    }
}

void expect_factored_sum(const NodalMap& actual, const NodalMap& a, const NodalMap& b,
                         double ka, double kb, double tolerance) {
    // An ASSERT leaves just this helper, not the calling test. Equal sizes together with the
    // lookups by node below mean that both maps hold the same nodes.
    ASSERT_EQ(actual.size(), a.size());
    for (const auto& [node, values] : actual) {
        expect_slot(values.ux, a.at(node).ux, b.at(node).ux, ka, kb, tolerance);
        expect_slot(values.uy, a.at(node).uy, b.at(node).uy, ka, kb, tolerance);
        expect_slot(values.rz, a.at(node).rz, b.at(node).rz, ka, kb, tolerance);
    }
}

TEST(RunAnalysis, CombinationIsTheFactoredSumOfItsCases) {
    ModelBuilder b = portal_with_two_cases();
    // The factors differ from each other and from 1, so swapped or ignored factors would change
    // the sum.
    const core::Id combination = add_combination(b, {{1, 1.35}, {2, 1.5}});
    b.model.revision = 9;
    const core::Id cases[] = {1, 2};
    const core::Id combinations[] = {combination};
    const auto r = run_analysis(b.model, cases, combinations);
    ASSERT_TRUE(r.has_value()) << error_text(r);
    const CaseResult& c1 = r->cases.at(1);
    const CaseResult& c2 = r->cases.at(2);
    const CaseResult& k = r->combinations.at(combination);
    EXPECT_EQ(k.source, load_combination_ref(combination));
    EXPECT_EQ(c1.source, load_case_ref(1));
    EXPECT_EQ(k.revision, 9u);
    EXPECT_EQ(k.revision, c1.revision);
    EXPECT_EQ(k.warnings, c1.warnings);
    EXPECT_TRUE(equilibrium_passed(k.equilibrium));
    // Displacements are small numbers and forces are in the thousands, hence the far tighter
    // tolerance here than for the reactions.
    expect_factored_sum(k.displacements, c1.displacements, c2.displacements, 1.35, 1.5, 1e-12);
    expect_factored_sum(k.reactions, c1.reactions, c2.reactions, 1.35, 1.5, 1e-6);
    for (const auto& [member, forces] : k.end_forces) {
        for (std::size_t i = 0; i < forces.size(); ++i) {
            EXPECT_NEAR(forces[i],
                        1.35 * c1.end_forces.at(member)[i] + 1.5 * c2.end_forces.at(member)[i],
                        1e-6);
        }
        const MemberForceDiagrams& d = k.diagrams.at(member);
        // Steps of a seventh of the length fall between the ends and mid-span, so the diagrams are
        // compared inside their segments and not just at special points.
        for (double x = 0.0; x <= d.length; x += d.length / 7.0) {
            const auto value = [&](const CaseResult& c) {
                // A diagram without a value at x gives NAN, which fails EXPECT_NEAR, so a gap
                // cannot pass as a match.
                return fem::diagram_value_at(c.diagrams.at(member).m, x).value_or(NAN);
            };
            EXPECT_NEAR(value(k), 1.35 * value(c1) + 1.5 * value(c2), 1e-5) << member << " " << x;
        }
    }
}

// Validation refuses a combination that lists a case twice, so the repeated term is tried on
// combination_result directly.
TEST(CombinationResult, RepeatedFactorEqualsTheDoubledFactor) {
    ModelBuilder b = portal_with_two_cases();
    // Both terms must be added: 1.0 + 1.0 has to equal the single factor 2.0. Terms kept by case
    // id with the last one winning would give half the displacements.
    const core::Id twice = add_combination(b, {{1, 1.0}, {1, 1.0}});
    const core::Id doubled = add_combination(b, {{1, 2.0}});
    const auto problem = fem::build_fem_problem(b.model);
    ASSERT_TRUE(problem.has_value());
    CaseSolutionStore store;
    store.emplace(1, *fem::solve_load_case(*problem, b.model, 1));
    const auto a = combination_result(b.model, *problem, twice, store, {});
    const auto d = combination_result(b.model, *problem, doubled, store, {});
    ASSERT_TRUE(a.has_value());
    ASSERT_TRUE(d.has_value());
    // The second map is a filler with factor 0, so this compares a with d directly.
    expect_factored_sum(a->displacements, d->displacements, d->displacements, 1.0, 0.0, 1e-12);
    EXPECT_TRUE(equilibrium_passed(a->equilibrium));
}

TEST(CombinationResult, FailuresNameTheCombination) {
    ModelBuilder b = portal_with_two_cases();
    const core::Id combination = add_combination(b, {{1, 1.0}, {2, 1.0}});
    const auto problem = fem::build_fem_problem(b.model);
    ASSERT_TRUE(problem.has_value());
    CaseSolutionStore store;
    store.emplace(1, *fem::solve_load_case(*problem, b.model, 1));
    // This call has to come before case 2 is put into the store below, as it relies on that
    // solution being absent. The message names both the combination and the case it lacks.
    const auto missing_case = combination_result(b.model, *problem, combination, store, {});
    ASSERT_FALSE(missing_case.has_value());
    EXPECT_EQ(analysis_error_display(missing_case.error()),
              "load combination 1: load case 2 does not exist");
    const auto missing = combination_result(b.model, *problem, 8, store, {});
    EXPECT_EQ(analysis_error_display(missing.error()),
              "load combination 8: load combination 8 does not exist");

    // Superposing the solution of case 1 under the id of case 2 breaks equilibrium.
    store.emplace(2, store.at(1));
    const auto unbalanced = combination_result(b.model, *problem, combination, store, {});
    ASSERT_FALSE(unbalanced.has_value());
    const auto* e = std::get_if<analysis_error::Equilibrium>(&unbalanced.error());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->source, load_combination_ref(combination));
    EXPECT_TRUE(analysis_error_display(unbalanced.error())
                    .starts_with("load combination 1: equilibrium check failed (relative force "));
}

TEST(RunAnalysis, CasesAreSolvedOnceInAscendingOrder) {
    ModelBuilder b = portal_with_two_cases();
    for (int i = 3; i <= 5; ++i) b.load_case();
    b.nodal_load(5, 3, 0.0, -1e3);
    // Case 5 is asked for twice and out of order, and the result holds one entry for it. Cases 3
    // and 4 exist but are not requested, so they do not appear.
    const core::Id cases[] = {5, 2, 5};
    const auto r = run_analysis(b.model, cases, {});
    ASSERT_TRUE(r.has_value()) << error_text(r);
    ASSERT_EQ(r->cases.size(), 2u);
    EXPECT_TRUE(r->cases.contains(2));
    EXPECT_TRUE(r->cases.contains(5));
    EXPECT_TRUE(r->combinations.empty());
}

TEST(RunAnalysis, ValidationErrorsStopTheRunBeforeAnythingIsBuilt) {
    ModelBuilder b = portal_with_two_cases();
    const core::Id combinations[] = {44};
    // The sole request is for a combination that the model lacks, so exactly one diagnostic is
    // expected, and analysis_error_diagnostics must hand back the same list.
    const auto r = run_analysis(b.model, {}, combinations);
    ASSERT_FALSE(r.has_value());
    const auto* validation = std::get_if<analysis_error::Validation>(&r.error());
    ASSERT_NE(validation, nullptr);
    EXPECT_EQ(analysis_error_display(r.error()), "model validation failed with 1 error(s)");
    ASSERT_EQ(validation->diagnostics.size(), 1u);
    EXPECT_EQ(validation->diagnostics[0].code, core::DiagnosticCode::FEM006);
    EXPECT_EQ(validation->diagnostics[0].message,
              "Load combination 44 was requested for analysis but does not exist.");
    EXPECT_EQ(analysis_error_diagnostics(r.error()), validation->diagnostics);
}

TEST(RunAnalysis, NothingRequestedStillFactorises) {
    // An empty request is valid and gives empty maps, but the stiffness matrix is still
    // factorised, so the call can serve as a stability check of the model.
    const auto fine = run_analysis(portal_with_two_cases().model, {}, {});
    ASSERT_TRUE(fine.has_value()) << error_text(fine);
    EXPECT_TRUE(fine->cases.empty());
    EXPECT_TRUE(fine->combinations.empty());

    // A beam on two rollers can slide sideways.
    ModelBuilder b = fem::fixtures::single_beam(4.0);
    b.roller(1);
    b.roller(2);
    const auto r = run_analysis(b.model, {}, {});
    ASSERT_FALSE(r.has_value());
    const auto* fem_error = std::get_if<analysis_error::Fem>(&r.error());
    ASSERT_NE(fem_error, nullptr) << error_text(r);
    // The matrix belongs to the whole model and not to a case, so the error has no source.
    EXPECT_FALSE(fem_error->source.has_value());
    EXPECT_TRUE(analysis_error_display(r.error()).starts_with("FEM002: the stiffness matrix is "
                                                              "singular"))
        << error_text(r);
    EXPECT_EQ(analysis_error_diagnostics(r.error())[0].code, core::DiagnosticCode::FEM002);
}

TEST(RunAnalysis, TheLowestFailingCaseIsReported) {
    ModelBuilder b = portal_with_two_cases();
    for (int i = 3; i <= 9; ++i) b.load_case();
    // A moment on a node that only trusses meet has no rotation to act on.
    const core::Id top = b.node(3.0, 7.0);
    b.truss(2, top);
    b.truss(top, 3);
    b.nodal_load(3, top, 0.0, 0.0, 1e3);
    b.nodal_load(9, top, 0.0, 0.0, -1e3);
    // Both cases fail for the same reason and the higher one is requested first, so reporting case
    // 3 shows that the id decides and not the order of the request.
    const core::Id cases[] = {9, 3};
    const auto r = run_analysis(b.model, cases, {});
    ASSERT_FALSE(r.has_value());
    const std::string text = error_text(r);
    EXPECT_TRUE(text.starts_with("load case 3: ")) << text;
}

TEST(RunAnalysis, CaseSolvedOnlyForACombinationIsCheckedAndReportedUnderItsId) {
    ModelBuilder b = portal_with_two_cases();
    b.load_case();
    const core::Id top = b.node(3.0, 7.0);
    b.truss(2, top);
    b.truss(top, 3);
    b.nodal_load(3, top, 0.0, 0.0, 1e3);
    // Case 3 is not in the list of requested cases and gets solved just because this combination
    // needs it. Its failure must point at load case 3, where the faulty load is, and not at the
    // combination.
    const core::Id combination = add_combination(b, {{3, 1.0}});
    const core::Id cases[] = {1};
    const core::Id combinations[] = {combination};
    const auto r = run_analysis(b.model, cases, combinations);
    ASSERT_FALSE(r.has_value());
    const auto* fem_error = std::get_if<analysis_error::Fem>(&r.error());
    ASSERT_NE(fem_error, nullptr) << error_text(r);
    EXPECT_EQ(fem_error->source, load_case_ref(3));
}

TEST(RunAnalysis, WarningsReachEveryResult) {
    ModelBuilder b = portal_with_two_cases();
    // Linked to no member, the node draws a warning and not an error, so the run goes on and each
    // result carries the warning.
    b.node(20.0, 20.0);  // an orphan node
    const core::Id combination = add_combination(b, {{2, 1.0}});
    const core::Id cases[] = {1, 2};
    const core::Id combinations[] = {combination};
    const auto r = run_analysis(b.model, cases, combinations);
    ASSERT_TRUE(r.has_value()) << error_text(r);
    const std::vector<core::Diagnostic>& w = r->cases.at(1).warnings;
    ASSERT_FALSE(w.empty());
    EXPECT_EQ(w[0].code, core::DiagnosticCode::FEM101);
    EXPECT_EQ(r->cases.at(2).warnings, w);
    EXPECT_EQ(r->combinations.at(combination).warnings, w);
    // The same frame without the orphan node has no warnings, so the ones above come from that
    // node alone.
    const auto clean = run_analysis(portal_with_two_cases().model, cases, {});
    EXPECT_TRUE(clean->cases.at(1).warnings.empty());
}

TEST(RunLoadCase, EqualsTheEntryOfTheFullRun) {
    const ModelBuilder b = portal_with_two_cases();
    const auto one = run_load_case(b.model, 2);
    ASSERT_TRUE(one.has_value());
    const core::Id cases[] = {2};
    const auto all = run_analysis(b.model, cases, {});
    // Exact equality holds because both calls do the same arithmetic on the same model; a
    // tolerance here would hide a difference between the two paths.
    EXPECT_EQ(*one, all->cases.at(2));
    const auto cases_only = run_load_cases(b.model, cases);
    EXPECT_EQ(cases_only->at(2), *one);
    // An unknown id is caught by validation, as in the full run, before any solving.
    const auto missing = run_load_case(b.model, 12);
    ASSERT_FALSE(missing.has_value());
    EXPECT_TRUE(std::holds_alternative<analysis_error::Validation>(missing.error()));
}

TEST(CombinationLoadCases, AscendingUnionOfExistingCombinations) {
    ModelBuilder b = portal_with_two_cases();
    const core::Id a = add_combination(b, {{2, 1.0}, {1, 1.0}});
    const core::Id c = add_combination(b, {{7, 1.0}, {2, 3.0}});
    // Combination 99 does not exist and is skipped without an error. Case 7 does not exist either
    // but is listed, since the ids are taken from the factors without a look at the model's cases.
    // Case 2 occurs in both combinations and is listed once.
    const core::Id ids[] = {c, 99, a};
    EXPECT_EQ(combination_load_cases(b.model, ids), (std::set<core::Id>{1, 2, 7}));
}

// The interface thread and the worker each run on their own copy at the same time.
TEST(RunAnalysis, RunsOnTwoThreadsAtOnce) {
    const testing::GridCases g = testing::grid_with_cases(4, 3);
    const auto reference = run_analysis(g.builder.model, g.load_cases, g.combinations);
    ASSERT_TRUE(reference.has_value()) << error_text(reference);
    // Copied before the worker starts, so neither thread reads a model that the other is using.
    // The lists of ids are shared, but both threads just read them.
    const core::Model copy = g.builder.model;
    AnalysisResult<AnalysisResults> a, b;
    // The worker writes b and this thread writes a. The join must come before b is compared, and
    // before the captured locals go out of scope.
    std::thread worker([&] { b = run_analysis(copy, g.load_cases, g.combinations); });
    a = run_analysis(g.builder.model, g.load_cases, g.combinations);
    worker.join();
    // Compared exactly with a run made alone beforehand, so state shared between the runs that
    // altered even the last digit would show.
    EXPECT_EQ(a, reference);
    EXPECT_EQ(b, reference);
    EXPECT_EQ(reference->cases.size(), 5u);
    EXPECT_EQ(reference->combinations.size(), 5u);
}

}  // namespace
}  // namespace quillbeam::analysis
