/*
 * Checks how solver output is turned into the records handed to the user. The first tests feed
 * hand-made keys, values and reactions to the functions that gather them into one entry per node,
 * where a missing direction stays empty and is not set to zero. The last test solves a small truss
 * through the engine and passes the solution to case_result, to see which fields are copied from
 * the arguments and which are derived from the solution.
 */
#include "analysis/src/results.hpp"

#include <vector>

#include <gtest/gtest.h>

#include "fem/src/problem.hpp"
#include "fem/tests/fixtures.hpp"

namespace quillbeam::analysis {
namespace {

using fem::DofKind;
using fem::fixtures::ModelBuilder;

TEST(CaseRef, TextIsTheEntityText) {
    EXPECT_EQ(case_ref_text(load_case_ref(3)), "load case 3");
    EXPECT_EQ(case_ref_text(load_combination_ref(7)), "load combination 7");
    EXPECT_EQ(case_entity(load_combination_ref(7)),
              (core::Entity{core::EntityKind::load_combination, 7}));
}

TEST(NodalDisplacements, WalksKeysAndValuesAsFarAsTheShorterReaches) {
    // Six keys meet five values, so node 3, whose key comes last, gets no entry at all. Node 1 has
    // no Rz key and keeps an empty rotation.
    const std::vector<fem::DofKey> keys = {
        {1, DofKind::Ux}, {1, DofKind::Uy}, {2, DofKind::Ux}, {2, DofKind::Uy}, {2, DofKind::Rz},
        {3, DofKind::Ux}};
    const NodalMap map = nodal_displacements(keys, std::vector<double>{1.0, 2.0, 3.0, 4.0, 5.0});
    const NodalMap expected = {{1, {1.0, 2.0, std::nullopt}}, {2, {3.0, 4.0, 5.0}}};
    EXPECT_EQ(map, expected);
    EXPECT_EQ(nodal_displacements(keys, std::vector<double>{}), NodalMap{});
    fem::Vector v(2);
    v << 7.0, 8.0;
    EXPECT_EQ(nodal_displacements(keys, v), (NodalMap{{1, {7.0, 8.0, std::nullopt}}}));
}

TEST(NodalReactions, LaterEntriesReplaceEarlierOnes) {
    fem::CaseSolution s;
    // Node 4 has Ux twice, and the later 9.0 wins over 1.0 instead of adding up to 10.0. The
    // result is ordered by node, whatever the order of the entries.
    s.reactions = {{1.0, 4, DofKind::Ux}, {2.0, 4, DofKind::Uy}, {3.0, 1, DofKind::Rz},
                   {9.0, 4, DofKind::Ux}};
    const NodalMap expected = {{1, {std::nullopt, std::nullopt, 3.0}},
                               {4, {9.0, 2.0, std::nullopt}}};
    EXPECT_EQ(nodal_reactions(s), expected);
}

TEST(RetainModelNodes, DropsNodesTheModelDoesNotHold) {
    ModelBuilder b = fem::fixtures::single_beam(1.0);
    // The beam has nodes 1 and 2, so entries 101 and 102 have no node in the model to belong to.
    NodalMap map = {{1, {1.0, {}, {}}}, {2, {2.0, {}, {}}}, {101, {3.0, {}, {}}},
                    {102, {4.0, {}, {}}}};
    retain_model_nodes(map, b.model);
    EXPECT_EQ(map, (NodalMap{{1, {1.0, {}, {}}}, {2, {2.0, {}, {}}}}));
}

TEST(CaseResultRecord, CarriesSourceRevisionWarningsAndNodeMaps) {
    ModelBuilder b;
    const core::Id n1 = b.node(0.0, 0.0);
    const core::Id n2 = b.node(3.0, 0.0);
    const core::Id n3 = b.node(1.5, 2.0);
    b.truss(n1, n3);
    b.truss(n3, n2);
    b.truss(n1, n2);
    b.pin(n1);
    b.roller(n2);
    const core::Id c = b.load_case();
    // The load acts above mid-span, at 1.5 of 3.0, so each support carries half of it, 5e3.
    b.nodal_load(c, n3, 0.0, -10e3);
    b.model.revision = 17;
    auto problem = fem::build_fem_problem(b.model);
    ASSERT_TRUE(problem.has_value());
    auto solution = fem::solve_load_case(*problem, b.model, c);
    ASSERT_TRUE(solution.has_value());
    // A sum that the balanced truss would not produce, so a recomputed check could not pass for
    // the one handed in.
    EquilibriumCheck check;
    check.sum_fx = 0.25;
    const std::vector<core::Diagnostic> warnings = {
        {std::nullopt, "careful", core::Severity::Warning, core::DiagnosticCode::FEM101}};
    auto result = case_result(b.model, *problem, load_case_ref(c), *solution, check, warnings);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->source, load_case_ref(c));
    EXPECT_EQ(result->revision, 17u);
    EXPECT_EQ(result->warnings, warnings);
    EXPECT_EQ(result->equilibrium, check);  // taken as given, not recomputed
    EXPECT_EQ(result->order, core::AnalysisOrder::first_order);
    EXPECT_EQ(result->status, 2);
    EXPECT_FALSE(result->second_order.has_value());
    // Truss-only nodes have translations and no rotation.
    ASSERT_TRUE(result->displacements.contains(n3));
    EXPECT_TRUE(result->displacements.at(n3).ux.has_value());
    EXPECT_FALSE(result->displacements.at(n3).rz.has_value());
    // The roller reacts in y only; the free node has no entry.
    EXPECT_FALSE(result->reactions.contains(n3));
    EXPECT_FALSE(result->reactions.at(n2).ux.has_value());
    EXPECT_NEAR(*result->reactions.at(n2).uy, 5e3, 1e-6);
    EXPECT_EQ(result->end_forces.size(), 3u);
    EXPECT_EQ(result->diagrams.size(), 3u);
    EXPECT_EQ(result->deflections.size(), 3u);
}

}  // namespace
}  // namespace quillbeam::analysis
