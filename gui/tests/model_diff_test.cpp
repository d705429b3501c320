// The model diff, the merge rule, applying entries backwards and forwards, and entry labels.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/src/model/edit.hpp"
#include "gui/src/state/entry_apply.hpp"
#include "gui/src/state/entry_label.hpp"
#include "gui/src/state/model_diff.hpp"
#include "gui/tests/fixture_models.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;
namespace fixtures = quillbeam::gui::testing;
using core::EntityKind;

namespace {

// The model without its revision, for comparing states reached by different roads.
core::Model content(core::Model model) {
    // Applying an entry raises the revision even when it restores old content, so two models that
    // agree in everything else would still compare unequal. The model comes in by value, which
    // leaves the caller's revision alone for tests that check it separately.
    model.revision = 0;
    return model;
}

// Works on its own copy and returns it, so one base can feed several variants. The node must
// exist, since at() throws on a missing id. The check is EXPECT because a fatal gtest assertion
// can only be used in a function returning void.
core::Model moved_node(core::Model model, core::Id id, double x) {
    core::Node node = model.nodes.at(id);
    node.x = x;
    EXPECT_TRUE(core::replace_node(model, node));
    return model;
}

// The diff from `base` to `base` changed by `edit`.
template <typename Edit>
HistoryEntry diff_after(const core::Model& base, Edit&& edit) {
    // The edit runs on a copy, so base stays the before side of the diff. An ASSERT that fails
    // inside the edit leaves only that lambda; the diff is still taken from whatever was changed
    // up to then.
    core::Model changed = base;
    edit(changed);
    return diff_models(base, changed);
}

}  // namespace

// Diffing from an empty model turns every object of the fixture into an added record, which
// exposes the order of the maps. Code that walks an entry may count on that order: grouped by
// kind, then ascending id within a kind.
TEST(ModelDiff, RecordsComeMapByMapInAscendingId) {
    core::Model empty;
    const core::Model model = fixtures::cantilever_model();
    const HistoryEntry added = diff_models(empty, model);
    std::vector<core::Entity> keys;
    for (const auto& record : added.changes) {
        EXPECT_FALSE(record.before.has_value());
        keys.push_back(record.key);
    }
    // The order is part of what is checked, not just the set of keys: members come before the
    // materials and sections they refer to. These eight records are also the eight objects counted
    // in the Labels test.
    EXPECT_EQ(keys, (std::vector<core::Entity>{{EntityKind::node, 1},
                                               {EntityKind::node, 2},
                                               {EntityKind::member, 1},
                                               {EntityKind::material, 1},
                                               {EntityKind::section, 1},
                                               {EntityKind::support, 1},
                                               {EntityKind::load_case, 1},
                                               {EntityKind::nodal_load, 1}}));
    // Index 5 is the support record in the list above. Its value is a SupportAt, which carries the
    // node id along with the support.
    EXPECT_EQ(std::get<SupportAt>(*added.changes[5].after).node_id, 1u);
    EXPECT_FALSE(added.settings_change.has_value());
    EXPECT_TRUE(diff_models(model, model).empty());

    // A delete, an edit and an add of one map interleave by id.
    const HistoryEntry mixed = diff_after(model, [](core::Model& m) {
        // Load 1 goes and load 3 comes, so the records must read 1, 3: the deletion has no after
        // value, and the addition follows by id rather than being collected in a separate pass.
        ASSERT_TRUE(core::remove_nodal_load(m, 1));
        ASSERT_TRUE(core::add_nodal_load(m, {.id = 3, .load_case_id = 1, .node_id = 1}));
        m.analysis.max_iterations = 7;
    });
    // Three things changed but only two records result. The analysis settings are not a keyed
    // object; they travel in settings_change as a pair whose second half is the new value, here 7
    // iterations.
    ASSERT_EQ(mixed.changes.size(), 2u);
    EXPECT_EQ(mixed.changes[0].key.id, 1u);
    EXPECT_FALSE(mixed.changes[0].after.has_value());
    EXPECT_EQ(mixed.changes[1].key.id, 3u);
    ASSERT_TRUE(mixed.settings_change.has_value());
    EXPECT_EQ(mixed.settings_change->second.max_iterations, 7u);
}

