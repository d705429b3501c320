// The project tree: row texts, the sections' open states, selection and centring from node
// and member rows, the right-click menu, row deletes, the load cases section and the load
// lists, in headless frames.

#include <algorithm>
#include <string>
#include <vector>

#include "core/src/model/edit.hpp"
#include "gui/src/dialogs/section_builder/section_draft.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/panels/connection_summary.hpp"
#include "gui/src/state/object_labels.hpp"
#include "gui/src/tree/load_cases_section.hpp"
#include "gui/src/tree/load_lists.hpp"
#include "gui/src/tree/project_tree.hpp"
#include "gui/src/tree/row_texts.hpp"
#include "gui/src/tree/tree_section.hpp"
#include "gui/src/widgets/widget_record.hpp"
#include "gui/tests/fixture_models.hpp"
#include "gui/tests/headless_fixture.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {

TEST(TreeRowTexts, NodeRowsShowNameCoordinatesAndSupport) {
    // The support is looked up by node id: node 3 has both translations held and reads as pinned,
    // node 4 has no entry and gets no support word.
    std::map<core::Id, core::Support> supports{{3, core::Support{.ux = true, .uy = true}}};
    // The negative zero of y must print as 0.000 without a minus sign.
    EXPECT_EQ(node_row_text({.id = 3, .x = 1.25, .y = -0.0}, supports, core::LengthUnit::m),
              "N3  (1.250 m, 0.000 m)  pinned");
    // A label takes the place of the N4 name with its outer blanks trimmed. The coordinates are
    // stored in metres, so -0.0004 reads as -0.400 mm.
    EXPECT_EQ(node_row_text({.id = 4, .x = -0.0004, .y = 2.0, .label = "  top "}, supports, core::LengthUnit::mm),
              "top  (-0.400 mm, 2000.000 mm)");
}

TEST(TreeRowTexts, ATrussMemberReadsAsPinnedAtBothEnds) {
    core::Model model;
    ASSERT_TRUE(core::add_node(model, {.id = 1}));
    ASSERT_TRUE(core::add_node(model, {.id = 2, .x = 1.0}));
    // The truss has no releases set, so its pin–pin text comes from its kind alone; the second
    // member is of the default kind and gets the same text from its two moment releases.
    const core::Member truss{.id = 1, .kind = core::MemberKind::truss, .start_node = 1, .end_node = 2};
    core::Member pinned{.id = 1, .start_node = 1, .end_node = 2};
    pinned.releases = {.start_moment = true, .end_moment = true};
    EXPECT_EQ(member_row_text(truss, model), member_row_text(pinned, model));
    EXPECT_EQ(member_row_text(truss, model), "M1  N1 \u2013 N2  pin\u2013pin");
    // An end node that is gone is still named by its id.
    EXPECT_EQ(member_row_text({.id = 7, .start_node = 1, .end_node = 9}, model), "M7  N1 \u2013 N9  rigid\u2013rigid");
}

TEST(TreeRowTexts, ConnectionSummaryNamesEachEndsReleases) {
    struct Case {
        core::EndReleases releases;
        const char* text;
    };
    // An end without releases reads as rigid, a lone moment release as pin, and a lone axial or
    // shear release as N or V slider. Several at one end are joined with plus signs in the order
    // N, V, M, and the slider word is dropped.
    const std::vector<Case> cases{
        {{}, "rigid\u2013rigid"},
        {{.end_moment = true}, "rigid\u2013pin"},
        {{.start_axial = true, .end_shear = true}, "N slider\u2013V slider"},
        {{.start_axial = true, .start_moment = true}, "N+M\u2013rigid"},
        {{true, true, true, true, true, true}, "N+V+M\u2013N+V+M"},
    };
    for (const Case& c : cases) EXPECT_EQ(connection_summary(c.releases), c.text);
}

