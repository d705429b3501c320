// The node inspector's decisions as tables: typed moves, support presets, aligning a support
// to its members, the support applied after an edit, settlements, the common support of a
// bulk selection and the joint-through write-back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "fem/tests/fixtures.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/panels/bulk_node_support.hpp"
#include "gui/src/panels/joint_row.hpp"
#include "gui/src/panels/node_edits.hpp"
#include "gui/tests/non_finite.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {


// Springs and angle keep their defaults, so a test that needs them sets them on the result.
core::Support restraints(bool ux, bool uy, bool rz) {
    core::Support s;
    s.ux = ux;
    s.uy = uy;
    s.rz = rz;
    return s;
}

// Several tests compare translated text, so the language is set before each one and does not
// depend on what ran earlier.
class NodeEdits : public ::testing::Test {
protected:
    void SetUp() override { set_language(UiLanguage::english); }
};

// Nodes 1 (0, 0), 2 (4, 0), 3 (0, 3); member 1 from 1 to 2.
fem::fixtures::ModelBuilder three_nodes() {
    // Ids follow the order of the calls, starting at 1, so adding a node or member in between
    // would shift the ids the tests use.
    fem::fixtures::ModelBuilder b;
    b.node(0.0, 0.0);
    b.node(4.0, 0.0);
    b.node(0.0, 3.0);
    b.member(1, 2);
    return b;
}

// No error can mean either written or nothing to do, so the return value alone cannot tell the two
// apart. The revision does: it must change exactly when the row says the move was written.
TEST_F(NodeEdits, AMoveIsRefusedWithItsReasonOrWrittenOnce) {
    struct Row {
        const char* what;
        double x, y;
        std::optional<std::string> error;
        bool written;
    };
    // The limits are bracketed from both sides. Node 3 blocks a position 0.5e-9 away but not one
    // 2e-9 away; member 1 is refused at a length of 0.9e-6 and accepted at 1.5e-6. At 0.9e-6 from
    // node 2 the two nodes no longer count as coincident, so the member's reason is the one
    // reported.
    const Row rows[] = {
        {"not finite", nan_value, 1.0, "the position is not a finite number", false},
        {"infinite", 1.0, inf, "the position is not a finite number", false},
        {"onto node 3", 0.0, 3.0 + 0.5e-9, "node 3 is already at that position", false},
        {"member 1 under 1e-6 m", 4.0 - 0.9e-6, 0.0, "both ends are at the same position (zero-length member)", false},
        {"unchanged", 0.0, 0.0, std::nullopt, false},
        {"just clear of node 3", 0.0, 3.0 + 2e-9, std::nullopt, true},
        {"member just over 1e-6 m", 4.0 - 1.5e-6, 0.0, std::nullopt, true},
    };
    for (const Row& row : rows) {
        // A fresh model for each row puts node 1 back at the origin; otherwise a written move
        // would change the distances of the rows after it.
        core::Model model = three_nodes().model;
        const auto revision = model.revision;
        EXPECT_EQ(move_node_to(model, 1, row.x, row.y), row.error) << row.what;
        EXPECT_EQ(model.revision != revision, row.written) << row.what;
        if (row.written) {
            EXPECT_EQ(model.nodes.at(1).x, row.x) << row.what;
            EXPECT_EQ(model.nodes.at(1).y, row.y) << row.what;
        }
    }
    core::Model model = three_nodes().model;
    EXPECT_FALSE(move_node_to(model, 9, 1.0, 1.0)->empty());  // a node that is gone: the model's sentence
}

TEST_F(NodeEdits, PresetsAreRecognisedFromTheRestraintsOnly) {
    struct Row {
        bool ux, uy, rz;
        NodeSupportPreset preset;
        const char* label;
    };
    // A roller is named after the direction left free: holding only uy slides along X.
    // Combinations that match no preset, such as rotation held alone, are custom.
    const Row rows[] = {
        {false, false, false, NodeSupportPreset::free, "Free"},
        {true, true, true, NodeSupportPreset::fixed, "Fixed"},
        {true, true, false, NodeSupportPreset::pinned, "Pinned"},
        {false, true, false, NodeSupportPreset::roller_x, "Roller (slides along X)"},
        {true, false, false, NodeSupportPreset::roller_y, "Roller (slides along Y)"},
        {false, false, true, NodeSupportPreset::custom, "Custom"},
        {true, false, true, NodeSupportPreset::custom, "Custom"},
    };
    for (const Row& row : rows) {
        core::Support support = restraints(row.ux, row.uy, row.rz);
        // Every row gets a spring and an angle, so a support with no restraints must still read as
        // free even though its spring holds something.
        support.springs.kx = 5000.0;
        support.angle = 0.5;
        EXPECT_EQ(recognise_support_preset(support), row.preset);
        EXPECT_EQ(translate(support_preset_message(row.preset)), row.label);
    }
    // Custom stands for several combinations of restraints, so it names no single one that
    // choosing it could write.
    EXPECT_EQ(std::count(offered_support_presets.begin(), offered_support_presets.end(), NodeSupportPreset::custom), 0);

    // A preset writes the restraints; springs and angle stay.
    core::Support support = restraints(false, false, true);
    support.springs.kx = 5000.0;
    support.angle = 0.5;
    set_preset_restraints(support, NodeSupportPreset::pinned);
    EXPECT_EQ(recognise_support_preset(support), NodeSupportPreset::pinned);
    EXPECT_EQ(support.springs.kx, 5000.0);
    EXPECT_EQ(support.angle, 0.5);
}

