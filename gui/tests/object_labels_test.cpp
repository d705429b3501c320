// The words for model objects, model errors and supports, in English and in another
// language, and the points of selected objects.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fem/tests/fixtures.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/state/object_labels.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {

// The label functions take no language argument: they read the one that set_language stores.
// Setting English before and after each test keeps the expected English words valid, even when a
// test that switched language stops early.
class ObjectLabels : public ::testing::Test {
protected:
    void SetUp() override { set_language(UiLanguage::english); }
    void TearDown() override { set_language(UiLanguage::english); }
};

// IDs are printed without digit grouping, so 1234567 stays in one piece. The last case is 2^64 -
// 1, the largest 64-bit unsigned value, which would come out wrong if the ID passed through a
// signed integer or a double.
TEST_F(ObjectLabels, EntitiesAreNamedWithPlainDigits) {
    EXPECT_EQ(entity_label(core::EntityKind::node, 3), "node 3");
    EXPECT_EQ(entity_label(core::EntityKind::support, 7), "support at node 7");
    EXPECT_EQ(entity_label(core::EntityKind::member_profile, 2), "member profile 2");
    EXPECT_EQ(entity_label(core::EntityKind::load_combination, 1234567), "load combination 1234567");
    EXPECT_EQ(entity_label({core::EntityKind::member, 18446744073709551615u}), "member 18446744073709551615");
}

// InUse takes the object to be removed first and its user second; swapping them would reverse the
// sentence. Degenerate carries a bare member ID instead of an entity.
TEST_F(ObjectLabels, ModelErrorsNameTheirObjects) {
    using namespace core::model_error;
    const core::Entity support{core::EntityKind::support, 7};
    const core::Entity material{core::EntityKind::material, 2};
    const core::Entity member{core::EntityKind::member, 5};
    EXPECT_EQ(gui::model_error_text(NotFound{support}), "support at node 7 does not exist.");
    EXPECT_EQ(gui::model_error_text(Duplicate{member}), "member 5 already exists.");
    EXPECT_EQ(gui::model_error_text(InUse{material, member}), "material 2 cannot be removed: it is used by member 5.");
    EXPECT_EQ(gui::model_error_text(Degenerate{12}), "Member 12 has zero or non-finite length.");
    EXPECT_EQ(gui::model_error_text(InvalidId{{core::EntityKind::node, 0}}),
              "node 0 has invalid ID 0; IDs must be positive integers.");
}

TEST_F(ObjectLabels, SupportsAreNamedByTheirRestraintsSpringsAndAngle) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        core::Support support;
        const char* text;
    };
    const Row rows[] = {
        {{true, true, true, {}, 0.0}, "fixed"},
        {{true, true, false, {}, 0.0}, "pinned"},
        {{false, true, false, {}, 0.0}, "roller X"},
        {{true, false, false, {}, 0.0}, "roller Y"},
        {{false, false, false, {}, 0.0}, "support free"},
        {{false, false, false, {0.0, 1e6, 0.0}, 0.0}, "elastic"},
        {{true, true, true, {0.0, 1e6, 0.0}, 0.0}, "fixed + springs"},
        {{false, false, true, {}, 0.0}, "support rz"},
        {{true, false, true, {}, 0.0}, "support ux rz"},
        {{false, true, true, {}, 0.0}, "support uy rz"},
        // Not springs: negative, infinite and NaN stiffnesses.
        {{false, false, false, {-5.0, inf, nan}, 0.0}, "support free"},
        {{true, true, false, {-5.0, 0.0, 0.0}, 0.0}, "pinned"},
        // Whole degrees of a finite non-zero angle.
        {{true, true, false, {}, 0.5235987755982988}, "pinned (30°)"},
        {{false, true, false, {}, 0.01}, "roller X (1°)"},
        {{false, true, false, {}, 1e-300}, "roller X (0°)"},
        {{false, true, false, {}, -1e-300}, "roller X (0°)"},
        {{false, false, false, {1e3, 0.0, 0.0}, -0.5235987755982988}, "elastic (-30°)"},
        {{true, true, false, {}, inf}, "pinned"},
        {{true, true, false, {}, nan}, "pinned"},
    };
    for (const Row& row : rows) EXPECT_EQ(support_kind_label(row.support), row.text) << row.text;
}

// The Polish words are not spelled out here, so a translation can be reworded without breaking the
// test; only the difference from English and the digit are checked.
TEST_F(ObjectLabels, TextsFollowTheInterfaceLanguage) {
    set_language(UiLanguage::polish);
    const std::string polish = entity_label(core::EntityKind::node, 3);
    EXPECT_NE(polish, "node 3");
    EXPECT_NE(polish.find('3'), std::string::npos);
    EXPECT_NE(support_kind_label({true, true, true, {}, 0.0}), "fixed");
}

TEST_F(ObjectLabels, SelectedObjectsHaveTheirPointInTheModel) {
    fem::fixtures::ModelBuilder b = fem::fixtures::portal_frame(6.0, 4.0);
    // A member's point is its middle: half of the 6.0 span, at the full height of 4.0.
    EXPECT_EQ(selection_item_point(b.model, SelectionKind::member, 2), (core::Vec2{3.0, 4.0}));
    EXPECT_EQ(selection_item_point(b.model, SelectionKind::node, 4), (core::Vec2{6.0, 0.0}));
    // An unknown ID gives an empty result, not a default point that could pass for a real
    // position.
    EXPECT_FALSE(selection_item_point(b.model, SelectionKind::node, 9));
    EXPECT_FALSE(selection_item_point(b.model, SelectionKind::member, 9));
    // Erasing straight from the node container leaves member 2 in place, so finding the member is
    // not enough. This comes last because the midpoint check above needs node 3.
    b.model.nodes.erase(3);  // a member whose end node is gone
    EXPECT_FALSE(selection_item_point(b.model, SelectionKind::member, 2));
}

}  // namespace
