// The checked load inserts: what they refuse, in which order, and what they store.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "core/src/model/edit.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/tools/load_inserts.hpp"
#include "gui/tests/canvas_models.hpp"
#include "gui/tests/non_finite.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {


// A 4 m member 1 from node 1 to node 2, and load case 1.
core::Model four_metre_member() {
    core::Model model;
    gui::testing::add_node(model, 1, 0.0, 0.0);
    gui::testing::add_node(model, 2, 4.0, 0.0);
    gui::testing::add_member(model, 1, 1, 2);
    // A plain EXPECT is used because the ASSERT macros return without a value, which a function
    // returning a Model cannot do.
    EXPECT_TRUE(core::add_load_case(model, {.id = 1, .name = "Dead"}).has_value());
    return model;
}

// Refusals are compared as text, not by error type, so rewording a message in load_error_text
// breaks the expectations in these tests.
std::string refusal(const ToolLoadError& error) { return load_error_text(error); }

const std::string not_finite = "a value is not a finite number";
const std::string all_zero = "every component is zero";
const std::string outside = "a position lies outside the member, or the loaded length is empty";

}  // namespace

TEST(NodalLoadInsert, RefusesInOrderAndStoresWhatItAccepts) {
    struct Row {
        core::Id node;
        core::Id load_case;
        NodalLoadValues values;
        std::optional<std::string> refused;  // none: accepted
    };
    // The zero check is exact and has no tolerance: -0.0 equals zero and is refused with the rest,
    // while 1e-300 in the moment alone is enough for acceptance.
    const Row rows[] = {
        {1, 1, {0.0, -0.0, 0.0}, all_zero},
        {1, 1, {0.0, 0.0, 1e-300}, std::nullopt},
        {9, 1, {0.0, nan_value, 0.0}, not_finite},  // the value is named before the missing node
        {9, 1, {0.0, -1.0, 0.0}, "node 9 does not exist"},
        {1, 4, {0.0, -1.0, 0.0}, "load case 4 does not exist"},
        {1, 1, {inf, 0.0, 0.0}, not_finite},
        {2, 1, {5.0, -10.0, 2.0}, std::nullopt},
    };
    for (const Row& row : rows) {
        // A fresh model per row keeps an accepted load from showing up in the emptiness check of a
        // later row.
        core::Model model = four_metre_member();
        // Read after the model is built, so that a difference further down can come only from the
        // insert under test.
        const auto revision = model.revision;
        const auto added = add_nodal_load_checked(model, row.load_case, row.node, row.values);
        if (row.refused) {
            // ASSERT leaves the test here, because the next line reads the error, which exists
            // only after a refusal.
            ASSERT_FALSE(added.has_value()) << *row.refused;
            EXPECT_EQ(refusal(added.error()), *row.refused);
            // A refused insert must leave no trace: neither a new revision nor a half-stored load.
            EXPECT_EQ(model.revision, revision);
            EXPECT_TRUE(model.nodal_loads.empty());
        } else {
            ASSERT_TRUE(added.has_value()) << refusal(added.error());
            EXPECT_EQ(model.revision, revision + 1);
            // The returned id serves twice, as the key in the map and as the id held inside the
            // stored load, and both must agree.
            EXPECT_EQ(model.nodal_loads.at(*added),
                      (core::NodalLoad{*added, row.load_case, row.node, row.values.fx, row.values.fy, row.values.mz}));
        }
    }
}

TEST(NodalLoadInsert, TakesTheIdAfterTheLargest) {
    core::Model model = four_metre_member();
    // Comparing the result directly with an id also fails when the insert is refused, so no
    // separate has_value check is needed.
    EXPECT_EQ(add_nodal_load_checked(model, 1, 1, {0.0, -1.0, 0.0}), 1u);  // an empty map starts at 1
    ASSERT_TRUE(core::add_nodal_load(model, {5, 1, 1, 0.0, -1.0, 0.0}).has_value());
    EXPECT_EQ(add_nodal_load_checked(model, 1, 2, {0.0, -1.0, 0.0}), 6u);  // 2 to 4 stay free
    // With 6 gone the largest id is 5 again. The next id comes from what the map holds now, not
    // from a counter that remembers earlier loads.
    ASSERT_TRUE(core::remove_nodal_load(model, 6).has_value());
    EXPECT_EQ(add_nodal_load_checked(model, 1, 2, {0.0, -1.0, 0.0}), 6u);  // given again
}

