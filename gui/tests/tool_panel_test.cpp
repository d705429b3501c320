// The Tool panel of each tool and the Tool panel bodies of the load tools, in headless frames:
// exact node entry in the display unit, what is enabled for which selection, the support
// presets, the member defaults' pickers, and loads applied to the selection.

#include <string>
#include <vector>

#include "core/src/model/edit.hpp"
#include "gui/src/tree/load_tool_panels.hpp"
#include "gui/src/tree/tool_panel.hpp"
#include "gui/src/widgets/widget_record.hpp"
#include "gui/tests/drawn_text.hpp"
#include "gui/tests/fixture_models.hpp"
#include "gui/tests/typing.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;
using quillbeam::gui::testing::cantilever_model;
using quillbeam::gui::testing::drawn_text;

namespace {

// Draws the tool panel in headless frames, types and clicks in it, and checks the widgets, the
// drawn text and the changed model. The fixture owns the state the panel works on, and body ties
// the two together for each frame. A test sets the state, draws with show, then looks widgets up
// by caption, so a count within a caption, such as the 2 in "Apply to selected nodes (2)", is
// checked by finding the button. Widgets and text describe the last frame drawn, so a change made
// by hand needs another show before it can be seen.
class ToolPanel : public quillbeam::gui::testing::HeadlessTyping {
protected:
    // The lambda holds this and no copies, so each frame works on the members as they stand at
    // that moment, including what an earlier frame or click changed.
    auto body() {
        return [this] { tool_panel(tools, model, selection, units, messages); };
    }
    // Drawn twice so that the frame being read began after the first one had already dealt with
    // the new state.
    void show() {
        frame(body());
        frame(body());
    }
    static std::string text() { return drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts); }
    static bool drawn(std::string_view part) { return text().find(part) != std::string::npos; }

    ToolState tools;
    core::Model model;
    Selection selection;
    core::DisplayUnits units;
    MessagesLog messages;
};

TEST_F(ToolPanel, AddNodeTakesTheEntriesInTheDisplayUnitAndFindsAnExistingNode) {
    units.length = core::LengthUnit::cm;
    tools.tool = Tool::node;
    show();
    EXPECT_TRUE(drawn("Node"));
    // Both coordinate fields read 0.000 cm at first. Typing 250 changes the text of the x field,
    // so the same caption then finds the y field.
    type_into("0.000 cm", "250", body());
    type_into("0.000 cm", "-50", body());
    // The tool state keeps the entries in the display unit, and the conversion comes when the node
    // is added: 250 cm is stored as 2.5 m and -50 cm as -0.5 m.
    EXPECT_EQ(tools.node_x, 250.0);
    EXPECT_EQ(tools.node_y, -50.0);
    click("Add node", body());
    ASSERT_EQ(model.nodes.size(), 1u);
    EXPECT_DOUBLE_EQ(model.nodes.at(1).x, 2.5);
    EXPECT_DOUBLE_EQ(model.nodes.at(1).y, -0.5);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Added node 1 at (250.000, -50.000) cm.");
    // The same point again: the node that stands there, as information.
    click("Add node", body());
    EXPECT_EQ(model.nodes.size(), 1u);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], (MessageEntry{"Node 1 already exists there.", MessageSeverity::info}));
    EXPECT_EQ(tools.node_x, 250.0) << "the entries stay after a node is added";
}

TEST_F(ToolPanel, DeleteAndApplyAreEnabledOnlyForWhatTheyActOn) {
    model = cantilever_model();
    // One member and no node: the node tools count 0 and are disabled, while the member load tool
    // counts 1 and is enabled.
    selection.items = {{SelectionKind::member, 1}};
    tools.tool = Tool::select;
    show();
    EXPECT_TRUE(widget("Delete selected").state.enabled);
    tools.tool = Tool::support;
    show();
    EXPECT_FALSE(widget("Apply to selected nodes (0)").state.enabled);
    tools.tool = Tool::nodal_load;
    show();
    EXPECT_FALSE(widget("Apply to selected nodes (0)").state.enabled);
    tools.tool = Tool::member_load;
    show();
    EXPECT_TRUE(widget("Apply to selected members (1)").state.enabled);

    tools.tool = Tool::select;
    selection.items.clear();
    show();
    EXPECT_FALSE(widget("Delete selected").state.enabled);
    // Selected again because the button was just seen disabled with nothing selected. Deleting
    // must also drop the member from the selection, which would otherwise name an object that is
    // gone.
    selection.items = {{SelectionKind::member, 1}};
    show();
    click("Delete selected", body());
    EXPECT_TRUE(model.members.empty());
    EXPECT_TRUE(selection.items.empty());
}

TEST_F(ToolPanel, CustomStartsPinnedAndKeepsItsValuesUntilAnotherPresetIsChosen) {
    tools.tool = Tool::support;
    show();
    EXPECT_TRUE(widget("Fixed").state.selected);
    EXPECT_FALSE(has_widget("Ux"));
    click("Custom", body());
    EXPECT_EQ(tools.support_preset.kind, SupportPresetKind::custom);
    EXPECT_TRUE(widget("Ux").state.selected);
    EXPECT_TRUE(widget("Uy").state.selected);
    EXPECT_FALSE(widget("Rz").state.selected);
    // Rz is switched on so that the values differ from the pinned ones Custom started with. If the
    // second click on Custom filled them in afresh, rz would fall back to false.
    click("Rz", body());
    click("Custom", body());
    EXPECT_TRUE(tools.support_preset.custom.rz) << "a second click on Custom changes nothing";
    click("Pinned", body());
    EXPECT_EQ(tools.support_preset.kind, SupportPresetKind::pinned);
    EXPECT_FALSE(has_widget("Ux"));

    model = cantilever_model(false);
    // The selected member is left out of the count: two nodes give the caption (2) and two
    // supports.
    selection.items = {{SelectionKind::node, 1}, {SelectionKind::node, 2}, {SelectionKind::member, 1}};
    show();
    click("Apply to selected nodes (2)", body());
    EXPECT_EQ(model.supports.size(), 2u);
    EXPECT_EQ(model.supports.at(2), (core::Support{.ux = true, .uy = true}));
}