// A NaN compares unequal to itself, so a value comparison reports a node holding one as changed
// even when nobody touched it. The test pins how diffing and merging behave then: an extra record,
// but no lost one.
TEST(ModelDiff, ANaNIsNeverEqualToItsCopy) {
    core::Model model = fixtures::cantilever_model();
    core::Node node = model.nodes.at(2);
    node.y = std::numeric_limits<double>::quiet_NaN();
    ASSERT_TRUE(core::replace_node(model, node));
    const HistoryEntry entry = diff_models(model, moved_node(model, 1, 0.5));
    ASSERT_EQ(entry.changes.size(), 2u);  // node 1 moved, node 2 "edited" by its NaN
    EXPECT_EQ(entry.changes[1].key, (core::Entity{EntityKind::node, 2}));

    // The two entries go there and back: node 1 moves to 0.5 and returns. Both hold records for
    // nodes 1 and 2, so they may merge. After merging, node 1 has equal before and after values
    // and is dropped, while node 2 still compares NaN with NaN and stays.
    HistoryEntry newest = entry;
    HistoryEntry back = diff_models(moved_node(model, 1, 0.5), model);
    ASSERT_TRUE(can_merge_entries(newest, back));
    merge_entries(newest, back);
    ASSERT_EQ(newest.changes.size(), 1u);  // node 1 came back; node 2 is never dropped
    EXPECT_EQ(newest.changes[0].key.id, 2u);
}

