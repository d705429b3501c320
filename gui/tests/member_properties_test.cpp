// The member rows on a copy of a member: profile choice on frame and truss members, None,
// materials and sections that clear a profile, connections that turn a truss into a frame
// and a frame pinned on a section without inertia into a truss bar; the rows in headless
// frames; the bulk editor's common values and its steps in order with a counting writer.

#include <bit>
#include <string>
#include <vector>

#include "core/src/model/edit.hpp"
#include "fem/tests/fixtures.hpp"
#include "gui/src/panels/bulk_member_editor.hpp"
#include "gui/src/panels/connection_summary.hpp"
#include "gui/src/panels/member_properties.hpp"
#include "gui/src/widgets/form_grid.hpp"
#include "gui/tests/drawn_text.hpp"
#include "gui/tests/found_widgets.hpp"
#include "gui/tests/headless_fixture.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;
using quillbeam::gui::testing::drawn_text;
using quillbeam::gui::testing::find;

namespace {

constexpr core::EndReleases hinged_both_ends{.start_moment = true, .end_moment = true};
constexpr core::EndReleases hinged_end{.end_moment = true};
constexpr core::EndReleases pinned_rigid{.start_moment = true};

// Three members 1–2, 2–3, 3–4 on material 1 / section 1; material 2 "Timber", section 2
// "Wire" without inertia; profile 1 "HEA" (section 1, material 1, Timoshenko) and profile 2
// "Rope" (section 2, material 2).
core::Model members_model() {
    fem::fixtures::ModelBuilder b;
    for (int i = 0; i < 4; ++i) b.node(3.0 * i, 0.0);
    b.member(1, 2);
    b.member(2, 3);
    b.member(3, 4);
    core::Model model = b.model;
    core::Material timber = model.materials.begin()->second;
    timber.id = 2;
    timber.name = "Timber";
    (void)core::add_material(model, timber);
    core::Section wire{.id = 2, .name = "Wire", .shape = core::GenericShape{.area = 1e-4, .inertia = 0.0}};
    (void)core::add_section(model, wire);
    (void)core::add_member_profile(model, {.id = 1, .name = "HEA", .section_id = model.sections.begin()->first,
                                           .material_id = model.materials.begin()->first,
                                           .default_theory = core::BeamTheory::timoshenko});
    (void)core::add_member_profile(model, {.id = 2, .name = "Rope", .section_id = 2, .material_id = 2});
    return model;
}

TEST(MemberProperties, ProfileChoiceOnFrameAndTrussMembers) {
    const core::Model model = members_model();
    core::Member frame = model.members.at(1);
    choose_member_profile(model, frame, 2);
    EXPECT_EQ(frame.profile_id, 2u);
    EXPECT_EQ(frame.material_id, 2u);
    EXPECT_EQ(frame.section_id, 2u);
    choose_member_profile(model, frame, 1);
    EXPECT_EQ(frame.theory, core::BeamTheory::timoshenko);  // the profile's default theory

    core::Member truss = model.members.at(2);
    truss.kind = core::MemberKind::truss;
    truss.theory = core::BeamTheory::timoshenko;
    choose_member_profile(model, truss, 1);
    EXPECT_EQ(truss.profile_id, 1u);
    EXPECT_EQ(truss.theory, core::BeamTheory::euler_bernoulli);

    // The own profile again changes nothing; None keeps material, section and theory.
    core::Member same = frame;
    same.theory = core::BeamTheory::euler_bernoulli;
    const core::Member before = same;
    choose_member_profile(model, same, 1);
    EXPECT_EQ(same, before);
    choose_member_profile(model, same, std::nullopt);
    EXPECT_FALSE(same.profile_id);
    EXPECT_EQ(same.material_id, before.material_id);
    EXPECT_EQ(same.section_id, before.section_id);
    EXPECT_EQ(same.theory, before.theory);
    // A profile that does not exist only clears the profile.
    core::Member ghost = frame;
    choose_member_profile(model, ghost, 9);
    EXPECT_FALSE(ghost.profile_id);
    EXPECT_EQ(ghost.section_id, frame.section_id);
}

TEST(MemberProperties, ForeignMaterialOrSectionClearsTheProfile) {
    const core::Model model = members_model();
    core::Member member = model.members.at(1);
    choose_member_profile(model, member, 1);
    keep_profile_consistent(model, member);
    EXPECT_EQ(member.profile_id, 1u);
    member.material_id = 2;
    keep_profile_consistent(model, member);
    EXPECT_FALSE(member.profile_id);
    member.material_id = model.member_profiles.at(1).material_id;
    keep_profile_consistent(model, member);
    EXPECT_FALSE(member.profile_id);  // not restored

    core::Member orphan = model.members.at(1);
    orphan.profile_id = 7;  // deleted profile: left alone
    orphan.section_id = 2;
    keep_profile_consistent(model, orphan);
    EXPECT_EQ(orphan.profile_id, 7u);
}

TEST(MemberProperties, ConnectionsTurnTrussesIntoFramesAndBack) {
    const core::Model model = members_model();
    core::Member truss = model.members.at(1);
    truss.kind = core::MemberKind::truss;
    EXPECT_EQ(connection_summary(effective_releases(truss)), "pin\u2013pin");
    set_member_connections(model, truss, hinged_both_ends);  // its own effective releases
    EXPECT_EQ(truss.kind, core::MemberKind::truss);
    set_member_connections(model, truss, core::EndReleases{});
    EXPECT_EQ(truss.kind, core::MemberKind::frame);
    EXPECT_EQ(truss.releases, core::EndReleases{});

    // Pinned–Pinned on a section without inertia resets theory and bow; with inertia they stay.
    for (const core::Id section : {core::Id{2}, model.members.at(1).section_id}) {
        core::Member frame = model.members.at(1);
        frame.section_id = section;
        frame.theory = core::BeamTheory::timoshenko;
        frame.bow_imperfection = 0.004;
        set_member_connections(model, frame, hinged_both_ends);
        EXPECT_EQ(frame.releases, hinged_both_ends);
        const bool bar = section == 2;
        EXPECT_EQ(frame.theory, bar ? core::BeamTheory::euler_bernoulli : core::BeamTheory::timoshenko);
        EXPECT_EQ(frame.bow_imperfection, bar ? 0.0 : 0.004);
    }
}

class MemberRows : public quillbeam::gui::testing::HeadlessUi {
protected:
    void SetUp() override {
        HeadlessUi::SetUp();
        model = members_model();
        member = model.members.at(1);
    }
    auto body() {
        return [this] { member_props_grid(member.id, model, units, member); };
    }
    void rows_frame() { frame(body()); }
    // Tables size their columns in their first frame: two frames before reading positions.
    void settle() {
        rows_frame();
        rows_frame();
    }
    static bool drawn(std::string_view part) {
        return drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts).find(part) != std::string::npos;
    }
    void choose(std::string_view shown, std::string_view entry) {
        const RecordedWidget* combo = find(WidgetKind::combo, shown);
        ASSERT_NE(combo, nullptr) << shown;
        click_with(combo->centre(), [&] { rows_frame(); });
        rows_frame();
        const RecordedWidget* option = find(WidgetKind::selectable, entry);
        ASSERT_NE(option, nullptr) << entry;
        click_with(option->centre(), [&] { rows_frame(); });
    }
    core::Model model;
    core::DisplayUnits units;
    core::Member member;
};

