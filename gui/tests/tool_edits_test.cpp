// The model edits of the tools: defaults of new members, nodes and members, supports with
// their settlements, load placement from the templates, deletion, and the tool state's reset.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/src/model/edit.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/state/tool_names.hpp"
#include "gui/src/tools/delete_edits.hpp"
#include "gui/src/tools/load_placement.hpp"
#include "gui/src/tools/member_defaults.hpp"
#include "gui/src/tools/node_member_edits.hpp"
#include "gui/src/tools/support_edits.hpp"
#include "gui/tests/canvas_models.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;
using gui::testing::add_member;
using gui::testing::add_node;

namespace {

// Keeps the order of the log, so comparing with a whole list checks the texts, their order and
// that nothing else was logged.
std::vector<std::string> log_texts(const MessagesLog& log) {
    std::vector<std::string> found;
    for (const MessageEntry& entry : log) found.push_back(entry.text);
    return found;
}

// The tests compare messages word for word, so the language is set before each of them instead of
// relying on what an earlier test left behind.
class ToolEdits : public ::testing::Test {
protected:
    void SetUp() override { set_language(UiLanguage::english); }
    core::Model model;
    ToolState tools;
    MessagesLog messages;
};

}  // namespace

// new_member_defaults is called for every new member, so it must look for a material and a section
// before it makes any. Otherwise each member would bring its own copies and another message.
TEST_F(ToolEdits, DefaultsOfNewMembersAreCreatedOnce) {
    const NewMemberDefaults first = new_member_defaults(tools, model, messages);
    EXPECT_EQ(first.material, 1u);
    EXPECT_EQ(first.section, 1u);
    EXPECT_EQ(model.materials.at(1).name, "Structural steel");
    EXPECT_EQ(model.sections.at(1).name, "Rectangular 200\u00d7300");
    EXPECT_EQ(log_texts(messages),
              std::vector<std::string>{"Created default \"Structural steel\" and \"Rectangular 200\u00d7300\" for new members."});
    // The second call finds both, so it neither adds to the model nor logs.
    new_member_defaults(tools, model, messages);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(model.materials.size(), 1u);

    // Only what is missing is made.
    core::Model sections_only;
    // The section has id 3, which tells reuse from creation: a newly made one in an empty table
    // would have id 1, as above. The message then names just the material.
    ASSERT_TRUE(core::add_section(sections_only, default_member_section(3)).has_value());
    messages.clear();
    EXPECT_EQ(new_member_defaults(tools, sections_only, messages).section, 3u);
    EXPECT_EQ(log_texts(messages), std::vector<std::string>{"Created default \"Structural steel\" for new members."});
}

// The profile points to section 3 and material 5, neither of which is the lowest id, so a result
// of 3 or 5 cannot come from the fallback to the lowest one.
TEST_F(ToolEdits, AProfileCountsOnlyWhileItsSectionAndMaterialExist) {
    for (core::Id id : {2u, 5u}) ASSERT_TRUE(core::add_material(model, {.id = id, .name = "M"}).has_value());
    for (core::Id id : {1u, 3u}) ASSERT_TRUE(core::add_section(model, default_member_section(id)).has_value());
    ASSERT_TRUE(core::add_member_profile(model, {.id = 4, .name = "P", .section_id = 3, .material_id = 5,
                                                 .default_theory = core::BeamTheory::timoshenko})
                    .has_value());
    tools.profile = 4;
    tools.material = 7;  // gone: the lowest material is taken
    // The releases come from the tool state and apply even while a profile supplies the material,
    // the section and the theory.
    tools.new_member_releases.end_moment = true;
    NewMemberDefaults d = new_member_defaults(tools, model, messages);
    EXPECT_EQ(d.profile, std::optional<core::Id>(4));
    EXPECT_EQ(d.material, 5u);
    EXPECT_EQ(d.theory, core::BeamTheory::timoshenko);
    EXPECT_TRUE(d.releases.end_moment);

    ASSERT_TRUE(core::remove_member_profile(model, 4).has_value());
    // The model accepts a profile whose section 9 is missing, so the tool has to check it. The
    // profile is then dropped as a whole: its material 5 exists but is not used, and material 2 is
    // taken as the lowest.
    ASSERT_TRUE(core::add_member_profile(model, {.id = 4, .section_id = 9, .material_id = 5}).has_value());
    // An existing section chosen in the tool wins over the lowest one, which would be 1.
    tools.section = 3;
    d = new_member_defaults(tools, model, messages);
    EXPECT_EQ(d.profile, std::nullopt);
    EXPECT_EQ(d.material, 2u);
    EXPECT_EQ(d.section, 3u);
    EXPECT_EQ(d.theory, core::BeamTheory::euler_bernoulli);
    // Everything needed was in the model in both calls, so nothing was created and nothing is
    // reported.
    EXPECT_TRUE(messages.empty());
}