TEST(MemberLoadInsert, ValuesAndPositionsOnAFourMetreMember) {
    using core::ConcentratedForceLoad, core::PartialUniformLoad;
    struct Row {
        core::MemberLoadKind kind;
        std::optional<std::string> refused;
    };
    // The member is 4 m long. 4.0000000005 overshoots by 5e-10 m and passes, 4.000000002
    // overshoots by 2e-9 m and does not; the same margin applies before the start. Positions do
    // not count as load values: a partial load from 1 to 3 with zero intensities is still all
    // zero. One nonzero component is enough, as in the varying load whose last value alone is -3.
    const Row rows[] = {
        {ConcentratedForceLoad{4.0000000005, 0.0, -1.0}, std::nullopt},  // within 1e-9 m: stored as given
        {ConcentratedForceLoad{4.000000002, 0.0, -1.0}, outside},
        {ConcentratedForceLoad{nan_value, 0.0, -1.0}, not_finite},
        {PartialUniformLoad{1.0, 1.0, 0.0, -1.0}, outside},  // nothing loaded
        {PartialUniformLoad{3.0, 1.0, 0.0, -1.0}, outside},  // reversed
        {PartialUniformLoad{5.0, 6.0, 0.0, -1.0}, outside},  // beyond the end
        {PartialUniformLoad{-0.0000000005, 2.0, 0.0, -1.0}, std::nullopt},
        {PartialUniformLoad{1.0, 3.0, 0.0, 0.0}, all_zero},
        {core::ThermalLoad{0.0, 0.0}, all_zero},
        {core::ConcentratedMomentLoad{2.0, 0.0}, all_zero},
        {core::ThermalLoad{20.0, 0.0}, std::nullopt},
        {core::LinearlyVaryingLoad{0.0, 4.0, 0.0, 0.0, 0.0, -3.0}, std::nullopt},
    };
    for (const Row& row : rows) {
        core::Model model = four_metre_member();
        const auto revision = model.revision;
        const auto added = add_member_load_checked(model, 1, 1, core::CoordinateSystem::local, row.kind);
        if (row.refused) {
            ASSERT_FALSE(added.has_value()) << *row.refused;
            EXPECT_EQ(refusal(added.error()), *row.refused);
            EXPECT_EQ(model.revision, revision);
        } else {
            ASSERT_TRUE(added.has_value()) << refusal(added.error());
            const core::MemberLoad& stored = model.member_loads.at(*added);
            // The comparison is exact, so the row at 4.0000000005 would fail here if the insert
            // moved the load back to 4.0.
            EXPECT_EQ(stored.kind, row.kind);  // positions are not clamped
            EXPECT_EQ(stored.coordinate_system, core::CoordinateSystem::local);
        }
    }
}

TEST(MemberLoadInsert, TheMemberAndItsNodesAreLookedUpBeforeTheLoadCase) {
    core::Model model = four_metre_member();
    // The helper accepts a member whose end node is missing, which is how the model gets into this
    // state.
    gui::testing::add_member(model, 2, 1, 7);  // node 7 does not exist
    // Load case 9 is missing in the first three calls below, so the message shows which lookup
    // came first. Only member 1, which is sound and has both nodes, gets as far as the load case.
    const core::UniformLoad load{0.0, -5000.0};
    EXPECT_EQ(refusal(add_member_load_checked(model, 9, 2, core::CoordinateSystem::global, load).error()),
              "node 7 does not exist");
    EXPECT_EQ(refusal(add_member_load_checked(model, 9, 8, core::CoordinateSystem::global, load).error()),
              "member 8 does not exist");
    EXPECT_EQ(refusal(add_member_load_checked(model, 9, 1, core::CoordinateSystem::global, load).error()),
              "load case 9 does not exist");
    // A member whose length is not a number is refused before anything is measured on it.
    gui::testing::add_node(model, 3, nan_value, 0.0);
    // Node 3 has a NaN coordinate, so the length is NaN too. Comparisons with NaN are false, so a
    // range check of the position 2.0 against that length could not be relied on. Load case 1
    // exists, which leaves the length as the reason for refusal.
    gui::testing::add_member(model, 3, 1, 3);
    EXPECT_EQ(refusal(add_member_load_checked(model, 1, 3, core::CoordinateSystem::global,
                                              core::ConcentratedForceLoad{2.0, 0.0, -1.0})
                          .error()),
              "member 3 has zero or non-finite length");
}

TEST(MemberLoadInsert, MemberLoadIdsFollowTheLargest) {
    core::Model model = four_metre_member();
    const core::UniformLoad load{0.0, -1.0};
    ASSERT_TRUE(core::add_member_load(model, {1, 1, 1, core::CoordinateSystem::global, load}).has_value());
    // The ids 1 and 5 leave a gap. The next id is 6, so neither the gap nor the number of loads
    // decides it.
    ASSERT_TRUE(core::add_member_load(model, {5, 1, 1, core::CoordinateSystem::global, load}).has_value());
    EXPECT_EQ(add_member_load_checked(model, 1, 1, core::CoordinateSystem::global_projected, load), 6u);
}

TEST(LoadValues, IntensitiesLeaveOutThePositions) {
    // The first two numbers are the start and end positions; the remaining four come back in their
    // stored order.
    const core::MemberLoad load{.kind = core::LinearlyVaryingLoad{1.0, 3.0, 2.0, 4.0, 6.0, 8.0}};
    EXPECT_EQ(load_intensity_values(core::member_load_values(load)), (std::vector<double>{2.0, 4.0, 6.0, 8.0}));
    // A hand-made list shows that the filter goes by name, not by place: "start" and "position"
    // are dropped, while the capitalised "Start" is kept.
    const core::NamedValue positions[] = {{"start", 1.0}, {"position", 2.0}, {"Start", 3.0}};
    EXPECT_EQ(load_intensity_values(positions), std::vector<double>{3.0});  // names compare whole and exactly
    // An empty list holds no nonzero value, so it is refused like a list of zeros.
    EXPECT_EQ(refusal(check_load_values({}).error()), all_zero);
}

TEST(DefaultLoadCase, NamedForTheNextIdInTheLanguageOfTheMoment) {
    // The name is built in the current interface language, which is set without reference to a
    // model. Setting it here keeps the expected English text independent of what ran before.
    set_language(UiLanguage::english);
    core::Model model;
    ASSERT_EQ(add_default_load_case(model), 1u);
    const core::LoadCase& first = model.load_cases.at(1);
    EXPECT_EQ(first.name, "Load case 1");
    EXPECT_TRUE(first.active);
    EXPECT_FALSE(first.include_self_weight || first.category);
    // Gravity is filled in even though self-weight is switched off. It points down, along negative
    // y.
    EXPECT_EQ(first.gravity, (core::Gravity{0.0, -9.80665}));
    ASSERT_TRUE(core::add_load_case(model, {.id = 4, .name = "Wind"}).has_value());
    EXPECT_EQ(add_default_load_case(model), 5u);
}
