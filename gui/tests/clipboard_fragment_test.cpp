// Copying a part of the model into a fragment and pasting it back with fresh ids.

#include <gtest/gtest.h>

#include <cmath>

#include "core/src/model/edit.hpp"
#include "gui/src/tools/clipboard_fragment.hpp"
#include "gui/tests/fixture_models.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;
namespace fixtures = quillbeam::gui::testing;

namespace {

// Items go into an ordered set, so the order in which a test lists them cannot affect the
// fragment, and a repeated item counts once.
Selection select(std::initializer_list<SelectionItem> items) {
    Selection selection;
    selection.items = items;
    return selection;
}

// Two bays on three nodes: member 1 (1→2), member 2 (2→3); node 1 fixed with a settlement in
// case 1, a member load on member 1 and a nodal load on node 2.
core::Model two_bays() {
    // The checks in this helper are EXPECT and not ASSERT because a fatal assertion returns
    // without a value, which a function returning a model cannot do. A failed step is therefore
    // reported, but the test carries on with an incomplete model.
    core::Model model = fixtures::cantilever_model();
    EXPECT_TRUE(core::add_node(model, {.id = 3, .x = 6.0}));
    EXPECT_TRUE(core::add_member(model, {.id = 2, .start_node = 2, .end_node = 3, .material_id = 1, .section_id = 1}));
    EXPECT_TRUE(core::add_member_load(model, {.id = 1, .load_case_id = 1, .member_id = 1}));
    // The case is edited as a copy and handed back through replace_load_case, so the settlement
    // passes through the model's edit function like the other additions here.
    core::LoadCase lc = model.load_cases.at(1);
    lc.support_displacements[1] = {.uy = -0.01};
    EXPECT_TRUE(core::replace_load_case(model, lc));
    return model;
}

}  // namespace

// Only member 1 is selected in the first half, so both nodes, the support, the settlement and the
// loads must be found by following that member and its ends.
TEST(ClipboardFragment, TakesEndNodesTheirObjectsAndMembersBetweenSelectedNodes) {
    const core::Model model = two_bays();
    const auto one_member = fragment_from_selection(model, select({{SelectionKind::member, 1}}));
    ASSERT_TRUE(one_member.has_value());
    // The size is asserted fatally because the next line indexes the vector.
    ASSERT_EQ(one_member->nodes.size(), 2u);
    EXPECT_EQ(one_member->nodes[0].id, 1u);
    ASSERT_EQ(one_member->members.size(), 1u);
    EXPECT_EQ(one_member->supports.size(), 1u);
    EXPECT_EQ(one_member->settlements, (std::vector<FragmentSettlement>{{1, 1, {.uy = -0.01}}}));
    EXPECT_EQ(one_member->nodal_loads.size(), 1u);
    EXPECT_EQ(one_member->member_loads.size(), 1u);
    EXPECT_EQ(default_base_point(*one_member), (core::Vec2{0.0, 0.0}));

    // Nodes 2 and 3 without member 2: the member comes along; member 1 does not.
    const auto two_nodes = fragment_from_selection(model, select({{SelectionKind::node, 2}, {SelectionKind::node, 3}}));
    ASSERT_TRUE(two_nodes.has_value());
    ASSERT_EQ(two_nodes->members.size(), 1u);
    EXPECT_EQ(two_nodes->members[0].id, 2u);
    // The model's one member load sits on member 1, which stays out because its start node 1 is
    // not selected.
    EXPECT_TRUE(two_nodes->member_loads.empty());

    // Both an empty selection and one naming only ids the model lacks give no fragment at all,
    // rather than an empty one.
    EXPECT_FALSE(fragment_from_selection(model, Selection{}).has_value());
    EXPECT_FALSE(fragment_from_selection(model, select({{SelectionKind::node, 99}, {SelectionKind::member, 98}})));
}

TEST(ClipboardFragment, PastedNodesJoinWithinAMicrometre) {
    // The two gaps lie either side of 1e-6 m: 5e-7 must join and 2e-6 must not.
    for (const auto& [gap, joins] : {std::pair{5e-7, true}, std::pair{2e-6, false}}) {
        // Each gap gets a fresh model, since nodes pasted in the first pass could otherwise be
        // joined in the second.
        core::Model model = two_bays();
        const auto fragment = fragment_from_selection(model, select({{SelectionKind::member, 2}}));
        ASSERT_TRUE(fragment.has_value());
        // Node 2 (3, 0) lands beside node 3 (6, 0); node 3 lands at (9 + gap, 0).
        const auto outcome = insert_fragment(*fragment, model, 3.0 + gap, 0.0);
        ASSERT_TRUE(outcome.has_value());
        // The end near x = 9 meets no node and is created either way. The end near x = 6 adds a
        // second node only when the gap is too wide to join.
        EXPECT_EQ(outcome->created_nodes.size(), joins ? 1u : 2u) << gap;
        // Even when joined, the pasted member runs from node 3 to a new node, so it does not
        // coincide with member 2 and has to be created.
        EXPECT_EQ(outcome->created_members.size(), 1u);
        const core::Member& pasted = model.members.at(outcome->created_members[0]);
        EXPECT_EQ(pasted.start_node == 3, joins) << gap;
    }
}