// The flag in FoundNode says whether the node was added. An offset of 5e-10 m gives node 1 again,
// while 2e-9 m is past the nanometre and makes node 2.
TEST_F(ToolEdits, NodesAreFoundWithinANanometre) {
    EXPECT_EQ(find_or_add_node(model, 1.0, 2.0), (FoundNode{1, true}));
    EXPECT_EQ(find_or_add_node(model, 1.0 + 5e-10, 2.0), (FoundNode{1, false}));
    EXPECT_EQ(find_or_add_node(model, 1.0 + 2e-9, 2.0), (FoundNode{2, true}));
    // An infinite coordinate would never match a node by distance, so it has to be refused before
    // it could be added as a new one.
    const auto refused = find_or_add_node(model, std::numeric_limits<double>::infinity(), 0.0);
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(node_not_added_message(refused.error()), "Node not added: the position is not a finite number.");
    // Coordinates are passed in metres and converted for the text: 1.25 m becomes 1250.000 mm.
    EXPECT_EQ(node_added_message(2, 1.25, -0.5, core::LengthUnit::mm), "Added node 2 at (1250.000, -500.000) mm.");
}

TEST_F(ToolEdits, MembersAreCheckedForLengthAndDuplicatesBeforeAnythingIsAdded) {
    add_node(model, 1, 0.0, 0.0);
    add_node(model, 2, 4.0, 0.0);
    // Material 1 and section 1 are not in this model. insert_member does not need them to exist,
    // so providing them is left to new_member_defaults.
    const NewMemberDefaults defaults{std::nullopt, 1, 1, core::BeamTheory::timoshenko, {}};
    const auto a = member_start::Node{1}, b = member_start::Node{2};
    ASSERT_EQ(insert_member(model, a, b, defaults), 1u);
    EXPECT_EQ(model.members.at(1).theory, core::BeamTheory::timoshenko);

    struct Row {
        MemberEnd start, end;
        std::string refused;
    };
    // The third row lies between two tolerances: 5e-7 m is too far apart to be one node, yet too
    // short for a member. The other rows cover the reversed pair, a point that stands for a node,
    // a missing node and a position that is not a number.
    const Row rows[] = {
        {b, a, "member 1 already connects these two nodes"},
        // A point 5e-10 m from node 2 stands for it.
        {a, member_start::Point{4.0 + 5e-10, 0.0}, "member 1 already connects these two nodes"},
        {member_start::Point{1.0, 1.0}, member_start::Point{1.0 + 5e-7, 1.0},
         "both ends are at the same position (zero-length member)"},
        {a, member_start::Node{9}, "node 9 does not exist"},
        {a, member_start::Point{std::numeric_limits<double>::quiet_NaN(), 0.0}, "the position is not a finite number"},
    };
    // Some refused rows have free points that would need new nodes. The unchanged revision proves
    // that all checks come before the first edit, so no stray node remains.
    const auto revision = model.revision;
    for (const Row& row : rows) {
        const auto refused = insert_member(model, row.start, row.end, defaults);
        ASSERT_FALSE(refused.has_value()) << row.refused;
        EXPECT_EQ(tool_error_text(refused.error()), row.refused);
    }
    EXPECT_EQ(model.revision, revision);

    // A free point that stands for no node makes one; the member then cannot be a duplicate.
    ASSERT_EQ(insert_member(model, b, member_start::Point{4.0, 3.0}, defaults), 2u);
    // Nodes 1 and 2 exist, so the point becomes node 3, and the member refers to it by that id.
    EXPECT_EQ(model.members.at(2).end_node, 3u);
    EXPECT_EQ(model.nodes.at(3).x, 4.0);
}

