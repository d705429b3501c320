/*
 * Checks how refine_members divides the members of a model into n parts and how the RefinedModel
 * it returns leads from each new record back to the user's. A test fills a Fixture through chained
 * calls, refines its model, then reads the refined records together with the owner maps, because a
 * wrong id in either would credit a result to the wrong member. Many ids are compared as exact
 * numbers, so the tests also fix the order in which nodes, parts and load pieces are created.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <variant>
#include <vector>

#include "analysis/src/refine.hpp"

namespace quillbeam::analysis {
namespace {

using core::Id;

// Records go straight into the maps, so the fixture starts at revision 0.
struct Fixture {
    core::Model model;

    // Gives each test material 1, load case 1 and two sections, so a member needs just its nodes
    // and, where it matters, a section id. Section 1 is a rectangle; section 2 has zero as its
    // second shape value and serves for bars without bending.
    Fixture() {
        core::Material steel;
        steel.id = 1;
        steel.name = "steel";
        steel.young_modulus = 210e9;
        steel.poisson_ratio = 0.3;
        model.materials[1] = steel;
        core::Section bending;
        bending.id = 1;
        bending.name = "rect";
        bending.shape = core::RectangularShape{0.1, 0.2};
        model.sections[1] = bending;
        core::Section rope;
        rope.id = 2;
        rope.name = "rope";
        rope.shape = core::GenericShape{1e-3, 0.0};
        model.sections[2] = rope;
        core::LoadCase lc;
        lc.id = 1;
        lc.name = "dead";
        model.load_cases[1] = lc;
    }
    Fixture& node(Id id, double x, double y) {
        model.nodes[id] = core::Node{id, x, y, std::nullopt, {}};
        return *this;
    }
    // Returns the stored record and not the fixture, so this call ends a chain and the caller can
    // set kind, releases or label in place. An id used twice replaces the earlier record.
    core::Member& member(Id id, Id start, Id end, Id section = 1) {
        core::Member m;
        m.id = id;
        m.start_node = start;
        m.end_node = end;
        m.material_id = 1;
        m.section_id = section;
        model.members[id] = m;
        return model.members[id];
    }
    // Puts the load in load case 1 and in global axes; LoadsAreDividedOverTheParts checks that the
    // pieces inherit both.
    Fixture& load(Id id, Id member_id, core::MemberLoadKind kind) {
        model.member_loads[id] =
            core::MemberLoad{id, 1, member_id, core::CoordinateSystem::global, kind};
        return *this;
    }
    // The pieces of the refined model on each part of a member, in load id order.
    static std::vector<core::MemberLoadKind> pieces_on(const RefinedModel& r, Id part) {
        std::vector<core::MemberLoadKind> out;
        // Pieces are numbered load by load, so a position in the returned vector tells which load
        // the piece came from.
        for (const auto& [id, l] : r.model.member_loads) {
            if (l.member_id == part) out.push_back(l.kind);
        }
        return out;
    }
};

TEST(RefineMembers, BelowTwoPartsCopiesTheModel) {
    // Zero counts as no division, just like one: the owner map stays empty and user_member_of
    // answers with the id it was given.
    for (std::uint32_t n : {0u, 1u}) {
        Fixture f;
        f.node(1, 0, 0).node(2, 4, 0).member(1, 1, 2);
        f.load(1, 1, core::UniformLoad{0, -1});
        auto refined = refine_members(f.model, n);
        ASSERT_TRUE(refined);
        EXPECT_EQ(refined->model, f.model);
        EXPECT_EQ(refined->member_parts.at(1), (std::vector<Id>{1}));
        EXPECT_TRUE(refined->part_member_owner.empty());
        EXPECT_EQ(user_member_of(*refined, 1), 1u);
    }
}

TEST(RefineMembers, IdsAreConsecutiveMemberByMember) {
    Fixture f;
    // The largest node id is 10 and the largest member id 7, so new nodes count from 11 and new
    // parts from 8, in separate sequences. Gaps below, such as node 3 or member 4, are not filled.
    f.node(1, 0, 0).node(2, 8, 0).node(10, 0, 8).node(4, 8, 8);
    f.member(3, 1, 2);
    f.member(5, 10, 4);
    // A truss is left whole and uses up no ids.
    f.member(7, 1, 10).kind = core::MemberKind::truss;
    f.node(9, 1, 1);
    f.model.nodes[9].label = "lonely";
    const core::Model before = f.model;
    auto refined = refine_members(f.model, 4);
    ASSERT_TRUE(refined);
    EXPECT_EQ(f.model, before);
    EXPECT_EQ(refined->member_parts.at(3), (std::vector<Id>{3, 8, 9, 10}));
    EXPECT_EQ(refined->member_parts.at(5), (std::vector<Id>{5, 11, 12, 13}));
    EXPECT_EQ(refined->member_parts.at(7), (std::vector<Id>{7}));
    const auto& m = refined->model;
    const double xs[] = {2, 4, 6};
    // Member 3 is 8 long, so four parts of 2 put its inner nodes 11 to 13 at x = 2, 4 and 6.
    // Member 5 comes next and gets 14 to 16 at y = 8.
    for (int i = 0; i < 3; ++i) {
        const core::Node& n = m.nodes.at(Id(11 + i));
        EXPECT_EQ(n.x, xs[i]);
        EXPECT_EQ(n.y, 0.0);
        EXPECT_FALSE(n.label);
        EXPECT_EQ(refined->inner_node_owner.at(Id(11 + i)), 3u);
        EXPECT_EQ(m.nodes.at(Id(14 + i)).y, 8.0);
        EXPECT_EQ(refined->inner_node_owner.at(Id(14 + i)), 5u);
    }
    // Chains of parts run from start to end node.
    EXPECT_EQ(m.members.at(3).start_node, 1u);
    EXPECT_EQ(m.members.at(3).end_node, 11u);
    EXPECT_EQ(m.members.at(9).start_node, 12u);
    EXPECT_EQ(m.members.at(10).end_node, 2u);
    EXPECT_EQ(m.members.at(13).end_node, 4u);
    for (Id part : {3, 8, 9, 10}) EXPECT_EQ(user_member_of(*refined, part), 3u);
    for (Id part : {5, 11, 12, 13}) EXPECT_EQ(user_member_of(*refined, part), 5u);
    EXPECT_EQ(user_member_of(*refined, 7), 7u);
    EXPECT_EQ(m.nodes.at(9), before.nodes.at(9));
    // Two divided members add three parts and three nodes each: 3 + 6 = 9 members and 5 + 6 = 11
    // nodes.
    EXPECT_EQ(m.members.size(), 9u);
    EXPECT_EQ(m.nodes.size(), 11u);
}

TEST(RefineMembers, PinnedBarsStayWholeUnlessTheyBend) {
    Fixture f;
    f.node(1, 0, 0).node(2, 3, 0);
    // Pinned at both ends, on section 2 and without a bow, this bar stays in one part, so the
    // first new ids, 4 and 5, go to member 2.
    core::Member& rope = f.member(1, 1, 2, 2);
    rope.releases.start_moment = rope.releases.end_moment = true;
    core::Member& beam = f.member(2, 1, 2, 1);
    beam.releases.start_moment = beam.releases.end_moment = true;
    beam.bow_imperfection = 0.01;
    beam.label = "B";
    // Differs from member 1 by the start shear release alone, and that is enough for it to be
    // divided.
    core::Member& shear = f.member(3, 1, 2, 2);
    shear.releases.start_moment = shear.releases.end_moment = shear.releases.start_shear = true;
    auto refined = refine_members(f.model, 3);
    ASSERT_TRUE(refined);
    EXPECT_EQ(refined->member_parts.at(1), (std::vector<Id>{1}));
    ASSERT_EQ(refined->member_parts.at(2), (std::vector<Id>{2, 4, 5}));
    ASSERT_EQ(refined->member_parts.at(3).size(), 3u);
    const auto& m = refined->model.members;
    // A release belongs to an end of the user's member: part 2 keeps the start hinge and part 5
    // the end hinge, while the joints between parts stay rigid. Hinges copied to the inner joints
    // would turn the chain into a mechanism.
    EXPECT_TRUE(m.at(2).releases.start_moment);
    EXPECT_FALSE(m.at(2).releases.end_moment);
    EXPECT_EQ(m.at(4).releases, core::EndReleases{});
    EXPECT_FALSE(m.at(5).releases.start_moment);
    EXPECT_TRUE(m.at(5).releases.end_moment);
    // The bow value is copied to each part as it stands, not divided by three.
    for (Id part : {2, 4, 5}) {
        EXPECT_EQ(m.at(part).bow_imperfection, 0.01);
        EXPECT_EQ(m.at(part).label, "B");
        EXPECT_EQ(m.at(part).section_id, 1u);
    }
    // Shear release at the start: kept on part 0 only.
    EXPECT_TRUE(m.at(3).releases.start_shear);
    EXPECT_FALSE(m.at(refined->member_parts.at(3)[1]).releases.start_shear);
}

TEST(RefineMembers, LoadsAreDividedOverTheParts) {
    const double L = 8.0;
    Fixture f;
    f.node(1, 0, 0).node(2, L, 0).member(1, 1, 2);
    f.load(4, 1, core::ConcentratedForceLoad{L / 2, 0, -10});
    // Each part is 2 long and this load runs from 0.8 to 4.8. Part 0 gets 0.8 to 2.0, part 1 is
    // covered fully and gets a plain uniform load, part 2 gets 0 to 0.8 and part 3 nothing.
    f.load(5, 1, core::PartialUniformLoad{0.1 * L, 0.6 * L, 0, -2});
    f.load(6, 1, core::ThermalLoad{20, 5});
    // Goes from 0 to -4 over a length of 8, or -0.5 per unit, so part 1, from 2 to 4, carries -1
    // to -2.
    f.load(7, 1, core::LinearlyVaryingLoad{0, L, 0, 0, 0, -4});
    auto refined = refine_members(f.model, 4);
    ASSERT_TRUE(refined);
    const auto& parts = refined->member_parts.at(1);
    ASSERT_EQ(parts.size(), 4u);
    // The pieces replace the load; keeping it as well would count it twice.
    EXPECT_FALSE(refined->model.member_loads.contains(4));
    // The point load at L/2 starts part 2 at position 0.
    const auto p2 = Fixture::pieces_on(*refined, parts[2]);
    ASSERT_FALSE(p2.empty());
    EXPECT_EQ(std::get<core::ConcentratedForceLoad>(p2.front()),
              (core::ConcentratedForceLoad{0, 0, -10}));
    const auto p0 = Fixture::pieces_on(*refined, parts[0]);
    ASSERT_EQ(p0.size(), 3u);  // partial, thermal, linear
    const auto& partial = std::get<core::PartialUniformLoad>(p0[0]);
    EXPECT_NEAR(partial.start, 0.8, 1e-12);
    EXPECT_NEAR(partial.end, 2.0, 1e-12);
    EXPECT_EQ(std::get<core::ThermalLoad>(p0[1]), (core::ThermalLoad{20, 5}));
    const auto p1 = Fixture::pieces_on(*refined, parts[1]);
    ASSERT_EQ(p1.size(), 3u);
    EXPECT_EQ(std::get<core::UniformLoad>(p1[0]), (core::UniformLoad{0, -2}));
    const auto& lin = std::get<core::LinearlyVaryingLoad>(p1[2]);
    EXPECT_NEAR(lin.qy_start, -1.0, 1e-12);
    EXPECT_NEAR(lin.qy_end, -2.0, 1e-12);
    ASSERT_EQ(p2.size(), 4u);
    EXPECT_NEAR(std::get<core::PartialUniformLoad>(p2[1]).end, 0.8, 1e-12);
    EXPECT_EQ(Fixture::pieces_on(*refined, parts[3]).size(), 2u);
    // Every piece knows its load; pieces take the next ids in order of creation.
    std::map<Id, std::size_t> per_load;
    for (const auto& [piece, load] : refined->load_piece_owner) {
        ++per_load[load];
        EXPECT_GT(piece, 7u);
        EXPECT_EQ(refined->model.member_loads.at(piece).load_case_id, 1u);
        EXPECT_EQ(refined->model.member_loads.at(piece).coordinate_system,
                  core::CoordinateSystem::global);
    }
    // The point load gives one piece, the partial load three, and the thermal and linear loads one
    // on each of the four parts.
    EXPECT_EQ(per_load, (std::map<Id, std::size_t>{{4, 1}, {5, 3}, {6, 4}, {7, 4}}));
    EXPECT_EQ(refined->load_piece_owner.begin()->first, 8u);
    EXPECT_EQ(refined->load_piece_owner.at(8), 4u);
}

TEST(RefineMembers, FailuresNameTheModelError) {
    {
        Fixture f;
        f.node(1, 0, 0).member(1, 1, 2);
        auto refined = refine_members(f.model, 2);
        ASSERT_FALSE(refined);
        EXPECT_EQ(refined.error(), core::not_found(core::EntityKind::node, 2));
    }
    {
        Fixture f;
        // An infinite coordinate leaves no finite length to divide, and the error carries the id
        // of the member, 6, not that of the node.
        f.node(1, 0, 0).node(2, std::numeric_limits<double>::infinity(), 0).member(6, 1, 2);
        auto refined = refine_members(f.model, 2);
        ASSERT_FALSE(refined);
        EXPECT_EQ(refined.error(), core::ModelError{core::model_error::Degenerate{6}});
    }
}

TEST(RefineMembers, NodalLoadsAndSupportsStayOnTheUserNodes) {
    Fixture f;
    f.node(1, 0, 0).node(2, 0, 6).member(1, 1, 2);
    core::Support fixed;
    fixed.ux = fixed.uy = fixed.rz = true;
    f.model.supports[1] = fixed;
    // Keyed by node id, so it carries over unchanged as long as refinement keeps the ids of the
    // user's nodes.
    f.model.load_cases[1].support_displacements[1] = core::SupportDisplacement{0.01, 0, 0};
    f.model.load_cases[1].sway_imperfection = 1.0 / 200;
    core::NodalLoad p;
    p.id = 1;
    p.load_case_id = 1;
    p.node_id = 2;
    p.fx = 5;
    f.model.nodal_loads[1] = p;
    auto refined = refine_members(f.model, 3);
    ASSERT_TRUE(refined);
    EXPECT_EQ(refined->model.supports, f.model.supports);
    EXPECT_EQ(refined->model.nodal_loads, f.model.nodal_loads);
    EXPECT_EQ(refined->model.load_cases, f.model.load_cases);
    // Two nodes, two added parts and one replaced member.
    EXPECT_EQ(refined->model.revision, f.model.revision + 5);
    EXPECT_EQ(refined->model.nodes.at(3).y, 2.0);
}

}  // namespace
}  // namespace quillbeam::analysis
