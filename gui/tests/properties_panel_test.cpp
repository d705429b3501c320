// The inspector panel in headless frames: its cards per stage, the notice of a refused move,
// sections whose default follows the stage until the user toggles them, the node inspector's
// edits, the nodal loads with their deletion, the bulk node support and the joint row.

#include <algorithm>
#include <string>

#include "core/src/model/edit.hpp"
#include "fem/tests/fixtures.hpp"
#include "gui/src/panels/properties_panel.hpp"
#include "gui/src/panels/result_highlights.hpp"
#include "gui/src/widgets/ui_memory.hpp"
#include "gui/tests/drawn_text.hpp"
#include "gui/tests/headless_fixture.hpp"
#include "gui/tests/result_fixtures.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;
using quillbeam::gui::testing::drawn_text;
namespace fixtures = quillbeam::gui::testing;

namespace {

class Inspector : public quillbeam::gui::testing::HeadlessUi {
protected:
    InspectorContext context() {
        return InspectorContext{
            .auto_scale = std::nullopt,
            .model = model,
            .units = units,
            .selection = selection,
            .tools = tools,
            .messages = messages,
            .notice = notice,
            .result_view = view,
            .grid_origin = grid_origin,
            .deck = deck,
            .joint_through = joint_through,
            .pinned = pinned,
            .shown = shown,
            .current = current,
            .stage = stage,
            .status = shown ? AnalysisStatus::current : AnalysisStatus::not_run,
            .generation = generation,
        };
    }
    auto body() {
        return [this] {
            InspectorContext c = context();
            run = inspector_tabs(c) || run;
        };
    }
    void panel_frame() { frame(body()); }
    void click_on(std::string_view caption) { click(caption, body()); }
    void select_node(core::Id id) {
        selection = Selection{};
        selection.items.insert({SelectionKind::node, id});
    }
    static std::string text() { return drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts); }
    static bool has_text(std::string_view part) { return text().find(part) != std::string::npos; }
    // The recorded widget of this kind and caption; null when there is none.
    static const RecordedWidget* find(WidgetKind kind, std::string_view caption) {
        for (const RecordedWidget& w : recorded_widgets())
            if (w.kind == kind && w.caption == caption) return &w;
        return nullptr;
    }
    static bool section_open(std::string_view title) {
        const RecordedWidget* header = find(WidgetKind::header, title);
        EXPECT_NE(header, nullptr) << title;
        return header && header->state.selected;
    }
    // Opens the combo showing `shown` and clicks its entry `entry`.
    void choose(std::string_view shown, std::string_view entry) {
        const RecordedWidget* combo = find(WidgetKind::combo, shown);
        ASSERT_NE(combo, nullptr) << shown;
        click_with(combo->centre(), [&] { panel_frame(); });
        panel_frame();  // an opened list takes its place and size in its second frame
        const RecordedWidget* option = find(WidgetKind::selectable, entry);
        ASSERT_NE(option, nullptr) << entry;
        click_with(option->centre(), [&] { panel_frame(); });
    }
    core::Model model;
    core::DisplayUnits units;
    Selection selection;
    ToolState tools;
    MessagesLog messages;
    InspectorNotice notice;
    ResultView view;
    core::Vec2 grid_origin;
    HighlightsDeck deck;
    std::map<core::Id, core::Id> joint_through;
    std::set<core::ResultPin> pinned;
    const analysis::CaseResult* shown = nullptr;
    const analysis::AnalysisResults* current = nullptr;
    Stage stage = Stage::geometry;
    std::uint64_t generation = 0;
    bool run = false;
};

// Nodes 1 (0, 0), 2 (4, 0), 3 (4, 3); members 1 (1–2) and 2 (2–3); node 1 fixed; load case 1
// "Dead" with a nodal load at node 2, load case 2 "Wind" with another.
core::Model small_frame() {
    fem::fixtures::ModelBuilder b;
    b.node(0.0, 0.0);
    b.node(4.0, 0.0);
    b.node(4.0, 3.0);
    b.member(1, 2);
    b.member(2, 3);
    b.fix(1);
    const core::Id dead = b.load_case();
    const core::Id wind = b.load_case();
    b.model.load_cases[dead].name = "Dead";
    b.model.load_cases[wind].name = "Wind";
    b.nodal_load(dead, 2, 0.0, -10000.0);
    b.nodal_load(wind, 2, 5000.0, 0.0);
    return b.model;
}

