// The bulk member commands of the canvas's context menu, as a table of members before and
// after: which records change, which stay untouched (and so raise no revision).

#include <gtest/gtest.h>

#include <vector>

#include "core/src/model/edit.hpp"
#include "gui/src/tools/bulk_member_edits.hpp"
#include "gui/tests/fixture_models.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {

// A flag that is set releases the moment at that end, so the default, with none set, is rigid at
// both ends.
constexpr core::EndReleases rigid_rigid{};
constexpr core::EndReleases rigid_pinned{.end_moment = true};
constexpr core::EndReleases pinned_pinned{.start_moment = true, .end_moment = true};

// The cantilever with a second section of area only (no inertia, id 2), a second material
// (id 2) and a profile on them (id 1, Timoshenko by default).
core::Model bulk_model() {
    core::Model model = gui::testing::cantilever_model();
    core::Section bar;
    bar.id = 2;
    bar.name = "A only";
    bar.shape = core::GenericShape{.area = 1e-3, .inertia = 0.0};
    // EXPECT and not ASSERT: a failing ASSERT returns without a value, which does not compile in a
    // function that returns a model.
    EXPECT_TRUE(core::add_section(model, bar));
    EXPECT_TRUE(core::add_material(model, {.id = 2, .name = "C30", .young_modulus = 33e9, .poisson_ratio = 0.2,
                                           .density = 2500.0}));
    EXPECT_TRUE(core::add_member_profile(
        model, {.id = 1, .name = "P", .section_id = 2, .material_id = 2, .default_theory = core::BeamTheory::timoshenko}));
    return model;
}

// Timoshenko theory and a bow of 0.01 are set so that a command that resets either of them shows
// in the comparison.
core::Member frame_member() {
    return {.id = 1, .start_node = 1, .end_node = 2, .material_id = 1, .section_id = 1,
            .theory = core::BeamTheory::timoshenko, .bow_imperfection = 0.01};
}

}  // namespace

TEST(ApplyConnectionPreset, ChangesOnlyWhatDiffers) {
    struct Row {
        const char* name;
        core::Member before;
        core::EndReleases preset;
        bool replaced;
        core::Member after;  // when replaced
    };
    // A truss member already acts as pinned at both ends, so that preset leaves it alone whatever
    // its stored releases say. Any stiffer preset has to turn it into a frame member, and then the
    // releases come from the preset.
    core::Member truss = frame_member();
    truss.kind = core::MemberKind::truss;
    truss.releases = rigid_pinned;  // stored releases of a truss member do not count
    core::Member as_frame = truss;
    as_frame.kind = core::MemberKind::frame;
    as_frame.releases = rigid_rigid;

    // Section 2 has no inertia. Pinning both ends on it also sets the theory to Euler-Bernoulli
    // and the bow to 0, while the kind stays frame.
    core::Member pinned_on_area = frame_member();
    pinned_on_area.section_id = 2;
    core::Member bar = pinned_on_area;
    bar.releases = pinned_pinned;
    bar.theory = core::BeamTheory::euler_bernoulli;
    bar.bow_imperfection = 0.0;

    // With inertia the same preset changes the releases alone; theory and bow are kept.
    core::Member pinned_on_inertia = frame_member();
    pinned_on_inertia.releases = pinned_pinned;

    core::Member already = frame_member();
    already.releases = rigid_pinned;

    const Row rows[] = {
        {"truss, Pinned–Pinned", truss, pinned_pinned, false, truss},
        {"truss, Rigid–Rigid", truss, rigid_rigid, true, as_frame},
        {"zero inertia, Pinned–Pinned", pinned_on_area, pinned_pinned, true, bar},
        {"with inertia, Pinned–Pinned", frame_member(), pinned_pinned, true, pinned_on_inertia},
        {"the preset it has", already, rigid_pinned, false, already},
    };
    for (const Row& row : rows) {
        core::Model model = bulk_model();
        ASSERT_TRUE(core::replace_member(model, row.before)) << row.name;
        // Read after the row's member is in place, so that only the command's own change is
        // counted.
        const std::uint64_t revision = model.revision;
        // The command takes its members from this copy while it writes to the model, so the two
        // have to be separate objects.
        const core::Model before = model;
        const std::vector<core::Id> ids{1};
        EXPECT_EQ(apply_connection_preset(model, ids, before, row.preset), row.replaced ? 1u : 0u) << row.name;
        // Compared in every row: where nothing is replaced, `after` repeats the member the row
        // started with.
        EXPECT_EQ(model.members.at(1), row.after) << row.name;
        EXPECT_EQ(model.revision, revision + (row.replaced ? 1 : 0)) << row.name;
    }
}