TEST_F(NodeEdits, AlignToMemberStepsThroughTheMembersDirectionsInIdOrder) {
    // Members 1, 2 and 3 leave node 1 at 0°, 90° and 30°.
    fem::fixtures::ModelBuilder b;
    b.node(0.0, 0.0);
    b.node(2.0, 0.0);
    b.node(0.0, 2.0);
    // The point lies on the unit circle at 30°, so member 3 has the smaller angle but the higher
    // id than member 2. That separates id order from order by angle.
    b.node(std::cos(std::numbers::pi / 6.0), std::sin(std::numbers::pi / 6.0));
    b.member(1, 2);
    b.member(1, 3);
    b.member(1, 4);
    const std::vector<double> angles = member_direction_angles(b.model, 1);
    ASSERT_EQ(angles.size(), 3u);
    double angle = 0.0;
    std::vector<double> steps;
    // Each result is fed back in as the current angle, as repeated clicks would do. From 0° the
    // steps are 90°, 30°, 0° and 90° again: the angle that matches is found, the next one taken,
    // and the last wraps to the first.
    for (int i = 0; i < 4; ++i) steps.push_back(angle = next_aligned_angle(angles, angle));
    const double deg = std::numbers::pi / 180.0;
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_NEAR(steps[0], 90.0 * deg, 1e-12);
    EXPECT_NEAR(steps[1], 30.0 * deg, 1e-12);
    EXPECT_NEAR(steps[2], 0.0, 1e-12);
    EXPECT_NEAR(steps[3], 90.0 * deg, 1e-12);
    // An angle matching none starts at the first member; no member, no change.
    EXPECT_EQ(next_aligned_angle(angles, 1.0), angles.front());
    EXPECT_EQ(next_aligned_angle({}, 0.25), 0.25);

    // Node 5 lies to the left, so seen from node 1 this member leaves at 180°. The expected 0°
    // shows that the angle follows the member from start to end, whichever end the node is. As the
    // newest member it comes last in the list.
    b.node(-3.0, 0.0);
    b.member(5, 1);  // ends at node 1, pointing along +x from node 5
    EXPECT_NEAR(member_direction_angles(b.model, 1).back(), 0.0, 1e-12);  // its own direction
    EXPECT_TRUE(member_direction_angles(b.model, 6).empty());             // no such node
}

TEST_F(NodeEdits, RestrainedDirectionsLoseTheirSpringsAndAnEmptySupportGoes) {
    core::Support pinned_with_springs = restraints(true, true, false);
    // With ux and uy held, the springs 5000 and 6000 act along directions that cannot move and are
    // cleared; the rotation is free, so its 700 stays.
    pinned_with_springs.springs = {5000.0, 6000.0, 700.0};
    const auto applied = support_to_apply(pinned_with_springs);
    ASSERT_TRUE(applied);
    EXPECT_EQ(applied->springs, (core::Springs{0.0, 0.0, 700.0}));

    EXPECT_FALSE(support_to_apply(core::Support{}));  // nothing held: no support
    // An angle only turns the directions and holds nothing by itself, so it does not keep a
    // support alive, while a single spring does.
    core::Support angled_nothing;
    angled_nothing.angle = 0.3;
    EXPECT_FALSE(support_to_apply(angled_nothing));
    core::Support spring_only;
    spring_only.springs.ky = 100.0;
    EXPECT_TRUE(support_to_apply(spring_only));
}

TEST_F(NodeEdits, ASettlementBackAtZeroLeavesTheCase) {
    core::LoadCase load_case;
    load_case.id = 1;
    // The helper returns the changed load case, so the result has to be assigned. Setting all
    // three values to zero erases the node's entry, and zeros for a node without an entry do not
    // create one.
    load_case = with_settlement(load_case, 4, {0.0, -0.01, 0.0});
    EXPECT_EQ(load_case.support_displacements.at(4), (core::SupportDisplacement{0.0, -0.01, 0.0}));
    load_case = with_settlement(load_case, 4, {0.0, 0.0, 0.0});
    EXPECT_FALSE(load_case.support_displacements.contains(4));
    EXPECT_FALSE(with_settlement(load_case, 7, {}).support_displacements.contains(7));
}