// The defaults ask for Timoshenko, but with both end moments released on this section the member
// is stored as Euler-Bernoulli. The test above, without releases, keeps Timoshenko, so
// insert_member must not simply copy the theory.
TEST_F(ToolEdits, ABarKeepsTheDefaultTheory) {
    add_node(model, 1, 0.0, 0.0);
    add_node(model, 2, 4.0, 0.0);
    ASSERT_TRUE(core::add_section(model, {.id = 1, .name = "Rod", .shape = core::GenericShape{0.01, 0.0}}).has_value());
    const NewMemberDefaults pinned{std::nullopt, 1, 1, core::BeamTheory::timoshenko,
                                   {.start_moment = true, .end_moment = true}};
    ASSERT_EQ(insert_member(model, member_start::Node{1}, member_start::Node{2}, pinned), 1u);
    EXPECT_EQ(model.members.at(1).theory, core::BeamTheory::euler_bernoulli);
}

// A settlement belongs to a load case but depends on the support, which all cases share. Changing
// the support therefore has to go through every case, not just the current one.
TEST_F(ToolEdits, ANewSupportMasksTheSettlementsOfEveryCase) {
    add_node(model, 1, 0.0, 0.0);
    add_node(model, 2, 4.0, 0.0);
    const core::SupportDisplacement settlement{0.001, -0.002, 0.001};
    for (core::Id id : {1u, 2u}) {
        core::LoadCase load_case{.id = id, .name = "Case"};
        // The settlement sits at node 1 before it has a support, with all three components set, so
        // each case shows which of them survive.
        load_case.support_displacements[1] = settlement;
        ASSERT_TRUE(core::add_load_case(model, load_case).has_value());
    }
    // Pinned holds ux and uy but not the rotation. The first two components stay at 0.001 and
    // -0.002, and the third goes from 0.001 to 0.
    tools.support_preset.kind = SupportPresetKind::pinned;
    const core::Id nodes[] = {1, 7};  // node 7 does not exist: skipped
    apply_support_tool(tools, nodes, model, messages);
    for (core::Id id : {1u, 2u})
        EXPECT_EQ(model.load_cases.at(id).support_displacements.at(1), (core::SupportDisplacement{0.001, -0.002, 0.0}));
    EXPECT_EQ(model.supports.at(1), (core::Support{.ux = true, .uy = true}));

    // The message counts the nodes that changed, not those passed in: 1 of the two the first time,
    // and 0 when the support is already the same.
    const auto revision = model.revision;
    apply_support_tool(tools, nodes, model, messages);  // the same support again changes nothing
    EXPECT_EQ(model.revision, revision);
    EXPECT_EQ(log_texts(messages), (std::vector<std::string>{"Support updated on 1 node.", "Support updated on 0 nodes."}));

    // A custom preset that holds nothing and has no springs removes, as Remove does.
    tools.support_preset = {SupportPresetKind::custom, {}};
    // With the support gone no direction is held, so the node's settlement entry is erased from
    // both cases instead of being left behind as zeros.
    apply_support_tool(tools, nodes, model, messages);
    EXPECT_FALSE(model.supports.contains(1));
    for (core::Id id : {1u, 2u}) EXPECT_TRUE(model.load_cases.at(id).support_displacements.empty());
}