TEST_F(MemberRows, TrussShowsPinnedPinnedAndRigidRigidMakesAFrameInTheSameFrame) {
    member.kind = core::MemberKind::truss;
    settle();
    EXPECT_TRUE(find(WidgetKind::toggle, "Pinned\u2013Pinned")->state.selected);
    EXPECT_NE(find(WidgetKind::combo, "Pinned (M released)"), nullptr);
    EXPECT_EQ(find(WidgetKind::radio, "Timoshenko"), nullptr);  // acts as a truss: no theory row
    // The press and release frames: the release frame applies the preset and shows the rows.
    click("Rigid\u2013Rigid", body());
    EXPECT_EQ(member.kind, core::MemberKind::frame);
    EXPECT_EQ(member.releases, core::EndReleases{});
    EXPECT_NE(find(WidgetKind::radio, "Timoshenko"), nullptr);
    EXPECT_NE(find(WidgetKind::radio, "Euler\u2013Bernoulli"), nullptr);
}

TEST_F(MemberRows, ProfileAndMaterialCombosAndTheory) {
    settle();
    EXPECT_NE(find(WidgetKind::combo, "None"), nullptr);
    choose("None", "HEA");
    EXPECT_EQ(member.profile_id, 1u);
    EXPECT_EQ(member.theory, core::BeamTheory::timoshenko);
    rows_frame();
    EXPECT_TRUE(find(WidgetKind::radio, "Timoshenko")->state.selected);
    choose(model.materials.begin()->second.name, "Timber");
    EXPECT_EQ(member.material_id, 2u);
    EXPECT_FALSE(member.profile_id);
    click("Euler\u2013Bernoulli", body());
    EXPECT_EQ(member.theory, core::BeamTheory::euler_bernoulli);
    // A missing section shows "missing".
    member.section_id = 99;
    rows_frame();
    EXPECT_NE(find(WidgetKind::combo, "missing"), nullptr);
}

