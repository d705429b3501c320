/*
 * Checks the conversions between the model's types and the version 1 file records, one record at a
 * time. Model values are turned into records and written as JSON text to show which keys are left
 * out. Records built by hand or read from short JSON texts go the other way, to show which forms
 * are accepted and what fills the gaps. No files are involved, so a failure here points at a
 * single conversion.
 */
#include <gtest/gtest.h>

#include <string>

#include "io/src/json/mapping.hpp"
#include "io/src/schema_v1/from_file.hpp"
#include "io/src/schema_v1/record_to_v1.hpp"
#include "io/src/schema_v1/records.hpp"
#include "io/src/schema_v1/shape_conversion.hpp"

namespace quillbeam::io {
namespace {

// The omission rules of the writer: zeros compared bit for bit, defaults left out.
TEST(SchemaV1Records, OmissionRules) {
    // Rows come in contrasts. Springs and angle of 0.0 leave no key, but a single -0.0 among the
    // springs writes all three, since a plain == would take -0.0 for 0.0 and lose the sign on the
    // way through a file. Not every zero is dropped: node, material and section ids of 0 and part
    // offsets of 0.0 are still written. The Euler-Bernoulli theory of the profile leaves no key,
    // while the member's Timoshenko theory is written.
    const struct {
        std::string written;
        std::string expected;
    } cases[] = {
        {json::write_text(*support_to_v1(3, core::Support{true, false, false, {0.0, 0.0, 0.0}, 0.0})),
         "{\n  \"node_id\": 3,\n  \"ux\": true,\n  \"uy\": false,\n  \"rz\": false\n}"},
        {json::write_text(*support_to_v1(3, core::Support{false, false, false, {-0.0, 0.0, 0.0}, -0.0})),
         "{\n  \"node_id\": 3,\n  \"ux\": false,\n  \"uy\": false,\n  \"rz\": false,\n  \"springs\": [\n"
         "    -0.0,\n    0.0,\n    0.0\n  ],\n  \"angle\": -0.0\n}"},
        {json::write_text(*load_case_to_v1(core::LoadCase{.id = 1, .name = "G", .gravity = {-0.0, -9.80665}})),
         "{\n  \"id\": 1,\n  \"name\": \"G\",\n  \"active\": true,\n"
         "  \"gravity\": [\n    -0.0,\n    -9.80665\n  ]\n}"},
        {json::write_text(*load_case_to_v1(core::LoadCase{.id = 1, .name = "G", .category = core::LoadCategory::wind,
                                                          .sway_imperfection = -0.0})),
         "{\n  \"id\": 1,\n  \"name\": \"G\",\n  \"category\": \"wind\",\n  \"active\": true,\n"
         "  \"sway_imperfection\": -0.0\n}"},
        {json::write_text(*member_to_v1(core::Member{.id = 2, .kind = core::MemberKind::truss,
                                                     .theory = core::BeamTheory::timoshenko,
                                                     .releases = {.start_moment = true, .end_moment = true},
                                                     .bow_imperfection = -0.0})),
         "{\n  \"id\": 2,\n  \"type\": \"truss2d\",\n  \"start_node\": 0,\n  \"end_node\": 0,\n"
         "  \"material_id\": 0,\n  \"section_id\": 0,\n  \"theory\": \"timoshenko\",\n"
         "  \"releases\": {\n    \"start\": [\n      \"moment\"\n    ],\n    \"end\": [\n      \"moment\"\n"
         "    ]\n  },\n  \"bow_imperfection\": -0.0\n}"},
        {json::write_text(member_profile_to_v1(core::MemberProfile{1, "P", 2, 3, core::BeamTheory::euler_bernoulli})),
         "{\n  \"id\": 1,\n  \"name\": \"P\",\n  \"section_id\": 2,\n  \"material_id\": 3\n}"},
        {json::write_text(*section_part_to_v1(core::SectionPart{.shape = core::CircularShape{0.1}, .rotated_90 = true},
                                              core::Entity{core::EntityKind::section, 1})),
         "{\n  \"shape\": {\n    \"type\": \"circular\",\n    \"diameter\": 0.1\n  },\n"
         "  \"offset_x\": 0.0,\n  \"offset_y\": 0.0,\n  \"rotated_90\": true\n}"},
        {json::write_text(*material_to_v1(core::Material{1, "M", 1.0, 0.3, 2.0, -0.0, std::nullopt})),
         "{\n  \"id\": 1,\n  \"name\": \"M\",\n  \"young_modulus\": 1.0,\n  \"poisson_ratio\": 0.3,\n"
         "  \"density\": 2.0,\n  \"thermal_expansion\": -0.0\n}"},
    };
    // The whole text is compared, so the order of the keys and the indentation count as well as
    // which keys are present.
    for (const auto& c : cases) EXPECT_EQ(c.written, c.expected);
}

TEST(SchemaV1Records, EndReleasesIgnoreOrderAndRepeats) {
    // The lists act as sets: moment, shear, moment at the start sets start_shear and start_moment,
    // just as shear, moment would.
    const EndReleasesV1 file{{ReleaseV1::moment, ReleaseV1::shear, ReleaseV1::moment}, {ReleaseV1::axial}};
    EXPECT_EQ(end_releases_from_v1(file),
              (core::EndReleases{.start_shear = true, .start_moment = true, .end_axial = true}));
    // A missing record and one with two empty lists both mean no releases. The writer uses the
    // missing form, so an empty record read from a file is not written back.
    EXPECT_EQ(end_releases_from_v1(std::nullopt), core::EndReleases{});
    EXPECT_EQ(end_releases_from_v1(EndReleasesV1{}), core::EndReleases{});
    EXPECT_FALSE(end_releases_to_v1(core::EndReleases{}).has_value());
}

TEST(SchemaV1Records, JointThroughNeedsTheMember) {
    core::Model model;
    model.members[2] = core::Member{.id = 2};
    // Node id to the id of the member that runs through it. Member 2 is in the model and member 9
    // is not, so node 1 keeps its link and node 3 is written without one, rather than with an id
    // that leads nowhere.
    const std::map<core::Id, core::Id> through{{1, 2}, {3, 9}};
    EXPECT_EQ(node_to_v1(core::Node{.id = 1}, through, model)->joint_through, 2u);
    EXPECT_FALSE(node_to_v1(core::Node{.id = 3}, through, model)->joint_through.has_value());
}

// A built-up section with no parts is a valid shape in both directions: it must neither be refused
// nor turn into another kind.
TEST(SchemaV1Records, EmptyBuiltUpCrossesBothWays) {
    // The writing side takes the owning entity, the reading side only its id, 4 in both calls.
    const core::Entity owner{core::EntityKind::section, 4};
    auto file = shape_to_v1(core::BuiltUpShape{}, owner);
    ASSERT_TRUE(file);
    EXPECT_TRUE(std::get<BuiltUpV1>(*file).parts.empty());
    auto back = shape_from_v1(*file, 4);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, core::SectionShape{core::BuiltUpShape{}});
}

TEST(SchemaV1Records, ArrayFormsOfTheEnvelope) {
    // A record may also be given as an array, its values matched to the fields by position. The
    // optional ones still need their place, held here by null.
    auto project = json::read_text<ProjectV1>(R"(["Industrial hall with annex", null, null])");
    ASSERT_TRUE(project);
    EXPECT_EQ(project->name, "Industrial hall with annex");
    EXPECT_FALSE(project->description || project->author);
    auto empty = json::read_text<ProjectV1>("[]");
    ASSERT_FALSE(empty);
    EXPECT_EQ(empty.error().message, "invalid length 0, expected struct ProjectV1 with 3 elements");
    // Seven values against ten fields: a short array is refused with both counts, and the missing
    // units are not filled in.
    auto units = json::read_text<UnitsV1>(R"(["m", "mm", "kN", "kN·m", "kN/m", "MPa", "mm"])");
    ASSERT_FALSE(units);
    EXPECT_EQ(units.error().message, "invalid length 7, expected struct UnitsV1 with 10 elements");
    // The inner array is short too, but is accepted: 60 goes to max_iterations and
    // member_subdivisions takes its default of 4. Whether a short array passes thus depends on the
    // record.
    auto analysis = json::read_text<AnalysisV1>("[\"second_order\", [60]]");
    ASSERT_TRUE(analysis);
    EXPECT_EQ(analysis->order, AnalysisOrderV1::second_order);
    EXPECT_EQ(analysis->second_order.max_iterations, 60u);
    EXPECT_EQ(analysis->second_order.member_subdivisions, 4u);
}

}  // namespace
}  // namespace quillbeam::io