TEST_F(Inspector, CardsFollowTheStage) {
    model = small_frame();
    for (const Stage s : {Stage::geometry, Stage::supports, Stage::loads}) {
        stage = s;
        panel_frame();
        EXPECT_TRUE(has_widget("Properties"));
        EXPECT_TRUE(has_text("Nothing selected."));
        EXPECT_TRUE(has_widget("Load case 1 Dead"));  // no current case stored: the lowest id
        EXPECT_FALSE(has_widget("Highlights"));
    }
    tools.load_case = 2;
    panel_frame();
    EXPECT_TRUE(has_widget("Load case 2 Wind"));
    tools.load_case = 9;  // deleted since
    panel_frame();
    EXPECT_TRUE(has_widget("Load case 1 Dead"));
    model.load_cases.clear();
    panel_frame();
    EXPECT_FALSE(has_text("Load case"));

    // Results: without a selection no Properties card; without a shown result no Highlights.
    stage = Stage::results;
    deck.open = true;
    panel_frame();
    EXPECT_TRUE(has_widget("Results view"));
    EXPECT_FALSE(has_widget("Properties"));
    EXPECT_FALSE(has_widget("Highlights"));
    EXPECT_FALSE(deck.open);

    const fixtures::SolvedModel solved = fixtures::solved_portal();
    model = solved.model;
    shown = &solved.results.cases.at(1);
    current = &solved.results;
    select_node(2);
    panel_frame();
    EXPECT_TRUE(has_widget("Highlights"));
    EXPECT_TRUE(deck.open);
    EXPECT_TRUE(has_widget("Properties"));

    view.buckling_mode = 0;  // a buckling mode on show: no Highlights card
    panel_frame();
    EXPECT_FALSE(has_widget("Highlights"));
    EXPECT_FALSE(deck.open);
}

// The load case card's title is kept from frame to frame: a rename, another current case and
// another document of the same revision must each show their own title.
TEST_F(Inspector, TheLoadCaseTitleFollowsRenamesAndDocuments) {
    model = small_frame();
    panel_frame();
    EXPECT_TRUE(has_widget("Load case 1 Dead"));
    core::LoadCase renamed = model.load_cases.at(1);
    renamed.name = "Permanent";
    ASSERT_TRUE(core::replace_load_case(model, renamed));
    panel_frame();
    EXPECT_TRUE(has_widget("Load case 1 Permanent"));
    EXPECT_FALSE(has_widget("Load case 1 Dead"));
    tools.load_case = 2;
    panel_frame();
    EXPECT_TRUE(has_widget("Load case 2 Wind"));

    // Another document with the same revision: told apart by its generation.
    const std::uint64_t revision = model.revision;
    model = small_frame();
    model.revision = revision;
    model.load_cases[2].name = "Snow";
    generation = 1;
    panel_frame();
    EXPECT_TRUE(has_widget("Load case 2 Snow"));
}

TEST_F(Inspector, ShowItMakesTheGoverningResultTheShownOne) {
    const fixtures::SolvedModel solved = fixtures::solved_portal();
    model = solved.model;
    stage = Stage::results;
    shown = &solved.results.combinations.at(1);
    current = &solved.results;
    deck.index = 4;  // reaction: case 2 (dead load) can govern over case 1
    view.source = CombinationSource{1};
    panel_frame();
    if (!has_widget("Show it")) {
        deck.index = 0;
        shown = &solved.results.cases.at(1);
        view.source = CurrentCaseSource{};
        panel_frame();
    }
    ASSERT_TRUE(has_widget("Show it"));
    click_on("Show it");
    const auto governing = governing_highlight(highlight_kind_at(deck.index), solved.results, model, units);
    ASSERT_TRUE(governing);
    if (governing->source.kind == analysis::CaseKind::load_case) {
        EXPECT_TRUE(std::holds_alternative<CurrentCaseSource>(view.source));
        EXPECT_EQ(tools.load_case, governing->source.id);
    } else {
        EXPECT_EQ(view.source, ResultSource(CombinationSource{governing->source.id}));
    }
}

