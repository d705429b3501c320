/*
 * Takes a full project through JSON text and back in memory, and expects the same project and then
 * the same text again. A second test looks into the text and the loaded model, to show that shape
 * and load kinds are stored by name.
 */
#include <gtest/gtest.h>

#include <string>

#include "io/src/project_file.hpp"
#include "io/tests/project_fixture.hpp"

namespace quillbeam::io {
namespace {

std::string message(const ProjectError& error) { return project_error_message(error); }

TEST(SchemaV1RoundTrip, FullProjectIsIdentity) {
    core::Project original = testing::full_project();
    auto text = project_to_json(original);
    ASSERT_TRUE(text) << message(text.error());
    auto loaded = parse_project_json(*text);
    ASSERT_TRUE(loaded) << message(loaded.error()) << "\n" << *text;
    // One revision per record added, plus one for the non-default analysis settings.
    const auto& m = original.model;
    // A kind of record missing from this sum makes the count too low as soon as the fixture holds
    // one, so a new kind in the model has to be added here.
    const std::uint64_t records = m.nodes.size() + m.members.size() + m.materials.size() +
                                  m.sections.size() + m.member_profiles.size() +
                                  m.supports.size() + m.load_cases.size() + m.nodal_loads.size() +
                                  m.member_loads.size() + m.load_combinations.size();
    EXPECT_EQ(loaded->model.revision, records + 1);
    // The revision counts changes made while loading and is not carried over from the original, so
    // it is set equal before the comparison of everything else.
    loaded->model.revision = original.model.revision;
    EXPECT_EQ(*loaded, original);

    auto again = project_to_json(*loaded);
    ASSERT_TRUE(again);
    // Equal text the second time shows that writing depends on the project's content alone, not on
    // how it was built.
    EXPECT_EQ(*again, *text);
}

TEST(SchemaV1RoundTrip, KindsCrossByName) {
    core::Project original = testing::full_project();
    auto text = project_to_json(original);
    ASSERT_TRUE(text);
    // The model's asymmetric I (position 6), T (7) and angle (8) are written by their names,
    // and so are its thermal (4) and concentrated moment (5) loads.
    for (const char* expected :
         {"\"type\": \"asymmetric_i\"", "\"type\": \"t_section\"", "\"type\": \"angle\"",
          "\"type\": \"thermal\"", "\"type\": \"concentrated_moment\"", "\"type\": \"built_up\""}) {
        EXPECT_NE(text->find(expected), std::string::npos) << expected;
    }
    auto loaded = parse_project_json(*text);
    ASSERT_TRUE(loaded);
    // The names alone could be paired with the wrong types, so the loaded alternatives are checked
    // as well. The keys are the fixture's record ids, and at() throws if a record was lost.
    EXPECT_TRUE(std::holds_alternative<core::AsymmetricIShape>(loaded->model.sections.at(7).shape));
    EXPECT_TRUE(std::holds_alternative<core::TSectionShape>(loaded->model.sections.at(8).shape));
    EXPECT_TRUE(std::holds_alternative<core::AngleShape>(loaded->model.sections.at(9).shape));
    EXPECT_TRUE(std::holds_alternative<core::ThermalLoad>(loaded->model.member_loads.at(5).kind));
    EXPECT_TRUE(
        std::holds_alternative<core::ConcentratedMomentLoad>(loaded->model.member_loads.at(6).kind));
}

}  // namespace
}  // namespace quillbeam::io