TEST_F(MemberRows, PinnedPinnedOnAWireHidesTheoryAndBowAtOnce) {
    member.section_id = 2;
    member.theory = core::BeamTheory::timoshenko;
    member.bow_imperfection = 0.005;
    settle();
    EXPECT_NE(find(WidgetKind::number_field, "5.0 mm"), nullptr);
    click("Pinned\u2013Pinned", body());
    EXPECT_EQ(member.theory, core::BeamTheory::euler_bernoulli);
    EXPECT_EQ(member.bow_imperfection, 0.0);
    EXPECT_EQ(find(WidgetKind::radio, "Timoshenko"), nullptr);
}

// --- bulk member editor ---

template <typename Set>
BulkMemberChoices chosen(Set&& set) {
    BulkMemberChoices choices;
    set(choices);
    return choices;
}

struct CountingWriter {
    std::vector<core::Id> written;
    MemberWriter writer() {
        return [this](core::Model& model, const core::Member& member) {
            written.push_back(member.id);
            ASSERT_TRUE(core::replace_member(model, member));
        };
    }
};

TEST(BulkMembers, CommonValues) {
    core::Model model = members_model();
    const std::vector<core::Id> ids{1, 2, 99};  // 99 does not exist
    BulkMemberCommon common = bulk_member_common(model, ids);
    EXPECT_EQ(common.count, 2u);
    EXPECT_EQ(common.releases, core::EndReleases{});
    EXPECT_EQ(common.bow, 0.0);
    EXPECT_FALSE(common.profile_mixed);
    EXPECT_FALSE(common.profile);
    EXPECT_TRUE(common.no_truss);

    model.members.at(1).bow_imperfection = -0.0;  // 0 and −0 differ bit for bit
    model.members.at(2).releases = hinged_end;
    model.members.at(2).profile_id = 1;
    common = bulk_member_common(model, ids);
    EXPECT_FALSE(common.bow);
    EXPECT_FALSE(common.releases);
    EXPECT_TRUE(common.profile_mixed);

    // A truss member and a frame pinned at both ends share their connections.
    model.members.at(1).kind = core::MemberKind::truss;
    model.members.at(2).releases = hinged_both_ends;
    model.members.at(2).section_id = 2;
    common = bulk_member_common(model, ids);
    EXPECT_EQ(common.releases, hinged_both_ends);
    EXPECT_FALSE(common.no_truss);
}

TEST(BulkMembers, StepsInOrderWriteOnlyChangedMembers) {
    core::Model model = members_model();
    model.members.at(1).releases = hinged_end;
    model.members.at(2).releases = pinned_rigid;
    model.members.at(3).releases = hinged_both_ends;  // swaps to itself
    const std::vector<core::Id> ids{1, 2, 3, 42};
    CountingWriter count;
    apply_bulk_member_choices(model, ids, chosen([](auto& c) { c.swap = true; }), count.writer());
    EXPECT_EQ(count.written, (std::vector<core::Id>{1, 2}));
    EXPECT_EQ(model.members.at(1).releases, pinned_rigid);
    EXPECT_EQ(model.members.at(2).releases, hinged_end);

    // A preset: member 3 already has it and is not written.
    count.written.clear();
    apply_bulk_member_choices(model, ids, chosen([](auto& c) { c.releases = hinged_both_ends; }), count.writer());
    EXPECT_EQ(count.written, (std::vector<core::Id>{1, 2}));

    // All seven at once, in their order: releases, swap, bow, theory, profile, material,
    // section. Each step writes each changed member once.
    count.written.clear();
    BulkMemberChoices all;
    all.releases = hinged_end;
    all.swap = true;
    all.bow = 0.002;
    all.theory = core::BeamTheory::timoshenko;
    all.profile.emplace(1);
    all.material = 2;
    all.section = 2;
    apply_bulk_member_choices(model, ids, all, count.writer());
    EXPECT_EQ(count.written.size(), 7u * 3u);
    for (const core::Id id : {1, 2, 3}) {
        const core::Member& m = model.members.at(id);
        EXPECT_EQ(m.releases, pinned_rigid) << id;  // the preset, then swapped
        EXPECT_EQ(m.bow_imperfection, 0.002);
        EXPECT_EQ(m.theory, core::BeamTheory::timoshenko);  // the profile's default theory
        EXPECT_EQ(m.material_id, 2u);
        EXPECT_EQ(m.section_id, 2u);
        EXPECT_FALSE(m.profile_id);  // material 2 is not HEA's
    }
    // Nothing chosen writes nothing.
    count.written.clear();
    apply_bulk_member_choices(model, ids, {}, count.writer());
    EXPECT_TRUE(count.written.empty());
}