TEST(TreeRowTexts, CombinationTermsCarryTheirSignsAsOperators) {
    struct Case {
        std::vector<core::CombinationFactor> factors;
        const char* text;
    };
    // The sign of the first factor stays attached to its number, while a later one becomes the
    // operator between two terms: 1.0 and -0.5 give "1 × case 1 − 0.5 × case 2". Minus is the
    // character U+2212, not a hyphen, and a negative zero keeps it. A combination without factors
    // reads as "no load cases".
    const std::vector<Case> cases{
        {{{1, 1.35}, {2, 1.5}}, "1.35 \u00d7 case 1 + 1.5 \u00d7 case 2"},
        {{{3, -1.0}}, "\u22121 \u00d7 case 3"},
        {{{1, 1.0}, {2, -0.5}}, "1 \u00d7 case 1 \u2212 0.5 \u00d7 case 2"},
        {{{4, -0.0}}, "\u22120 \u00d7 case 4"},
        {{}, "no load cases"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(combination_terms_text({.id = 1, .factors = c.factors}), c.text) << c.text;
}

TEST(TreeSections, HeaderGlyphTintsFollowTheTheme) {
    EXPECT_EQ(section_icon_tint(Icon::circle_dot, true), rgb(95, 165, 255));
    EXPECT_EQ(section_icon_tint(Icon::square_dashed, false), rgb(35, 100, 200));
    EXPECT_EQ(section_icon_tint(Icon::sigma, true), rgb(245, 145, 70));
    EXPECT_EQ(section_icon_tint(Icon::arrow_down_wide_narrow, false), rgb(210, 95, 25));
    // An icon without a tint of its own gives an empty optional instead of some default colour.
    EXPECT_EQ(section_icon_tint(Icon::folder_open, false), std::nullopt);
}

// The tree of one frame over a project the test owns.
class ProjectTree : public gui::testing::HeadlessUi {
protected:
    // The panel works on these members through the context that draw() builds, so a test sets them
    // up before a frame and reads the panel's edits, selection and messages from them afterwards.
    core::Project project{.name = "Hall"};
    Selection selection;
    EditorWindows editors;
    MessagesLog messages;
    std::optional<core::Id> load_case;
    std::optional<core::Vec2> pending_centre;
    std::uint64_t generation = 0;  // of the document, as the shell counts it

    // Draws one frame of the panel. The context is put together anew each time, so a model, unit
    // or generation changed between two calls is seen by the next one.
    void draw() {
        frame([&] {
            TreeContext context{project.name, project.model, project.units,  selection,
                                editors,      messages,      load_case,      project.section_colors,
                                pending_centre, generation};
            project_tree_panel(context);
        });
    }
    // The caption is looked up before the click's own frames are drawn, so it must match a widget
    // as last drawn, count included: after an edit, draw() has to come first. Shift is let go
    // afterwards, or it would turn later plain clicks into toggles.
    void click(std::string_view caption, bool shift = false) {
        const ImVec2 at = widget(caption).centre();
        ImGui::GetIO().KeyShift = shift;
        click_with(at, [&] { draw(); });
        ImGui::GetIO().KeyShift = false;
    }
    void double_click(std::string_view caption) {
        const ImVec2 at = widget(caption).centre();
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = at;
        draw();
        // ImGui samples the button once a frame, so each press and each release needs a frame of
        // its own; a press undone before the next draw() would go unnoticed.
        for (int i = 0; i < 2; ++i) {
            io.MouseDown[0] = true;
            draw();
            io.MouseDown[0] = false;
            draw();
        }
    }
    void right_click(std::string_view caption) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = widget(caption).centre();
        draw();
        io.MouseDown[1] = true;
        draw();
        io.MouseDown[1] = false;
        draw();
        // One more frame for the menu opened by the click, so that its entries can be found by
        // caption when this returns.
        draw();
    }
    // A section header records its open state as the selected flag. The caption includes the
    // count, so it changes with the number of entries.
    bool open(std::string_view header) { return widget(header).state.selected; }
    std::string last_message() const { return messages.empty() ? "" : messages.back().text; }
    // Call this only after something was logged: unlike last_message() it has no answer for an
    // empty log.
    MessageSeverity last_severity() const { return messages.back().severity; }

    // Adds materials with the ids 1 to count, named S1, S2 and so on. A failed ASSERT_TRUE leaves
    // just this helper, not the test that called it.
    void add_materials(core::Id count) {
        for (core::Id id = 1; id <= count; ++id) {
            std::string name = std::to_string(id);
            name.insert(name.begin(), 'S');
            ASSERT_TRUE(core::add_material(project.model, {.id = id, .name = name}));
        }
    }
};

TEST_F(ProjectTree, AnEmptyProjectShowsSevenSectionsWithOnlyNodesAndMembersClosed) {
    draw();
    EXPECT_TRUE(has_widget("Hall"));
    for (const char* closed : {"Nodes (0)", "Members (0)"}) EXPECT_FALSE(open(closed)) << closed;
    for (const char* shown : {"Materials (0)", "Sections (0)", "Member profiles (0)", "Load cases (0)",
                              "Load combinations (0)", "Nodal loads (0)", "Member loads (0)"})
        EXPECT_TRUE(open(shown)) << shown;
    // The hints stand in the bodies of open sections, so finding them also shows that those bodies
    // are drawn.
    for (const char* hint :
         {"No materials yet: add one from the catalog or by hand.", "No load cases yet: one is created with the first load.",
          "No combinations yet: add one from the load cases.",
          "No loads yet: use the Nodal load (L) or Member load (Q) tool."})
        EXPECT_TRUE(has_widget(hint)) << hint;
    // A closed section draws no body, so the empty node list shows no hint.
    EXPECT_FALSE(has_widget("No nodes yet: use the Node tool (N) or click the canvas with it."));
    // Combinations are made of cases: there is none yet.
    EXPECT_FALSE(widget("Add load combination\u2026").state.enabled);
    EXPECT_TRUE(widget("Add material\u2026").state.enabled);
}

TEST_F(ProjectTree, SectionsStartOpenUpToThirtyEntriesAndKeepWhatTheUserChose) {
    add_materials(30);
    draw();
    EXPECT_TRUE(open("Materials (30)"));
    // The 31st material closes the section without a click: 30 entries are the most that start
    // open, and until the user toggles the header the state follows the count.
    ASSERT_TRUE(core::add_material(project.model, {.id = 31}));
    draw();
    EXPECT_FALSE(open("Materials (31)"));
    // Once toggled, the state stays through a count crossing the limit and a language change.
    click("Materials (31)");
    EXPECT_TRUE(open("Materials (31)"));
    ASSERT_TRUE(core::remove_material(project.model, 31));
    ASSERT_TRUE(core::remove_material(project.model, 30));
    draw();
    // The section is still open from the click at 31 entries. This click closes it although 29
    // entries would start open, so the checks that follow see a stored choice that differs from
    // the default.
    click("Materials (29)");
    EXPECT_FALSE(open("Materials (29)"));
    // The header's caption becomes "Materialien (29)", so the stored choice must not hang on the
    // translated text.
    set_language(UiLanguage::german);
    draw();
    EXPECT_FALSE(open("Materialien (29)"));
    // Nodes start closed even with a single node.
    ASSERT_TRUE(core::add_node(project.model, {.id = 1}));
    draw();
    EXPECT_FALSE(open("Knoten (1)"));
}

TEST_F(ProjectTree, NodeRowsSelectToggleWithShiftAndCentreOnDoubleClick) {
    project.model = gui::testing::cantilever_model();
    draw();
    click("Nodes (2)");
    click("Members (1)");
    // Set by hand to tell the two kinds of click apart: the plain click on N1 must clear the
    // focused load, while the Shift clicks further down must leave it alone.
    selection.focused_load = 1;
    click("N1  (0.000 m, 0.000 m)  fixed");
    EXPECT_EQ(selection.items, (std::set<SelectionItem>{{SelectionKind::node, 1}}));
    EXPECT_FALSE(selection.focused_load);
    selection.focused_load = 1;
    // With N1 selected, Shift adds N2, and the second Shift click takes N1 out again, which leaves
    // N2 alone.
    click("N2  (3.000 m, 0.000 m)", true);
    click("N1  (0.000 m, 0.000 m)  fixed", true);
    EXPECT_EQ(selection.items, (std::set<SelectionItem>{{SelectionKind::node, 2}}));
    EXPECT_EQ(selection.focused_load, core::Id{1});
    // Single clicks change the selection but never ask for centring.
    EXPECT_FALSE(pending_centre);

    double_click("M1  N1 \u2013 N2  rigid\u2013rigid");
    EXPECT_EQ(selection.items, (std::set<SelectionItem>{{SelectionKind::member, 1}}));
    ASSERT_TRUE(pending_centre);
    // A member is centred on its midpoint: its nodes lie at x = 0 and x = 3, which gives 1.5.
    EXPECT_EQ(pending_centre->x, 1.5);
    EXPECT_EQ(pending_centre->y, 0.0);
}

// Row texts are kept from frame to frame; whatever they show must still be current.
TEST_F(ProjectTree, KeptRowTextsFollowEditsUnitsLanguageAndAnotherDocument) {
    project.model = gui::testing::cantilever_model();  // with a nodal load of −1 kN on N2
    draw();
    click("Nodes (2)");
    EXPECT_TRUE(has_widget("N2  (3.000 m, 0.000 m)"));
    EXPECT_TRUE(has_widget("1  N2  case 1: 0.00 kN, -1.00 kN, 0.00 kN·m"));

    core::Node moved = project.model.nodes.at(2);
    moved.x = 4.0;
    ASSERT_TRUE(core::replace_node(project.model, moved));
    draw();
    EXPECT_TRUE(has_widget("N2  (4.000 m, 0.000 m)"));
    // The old text must be gone as well, or a stale row drawn beside the new one would pass.
    EXPECT_FALSE(has_widget("N2  (3.000 m, 0.000 m)"));

    // Units are no part of the model, so this change leaves the model's revision as it was, and
    // kept texts must be checked against the units too.
    project.units.length = core::LengthUnit::mm;
    project.units.force = core::ForceUnit::n;
    draw();
    EXPECT_TRUE(has_widget("N2  (4000.000 mm, 0.000 mm)"));
    // Only the force unit was changed: -1.00 kN turns into -1000.00 N, while the moment keeps its
    // kN·m.
    EXPECT_TRUE(has_widget("1  N2  case 1: 0.00 N, -1000.00 N, 0.00 kN·m"));

    set_language(UiLanguage::german);
    draw();
    const core::Node fixed_node = project.model.nodes.at(1);
    // The expected text is made after the language switch and so is in German, without the
    // translation being spelled out here.
    EXPECT_TRUE(has_widget(node_row_text(fixed_node, project.model.supports, core::LengthUnit::mm)));
    EXPECT_FALSE(has_widget("N1  (0.000 mm, 0.000 mm)  fixed"));
    set_language(UiLanguage::english);

    // Another document whose model happens to stand at the same revision.
    core::Model other = gui::testing::cantilever_model();
    core::Node far = other.nodes.at(2);
    far.x = 5.0;
    ASSERT_TRUE(core::replace_node(other, far));
    // With the revisions made equal, the generation raised below is all that tells the two
    // documents apart. A cache that compared revisions alone would go on showing x = 4000 mm.
    other.revision = project.model.revision;
    project.model = other;
    ++generation;
    draw();
    EXPECT_TRUE(has_widget("N2  (5000.000 mm, 0.000 mm)"));
    EXPECT_FALSE(has_widget("N2  (4000.000 mm, 0.000 mm)"));
}

TEST_F(ProjectTree, TheRowMenuDeletesOnlyTheRowsObject) {
    for (core::Id id = 1; id <= 4; ++id) ASSERT_TRUE(core::add_node(project.model, {.id = id, .x = double(id)}));
    ASSERT_TRUE(core::add_member(project.model, {.id = 1, .start_node = 3, .end_node = 4}));
    // Nodes 1 and 2 are selected while the menu is opened on N4, so a delete that acted on the
    // selection would remove the wrong nodes.
    selection.items = {{SelectionKind::node, 1}, {SelectionKind::node, 2}};
    draw();
    click("Nodes (4)");
    right_click("N4  (4.000 m, 0.000 m)");
    ASSERT_TRUE(has_widget("Delete"));
    click("Delete");
    EXPECT_EQ(project.model.nodes.size(), 3u);
    EXPECT_FALSE(project.model.nodes.contains(4));
    // Member 1 ends at node 4 and goes with it, which is why the message counts one member beside
    // the one node.
    EXPECT_TRUE(project.model.members.empty());
    // Nodes 1 and 2 are still in the model but no longer selected: using the menu on N4 did not
    // keep the earlier selection.
    EXPECT_TRUE(selection.items.empty());
    EXPECT_EQ(last_message(), "Deleted 1 node, 1 member, 0 supports, 0 nodal loads, 0 member loads.");

    right_click("N2  (2.000 m, 0.000 m)");
    click("Center on canvas");
    // Using the menu on a row that was not selected leaves that row as the whole selection.
    EXPECT_EQ(selection.items, (std::set<SelectionItem>{{SelectionKind::node, 2}}));
    ASSERT_TRUE(pending_centre);
    EXPECT_EQ(pending_centre->x, 2.0);
}

TEST_F(ProjectTree, ARefusedDeleteNamesTheUserAndAnAllowedOneNamesTheObject) {
    project.model = gui::testing::cantilever_model();
    draw();
    // A copy of the record, so the iterator found in it stays valid while later frames are drawn.
    const std::vector<RecordedWidget> widgets = recorded_widgets();
    // Finds the first button with the Delete tooltip, which is the one of material 1, the first
    // row to offer it. The row buttons show icons, so they are told by their tooltip and not by a
    // caption.
    const auto material_delete = std::find_if(widgets.begin(), widgets.end(), [](const RecordedWidget& w) {
        return w.tooltip == "Delete" && w.min.y > 0 && w.kind == WidgetKind::button;
    });
    ASSERT_NE(material_delete, widgets.end());
    click_with(material_delete->centre(), [&] { draw(); });
    EXPECT_EQ(last_message(), "material 1 cannot be removed: it is used by member 1.");
    EXPECT_EQ(last_severity(), MessageSeverity::warning);
    EXPECT_TRUE(project.model.materials.contains(1));

    ASSERT_TRUE(core::add_material(project.model, {.id = 2, .name = "Oak"}));
    core::Member member = project.model.members.at(1);
    // Moving the member to material 2 takes away the last use of material 1, so the same button
    // now succeeds.
    member.material_id = 2;
    ASSERT_TRUE(core::replace_member(project.model, member));
    draw();
    // The place recorded in the first frame still holds: the new material has the higher id and is
    // listed below, so the row of material 1 has not moved.
    click_with(material_delete->centre(), [&] { draw(); });
    EXPECT_EQ(last_message(), "Deleted material 1 \"S235\".");
    EXPECT_EQ(last_severity(), MessageSeverity::info);
}

TEST_F(ProjectTree, EditAndAddOpenTheEditorSlots) {
    project.model = gui::testing::cantilever_model();
    project.units.section_dimension = core::LengthUnit::cm;
    project.section_colors[1] = {10, 20, 30};
    // An editor is already open on another section, with id 5 and in millimetres, so that the
    // replacement by section 1 shows in both the id and the unit.
    editors.section = new_section_draft(core::LengthUnit::mm);
    editors.section->id = 5;
    draw();
    click("Add material\u2026");
    ASSERT_TRUE(editors.material.has_value());
    // A draft without an id stands for a material not yet in the model.
    EXPECT_FALSE(editors.material->id.has_value());
    EXPECT_EQ(editors.material->name, "Structural steel");
    const auto edits = [] {
        std::vector<RecordedWidget> found;
        for (const RecordedWidget& w : recorded_widgets())
            if (w.tooltip == "Edit") found.push_back(w);
        return found;
    }();
    // Materials are drawn before sections, so index 1 is the section's edit button.
    ASSERT_EQ(edits.size(), 2u);  // material 1, section 1
    click_with(edits[1].centre(), [&] { draw(); });
    // The open draft is replaced by the stored section's, in the present unit and colour.
    ASSERT_TRUE(editors.section.has_value());
    EXPECT_EQ(editors.section->id, core::Id{1});
    EXPECT_EQ(editors.section->unit, core::LengthUnit::cm);
    EXPECT_EQ(editors.section->colour, (core::Rgb{10, 20, 30}));
}

TEST_F(ProjectTree, TheCurrentCaseFallsBackWithoutWritingAndDeletionsReportTheirCounts) {
    core::Model& model = project.model;
    for (core::Id id : {2, 4, 5}) ASSERT_TRUE(core::add_load_case(model, {.id = id, .name = "C" + std::to_string(id)}));
    ASSERT_TRUE(core::add_node(model, {.id = 1}));
    ASSERT_TRUE(core::add_nodal_load(model, {.id = 1, .load_case_id = 4, .node_id = 1}));
    ASSERT_TRUE(core::add_nodal_load(model, {.id = 2, .load_case_id = 4, .node_id = 1}));
    ASSERT_TRUE(core::add_combination(model, {.id = 3, .name = "B", .factors = {{2, 1.0}}}));
    // Combination 1 is added after combination 3 and both use case 2. The refusal below names
    // combination 1, so the user reported is the one with the lowest id, not the one added first.
    ASSERT_TRUE(core::add_combination(model, {.id = 1, .name = "A", .factors = {{5, 1.0}, {2, 1.5}}}));
    // No case has the id 9. The list then marks its first case, number 2, as the current one, but
    // drawing must not write that fallback into load_case.
    load_case = 9;
    draw();
    std::vector<const RecordedWidget*> radios;
    for (const RecordedWidget& w : recorded_widgets())
        if (w.kind == WidgetKind::radio) radios.push_back(&w);
    ASSERT_EQ(radios.size(), 3u);
    EXPECT_TRUE(radios[0]->state.selected);
    EXPECT_EQ(load_case, core::Id{9});

    auto deletion = delete_load_case(model, 2);
    ASSERT_FALSE(deletion);
    EXPECT_EQ(gui::model_error_text(deletion.error()), "load case 2 cannot be removed: it is used by load combination 1.");
    EXPECT_TRUE(model.load_cases.contains(2));

    const std::uint64_t before = model.revision;
    deletion = delete_load_case(model, 4);
    ASSERT_TRUE(deletion);
    EXPECT_EQ(deletion->nodal_loads, 2u);
    EXPECT_TRUE(model.nodal_loads.empty());
    // The deletion is made of three edits, one for each of the two nodal loads and one for the
    // case itself, and each raises the revision by one.
    EXPECT_EQ(model.revision, before + 3);
    // The case is already gone, so a second deletion is refused and not taken as a success that
    // removed nothing.
    EXPECT_FALSE(delete_load_case(model, 4));
}

TEST_F(ProjectTree, TheLoadCasesSectionAddsAndDeletesCases) {
    draw();
    click("Add load case");
    ASSERT_EQ(project.model.load_cases.size(), 1u);
    // The added case becomes the current one at once, although no case was chosen before.
    EXPECT_EQ(load_case, core::Id{1});
    EXPECT_EQ(last_message(), "Added load case 1.");
    ASSERT_TRUE(core::add_node(project.model, {.id = 1}));
    ASSERT_TRUE(core::add_nodal_load(project.model, {.id = 1, .load_case_id = 1, .node_id = 1}));
    draw();
    // With no materials or sections in the project, the first Delete button recorded is the one in
    // the load case's row.
    std::optional<ImVec2> trash;
    for (const RecordedWidget& w : recorded_widgets())
        if (w.tooltip == "Delete" && !trash) trash = w.centre();
    ASSERT_TRUE(trash);
    click_with(*trash, [&] { draw(); });
    EXPECT_TRUE(project.model.load_cases.empty());
    EXPECT_EQ(last_message(), "Deleted load case 1 with 1 nodal load and 0 member loads.");
}

TEST_F(ProjectTree, LoadListsTickSelectAllAndDeleteTheTicked) {
    // The assignment yields project.model itself, so edits made through this reference are what
    // the tree draws.
    core::Model& model = project.model = gui::testing::cantilever_model();
    ASSERT_TRUE(core::add_nodal_load(model, {.id = 2, .load_case_id = 1, .node_id = 2, .fy = -10000.0}));
    for (core::Id id = 1; id <= 3; ++id)
        ASSERT_TRUE(core::add_member_load(model, {.id = id, .load_case_id = 1, .member_id = 1,
                                                  .coordinate_system = core::CoordinateSystem::global,
                                                  .kind = core::UniformLoad{0.0, -5000.0}}));
    draw();
    EXPECT_TRUE(has_widget("2  N2  case 1: 0.00 kN, -10.00 kN, 0.00 kN\u00b7m"));
    EXPECT_TRUE(has_widget("3  M1  case 1: uniform 0.00 kN/m, -5.00 kN/m global"));
    // With nothing ticked there is no delete button, not even a disabled one with a zero count.
    EXPECT_FALSE(has_widget("Delete (0)"));
    click("Select all");
    draw();
    EXPECT_TRUE(has_widget("Clear selection"));
    // One click ticks both lists: the cantilever's own nodal load and the one added here, with the
    // three member loads, make five.
    EXPECT_TRUE(has_widget("Delete (5)"));
    // A ticked load removed elsewhere (an undo, another panel) leaves the ticks.
    ASSERT_TRUE(core::remove_member_load(model, 3));
    draw();
    EXPECT_TRUE(has_widget("Delete (4)"));
    click("Delete (4)");
    EXPECT_TRUE(model.nodal_loads.empty());
    EXPECT_TRUE(model.member_loads.empty());
    EXPECT_EQ(last_message(), "Deleted 4 load(s).");
    draw();
    // Once both lists are empty the tick controls go too, and the hint for empty lists comes back.
    EXPECT_FALSE(has_widget("Select all"));
    EXPECT_TRUE(has_widget("No loads yet: use the Nodal load (L) or Member load (Q) tool."));
}

TEST(TreeRowTexts, MemberLoadRowsEndWithTheirAxesExceptThermal) {
    // The model stays empty throughout: the rows name member 7 and node 3 by their ids without
    // finding them in it.
    core::Model model;
    const core::DisplayUnits units;
    // A temperature change has no direction, so the row ends with its gradient and names no axes.
    EXPECT_EQ(member_load_row_text(model, {.id = 4, .load_case_id = 2, .member_id = 7, .kind = core::ThermalLoad{30.0, 0.0}},
                                   units),
              "4  M7  case 2: \u0394T 30 K, gradient 0 K");
    EXPECT_EQ(member_load_row_text(model,
                                   {.id = 5, .load_case_id = 1, .member_id = 7,
                                    .coordinate_system = core::CoordinateSystem::global_projected,
                                    .kind = core::ConcentratedForceLoad{2.0, 0.0, -1000.0}},
                                   units),
              "5  M7  case 1: force at 2.000 m: 0.00 kN, -1.00 kN projected");
    // Nodal loads name no axes either, and the negative zero of fx prints as 0.00 without a sign.
    EXPECT_EQ(nodal_load_row_text(model, {.id = 1, .load_case_id = 1, .node_id = 3, .fx = -0.0}, units),
              "1  N3  case 1: 0.00 kN, 0.00 kN, 0.00 kN\u00b7m");
}

}  // namespace
