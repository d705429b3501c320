/*
 * Checks the way back from refined ids to the user's ids, for single entities and for the ids
 * carried inside engine errors. Both tests refine the same small model through refine_members and
 * run a table of pairs, refined input beside expected user output, through user_entity or
 * user_fem_error. The model is built so that the same number occurs as a part, an inner node and a
 * load piece, so a lookup in the wrong owner map shows up as a wrong id.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "analysis/src/refined_ids.hpp"

namespace quillbeam::analysis {
namespace {

using core::Entity;
using core::EntityKind;
using core::Id;

// Member 3 (nodes 1-2, length 6) split in three: parts 3, 5, 6, inner nodes 5 and 6; its load
// 4, the largest load id, is removed before it is cut, so its pieces are 3, 4, 5. Member 4
// (nodes 2-4) stays whole; its load 2 is not cut.
RefinedModel refined_fixture() {
    core::Model model;
    model.nodes[1] = core::Node{1, 0, 0, std::nullopt, {}};
    model.nodes[2] = core::Node{2, 6, 0, std::nullopt, {}};
    model.nodes[4] = core::Node{4, 6, 3, std::nullopt, {}};
    core::Section section;
    section.id = 1;
    section.shape = core::RectangularShape{0.1, 0.1};
    model.sections[1] = section;
    core::Member split;
    split.id = 3;
    split.start_node = 1;
    split.end_node = 2;
    split.section_id = 1;
    model.members[3] = split;
    core::Member truss = split;
    truss.id = 4;
    truss.start_node = 2;
    truss.end_node = 4;
    truss.kind = core::MemberKind::truss;
    model.members[4] = truss;
    // With load 4 removed the largest load id is 2, so the pieces start at 3. Id 4 then names a
    // piece as well as the user's load, and here both lead to load 4.
    model.member_loads[4] = core::MemberLoad{4, 1, 3, core::CoordinateSystem::local,
                                             core::UniformLoad{0, -1}};
    model.member_loads[2] = core::MemberLoad{2, 1, 4, core::CoordinateSystem::local,
                                             core::UniformLoad{0, -1}};
    auto refined = refine_members(model, 3);
    EXPECT_TRUE(refined);
    EXPECT_EQ(refined->member_parts.at(3), (std::vector<Id>{3, 5, 6}));
    EXPECT_EQ(refined->load_piece_owner, (std::map<Id, Id>{{3, 4}, {4, 4}, {5, 4}}));
    return *refined;
}

TEST(RefinedIds, EntitiesAreToldInTheUserIds) {
    const RefinedModel refined = refined_fixture();
    struct Case {
        Entity refined_entity;
        Entity user;
    };
    // An inner node has no counterpart among the user's nodes, so it is told as the member it lies
    // on: node 6 becomes member 3. Kinds that refinement does not renumber pass through, even
    // where the number, like 5 for a section, is also that of a part.
    const Case cases[] = {
        {{EntityKind::member, 6}, {EntityKind::member, 3}},
        {{EntityKind::member, 3}, {EntityKind::member, 3}},
        {{EntityKind::member, 4}, {EntityKind::member, 4}},
        {{EntityKind::node, 6}, {EntityKind::member, 3}},
        {{EntityKind::node, 2}, {EntityKind::node, 2}},
        {{EntityKind::member_load, 3}, {EntityKind::member_load, 4}},
        {{EntityKind::member_load, 2}, {EntityKind::member_load, 2}},
        {{EntityKind::nodal_load, 5}, {EntityKind::nodal_load, 5}},
        {{EntityKind::section, 5}, {EntityKind::section, 5}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(user_entity(refined, c.refined_entity), c.user)
            << core::entity_text(c.refined_entity);
    }
}

TEST(RefinedIds, EngineErrorsNameTheUserObjects) {
    namespace e = fem::fem_error;
    const RefinedModel refined = refined_fixture();
    struct Case {
        fem::FemError refined_error;
        fem::FemError user;
    };
    // Node 5 is an inner node, yet the last row expects this key back unchanged, since a DofKey
    // has room for a node id but not for a member.
    const fem::DofKey inner{5, fem::DofKind::Ux};
    // Where an error holds two ids, each is translated by its own kind: load 3 on member 6 becomes
    // load 4 on member 3. Other fields, such as the reason text, stay as they are, and an absent
    // member id stays absent.
    const Case cases[] = {
        {e::ElementFailure{5, fem::element_error::Mechanism{}},
         e::ElementFailure{3, fem::element_error::Mechanism{}}},
        {e::MissingReference{6, Entity{EntityKind::section, 1}},
         e::MissingReference{3, Entity{EntityKind::section, 1}}},
        {e::DoesNotExist{Entity{EntityKind::node, 5}},
         e::DoesNotExist{Entity{EntityKind::member, 3}}},
        {e::BucklingLoadReached{2, Id{6}}, e::BucklingLoadReached{2, Id{3}}},
        {e::BucklingLoadReached{2, std::nullopt}, e::BucklingLoadReached{2, std::nullopt}},
        {e::NonFiniteSelfWeight{5}, e::NonFiniteSelfWeight{3}},
        {e::NonFiniteMemberLoad{3}, e::NonFiniteMemberLoad{4}},
        {e::ThermalLoadRejected{5, "why"}, e::ThermalLoadRejected{4, "why"}},
        {e::MemberLoadOnMissingMember{3, 6}, e::MemberLoadOnMissingMember{4, 3}},
        {e::NonFiniteMemberLoad{2}, e::NonFiniteMemberLoad{2}},
        {e::MissingDof{inner}, e::MissingDof{inner}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(user_fem_error(refined, c.refined_error), c.user)
            << fem::fem_error_display(c.refined_error);
    }
}

}  // namespace
}  // namespace quillbeam::analysis