TEST(BulkMembers, ProfileChoices) {
    core::Model model = members_model();
    model.members.at(1).profile_id = 1;
    model.members.at(2).profile_id = 1;
    const std::vector<core::Id> ids{1, 2, 3};
    CountingWriter count;
    // A material other than the profile's clears it where it was; member 3 keeps none.
    apply_bulk_member_choices(model, ids, chosen([](auto& c) { c.material = 2; }), count.writer());
    for (const core::Id id : ids) EXPECT_FALSE(model.members.at(id).profile_id) << id;
    // A profile deleted in the meantime clears every profile and leaves material and section.
    model.members.at(1).profile_id = 1;
    model.members.at(3).profile_id = 2;
    const core::Id section = model.members.at(1).section_id;
    BulkMemberChoices deleted;
    deleted.profile.emplace(9);
    apply_bulk_member_choices(model, ids, deleted, count.writer());
    for (const core::Id id : ids) {
        EXPECT_FALSE(model.members.at(id).profile_id) << id;
        EXPECT_EQ(model.members.at(id).material_id, 2u);
    }
    EXPECT_EQ(model.members.at(1).section_id, section);
}

class BulkEditor : public quillbeam::gui::testing::HeadlessUi {
protected:
    auto body() {
        return [this] { bulk_member_editor(model, units, nodes, members); };
    }
    core::Model model = members_model();
    core::DisplayUnits units;
    std::vector<core::Id> nodes;
    std::vector<core::Id> members{1, 2};
};

TEST_F(BulkEditor, MixedValuesAndAPresetForAll) {
    model.members.at(2).releases = hinged_end;
    model.members.at(2).bow_imperfection = -0.0;
    frame(body());
    frame(body());
    EXPECT_NE(find(WidgetKind::combo, "<mixed>"), nullptr);
    const std::string text = drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts);
    EXPECT_NE(text.find("2 members"), std::string::npos);
    EXPECT_NE(find(WidgetKind::number_field, "0.0 mm"), nullptr);
    const RecordedWidget* combo = find(WidgetKind::combo, "<mixed>");
    click_with(combo->centre(), [&] { frame(body()); });
    frame(body());
    for (const char* preset : {"Rigid\u2013Rigid", "Pinned\u2013Pinned"})
        EXPECT_FALSE(find(WidgetKind::selectable, preset)->state.selected);
    const std::uint64_t revision = model.revision;
    click_with(find(WidgetKind::selectable, "Pinned\u2013Pinned")->centre(), [&] { frame(body()); });
    EXPECT_EQ(model.revision, revision + 2);  // one write per member
    EXPECT_EQ(model.members.at(1).releases, hinged_both_ends);
    EXPECT_EQ(model.members.at(2).releases, hinged_both_ends);
    frame(body());
    EXPECT_NE(find(WidgetKind::combo, "pin\u2013pin"), nullptr);
}

TEST_F(BulkEditor, OneMemberAndNodesShowTheMembersOwnValues) {
    members = {3};
    nodes = {1, 2};
    model.members.at(3).profile_id = 1;
    frame(body());
    frame(body());
    EXPECT_EQ(find(WidgetKind::combo, "<mixed>"), nullptr);
    EXPECT_NE(find(WidgetKind::combo, "HEA"), nullptr);
    EXPECT_NE(find(WidgetKind::combo, "rigid\u2013rigid"), nullptr);
    const std::string text = drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts);
    EXPECT_NE(text.find("1 member"), std::string::npos);
}

}  // namespace
