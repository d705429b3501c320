/*
 * Checks the functions that edit a Model in place through its records of nodes, members, loads,
 * sections and the like. An accepted edit raises the revision by one, and replacing or removing
 * returns the earlier record; a refused edit returns an error and leaves the model as it was.
 * Adding does not look at references, whereas removing refuses while another record still uses the
 * object. Refusals are tested by handing the edited model and a copy to expect_refused, so the
 * copy has to be taken after the setup and before the call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/src/model/edit.hpp"

namespace quillbeam::core {
namespace {

Node node(Id id, double x = 0.0, double y = 0.0) {
    Node n;
    n.id = id;
    n.x = x;
    n.y = y;
    return n;
}

// Material 1 and section 1 are the defaults that referring_model relies on. The order here is
// material, then section; both have the type Id, so the compiler does not catch a swap.
Member member(Id id, Id start, Id end, Id material = 1, Id section = 1) {
    Member m;
    m.id = id;
    m.start_node = start;
    m.end_node = end;
    m.material_id = material;
    m.section_id = section;
    return m;
}

NodalLoad nodal_load(Id id, Id load_case, Id node_id) {
    NodalLoad l;
    l.id = id;
    l.load_case_id = load_case;
    l.node_id = node_id;
    return l;
}

MemberLoad member_load(Id id, Id load_case, Id member_id) {
    MemberLoad l;
    l.id = id;
    l.load_case_id = load_case;
    l.member_id = member_id;
    return l;
}

LoadCase load_case(Id id) {
    LoadCase c;
    c.id = id;
    return c;
}

// Takes section before material, the reverse of member().
MemberProfile profile(Id id, Id section, Id material, BeamTheory theory) {
    MemberProfile p;
    p.id = id;
    p.section_id = section;
    p.material_id = material;
    p.default_theory = theory;
    return p;
}

ModelError in_use(EntityKind kind, Id id, EntityKind user_kind, Id user_id) {
    return model_error::InUse{Entity{kind, id}, Entity{user_kind, user_id}};
}

// Expects `result` to fail with `expected` and `model` to be exactly `before`.
template <typename T>
void expect_refused(const ModelResult<T>& result, const ModelError& expected, const Model& model,
                    const Model& before) {
    // The assertion leaves just this helper, which is needed because error() must not be read from
    // a successful result; the calling test goes on.
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error(), expected) << model_error_text(result.error());
    // The model is passed by reference, so it is read here after the edit has run, whatever order
    // the arguments were evaluated in.
    EXPECT_EQ(model, before);
}

TEST(EditAdd, StoresUncheckedRecordsAndCountsRevisions) {
    Model model;
    ASSERT_TRUE(add_node(model, node(1, std::nan(""), 2.0)));
    // References to objects that do not exist are accepted; validation reports them.
    ASSERT_TRUE(add_member(model, member(3, 1, 99, 7, 8)));
    // Ids are unique per kind only.
    ASSERT_TRUE(add_node(model, node(3)));
    EXPECT_EQ(model.revision, 3u);
    // NaN is unequal to itself, so the stored coordinate needs isnan rather than an equality
    // check.
    EXPECT_TRUE(std::isnan(model.nodes.at(1).x));
    EXPECT_EQ(model.members.at(3).end_node, 99u);
}

TEST(EditAdd, RefusesIdZeroAndDuplicates) {
    Model model;
    // Zero is refused as an id. The model is still empty, so a plain Model{} serves as the
    // unchanged state.
    expect_refused(add_node(model, node(0)), model_error::InvalidId{{EntityKind::node, 0}}, model,
                   Model{});
    ASSERT_TRUE(add_node(model, node(5, 1.0, 1.0)));
    const Model before = model;
    expect_refused(add_node(model, node(5, 9.0, 9.0)),
                   model_error::Duplicate{{EntityKind::node, 5}}, model, before);
    expect_refused(add_combination(model, LoadCombination{}),
                   model_error::InvalidId{{EntityKind::load_combination, 0}}, model, before);
    expect_refused(add_member_profile(model, MemberProfile{}),
                   model_error::InvalidId{{EntityKind::member_profile, 0}}, model, before);
}

TEST(EditAdd, LargestIdIsUsableOnceAndTheNextIdThenCollides) {
    Model model;
    constexpr Id top = std::numeric_limits<Id>::max();
    ASSERT_TRUE(add_node(model, node(top)));
    // With the largest id taken, next_node_id has no higher one to give. The Duplicate error names
    // the largest id itself, so the value did not wrap to 0, which would have been InvalidId.
    EXPECT_EQ(add_node(model, node(next_node_id(model))).error(),
              ModelError(model_error::Duplicate{{EntityKind::node, top}}));
}

TEST(EditReplace, ReturnsThePreviousRecord) {
    Model model;
    ASSERT_TRUE(add_member(model, member(1, 1, 2)));
    Member changed = member(1, 5, 6, 3, 4);  // every field but the id may change
    changed.kind = MemberKind::truss;
    const auto previous = replace_member(model, changed);
    ASSERT_TRUE(previous);
    EXPECT_EQ(*previous, member(1, 1, 2));
    EXPECT_EQ(model.members.at(1), changed);
    EXPECT_EQ(model.revision, 2u);
}

TEST(EditReplace, MissingOrZeroIdIsNotFound) {
    Model model;
    ASSERT_TRUE(add_node(model, node(1)));
    const Model before = model;
    expect_refused(replace_node(model, node(2)), not_found(EntityKind::node, 2), model, before);
    // Replacing id 0 is a failed lookup and gives not-found, while adding it gives InvalidId.
    expect_refused(replace_node(model, node(0)), not_found(EntityKind::node, 0), model, before);
    expect_refused(replace_combination(model, LoadCombination{}),
                   not_found(EntityKind::load_combination, 0), model, before);
    expect_refused(replace_member_profile(model, MemberProfile{}),
                   not_found(EntityKind::member_profile, 0), model, before);
}

TEST(EditRemove, ReturnsTheRecordAndRaisesRevision) {
    Model model;
    ASSERT_TRUE(add_node(model, node(1, 4.0)));
    const auto removed = remove_node(model, 1);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->x, 4.0);
    EXPECT_TRUE(model.nodes.empty());
    EXPECT_EQ(model.revision, 2u);
    const Model before = model;
    expect_refused(remove_node(model, 1), not_found(EntityKind::node, 1), model, before);
    expect_refused(remove_nodal_load(model, 4), not_found(EntityKind::nodal_load, 4), model,
                   before);
    expect_refused(remove_support(model, 4), not_found(EntityKind::support, 4), model, before);
}

// A model in which every kind of reference is present once or twice.
Model referring_model() {
    Model model;
    // EXPECT_TRUE is used because the ASSERT macros return void from the function, which does not
    // compile in one that returns a Model.
    for (Id id : {1u, 2u, 3u}) EXPECT_TRUE(add_node(model, node(id)));
    Material steel;
    steel.id = 1;
    EXPECT_TRUE(add_material(model, steel));
    Material plate = steel;
    plate.id = 2;
    EXPECT_TRUE(add_material(model, plate));
    Section section;
    section.id = 1;
    EXPECT_TRUE(add_section(model, section));
    // Member 7 goes in before 4, and nodal load 6 before 5, so the first user found must come from
    // id order and not from insertion order.
    EXPECT_TRUE(add_member(model, member(7, 2, 1)));
    EXPECT_TRUE(add_member(model, member(4, 1, 3)));
    set_support(model, 1, Support{});
    EXPECT_TRUE(add_load_case(model, load_case(1)));
    EXPECT_TRUE(add_nodal_load(model, nodal_load(6, 1, 1)));
    EXPECT_TRUE(add_nodal_load(model, nodal_load(5, 1, 3)));
    EXPECT_TRUE(add_member_load(model, member_load(2, 1, 7)));
    LoadCombination combination;
    combination.id = 1;
    combination.factors = {{1, 1.35}};
    EXPECT_TRUE(add_combination(model, combination));
    return model;
}

TEST(EditRemove, NamesTheFirstUserInSearchOrder) {
    Model model = referring_model();
    const Model before = model;
    // Node 1: members 4 and 7, a support and a nodal load; the lowest member id wins.
    expect_refused(remove_node(model, 1),
                   in_use(EntityKind::node, 1, EntityKind::member, 4), model, before);
    // Load case 1: nodal loads 5 and 6, member load 2, combination 1.
    expect_refused(remove_load_case(model, 1),
                   in_use(EntityKind::load_case, 1, EntityKind::nodal_load, 5), model, before);
    expect_refused(remove_member(model, 7),
                   in_use(EntityKind::member, 7, EntityKind::member_load, 2), model, before);
    expect_refused(remove_material(model, 1),
                   in_use(EntityKind::material, 1, EntityKind::member, 4), model, before);
    expect_refused(remove_section(model, 1),
                   in_use(EntityKind::section, 1, EntityKind::member, 4), model, before);
}

// No member exists here, so the search goes on to the other users of a node, one kind per row.
TEST(EditRemove, NodeReferencesAfterMembers) {
    struct Row {
        const char* what;
        // Lambdas without captures convert to this pointer type. An ASSERT inside one ends just
        // the lambda, not the test.
        void (*arrange)(Model&);
        Entity used_by;
    };
    // A support is identified by its node, so support 9 is the user of node 9. A prescribed
    // displacement has no id of its own; the load case holding it, 8, is reported.
    const Row rows[] = {
        {"support", [](Model& m) { set_support(m, 9, Support{}); }, {EntityKind::support, 9}},
        {"nodal load", [](Model& m) { ASSERT_TRUE(add_nodal_load(m, nodal_load(3, 1, 9))); },
         {EntityKind::nodal_load, 3}},
        {"prescribed displacement",
         [](Model& m) {
             LoadCase c = load_case(8);
             c.support_displacements[9] = SupportDisplacement{};
             ASSERT_TRUE(add_load_case(m, c));
         },
         {EntityKind::load_case, 8}},
    };
    for (const Row& row : rows) {
        // A fresh model per row keeps an earlier row's user from blocking the removal first.
        Model model;
        ASSERT_TRUE(add_node(model, node(9)));
        row.arrange(model);
        const Model before = model;
        expect_refused(remove_node(model, 9),
                       model_error::InUse{Entity{EntityKind::node, 9}, row.used_by}, model, before);
    }
}

TEST(EditRemove, ProfileAndBuiltUpPartReferences) {
    Model model;
    Material material;
    material.id = 3;
    ASSERT_TRUE(add_material(model, material));
    Section section;
    section.id = 2;
    ASSERT_TRUE(add_section(model, section));
    ASSERT_TRUE(add_member_profile(model, profile(5, 2, 3, BeamTheory::euler_bernoulli)));
    Model before = model;
    expect_refused(remove_material(model, 3),
                   in_use(EntityKind::material, 3, EntityKind::member_profile, 5), model, before);
    expect_refused(remove_section(model, 2),
                   in_use(EntityKind::section, 2, EntityKind::member_profile, 5), model, before);
    // Profile 5 must go, or it would still hold material 3 and hide whether a section part alone
    // blocks the removal.
    ASSERT_TRUE(remove_member_profile(model, 5));

    // A material used only by a part of a built-up section.
    SectionPart own;
    SectionPart plate;
    plate.material_id = 3;
    Section built_up;
    built_up.id = 4;
    // The part with material 3 comes second, so a search that looked at the first part alone would
    // miss it.
    built_up.shape = BuiltUpShape{{own, plate}};
    ASSERT_TRUE(add_section(model, built_up));
    before = model;
    expect_refused(remove_material(model, 3),
                   in_use(EntityKind::material, 3, EntityKind::section, 4), model, before);

    // A part without material of its own does not use material 3.
    built_up.shape = BuiltUpShape{{own}};
    // Replacing the section drops the last use of material 3, so the same removal now succeeds.
    ASSERT_TRUE(replace_section(model, built_up));
    EXPECT_TRUE(remove_material(model, 3));

    ASSERT_TRUE(add_member(model, member(1, 1, 2)));
    // Material 3 is gone by now; adding a profile that names it still works because references are
    // not checked.
    ASSERT_TRUE(add_member_profile(model, profile(6, 2, 3, BeamTheory::euler_bernoulli)));
    ASSERT_TRUE(set_member_profile(model, 1, 6));
    before = model;
    expect_refused(remove_member_profile(model, 6),
                   in_use(EntityKind::member_profile, 6, EntityKind::member, 1), model, before);
}

TEST(EditSupports, SetAndRemoveCheckNothing) {
    Model model;
    Support fixed;
    fixed.ux = fixed.uy = fixed.rz = true;
    EXPECT_FALSE(set_support(model, 42, fixed).has_value());  // no node 42
    EXPECT_EQ(model.revision, 1u);
    const auto previous = set_support(model, 42, fixed);  // same values again still counts
    ASSERT_TRUE(previous.has_value());
    EXPECT_EQ(*previous, fixed);
    EXPECT_EQ(model.revision, 2u);

    LoadCase settlement = load_case(1);
    settlement.support_displacements[42] = SupportDisplacement{0.0, -0.01, 0.0};
    ASSERT_TRUE(add_load_case(model, settlement));
    const auto removed = remove_support(model, 42);
    ASSERT_TRUE(removed);
    EXPECT_EQ(*removed, fixed);
    EXPECT_TRUE(model.supports.empty());
    // The prescribed displacement at node 42 survives removal of the support, so the two are
    // edited separately.
    EXPECT_TRUE(model.load_cases.at(1).support_displacements.contains(42));
    // Two sets, one added load case and one removal make 4.
    EXPECT_EQ(model.revision, 4u);
}

TEST(EditMemberProfiles, ReplaceRewritesFollowersOnceWithoutTheirTheory) {
    Model model;
    ASSERT_TRUE(add_member_profile(model, profile(1, 10, 20, BeamTheory::euler_bernoulli)));
    Member follower = member(1, 1, 2, 20, 10);
    follower.profile_id = 1;
    // Differs from the profile's default theory, so the test can tell a kept value from one copied
    // again.
    follower.theory = BeamTheory::timoshenko;
    Member other = member(2, 1, 2, 21, 11);
    other.profile_id = 2;
    Member free = member(3, 1, 2, 22, 12);
    // A second follower makes the revision check meaningful: two members are rewritten, yet the
    // count goes from 5 to 6.
    Member second_follower = follower;
    second_follower.id = 4;
    for (const Member& m : {follower, other, free, second_follower}) {
        ASSERT_TRUE(add_member(model, m));
    }
    const std::uint64_t revision = model.revision;

    const auto previous =
        replace_member_profile(model, profile(1, 30, 40, BeamTheory::euler_bernoulli));
    ASSERT_TRUE(previous);
    EXPECT_EQ(previous->section_id, 10u);
    EXPECT_EQ(model.revision, revision + 1);
    for (const Id id : {1u, 4u}) {
        const Member& m = model.members.at(id);
        EXPECT_EQ(m.section_id, 30u);
        EXPECT_EQ(m.material_id, 40u);
        EXPECT_EQ(m.theory, BeamTheory::timoshenko);
    }
    // Member 2 names another profile and member 3 none, so both keep their records.
    EXPECT_EQ(model.members.at(2), other);
    EXPECT_EQ(model.members.at(3), free);
}

TEST(EditMemberProfiles, SetAttachesAndDetaches) {
    Model model;
    ASSERT_TRUE(add_member_profile(model, profile(2, 10, 20, BeamTheory::timoshenko)));
    ASSERT_TRUE(add_member(model, member(1, 1, 2, 5, 6)));
    const Model before = model;
    expect_refused(set_member_profile(model, 9, 2), not_found(EntityKind::member, 9), model,
                   before);
    expect_refused(set_member_profile(model, 1, 3), not_found(EntityKind::member_profile, 3),
                   model, before);

    // Attaching copies section, material and theory from the profile into the member, here 10, 20
    // and timoshenko, and returns the old record with section 6 and material 5. Replacing a
    // profile, by contrast, leaves the followers' theory alone.
    const auto attached = set_member_profile(model, 1, 2);
    ASSERT_TRUE(attached);
    EXPECT_EQ(*attached, member(1, 1, 2, 5, 6));
    const Member& m = model.members.at(1);
    EXPECT_EQ(m.profile_id, Id{2});
    EXPECT_EQ(m.section_id, 10u);
    EXPECT_EQ(m.material_id, 20u);
    EXPECT_EQ(m.theory, BeamTheory::timoshenko);

    // Detaching clears the link but keeps the copied values; the former section 6 does not come
    // back.
    const auto detached = set_member_profile(model, 1, std::nullopt);
    ASSERT_TRUE(detached);
    EXPECT_EQ(detached->profile_id, Id{2});
    EXPECT_FALSE(model.members.at(1).profile_id.has_value());
    EXPECT_EQ(model.members.at(1).section_id, 10u);
    // The two refused calls do not count; attaching and detaching do.
    EXPECT_EQ(model.revision, before.revision + 2);
}

}  // namespace
}  // namespace quillbeam::core