// Two consecutive entries may become one undo step only when they edit the same objects in the
// same way. Each row builds such a pair and states whether it merges.
TEST(ModelDiff, MergeRule) {
    core::Model base = fixtures::cantilever_model();
    // Nodes 4 and 5 give the load and settlement rows somewhere to go. They belong to the base, so
    // no row's entry contains their addition, which would block merging.
    ASSERT_TRUE(core::add_node(base, {.id = 4, .x = 9.0}));
    ASSERT_TRUE(core::add_node(base, {.id = 5, .x = 12.0}));
    // Node 4 starts with a settlement, so the rows that settle node 4 change an existing value,
    // while settling node 5 adds a new one to the same load case.
    core::LoadCase with_settlement = base.load_cases.at(1);
    with_settlement.support_displacements[4] = {.uy = -0.01};
    ASSERT_TRUE(core::replace_load_case(base, with_settlement));

    using Edit = std::function<void(core::Model&)>;
    // The factories capture by value because the returned edit runs later, in the loop over the
    // rows, when the factory's own parameters are gone.
    const auto move_node = [](core::Id id, double x) -> Edit {
        return [=](core::Model& m) { m = moved_node(m, id, x); };
    };
    const auto relabel_node = [](core::Model& m) {
        core::Node node = m.nodes.at(1);
        node.label = "A";
        ASSERT_TRUE(core::replace_node(m, node));
    };
    const auto load_to_node = [](core::Id node) -> Edit {
        return [=](core::Model& m) {
            core::NodalLoad load = m.nodal_loads.at(1);
            load.node_id = node;
            ASSERT_TRUE(core::replace_nodal_load(m, load));
        };
    };
    const auto load_to_case = [](core::Model& m) {
        ASSERT_TRUE(core::add_load_case(m, {.id = 2, .name = "Q"}));
        core::NodalLoad load = m.nodal_loads.at(1);
        load.load_case_id = 2;
        ASSERT_TRUE(core::replace_nodal_load(m, load));
    };
    const auto settle = [](core::Id node, double uy) -> Edit {
        return [=](core::Model& m) {
            core::LoadCase lc = m.load_cases.at(1);
            // The subscript creates a zero settlement if the node has none yet, so the same helper
            // serves node 4, which has one, and node 5, which does not.
            lc.support_displacements[node].uy = uy;
            ASSERT_TRUE(core::replace_load_case(m, lc));
        };
    };
    const auto material_e = [](double e) -> Edit {
        return [=](core::Model& m) {
            core::Material material = m.materials.at(1);
            material.young_modulus = e;
            ASSERT_TRUE(core::replace_material(m, material));
        };
    };
    const auto material_name = [](core::Model& m) {
        core::Material material = m.materials.at(1);
        material.name = "S355";
        ASSERT_TRUE(core::replace_material(m, material));
    };
    const auto iterations = [](std::uint32_t n) -> Edit { return [=](core::Model& m) { m.analysis.max_iterations = n; }; };
    const auto add_node = [](core::Model& m) { ASSERT_TRUE(core::add_node(m, {.id = 9})); };

    struct Row {
        const char* what;
        Edit first, second;
        bool merges;
    };
    // Being the same object is not enough for every kind. A node's position and its label stay
    // separate steps, and so do settlements of one load case at different nodes, whereas a
    // material's stiffness and its name merge.
    const Row rows[] = {
        {"a node dragged twice", move_node(1, 0.5), move_node(1, 0.7), true},
        {"dragged, then relabelled", move_node(1, 0.5), relabel_node, false},
        {"node 1, then node 2", move_node(1, 0.5), move_node(2, 3.5), false},
        {"a nodal load moved twice", load_to_node(1), load_to_node(4), true},
        {"its case, then its node", load_to_case, load_to_node(4), false},  // the first also adds a case
        {"a material twice", material_e(200e9), material_name, true},
        {"settlement at node 4, again at 4", settle(4, -0.02), settle(4, -0.03), true},
        {"settlement at node 4, then at 5", settle(4, -0.02), settle(5, -0.03), false},
        {"settings twice", iterations(7), iterations(9), true},
        {"settings on top of node moves", move_node(1, 0.5), iterations(9), false},
        {"an add never merges", add_node, move_node(1, 0.5), false},
    };
    for (const Row& row : rows) {
        // The second edit starts from the result of the first, so the two diffs share their middle
        // state, base to once and once to twice, as neighbouring history entries do.
        core::Model once = base;
        row.first(once);
        core::Model twice = once;
        row.second(twice);
        EXPECT_EQ(can_merge_entries(diff_models(base, once), diff_models(once, twice)), row.merges) << row.what;
    }

    // A load's case then its node, both edits of the load alone: the empty group sets agree.
    core::Model two_cases = base;
    // Case 2 exists before the first diff, so moving the load there gives one record. In the
    // table, load_to_case adds the case in the same entry, and that addition is what keeps the
    // pair apart.
    ASSERT_TRUE(core::add_load_case(two_cases, {.id = 2, .name = "Q"}));
    core::Model recased = two_cases;
    core::NodalLoad load = recased.nodal_loads.at(1);
    load.load_case_id = 2;
    ASSERT_TRUE(core::replace_nodal_load(recased, load));
    core::Model renoded = recased;
    load_to_node(4)(renoded);
    EXPECT_TRUE(can_merge_entries(diff_models(two_cases, recased), diff_models(recased, renoded)));
}

TEST(ModelDiff, MergingKeepsTheFirstBeforeAndDropsWhatCameBack) {
    const core::Model base = fixtures::cantilever_model();
    const core::Model a = moved_node(base, 1, 0.5);
    const core::Model b = moved_node(a, 1, 0.7);
    // The merged entry must equal a direct diff from base to b: the before value comes from the
    // first entry, the after value from the second, and the intermediate x of 0.5 leaves no trace.
    HistoryEntry newest = diff_models(base, a);
    merge_entries(newest, diff_models(a, b));
    EXPECT_EQ(newest, diff_models(base, b));

    // Moving back to the base makes before and after equal, so the record disappears and the entry
    // becomes empty instead of leaving an undo step that changes nothing.
    merge_entries(newest, diff_models(b, base));
    EXPECT_TRUE(newest.empty());

    // s2 stays equal to base, so the second diff takes the iterations from 7 back to their first
    // value. Settings collapse by the same rule as records.
    core::Model s1 = base, s2 = base;
    s1.analysis.max_iterations = 7;
    HistoryEntry settings = diff_models(base, s1);
    merge_entries(settings, diff_models(s1, s2));
    EXPECT_TRUE(settings.empty());
}