TEST_F(NodeEdits, TheCommonSupportOfSeveralNodesIsComparedBitForBit) {
    const core::Support fixed = restraints(true, true, true);
    core::Support fixed_spring = fixed;
    fixed_spring.springs.kx = 1.0;
    core::Support fixed_negative_zero_angle = fixed;
    // Under == the two zeros are equal, so only a comparison of the bits reports this pair as
    // mixed.
    fixed_negative_zero_angle.angle = -0.0;
    core::Support fixed_30 = fixed;
    fixed_30.angle = 30.0 * std::numbers::pi / 180.0;

    struct Row {
        const char* what;
        std::vector<std::optional<core::Support>> supports;  // nodes 1, 2, … in order
        const char* shown;
        int marked;  // index of the marked option, -1 for none
    };
    // The text and the marked option can differ: a fixed support turned by 30° is shown with its
    // angle but marks nothing, because no option on offer matches it.
    const Row rows[] = {
        {"three fixed", {fixed, fixed, fixed}, "fixed", 1},
        {"one with a spring", {fixed, fixed_spring}, "<mixed>", -1},
        {"none then pinned", {std::nullopt, restraints(true, true, false)}, "<mixed>", -1},
        {"pinned then none", {restraints(true, true, false), std::nullopt}, "<mixed>", -1},
        {"none at all", {std::nullopt, std::nullopt}, "none", 0},
        {"-0 angle against +0", {fixed, fixed_negative_zero_angle}, "<mixed>", -1},
        {"turned by 30°", {fixed_30, fixed_30}, "fixed (30°)", -1},
        {"roller Y alone", {restraints(true, false, false)}, "roller Y", 4},
    };
    for (const Row& row : rows) {
        core::Model model;
        std::vector<core::Id> ids;
        // Supports are keyed by node id, and an empty optional leaves the key out, which is how a
        // node without support looks in the model. The second entry of a row thus belongs to node
        // 2.
        for (std::size_t i = 0; i < row.supports.size(); ++i) {
            const core::Id id = i + 1;
            model.nodes[id] = core::Node{id, static_cast<double>(i), 0.0};
            if (row.supports[i]) model.supports[id] = *row.supports[i];
            ids.push_back(id);
        }
        const CommonSupport common = common_support(model, ids);
        EXPECT_EQ(common_support_text(common), row.shown) << row.what;
        int marked = -1;
        for (std::size_t i = 0; i < bulk_support_options().size(); ++i)
            if (bulk_option_marked(common, bulk_support_options()[i])) marked = static_cast<int>(i);
        EXPECT_EQ(marked, row.marked) << row.what;
    }
    // Ids the model no longer has are left out.
    core::Model model;
    model.nodes[2] = core::Node{2, 0.0, 0.0};
    const core::Id ids[] = {7, 2, 9};
    EXPECT_EQ(existing_nodes(model, ids), std::vector<core::Id>{2});
}

TEST_F(NodeEdits, TheJointChoiceDropsAMemberThatLeftTheNode) {
    // The map goes from node to the member running through it. Node 5 points to member 9, which is
    // in the list; node 6 points to member 3, which is not, so its choice reads as automatic.
    std::map<core::Id, core::Id> through{{5, 9}, {6, 3}};
    const core::Id members[] = {4, 9};
    EXPECT_EQ(joint_choice(through, 5, members), JointChoice{9});
    EXPECT_EQ(joint_choice(through, 6, members), JointChoice{});  // member 3 is no longer at node 6
    // Storing the choice just read clears the stale entry: an empty choice erases the key, so the
    // map holds only nodes with an explicit member.
    store_joint_choice(through, 6, joint_choice(through, 6, members));
    EXPECT_FALSE(through.contains(6));
    store_joint_choice(through, 7, 4);
    EXPECT_EQ(through.at(7), 4u);
    store_joint_choice(through, 7, std::nullopt);
    EXPECT_FALSE(through.contains(7));

    core::Model model;
    // The label's surrounding spaces are trimmed for display, and a member without a label is
    // shown by its id, as M9.
    model.members[4] = core::Member{.id = 4, .label = "  Rafter "};
    model.members[9] = core::Member{.id = 9};
    EXPECT_EQ(joint_choice_text(model, 4), "Rafter runs through");
    EXPECT_EQ(joint_choice_text(model, 9), "M9 runs through");
    EXPECT_EQ(joint_choice_text(model, std::nullopt), "Automatic");
}

}  // namespace