TEST_F(Inspector, SectionsFollowTheStageUntilToggledAndEachNodeKeepsItsOwn) {
    model = small_frame();
    select_node(1);
    stage = Stage::geometry;
    panel_frame();
    EXPECT_TRUE(section_open("Coordinates"));
    EXPECT_TRUE(section_open("Support & restraints"));  // node 1 has a support
    select_node(3);
    panel_frame();
    EXPECT_TRUE(section_open("Coordinates"));
    EXPECT_FALSE(section_open("Support & restraints"));

    // Close Coordinates of node 3; node 1 keeps its own, open.
    click_with(find(WidgetKind::header, "Coordinates")->centre(), [&] { panel_frame(); });
    EXPECT_FALSE(section_open("Coordinates"));
    select_node(1);
    panel_frame();
    EXPECT_TRUE(section_open("Coordinates"));

    // A stage change moves the untouched defaults, not the toggled one.
    stage = Stage::supports;
    panel_frame();
    EXPECT_FALSE(section_open("Coordinates"));  // node 1: untouched, follows the stage
    select_node(3);
    panel_frame();
    EXPECT_FALSE(section_open("Coordinates"));  // node 3: closed by the user
    EXPECT_TRUE(section_open("Support & restraints"));
    stage = Stage::geometry;
    panel_frame();
    EXPECT_FALSE(section_open("Coordinates"));  // still as the user left it
}

TEST_F(Inspector, ARefusedMoveLeavesANoticeUntilTheSelectionChanges) {
    model = small_frame();
    select_node(3);
    notice = InspectorNotice{static_cast<std::uint8_t>(SelectionKind::node), 3,
                             "Not moved: node 2 is already at that position."};
    panel_frame();
    EXPECT_TRUE(has_text("Not moved: node 2 is already at that position."));
    const RecordedWidget* line = nullptr;
    for (const RecordedWidget& w : recorded_widgets())
        if (w.kind == WidgetKind::label && w.caption.starts_with("Not moved")) line = &w;
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text, rgb(185, 28, 28));

    // Member 3 is not node 3: gone.
    selection = Selection{};
    selection.items.insert({SelectionKind::member, 2});
    notice.id = 2;
    panel_frame();
    EXPECT_TRUE(notice.empty());

    notice = InspectorNotice{0, 3, "Not moved: x."};
    selection.items.insert({SelectionKind::node, 3});
    panel_frame();
    EXPECT_TRUE(notice.empty());  // more than exactly node 3
}

TEST_F(Inspector, TheNodeHeadingAndTheSupportPresetsEditTheNode) {
    model = small_frame();
    model.nodes[3].label = "Top";
    select_node(3);
    stage = Stage::supports;
    panel_frame();
    EXPECT_TRUE(has_text("Node Top"));
    EXPECT_TRUE(has_text("(N3)"));
    EXPECT_TRUE(has_widget("Free"));
    EXPECT_FALSE(has_text("Angle"));  // nothing held: no angle rows

    // A spring first, then Pinned: the restrained directions lose their springs.
    model.supports[3] = core::Support{};
    model.supports[3].springs.kx = 5000.0;
    panel_frame();
    EXPECT_TRUE(has_text("Angle"));
    choose("Free", "Pinned");
    ASSERT_TRUE(model.supports.contains(3));
    EXPECT_TRUE(model.supports.at(3).ux);
    EXPECT_TRUE(model.supports.at(3).uy);
    EXPECT_EQ(model.supports.at(3).springs.kx, 0.0);
    panel_frame();
    EXPECT_NE(find(WidgetKind::label, "\u00b7 pinned"), nullptr);

    // Ux only: a roller along Y; Custom is never offered.
    click_on("Uy");
    EXPECT_FALSE(model.supports.at(3).uy);
    panel_frame();
    EXPECT_TRUE(has_widget("Roller (slides along Y)"));
    click_on("Ux");
    click_on("Rz");
    panel_frame();
    EXPECT_TRUE(has_widget("Custom"));
    const RecordedWidget* combo = find(WidgetKind::combo, "Custom");
    ASSERT_NE(combo, nullptr);
    click_with(combo->centre(), [&] { panel_frame(); });
    panel_frame();
    EXPECT_EQ(find(WidgetKind::selectable, "Custom"), nullptr);
    EXPECT_NE(find(WidgetKind::selectable, "Fixed"), nullptr);
    ImGui::GetIO().MousePos = ImVec2(1200.0f, 790.0f);
    click_with(ImVec2(1200.0f, 790.0f), [&] { panel_frame(); });  // close the list

    // Nothing held any more: the support goes.
    click_on("Rz");
    EXPECT_FALSE(model.supports.contains(3));

    // Quick angle buttons on a held support.
    model.supports[3] = core::Support{true, true, false, {}, 0.0};
    panel_frame();
    EXPECT_TRUE(find(WidgetKind::selectable, "0\u00b0")->state.selected);
    click_with(find(WidgetKind::selectable, "90\u00b0")->centre(), [&] { panel_frame(); });
    EXPECT_NEAR(model.supports.at(3).angle, 1.5707963267948966, 1e-15);
}