TEST(ClipboardFragment, APasteOntoItselfReusesEverythingButAddsTheLoadsAgain) {
    core::Model model = two_bays();
    const core::Model before = model;
    const auto fragment = fragment_from_selection(model, select({{SelectionKind::member, 1}, {SelectionKind::member, 2}}));
    ASSERT_TRUE(fragment.has_value());
    const auto outcome = insert_fragment(*fragment, model, 0.0, 0.0);
    ASSERT_TRUE(outcome.has_value());
    // Comparing whole outcomes also proves that the created lists are empty and nothing was
    // skipped, since those fields keep their defaults. The settlement is not counted because node
    // 1 already has it.
    PasteOutcome loads_again;
    loads_again.added_loads = 2;  // the nodal load and the member load
    EXPECT_EQ(*outcome, loads_again);
    EXPECT_EQ(model.nodes, before.nodes);
    EXPECT_EQ(model.members, before.members);
    EXPECT_EQ(model.supports, before.supports);
    EXPECT_EQ(model.load_cases, before.load_cases);
    EXPECT_EQ(model.nodal_loads.size(), 2u);
    EXPECT_EQ(model.member_loads.size(), 2u);
    // The repeated load takes id 2 and refers to the existing member 1, which the paste reused.
    EXPECT_EQ(model.member_loads.at(2).member_id, 1u);
}

// A pasted node that lands on a node with its own support keeps that support and its
// settlements; a copied settlement goes only where the case has none, in held directions.
TEST(ClipboardFragment, ANodeLandedOnKeepsItsOwnSettlements) {
    core::Model model = two_bays();
    ASSERT_TRUE(core::add_node(model, {.id = 10, .x = 20.0}));
    ASSERT_TRUE(core::add_node(model, {.id = 11, .x = 23.0}));
    core::set_support(model, 10, {.uy = true});                 // a roller with its own settlement
    core::set_support(model, 11, {.ux = true, .rz = true});      // holds x and the rotation
    core::LoadCase lc = model.load_cases.at(1);
    lc.support_displacements[10] = {.uy = -0.05};
    // Node 2 settles in all three directions, but its copy lands on node 11, which holds only x
    // and the rotation. The uy of -0.003 must therefore be dropped.
    lc.support_displacements[2] = {.ux = 0.002, .uy = -0.003, .rz = 0.004};
    core::set_support(model, 2, {.ux = true, .uy = true, .rz = true});
    ASSERT_TRUE(core::replace_load_case(model, lc));

    const auto fragment = fragment_from_selection(model, select({{SelectionKind::member, 1}}));
    ASSERT_TRUE(fragment.has_value());
    // The offset of 20 takes node 1 from x = 0 to 20 and node 2 from x = 3 to 23, exactly onto the
    // two prepared nodes.
    const auto outcome = insert_fragment(*fragment, model, 20.0, 0.0);  // nodes 1, 2 onto 10, 11
    ASSERT_TRUE(outcome.has_value());
    EXPECT_TRUE(outcome->created_nodes.empty());
    // Node 1's settlement of -0.01 is not counted, because node 10 already has -0.05 in that case.
    EXPECT_EQ(outcome->added_loads, 3u);  // the settlement at node 11, the nodal and the member load
    const auto& settlements = model.load_cases.at(1).support_displacements;
    EXPECT_EQ(settlements.at(10), (core::SupportDisplacement{.uy = -0.05}));
    EXPECT_EQ(settlements.at(11), (core::SupportDisplacement{.ux = 0.002, .rz = 0.004}));
    EXPECT_EQ(model.supports.at(10), (core::Support{.uy = true}));
    EXPECT_EQ(model.supports.at(11), (core::Support{.ux = true, .rz = true}));
}