TEST_F(ToolPanel, MemberDefaultsShowWhatIsChosenAndWhatIsMissing) {
    tools.tool = Tool::member;
    // A material without a section is still not enough, so the message must stay.
    ASSERT_TRUE(core::add_material(model, {.id = 2, .name = "C30", .young_modulus = 33e9, .poisson_ratio = 0.2}));
    show();
    EXPECT_TRUE(drawn("The model has no material or no section yet"));
    EXPECT_TRUE(has_widget("None (material and section)"));
    // Material and section each have a picker that reads "First in model". Counting them proves
    // that both are there, where has_widget would be content with one.
    EXPECT_EQ(std::count_if(recorded_widgets().begin(), recorded_widgets().end(),
                            [](const RecordedWidget& w) { return w.caption == "First in model"; }),
              2);

    // A chosen profile shows its summary instead of the material and section pickers; once
    // deleted it reads as no profile and they are back.
    model = cantilever_model();
    ASSERT_TRUE(core::add_member_profile(model, {.id = 4, .name = "Beam", .section_id = 1, .material_id = 1}));
    tools.profile = 4;
    show();
    EXPECT_TRUE(has_widget("Beam"));
    EXPECT_TRUE(drawn("R \u00b7 S235"));
    EXPECT_FALSE(has_widget("First in model"));
    ASSERT_TRUE(core::remove_member_profile(model, 4));
    show();
    EXPECT_TRUE(has_widget("None (material and section)"));
    EXPECT_TRUE(has_widget("First in model"));
    EXPECT_EQ(tools.profile, core::Id{4}) << "the panel does not change the stored id";
    EXPECT_FALSE(drawn("The model has no material or no section yet"));
}

TEST_F(ToolPanel, TheNodalLoadPanelNamesTheMissingCaseAndAppliesToTheSelectedNodes) {
    tools.tool = Tool::nodal_load;
    ASSERT_TRUE(core::add_node(model, {.id = 1}));
    ASSERT_TRUE(core::add_node(model, {.id = 2, .x = 1.0}));
    show();
    EXPECT_TRUE(drawn("No load case yet: one is created with the first load."));
    EXPECT_TRUE(drawn("Click a node to add this load to it."));
    // Node 2 is listed before node 1, yet the first load in the model lands on node 1.
    selection.items = {{SelectionKind::node, 2}, {SelectionKind::node, 1}};
    show();
    click("Apply to selected nodes (2)", body());
    // Two loads but one case: the first load creates the case and the second goes into it.
    ASSERT_EQ(model.load_cases.size(), 1u);
    ASSERT_EQ(model.nodal_loads.size(), 2u);
    EXPECT_EQ(model.nodal_loads.begin()->second.node_id, 1u);
    EXPECT_EQ(model.nodal_loads.begin()->second.fy, -10000.0);
    show();
    EXPECT_FALSE(drawn("No load case yet")) << "the created case is offered in the load case row";
}

}  // namespace

namespace {

TEST_F(ToolPanel, LoadAxesOfferProjectedOnlyForDistributedTemplatesAndKeepIt) {
    // Draws the row of axes buttons by itself, so no other part of the panel can change the axes
    // between the checks.
    const auto axes = [this] { load_axes_buttons(tools); };
    tools.member_load = core::ConcentratedForceLoad{2.0, 0.0, -1000.0};
    // A concentrated force has no projected form, so the button is missing while the stored choice
    // stays. Once the template is a uniform load, the button returns already selected.
    tools.load_axes = core::CoordinateSystem::global_projected;
    frame(axes);
    EXPECT_FALSE(has_widget("Projected"));
    EXPECT_TRUE(has_widget("Global X/Y"));
    EXPECT_EQ(tools.load_axes, core::CoordinateSystem::global_projected) << "the radio row resets nothing";
    tools.member_load = core::UniformLoad{0.0, -5000.0};
    frame(axes);
    EXPECT_TRUE(widget("Projected").state.selected);
    click("Local x/y", axes);
    EXPECT_EQ(tools.load_axes, core::CoordinateSystem::local);
}

}  // namespace

namespace {

TEST_F(ToolPanel, TheMemberLoadFormFollowsTheSelectedMemberAndAppliesToIt) {
    tools.tool = Tool::member_load;
    model = cantilever_model();  // member 1 is 3 m long
    // The range 0 to 4 spans the whole reference length of 4, so it counts as a full-length load.
    // On the 3 m member it becomes 0 to 3 with the same -2000, and the reference length follows to
    // 3.
    tools.member_load = core::PartialUniformLoad{0.0, 4.0, 0.0, -2000.0};
    tools.reference_length = 4.0;
    selection.items = {{SelectionKind::member, 1}};
    // Drawing the panel is what fits the template to the selected member, so the new values can be
    // read only after this.
    show();
    EXPECT_EQ(tools.reference_length, 3.0);
    EXPECT_EQ(tools.member_load, (core::MemberLoadKind{core::PartialUniformLoad{0.0, 3.0, 0.0, -2000.0}}));
    EXPECT_TRUE(has_widget("Projected"));
    click("Apply to selected members (1)", body());
    ASSERT_EQ(model.member_loads.size(), 1u);
    EXPECT_EQ(model.member_loads.begin()->second.kind, tools.member_load);
}

}  // namespace