TEST_F(Inspector, SetGridOriginTakesTheNodesPosition) {
    model = small_frame();
    select_node(3);
    panel_frame();
    click_on("Set grid (0, 0) here");
    EXPECT_EQ(grid_origin, (core::Vec2{4.0, 3.0}));
}

TEST_F(Inspector, NodalLoadsOfTheCurrentCaseAreListedAndDeletedOnce) {
    model = small_frame();
    select_node(2);
    stage = Stage::loads;
    panel_frame();
    EXPECT_TRUE(has_widget("Applied loads (2)"));  // both cases counted
    EXPECT_TRUE(section_open("Applied loads (2)"));
    EXPECT_TRUE(has_text("Nodal loads: 1"));        // only the current case listed
    EXPECT_TRUE(has_text("Load 1 \u00b7 case 1 Dead"));
    EXPECT_FALSE(has_text("Load 2"));
    EXPECT_TRUE(has_widget("Fx, Fy"));

    const RecordedWidget* trash = nullptr;
    for (const RecordedWidget& w : recorded_widgets())
        if (w.tooltip == "Delete load") trash = &w;
    ASSERT_NE(trash, nullptr);
    click_with(trash->centre(), [&] { panel_frame(); });
    EXPECT_FALSE(model.nodal_loads.contains(1));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.back().text, "Deleted nodal load 1.");
    panel_frame();
    EXPECT_TRUE(has_text("Nodal loads: 0"));
    EXPECT_FALSE(has_widget("Fx, Fy"));  // no switch without loads
    EXPECT_EQ(messages.size(), 1u);

    // A load whose case is gone is still listed under no case filter when no case remains.
    model.load_cases.clear();
    panel_frame();
    EXPECT_TRUE(has_text("Load 2 \u00b7 case 2 (missing)"));
}

TEST_F(Inspector, BulkSupportAndTheJointRow) {
    model = small_frame();
    selection.items = {{SelectionKind::node, 2}, {SelectionKind::node, 3}, {SelectionKind::member, 1}};
    panel_frame();
    EXPECT_TRUE(has_text("2 nodes \u2014 support"));
    EXPECT_TRUE(has_widget("none"));
    choose("none", "fixed");
    EXPECT_EQ(model.supports.at(2), (core::Support{true, true, true, {}, 0.0}));
    EXPECT_EQ(model.supports.at(3), (core::Support{true, true, true, {}, 0.0}));
    panel_frame();
    EXPECT_TRUE(find(WidgetKind::combo, "fixed"));

    // Only one of the selected nodes still exists: the singular.
    model.nodes.erase(3);
    panel_frame();
    EXPECT_TRUE(has_text("1 node \u2014 support"));

    // Node 2 has members 1 and 2: the joint row.
    model = small_frame();
    select_node(2);
    joint_through[2] = 7;  // a member that is gone
    panel_frame();
    EXPECT_TRUE(has_text("3D joint"));
    EXPECT_TRUE(find(WidgetKind::combo, "Automatic"));
    EXPECT_FALSE(joint_through.contains(2));
    choose("Automatic", "M2 runs through");
    EXPECT_EQ(joint_through.at(2), 2u);
    select_node(3);  // one member: no row, the map untouched
    joint_through[3] = 9;
    panel_frame();
    EXPECT_FALSE(has_text("3D joint"));
    EXPECT_EQ(joint_through.at(3), 9u);
}

}  // namespace