TEST(ModelDiff, UndoAndRedoOrderTheirWritesAndRemovals) {
    // Added in one frame: a node, a member on it and a nodal load on the node. Undo must remove
    // the load, then the member, then the node; each removal passes its reference check.
    const core::Model base = fixtures::cantilever_model();
    // The four additions form a chain of references: member 2 and nodal load 2 need node 3, and
    // member load 1 needs member 2. Removing them in the order they were recorded would take node
    // 3 while it is still in use.
    core::Model grown = base;
    ASSERT_TRUE(core::add_node(grown, {.id = 3, .x = 6.0}));
    ASSERT_TRUE(core::add_member(grown, {.id = 2, .start_node = 2, .end_node = 3, .material_id = 1, .section_id = 1}));
    ASSERT_TRUE(core::add_nodal_load(grown, {.id = 2, .load_case_id = 1, .node_id = 3, .fx = 5.0}));
    ASSERT_TRUE(core::add_member_load(grown, {.id = 1, .load_case_id = 1, .member_id = 2}));
    const HistoryEntry added = diff_models(base, grown);

    core::Model undone = grown;
    ASSERT_TRUE(apply_entry_backward(added, undone));
    EXPECT_EQ(content(undone), content(base));
    // Undo counts as new edits: four records give four removals, and each raises the revision by
    // one. Anything comparing revisions therefore sees the undone model as changed.
    EXPECT_EQ(undone.revision, grown.revision + added.changes.size());  // never lowered

    // Deleting the member with its load: redo removes the load before the member, undo writes
    // the member last.
    const HistoryEntry deleted = diff_models(grown, base);
    // This entry holds the same four objects with before and after swapped, so going forward now
    // removes and going backward writes. The second call continues from the first one's result,
    // which makes it a full round trip.
    core::Model redone = grown;
    ASSERT_TRUE(apply_entry_forward(deleted, redone));
    EXPECT_EQ(content(redone), content(base));
    ASSERT_TRUE(apply_entry_backward(deleted, redone));
    EXPECT_EQ(content(redone), content(grown));
}

TEST(ModelDiff, UndoOfAProfileChangeGivesEveryMemberItsOwnStateBack) {
    // Member 1 is given the profile, so replacing the profile also rewrites the member's section
    // from 1 to 2. The diff sees two changed objects although only one call was made, and undo
    // must restore both.
    core::Model base = fixtures::cantilever_model();
    core::Section other;
    other.id = 2;
    other.name = "R2";
    ASSERT_TRUE(core::add_section(base, other));
    ASSERT_TRUE(core::add_member_profile(base, {.id = 1, .name = "P", .section_id = 1, .material_id = 1}));
    ASSERT_TRUE(core::set_member_profile(base, 1, 1));
    core::Model changed = base;
    ASSERT_TRUE(core::replace_member_profile(changed, {.id = 1, .name = "P", .section_id = 2, .material_id = 1}));
    ASSERT_EQ(changed.members.at(1).section_id, 2u);
    const HistoryEntry entry = diff_models(base, changed);
    ASSERT_EQ(entry.changes.size(), 2u);  // the member and the profile
    ASSERT_TRUE(apply_entry_backward(entry, changed));
    EXPECT_EQ(content(changed), content(base));
}

