/*
 * Checks that building the elements of all members in one call gives the same result as building
 * them one at a time, for elements and for errors. The single-member path serves as the reference,
 * and the models are made to expose wrongly shared constants and wrong node lookups. Further
 * checks on individual values make sure that the members of the test model really differ, since
 * equality alone could hold for a model too uniform to tell.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "fem/src/elements/frame.hpp"
#include "fem/tests/fixtures.hpp"

namespace quillbeam::fem {
namespace {

using fixtures::ModelBuilder;

// Every member's element as element_from_member makes it on its own, in member id order.
FemResult<std::vector<Element>> one_by_one(const core::Model& model) {
    // Stops at the first member that fails and drops the elements made so far. That makes its
    // error the one with the lowest member id, which the batch call has to match.
    std::vector<Element> elements;
    for (const auto& [id, member] : model.members) {
        auto element = element_from_member(model, member);
        if (!element) return std::unexpected(element.error());
        elements.push_back(*element);
    }
    return elements;
}

// Two materials on one section and two sections of one material, a truss, a Timoshenko member,
// a hinge and a pinned bar without inertia (a truss through its section): the constants are
// shared by (material, section) only, never by section or material alone.
ModelBuilder mixed_constants() {
    ModelBuilder b;
    const core::Id concrete = b.add_material(30e9, 0.2, 2500.0, 1e-5);
    const core::Id beam = b.add_section(core::IProfileShape{0.3, 0.15, 0.0071, 0.0107, 0.015});
    const core::Id bar = b.add_section(core::GenericShape{0.01, 0.0});
    std::vector<core::Id> nodes;
    // The nodes zigzag between y = 0 and 1.5 in steps of 2 m, so consecutive members differ in
    // direction and no two nodes coincide.
    for (int i = 0; i < 6; ++i) nodes.push_back(b.node(2.0 * i, i % 2 == 0 ? 0.0 : 1.5));
    // Overrides the default material and section that the builder gave the new member.
    const auto set = [&](core::Id member, core::Id material, core::Id section) {
        b.model.members[member].material_id = material;
        b.model.members[member].section_id = section;
    };
    set(b.member(nodes[0], nodes[1]), b.material, b.section);
    set(b.member(nodes[1], nodes[2]), concrete, b.section);
    set(b.member(nodes[2], nodes[3]), b.material, beam);
    set(b.member(nodes[3], nodes[4]), concrete, beam);
    // Member 5 keeps the default material and section, the same pair as member 1, and differs only
    // in its theory. Constants shared by that pair must therefore not carry the shear flexibility
    // along.
    b.model.members[b.member(nodes[4], nodes[5])].theory = core::BeamTheory::timoshenko;
    core::EndReleases hinge;
    hinge.end_moment = true;
    set(b.member(nodes[0], nodes[2], hinge), concrete, b.section);
    core::EndReleases pins;
    pins.start_moment = true;
    pins.end_moment = true;
    set(b.member(nodes[1], nodes[3], pins), b.material, bar);
    set(b.truss(nodes[2], nodes[4]), concrete, beam);
    return b;
}

// Node ids spread far apart (found by search, not by slot), with gaps between them.
ModelBuilder spread_ids() {
    ModelBuilder b = mixed_constants();
    core::Model& m = b.model;
    std::map<core::Id, core::Node> nodes;
    // Takes a copy of each node, because the id is both map key and field and the two must change
    // together. Node 1 becomes 100007 and node 6 becomes 600007, so the order is kept.
    for (auto [id, node] : m.nodes) {
        node.id = id * 100'000 + 7;
        nodes[node.id] = node;
    }
    m.nodes = std::move(nodes);
    // Applies the same mapping to the members' references. Nothing else in this model refers to
    // nodes, as it has neither supports nor loads.
    for (auto& [id, member] : m.members) {
        member.start_node = member.start_node * 100'000 + 7;
        member.end_node = member.end_node * 100'000 + 7;
    }
    return b;
}

TEST(ElementsOfMembers, SameAsEachMemberOnItsOwn) {
    const ModelBuilder cases[] = {mixed_constants(), spread_ids(), fixtures::grid_frame(3, 2).builder};
    for (const ModelBuilder& b : cases) {
        const auto together = elements_of_members(b.model);
        const auto alone = one_by_one(b.model);
        ASSERT_TRUE(together);
        ASSERT_TRUE(alone);
        EXPECT_EQ(*together, *alone);
    }
    // The shared section carries each member's own material.
    const ModelBuilder b = mixed_constants();
    const auto elements = *elements_of_members(b.model);
    ASSERT_EQ(elements.size(), 8u);
    // Members 1 and 2 share the rectangle but not the material: E·A is 210e9·0.08 = 1.68e10 N for
    // the first and 30e9·0.08 = 2.4e9 N for the second.
    EXPECT_NE(std::get<Frame>(elements[0]).element.ea, std::get<Frame>(elements[1]).element.ea);
    EXPECT_NE(std::get<Frame>(elements[2]).element.ei, std::get<Frame>(elements[3]).element.ei);
    EXPECT_EQ(std::get<Frame>(elements[0]).element.shear_flexibility, 0.0);
    EXPECT_GT(std::get<Frame>(elements[4]).element.shear_flexibility, 0.0);
    // Member 7 was added as a frame and becomes a truss through its pins and zero inertia; member
    // 8 was declared one.
    EXPECT_TRUE(std::holds_alternative<Truss>(elements[6]));
    EXPECT_TRUE(std::holds_alternative<Truss>(elements[7]));
}

TEST(ElementsOfMembers, FirstFailingMemberGivesTheError) {
    const auto missing = [](core::Id member, core::EntityKind kind, core::Id id) {
        return FemError(fem_error::MissingReference{member, core::Entity{kind, id}});
    };
    struct Case {
        const char* name;
        // The lambdas capture nothing, so they convert to plain function pointers.
        void (*spoil)(core::Model&);
        FemError expected;
    };
    // Valid node ids are 1 to 6, so 99 and 0 fall off either end. Erasing node 4 breaks members 3,
    // 4 and 7 together, and the error must name member 3.
    const Case cases[] = {
        {"missing end node above the ids",
         [](core::Model& m) { m.members[3].end_node = 99; },
         missing(3, core::EntityKind::node, 99)},
        {"missing start node below the ids",
         [](core::Model& m) { m.members[2].start_node = 0; },
         missing(2, core::EntityKind::node, 0)},
        {"missing node inside the ids", [](core::Model& m) { m.nodes.erase(4); },
         missing(3, core::EntityKind::node, 4)},
        {"a missing material", [](core::Model& m) { m.members[5].material_id = 77; },
         missing(5, core::EntityKind::material, 77)},
        {"a section missing", [](core::Model& m) { m.members[8].section_id = 66; },
         missing(8, core::EntityKind::section, 66)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case spoils a fresh model, so that one defect cannot hide the next.
        ModelBuilder b = mixed_constants();
        c.spoil(b.model);
        const auto together = elements_of_members(b.model);
        ASSERT_FALSE(together);
        EXPECT_EQ(together.error(), c.expected);
        EXPECT_EQ(together.error(), one_by_one(b.model).error());
    }
}

}  // namespace
}  // namespace quillbeam::fem
