/*
 * Checks two questions asked of a member against its model: which stiffness its section and
 * material give, and whether it acts as a plain truss bar. The fixture builds a small model with
 * one material, a rolled section and a generic section, and each test then bends the member or a
 * section towards the case it needs. Missing objects are part of both questions: the stiffness
 * reports them as an error, the truss question still gives a yes or no.
 */
#include <gtest/gtest.h>

#include "core/src/model/member_section.hpp"
#include "core/src/model/section.hpp"

namespace quillbeam::core {
namespace {

struct MemberSection : ::testing::Test {
    Model model;
    Member member;

    // Runs before each test on a new fixture object, so what one test changes in the model or the
    // member does not reach the next.
    void SetUp() override {
        model.materials[1] = Material{1, "S235", 210e9, 0.3, 7850, 1.2e-5, std::nullopt};
        model.sections[2] = new_section(2, "IPE 200", IProfileShape{0.2, 0.1, 0.0056, 0.0085, 0.012});
        model.sections[3] = new_section(3, "bar", GenericShape{1e-3, 0.0});
        member.id = 9;
        member.material_id = 1;
        member.section_id = 2;
    }

    // Works only while section 3 holds a GenericShape; std::get throws for another shape.
    void set_generic_inertia(double inertia) {
        std::get<GenericShape>(model.sections[3].shape).inertia = inertia;
    }
};

TEST_F(MemberSection, StiffnessOfTheMembersSectionAndMaterial) {
    const auto st = member_stiffness(model, member);
    ASSERT_TRUE(st);
    EXPECT_EQ(*st, stiffness_properties(model.sections[2], model.materials[1]));
}

TEST_F(MemberSection, StiffnessNamesTheFirstMissingObject) {
    // With both ids unknown the material is the one reported, so it is looked up before the
    // section.
    Member both_missing = member;
    both_missing.material_id = 40;
    both_missing.section_id = 41;
    EXPECT_EQ(member_stiffness(model, both_missing).error(), (Entity{EntityKind::material, 40}));

    Member no_section = member;
    no_section.section_id = 41;
    EXPECT_EQ(member_stiffness(model, no_section).error(), (Entity{EntityKind::section, 41}));

    SectionPart part;
    part.shape = RectangularShape{0.1, 0.2};
    // The member's own material 1 exists here. The error comes from the part, whose material 42
    // does not.
    part.material_id = 42;
    model.sections[4] = new_section(4, "B", BuiltUpShape{{part}});
    Member built_up = member;
    built_up.section_id = 4;
    EXPECT_EQ(member_stiffness(model, built_up).error(), (Entity{EntityKind::material, 42}));
}

TEST_F(MemberSection, TrussBar) {
    EndReleases pinned;
    pinned.start_moment = true;
    pinned.end_moment = true;
    EndReleases pinned_and_axial = pinned;
    pinned_and_axial.start_axial = true;
    EndReleases one_end;
    one_end.end_moment = true;

    struct Row {
        const char* name;
        MemberKind kind;
        Id section_id;
        double generic_inertia;
        EndReleases releases;
        bool expected;
    };
    // A truss member counts whatever its section, even a missing one. A frame member counts only
    // with both end moments released and nothing else, and an inertia of exactly zero: 1e-12 is
    // already too much.
    const Row rows[] = {
        {"truss member, any section", MemberKind::truss, 2, 0.0, {}, true},
        {"truss member, missing section", MemberKind::truss, 99, 0.0, {}, true},
        {"pinned frame, zero inertia", MemberKind::frame, 3, 0.0, pinned, true},
        {"pinned frame, small inertia", MemberKind::frame, 3, 1e-12, pinned, false},
        {"extra axial release", MemberKind::frame, 3, 0.0, pinned_and_axial, false},
        {"one moment release", MemberKind::frame, 3, 0.0, one_end, false},
        {"no releases", MemberKind::frame, 3, 0.0, {}, false},
        {"pinned frame, missing section", MemberKind::frame, 99, 0.0, pinned, false},
        {"pinned frame, rolled section", MemberKind::frame, 2, 0.0, pinned, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one model and one member, so everything a row depends on is set anew each
        // time.
        set_generic_inertia(row.generic_inertia);
        member.kind = row.kind;
        member.section_id = row.section_id;
        member.releases = row.releases;
        EXPECT_EQ(member_is_truss_bar(model, member), row.expected);
    }

    // Turned, a generic section's in-plane inertia is not a number, never exactly zero.
    set_generic_inertia(0.0);
    model.sections[3].rotated_90 = true;
    member.kind = MemberKind::frame;
    member.section_id = 3;
    member.releases = pinned;
    EXPECT_FALSE(member_is_truss_bar(model, member));
}

}  // namespace
}  // namespace quillbeam::core