TEST(ClipboardFragment, DeletedMaterialsAndCasesAreSkippedAndCounted) {
    core::Model model = two_bays();
    // The fragment is taken before the deletions, so it still refers to a material and later a
    // case that the model no longer has.
    const auto fragment = fragment_from_selection(model, select({{SelectionKind::member, 1}}));
    ASSERT_TRUE(fragment.has_value());
    ASSERT_TRUE(core::remove_member_load(model, 1));
    ASSERT_TRUE(core::remove_member(model, 1));
    ASSERT_TRUE(core::remove_member(model, 2));
    ASSERT_TRUE(core::remove_material(model, 1));
    const auto outcome = insert_fragment(*fragment, model, 0.0, 5.0);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->created_nodes.size(), 2u);
    EXPECT_TRUE(outcome->created_members.empty());
    EXPECT_EQ(outcome->skipped_members, 1u);
    // Case 1 still exists here, so the settlement and the nodal load are pasted with the new nodes
    // and only the member load is lost.
    EXPECT_EQ(outcome->skipped_loads, 1u);  // the member load of the skipped member

    // Nodal load 2 is the copy made by the paste above; load 1 is the original.
    for (const core::Id id : {1, 2}) ASSERT_TRUE(core::remove_nodal_load(model, id));
    core::LoadCase lc = model.load_cases.at(1);
    lc.support_displacements.clear();
    ASSERT_TRUE(core::replace_load_case(model, lc));
    ASSERT_TRUE(core::remove_load_case(model, 1));
    const auto no_case = insert_fragment(*fragment, model, 0.0, 10.0);
    ASSERT_TRUE(no_case.has_value());
    // The member load has lost both its member and its case, yet it counts once.
    EXPECT_EQ(no_case->skipped_loads, 3u);  // the settlement, the nodal load, the member load
}

TEST(ClipboardFragment, IdsFollowTheLargestAndProfilesMustStillFit) {
    core::Model model = two_bays();
    ASSERT_TRUE(core::add_member_profile(model, {.id = 1, .name = "P", .section_id = 1, .material_id = 1}));
    ASSERT_TRUE(core::set_member_profile(model, 1, 1));
    // This copy keeps profile 1 as it was when the fragment was taken, while the other model's
    // profile is changed further down.
    core::Model kept = model;
    const auto fragment = fragment_from_selection(model, select({{SelectionKind::member, 1}}));
    ASSERT_TRUE(fragment.has_value());

    const auto same = insert_fragment(*fragment, kept, 0.0, 5.0);
    ASSERT_TRUE(same.has_value());
    // The model has nodes 1 to 3 and members 1 and 2, so new ids start at 4 and 3.
    EXPECT_EQ(same->created_nodes, (std::vector<core::Id>{4, 5}));
    EXPECT_EQ(same->created_members, (std::vector<core::Id>{3}));
    EXPECT_EQ(kept.members.at(3).profile_id, std::optional<core::Id>(1));

    core::Section other;
    other.id = 2;
    ASSERT_TRUE(core::add_section(model, other));
    // Profile 1 still exists under the same id but now names section 2, while the copied member
    // has section 1. Finding the id is thus not enough to keep the link.
    ASSERT_TRUE(core::replace_member_profile(model, {.id = 1, .name = "P", .section_id = 2, .material_id = 1}));
    const auto changed = insert_fragment(*fragment, model, 0.0, 5.0);
    ASSERT_TRUE(changed.has_value());
    const core::Member& pasted = model.members.at(changed->created_members[0]);
    EXPECT_EQ(pasted.section_id, 1u);  // its own section and material, no profile
    EXPECT_FALSE(pasted.profile_id.has_value());
}

TEST(ClipboardFragment, NonFiniteOffsetsChangeNothing) {
    core::Model model = two_bays();
    core::Node far = model.nodes.at(2);
    far.x = 1e308;
    ASSERT_TRUE(core::replace_node(model, far));
    const core::Model before = model;
    const auto fragment = fragment_from_selection(model, select({{SelectionKind::member, 1}}));
    ASSERT_TRUE(fragment.has_value());
    // The sum 1e308 + 1.7e308 exceeds the largest double, about 1.8e308, and becomes infinite, so
    // checking the offsets alone would miss the third case.
    for (const auto& [dx, dy] : {std::pair{std::nan(""), 0.0}, std::pair{0.0, HUGE_VAL}, std::pair{1.7e308, 0.0}}) {
        // The last offset is finite, but node 2 at 1e308 m moved by it is not.
        const auto outcome = insert_fragment(*fragment, model, dx, dy);
        ASSERT_FALSE(outcome.has_value());
        EXPECT_TRUE(std::holds_alternative<paste_error::NonFinite>(outcome.error()));
        // In the third case node 1 would land at a finite 1.7e308, so a paste that inserted nodes
        // before checking them all would leave it behind and fail here.
        EXPECT_EQ(model, before);
    }
}
