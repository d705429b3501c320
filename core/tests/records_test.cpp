/*
 * Checks the starting values of a new project and the small rules its records follow: unit
 * factors, value copies, texts for objects and errors, the next free ID and lookups. The tests
 * write straight into the maps of a Model, so they reach states such as a largest possible key in
 * one step.
 */
#include <gtest/gtest.h>

#include "core/src/model/entity.hpp"
#include "core/src/model/records.hpp"

namespace quillbeam::core {
namespace {

TEST(NewProject, IsEmptyWithDefaults) {
    const Project project = new_project("");
    EXPECT_EQ(project.name, "");
    EXPECT_FALSE(project.description.has_value());
    EXPECT_FALSE(project.author.has_value());
    EXPECT_EQ(project.model.revision, 0u);
    EXPECT_TRUE(project.model.nodes.empty());
    EXPECT_TRUE(project.pinned_results.empty());
    EXPECT_EQ(project.units, structural_units());
    const AnalysisSettings& a = project.model.analysis;
    EXPECT_EQ(a.order, AnalysisOrder::first_order);
    EXPECT_EQ(a.max_iterations, 50u);
    EXPECT_EQ(a.displacement_tolerance, 1e-8);
    EXPECT_EQ(a.residual_tolerance, 1e-8);
    EXPECT_EQ(a.member_subdivisions, 4u);
}

// A factor turns a value in the unit into SI: one degree is π/180 rad and one mm² is 1e-6 m².
TEST(Units, FactorsAndSymbols) {
    EXPECT_EQ(unit_factor(RotationUnit::deg), 0.017453292519943295);
    EXPECT_EQ(unit_symbol(MomentUnit::kn_m), "kN\u00b7m");
    EXPECT_EQ(unit_symbol(InertiaUnit::cm4), "cm\u2074");
    EXPECT_EQ(unit_factor(AreaUnit::mm2), 1e-6);
}

TEST(Model, CopyIsDeep) {
    Model a;
    a.nodes[1] = Node{.id = 1, .x = 1.0};
    Model b = a;
    b.nodes[1].x = 2.0;
    // at is used for reading because, unlike [], it cannot insert a node and so hide a missing
    // one.
    EXPECT_EQ(a.nodes.at(1).x, 1.0);
    EXPECT_NE(a, b);
}

// A support has no ID of its own in the text; it is named by its node. The last row is the largest
// 64-bit unsigned value, which must print without a sign or loss.
TEST(Entity, TextForms) {
    struct Row { Entity entity; const char* text; };
    const Row rows[] = {
        {{EntityKind::node, 3}, "node 3"},
        {{EntityKind::support, 3}, "support at node 3"},
        {{EntityKind::member_profile, 2}, "member profile 2"},
        {{EntityKind::load_combination, 18446744073709551615u},
         "load combination 18446744073709551615"},
    };
    for (const Row& row : rows) EXPECT_EQ(entity_text(row.entity), row.text);
}

TEST(ModelError, Texts) {
    using namespace model_error;
    EXPECT_EQ(model_error_text(InUse{{EntityKind::node, 4}, {EntityKind::member, 9}}),
              "node 4 cannot be removed: it is used by member 9");
    EXPECT_EQ(model_error_text(InvalidId{{EntityKind::member, 0}}),
              "member 0 has invalid ID 0; IDs must be positive integers");
    EXPECT_EQ(model_error_text(Degenerate{7}), "member 7 has zero or non-finite length");
    EXPECT_EQ(model_error_text(Duplicate{{EntityKind::section, 2}}), "section 2 already exists");
    EXPECT_EQ(model_error_text(NotFound{{EntityKind::load_case, 5}}), "load case 5 does not exist");
}

// The next ID is the largest key plus one, and gaps stay unused: keys 1 and 5 give 6, not 2. At
// the largest 64-bit value the result stays there instead of wrapping to 0, which is not a valid
// ID.
TEST(NextId, SaturatesAndFollowsLargestKey) {
    Model model;
    EXPECT_EQ(next_node_id(model), 1u);
    model.nodes[1] = Node{.id = 1};
    model.nodes[5] = Node{.id = 5};
    EXPECT_EQ(next_node_id(model), 6u);
    const Id top = 18446744073709551615u;
    model.nodes[top] = Node{.id = top};
    EXPECT_EQ(next_node_id(model), top);
}

// A missing record is reported as an error, but a node without a support is normal and gives a
// null pointer.
TEST(Lookup, NotFoundAndSupportAbsent) {
    Model model;
    model.nodes[2] = Node{.id = 2};
    ASSERT_TRUE(node_by_id(model, 2).has_value());
    const auto missing = member_by_id(model, 8);
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error(), ModelError{not_found(EntityKind::member, 8)});
    EXPECT_EQ(support_at_node(model, 2), nullptr);
}

}  // namespace
}  // namespace quillbeam::core