// A load needs a case, so the first placement makes one and keeps it as the tool's current case. A
// missing node is refused by itself and does not stop the loads for the others.
TEST_F(ToolEdits, NodalLoadsGoToTheNodesThatExist) {
    add_node(model, 3, 0.0, 0.0);
    const core::Id nodes[] = {3, 9};
    place_nodal_loads(tools, nodes, model, messages);
    EXPECT_EQ(log_texts(messages), (std::vector<std::string>{"Created load case 1 for the new load.",
                                                         "Added nodal load 1 at node 3 (case 1).",
                                                         "Load not added: node 9 does not exist."}));
    EXPECT_EQ(tools.load_case, std::optional<core::Id>(1));
    EXPECT_EQ(model.load_cases.at(1).name, "Load case 1");
    // The fields after the load's own id are case 1 and node 3. The -10000 is the tool's default
    // vertical force.
    EXPECT_EQ(model.nodal_loads.at(1), (core::NodalLoad{1, 1, 3, 0.0, -10000.0, 0.0}));
    EXPECT_EQ(messages[2].severity, MessageSeverity::warning);

    messages.clear();
    // When none of the targets exists there is one common message instead of one for each node.
    const core::Id gone[] = {8, 9};
    place_nodal_loads(tools, gone, model, messages);
    EXPECT_EQ(log_texts(messages), std::vector<std::string>{"Load not added: target node does not exist."});
    messages.clear();
    // The other two components are zero by default, so this empties the load. That is a property
    // of the template, so it is refused once although node 3 exists, and the counts below stay at
    // 1.
    tools.nodal_fy = 0.0;
    place_nodal_loads(tools, nodes, model, messages);
    EXPECT_EQ(log_texts(messages), std::vector<std::string>{"Load not added: every component is zero."});
    EXPECT_EQ(model.load_cases.size(), 1u);
    EXPECT_EQ(model.nodal_loads.size(), 1u);
}

// A template is written for a reference length of 4 m. Reaching from 0 to 4 m means the whole
// member, and other lengths are taken as they stand.
TEST_F(ToolEdits, MemberTemplatesAreFittedToEachMember) {
    add_node(model, 1, 0.0, 0.0);
    add_node(model, 2, 6.0, 0.0);
    add_node(model, 3, 6.0, 2.0);
    add_node(model, 4, 10.0, 0.0);
    add_member(model, 1, 1, 2);  // 6 m
    add_member(model, 2, 2, 3);  // 2 m
    add_member(model, 3, 2, 4);  // 4 m
    ASSERT_TRUE(core::add_load_case(model, {.id = 1, .name = "Dead"}).has_value());
    // Loads are placed in the order of this list, so member 1 gets load 1 and member 2 gets load
    // 2.
    const core::Id all[] = {1, 2};
    const auto placed = [&](core::Id load) { return model.member_loads.at(load).kind; };
    using core::ConcentratedForceLoad, core::PartialUniformLoad;

    tools.member_load = PartialUniformLoad{0.0, 4.0, 0.0, -1.0};  // the reference length: stretched
    // No position is given, so the template decides: 0 to 4 m becomes 0 to 6 m on member 1 and 0
    // to 2 m on member 2.
    place_member_loads(tools, all, std::nullopt, model, messages);
    EXPECT_EQ(placed(1), (core::MemberLoadKind{PartialUniformLoad{0.0, 6.0, 0.0, -1.0}}));
    EXPECT_EQ(placed(2), (core::MemberLoadKind{PartialUniformLoad{0.0, 2.0, 0.0, -1.0}}));

    messages.clear();
    tools.member_load = PartialUniformLoad{0.0, 3.0, 0.0, -1.0};  // stays 0–3 m, too long for 2 m
    // Member 1 takes the load as number 3, and member 2 is refused. One member that does not fit
    // does not undo what was placed on another.
    place_member_loads(tools, all, std::nullopt, model, messages);
    EXPECT_EQ(placed(3), (core::MemberLoadKind{PartialUniformLoad{0.0, 3.0, 0.0, -1.0}}));
    EXPECT_EQ(log_texts(messages).back(),
              "Load not added: a position lies outside the member, or the loaded length is empty.");

    tools.member_load = ConcentratedForceLoad{10.0, 0.0, -1.0};
    const core::Id four[] = {3};
    // The template's 10 m lies beyond the 4 m of member 3, so the force goes to the middle, at 2
    // m, instead of being refused.
    place_member_loads(tools, four, std::nullopt, model, messages);
    EXPECT_EQ(placed(4), (core::MemberLoadKind{ConcentratedForceLoad{2.0, 0.0, -1.0}}));  // to mid-span
    // A given position replaces the template's 10 m and is treated differently: outside the member
    // it is clamped to the nearer end, so -0.3 becomes 0.
    place_member_loads(tools, four, -0.3, model, messages);
    EXPECT_EQ(placed(5), (core::MemberLoadKind{ConcentratedForceLoad{0.0, 0.0, -1.0}}));  // clamped to the start
    EXPECT_EQ(model.member_loads.at(5).coordinate_system, core::CoordinateSystem::global);
}