TEST(ApplyConnectionPreset, WritesOnlyTheMembersThatChangeAndSkipsMissingOnes) {
    core::Model model = bulk_model();
    ASSERT_TRUE(core::add_node(model, {.id = 3, .x = 3.0, .y = 3.0}));
    core::Member second = frame_member();
    second.id = 2;
    second.start_node = 2;
    second.end_node = 3;
    second.releases = rigid_pinned;
    ASSERT_TRUE(core::add_member(model, second));
    const std::uint64_t revision = model.revision;
    const core::Model before = model;
    // Id 99 does not exist and is skipped, member 1 changes, and member 2 already has the preset.
    // The count and the revision therefore go up by one, not by two or three.
    const std::vector<core::Id> ids{99, 1, 2};
    EXPECT_EQ(apply_connection_preset(model, ids, before, rigid_pinned), 1u);
    EXPECT_EQ(model.revision, revision + 1);
    EXPECT_EQ(model.members.at(1).releases, rigid_pinned);
    EXPECT_EQ(model.members.at(2), second);
}

TEST(AssignMemberProfile, TakesSectionMaterialAndTheoryOfTheProfile) {
    struct Row {
        const char* name;
        core::MemberKind kind;
        core::BeamTheory theory_before;
        core::Id profile;
        bool replaced;
        core::BeamTheory theory;
        core::Id section;
        std::optional<core::Id> profile_ref;
    };
    // Profile 1 brings section 2 and Timoshenko theory. A truss member takes the section but ends
    // with Euler-Bernoulli in place of the profile's theory. Profile 7 does not exist, and with no
    // reference to clear the member is left as it was.
    const Row rows[] = {
        {"frame member", core::MemberKind::frame, core::BeamTheory::euler_bernoulli, 1, true, core::BeamTheory::timoshenko, 2, 1},
        {"truss member", core::MemberKind::truss, core::BeamTheory::timoshenko, 1, true, core::BeamTheory::euler_bernoulli, 2, 1},
        {"no such profile, none held", core::MemberKind::frame, core::BeamTheory::euler_bernoulli, 7, false, core::BeamTheory::euler_bernoulli, 1,
         std::nullopt},
    };
    for (const Row& row : rows) {
        core::Model model = bulk_model();
        core::Member member = frame_member();
        member.kind = row.kind;
        member.theory = row.theory_before;
        // Releases other than the default, so that an assignment that overwrote them would be
        // noticed.
        member.releases = rigid_pinned;
        ASSERT_TRUE(core::replace_member(model, member));
        const std::uint64_t revision = model.revision;
        const core::Model before = model;
        const std::vector<core::Id> ids{1};
        EXPECT_EQ(assign_member_profile(model, ids, before, row.profile), row.replaced ? 1u : 0u) << row.name;
        const core::Member& after = model.members.at(1);
        EXPECT_EQ(after.theory, row.theory) << row.name;
        EXPECT_EQ(after.section_id, row.section) << row.name;
        EXPECT_EQ(after.profile_id, row.profile_ref) << row.name;
        EXPECT_EQ(after.kind, row.kind) << row.name;
        EXPECT_EQ(after.releases, rigid_pinned) << row.name;
        EXPECT_EQ(model.revision, revision + (row.replaced ? 1 : 0)) << row.name;
    }

    // A missing profile clears a reference the member held, and keeps section and material.
    core::Model model = bulk_model();
    core::Member member = frame_member();
    // The member refers to profile 1 but keeps section 1 and material 1, where the profile has 2
    // for both. If clearing the reference also copied the profile's values, the checks below would
    // see a 2.
    member.profile_id = 1;
    ASSERT_TRUE(core::replace_member(model, member));
    const core::Model before = model;
    const std::vector<core::Id> ids{1};
    // Dropping the reference is a change to the record, so the member counts as replaced.
    EXPECT_EQ(assign_member_profile(model, ids, before, 7), 1u);
    EXPECT_EQ(model.members.at(1).profile_id, std::nullopt);
    EXPECT_EQ(model.members.at(1).section_id, 1u);
    EXPECT_EQ(model.members.at(1).material_id, 1u);
}