TEST(ModelDiff, ARefusedRemovalIsReturnedUnchanged) {
    const core::Model base = fixtures::cantilever_model();
    core::Model grown = base;
    ASSERT_TRUE(core::add_member(grown, {.id = 2, .start_node = 2, .end_node = 1, .material_id = 1, .section_id = 1}));
    // The entry is taken before member load 4 is added, so it knows nothing of that load. Undo has
    // to remove member 2, the model refuses because the load still uses it, and the caller gets
    // the model's own error naming both objects.
    const HistoryEntry entry = diff_models(base, grown);
    ASSERT_TRUE(core::add_member_load(grown, {.id = 4, .load_case_id = 1, .member_id = 2}));  // outside the entry
    const auto outcome = apply_entry_backward(entry, grown);
    ASSERT_FALSE(outcome.has_value());
    EXPECT_EQ(outcome.error(), (core::ModelError{core::model_error::InUse{{EntityKind::member, 2},
                                                                           {EntityKind::member_load, 4}}}));
}

TEST(ModelDiff, Labels) {
    const core::Model base = fixtures::cantilever_model();
    struct Row {
        HistoryEntry entry;
        const char* label;
    };
    core::Model settings = base;
    settings.analysis.member_subdivisions = 8;
    // One edit and one addition in the same entry: with mixed kinds of change the label falls back
    // to "edit" and the total count, here 2.
    core::Model add_and_edit = moved_node(base, 1, 0.5);
    ASSERT_TRUE(core::add_node(add_and_edit, {.id = 7}));
    // The settings change as well as node 1, yet the label names only the node. Settings are
    // mentioned only when the entry has no object records.
    core::Model edit_with_settings = moved_node(settings, 1, 0.5);
    const Row rows[] = {
        {diff_models(base, moved_node(base, 2, 4.0)), "edit node 2"},
        {diff_after(base, [](core::Model& m) { core::set_support(m, 2, {.uy = true}); }), "add support at node 2"},
        {diff_after(base, [](core::Model& m) { ASSERT_TRUE(core::remove_nodal_load(m, 1)); }), "delete nodal load 1"},
        {diff_models(core::Model{}, base), "add 8 objects"},
        {diff_models(base, core::Model{}), "delete 8 objects"},
        {diff_models(base, add_and_edit), "edit 2 objects"},
        {diff_models(base, settings), "change the analysis settings"},
        {diff_models(base, edit_with_settings), "edit node 1"},
        {HistoryEntry{}, "nothing"},
    };
    for (const Row& row : rows) EXPECT_EQ(history_entry_label(row.entry), row.label);
}

TEST(ModelDiff, FieldGroupsAndSettlementNodes) {
    core::Member a{.id = 1, .start_node = 1, .end_node = 2};
    core::Member b = a;
    // Two different releases are changed on purpose: the masks must still agree, so releasing one
    // end and then another can count as the same kind of edit. Adding a label to b brings in a
    // second group and the masks part.
    b.releases.start_moment = true;
    core::Member c = a;
    c.releases.end_axial = true;
    EXPECT_EQ(changed_field_mask(a, b), changed_field_mask(a, c));  // all six releases: one group
    b.label = "x";
    EXPECT_NE(changed_field_mask(a, b), changed_field_mask(a, c));

    core::LoadCase before{.id = 1};
    // One node for each case: 3 is erased, 4 holds a NaN and so differs from its copy, 5 is added
    // with zeros, which still counts as a change, and 6 is equal on both sides and must not be
    // listed.
    before.support_displacements = {{3, {.ux = 1.0}}, {4, {.uy = std::nan("")}}, {6, {}}};
    core::LoadCase after = before;
    after.support_displacements.erase(3);
    after.support_displacements[5] = {};
    EXPECT_EQ(changed_displacement_nodes(before, after), (std::vector<core::Id>{3, 4, 5}));

    core::SectionShape i1 = core::IProfileShape{.height = 0.3};
    core::SectionShape i2 = core::IProfileShape{.height = 0.3};
    core::SectionShape t = core::TSectionShape{.height = 0.3};
    EXPECT_TRUE(section_shape_eq(i1, i2));
    EXPECT_FALSE(section_shape_eq(i1, t));
}