// Fitting and clamping need a length, and here it is infinite. The placement must pass such a
// member on so that the insert can refuse it with a reason.
TEST_F(ToolEdits, AMemberWithoutAFiniteLengthIsRefusedByTheInsert) {
    add_node(model, 1, 0.0, 0.0);
    // The helper for test models takes the infinite coordinate that find_or_add_node refuses, so
    // the bad geometry can be set up directly.
    add_node(model, 2, std::numeric_limits<double>::infinity(), 0.0);
    add_member(model, 1, 1, 2);
    tools.member_load = core::ConcentratedForceLoad{1.0, 0.0, -1.0};
    const core::Id members[] = {1};
    place_member_loads(tools, members, 0.5, model, messages);
    EXPECT_TRUE(model.member_loads.empty());
    EXPECT_EQ(log_texts(messages).back(), "Load not added: member 1 has zero or non-finite length.");
}

// Deleting node 2 spreads in steps: first to its support, nodal load, settlement and members 1 and
// 2, then from those members to their loads. Whatever remained would refer to ids that no longer
// exist.
TEST_F(ToolEdits, DeletingANodeTakesEverythingThatHangsOnIt) {
    // A portal: columns 1 (1–2) and 3 (4–3), beam 2 (2–3).
    add_node(model, 1, 0.0, 0.0);
    add_node(model, 2, 0.0, 3.0);
    add_node(model, 3, 5.0, 3.0);
    add_node(model, 4, 5.0, 0.0);
    add_member(model, 1, 1, 2);
    add_member(model, 2, 2, 3);
    add_member(model, 3, 4, 3);
    core::LoadCase dead{.id = 1, .name = "Dead"};
    // Settlements are stored inside the load case under the node's id, so they must be cleared
    // there while the case itself stays.
    dead.support_displacements[2] = {0.0, -0.01, 0.0};
    ASSERT_TRUE(core::add_load_case(model, dead).has_value());
    core::set_support(model, 2, {.ux = true});
    ASSERT_TRUE(core::add_nodal_load(model, {1, 1, 2, 1.0, 0.0, 0.0}).has_value());
    // Loads 1 and 2 act on member 1 and load 3 on member 2. None is selected, so all three go
    // because their members do.
    for (core::Id id : {1u, 2u, 3u})
        ASSERT_TRUE(core::add_member_load(model, {id, 1, id == 3 ? 2u : 1u, core::CoordinateSystem::global,
                                                  core::UniformLoad{0.0, -1.0}})
                        .has_value());
    // Load 3 is focused and disappears with member 2, so the focus has to be cleared too. Node 8
    // does not exist and must not be counted in the message.
    Selection selection{.focused_load = 3, .items = {{SelectionKind::node, 2}, {SelectionKind::node, 8}}};
    tools.tool = ActiveTool::member_from(member_start::Node{2});
    tools.load_case = 1;
    delete_selection(tools, model, selection, messages);

    EXPECT_EQ(log_texts(messages), std::vector<std::string>{
                                   "Deleted 1 node, 2 members, 1 support, 1 nodal load, 3 member loads."});
    EXPECT_EQ(model.members.size(), 1u);
    EXPECT_TRUE(model.members.contains(3));
    // Nodes 1, 3 and 4 stay. Node 1 has lost its only member, but nodes are not removed for
    // standing alone.
    EXPECT_EQ(model.nodes.size(), 3u);
    EXPECT_TRUE(model.load_cases.at(1).support_displacements.empty());
    EXPECT_TRUE(selection.items.empty());
    EXPECT_FALSE(selection.focused_load.has_value());
    EXPECT_EQ(tools.tool, Tool::member);  // the chain waited at the deleted node: a new one starts
    EXPECT_FALSE(tools.tool.has_member_start());
    EXPECT_EQ(tools.load_case, std::optional<core::Id>(1));  // cases stay

    messages.clear();
    delete_selection(tools, model, selection, messages);  // nothing selected: nothing happens
    EXPECT_TRUE(messages.empty());
}

