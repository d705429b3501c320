/*
 * Runs the validation entry points on whole models and checks what holds across the separate
 * checks: one sorted list, repeated findings kept, requested ids looked up, and the model left
 * untouched. Most tests start from the cantilever of the fixture, break it in several places and
 * compare the complete list of findings. The rest cover the exact comparison with default analysis
 * settings and a model of 200000 nodes.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/tests/validate_fixture.hpp"

namespace quillbeam::core {
namespace {

using namespace testing;
using C = DiagnosticCode;

TEST(ValidateModel, SortsAcrossChecksAndNeverDeduplicates) {
    Model model = cantilever();
    model.analysis.residual_tolerance = 2.0;   // FEM004, no subject, analysis settings
    model.materials[1].young_modulus = -1.0;   // FEM004 material, materials
    model.members[1].bow_imperfection = nan;   // FEM005 member, imperfections
    model.nodes[2].y = nan;                    // FEM005 node, structure
    put_member(model, 2, 1, 2);                // FEM104 twice
    put_member(model, 3, 2, 1);
    // The list is ordered by code first, so the settings fault and the material fault stand
    // together although different checks raise them. Node 2 has a NaN coordinate, yet the three
    // members ending there get no length finding.
    expect_findings(
        validate_model(model),
        {{C::FEM004, std::nullopt,
          "The second-order residual tolerance is 2; it must lie between 0 and 1 (exclusive)."},
         {C::FEM004, material(1),
          "Material 1 has Young's modulus E = -1 Pa; it must be finite and positive."},
         {C::FEM005, node(2), "Node 2 has a non-finite coordinate (x = 4, y = NaN)."},
         {C::FEM005, member(1), "Member 1 has a non-finite bow imperfection (NaN)."},
         {C::FEM104, member(2), "Member 2 connects the same nodes (1, 2) as member 1."},
         {C::FEM104, member(3), "Member 3 connects the same nodes (1, 2) as member 1."}});
}

TEST(ValidateForAnalysis, MissingRequestsAreReportedOnceEach) {
    Model model = cantilever();
    put_load_case(model, 2).active = false;  // requested inactive cases are not checked here
    // Case 5 is listed twice and gives two findings, one per request. Case 2 exists but is
    // inactive, and being requested adds nothing to the FEM103 that the model itself raises.
    const std::vector<Id> cases{5, 1, 2, 5};
    const std::vector<Id> combinations{3};
    const Expected missing_case{C::FEM006, load_case(5),
                                "Load case 5 was requested for analysis but does not exist."};
    expect_findings(
        validate_for_analysis(model, cases, combinations),
        {missing_case, missing_case,
         {C::FEM006, combination(3),
          "Load combination 3 was requested for analysis but does not exist."},
         {C::FEM103, load_case(2), "Load case 2 (Dead) is inactive."}});
    expect_findings(validate_for_load_case(model, 1),
                    {{C::FEM103, load_case(2), "Load case 2 (Dead) is inactive."}});
    const std::vector<Id> one_missing{9};
    // The inactive case 2 still gives a FEM103 here. The missing case is at the front because
    // FEM006 sorts before it.
    EXPECT_EQ(validate_for_load_cases(model, one_missing).front().message,
              "Load case 9 was requested for analysis but does not exist.");
}

TEST(ValidateModel, DoesNotChangeTheModelAndRepeatsItself) {
    Model model = cantilever();
    // The bow is set through the returned reference, so it lands in the stored member. The planted
    // faults avoid NaN, which is unequal even to itself and would not suit the equality test
    // below.
    put_member(model, 2, 2, 9, MemberKind::truss, 4, 4).bow_imperfection = 0.1;
    put_member_load(model, 1, 3, 2, ThermalLoad{});
    const Model before = model;
    const auto first = validate_model(model);
    EXPECT_EQ(model, before);
    EXPECT_EQ(validate_model(model), first);
    EXPECT_TRUE(has_errors(first));
}

// Settings are reset before each new change, so a single field differs from the defaults at a
// time. A NaN tolerance must count as changed, and so must a small step such as 2e-8.
TEST(AnalysisSettingsDefaults, ExactEquality) {
    AnalysisSettings s;
    EXPECT_TRUE(is_default_analysis_settings(s));
    s.displacement_tolerance = 2e-8;
    EXPECT_FALSE(is_default_analysis_settings(s));
    s = AnalysisSettings{};
    s.residual_tolerance = nan;
    EXPECT_FALSE(is_default_analysis_settings(s));
    s = AnalysisSettings{};
    s.max_iterations = 49;
    EXPECT_FALSE(is_default_analysis_settings(s));
    s = AnalysisSettings{};
    s.order = AnalysisOrder::second_order;
    EXPECT_FALSE(is_default_analysis_settings(s));
    s = AnalysisSettings{};
    s.member_subdivisions = 5;
    EXPECT_FALSE(is_default_analysis_settings(s));
}

// A long chain of members with a few faults spread through it: the checks that look for
// pairs (duplicate members, nodes without members, free parts) must stay linear.
TEST(ValidateModel, LargeModelFindsScatteredFaults) {
    constexpr Id count = 200000;
    Model model = cantilever();
    // Nodes 1 and 2 and member 1 come from the cantilever. Member i - 1 joins nodes i - 1 and i,
    // so the chain ends with member 199999 and leaves member id 200000 free for the duplicate.
    for (Id i = 3; i <= count; ++i) {
        put_node(model, i, static_cast<double>(i), 0.0);
        put_member(model, i - 1, i - 1, i);
    }
    put_member(model, count, count, count - 1);   // duplicate of the last chain member
    put_node(model, count + 1, 0.0, 5.0);          // orphan
    put_node(model, count + 2, 1.0, 5.0);          // free two-node part
    put_node(model, count + 3, 2.0, 5.0);
    put_member(model, count + 1, count + 2, count + 3);
    // The free part is named after its lower node, count + 2. The orphan node gets FEM101 but no
    // FEM007, and the long chain gets neither because it hangs on the fixed node 1.
    expect_findings(
        validate_model(model),
        {{C::FEM007, node(count + 2),
          fmt::format("The structure containing node {} (2 nodes) has no restrained degree of "
                      "freedom and can move freely.",
                      count + 2)},
         {C::FEM101, node(count + 1),
          fmt::format("Node {} is not connected to any member.", count + 1)},
         {C::FEM104, member(count),
          fmt::format("Member {} connects the same nodes ({}, {}) as member {}.", count,
                      count - 1, count, count - 1)}});
}

}  // namespace
}  // namespace quillbeam::core