// Ids, drags and points of the old model mean nothing in the new one, so they are dropped, and the
// load templates go back to their defaults. The active tool and the custom support are not tied to
// a model and stay.
TEST_F(ToolEdits, ANewDocumentKeepsTheToolButNotWhatBelongedToTheOldModel) {
    tools.tool = ActiveTool::member_from(member_start::Point{1.0, 2.0});
    tools.profile = 3;
    tools.member_load = core::ThermalLoad{10.0, 0.0};
    tools.support_preset = {SupportPresetKind::custom, {.uy = true, .springs = {.kx = 5e6}}};
    tools.nodal_fy = 4.0;
    tools.load_axes = core::CoordinateSystem::local;
    // A drag in progress holds the id of load 2 and a copy of that load. Carried over, it could
    // write into an unrelated load 2 of the new document.
    tools.load_drag = LoadDrag{LoadHitPart::body, 2, core::MemberLoad{.id = 2}, 1.5};
    reset_tools_for_new_document(tools);
    EXPECT_EQ(tools.tool, ActiveTool(Tool::member));  // without its start
    EXPECT_FALSE(tools.profile.has_value());
    EXPECT_EQ(tools.member_load, (core::MemberLoadKind{core::UniformLoad{0.0, -5000.0}}));
    // The kind goes back to fixed while the custom support keeps its values, so they are still
    // there when custom is chosen again.
    EXPECT_EQ(tools.support_preset.kind, SupportPresetKind::fixed);
    EXPECT_EQ(tools.support_preset.custom, (core::Support{.uy = true, .springs = {.kx = 5e6}}));  // kept
    EXPECT_EQ(tools.nodal_fy, -10000.0);
    EXPECT_EQ(tools.load_axes, core::CoordinateSystem::global);
    EXPECT_FALSE(tools.load_drag.has_value());  // a drag of the old model is never written into the new one
}

// This test has no fixture and sets the language itself. The shortcut follows the name in
// brackets, and the hint stands on its own line below.
TEST(ToolNames, TheTooltipHasTheShortcutAndTheHint) {
    set_language(UiLanguage::english);
    EXPECT_EQ(tool_name(Tool::nodal_load), "Nodal load");
    EXPECT_EQ(tool_tooltip(Tool::member),
              "Member (M)\nClick the start and the end node or point; missing nodes are created. Esc finishes.");
}
