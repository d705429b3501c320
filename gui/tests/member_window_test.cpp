// The Member window: the geometry line, what the window shows of its member, the edits and
// editor drafts it makes, its close button; and in the running application: opened by a
// double click or, with the setting, a single click, closed in the frame its member goes,
// and its Results card only for results of the current model revision.

#include <imgui_internal.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/src/model/edit.hpp"
#include "gui/src/app/analysis_commands.hpp"
#include "gui/src/dialogs/material/material_draft.hpp"
#include "gui/src/dialogs/section_builder/section_draft.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/foundation/theme/palette.hpp"
#include "gui/src/foundation/theme/style.hpp"
#include "gui/src/panels/member_window.hpp"
#include "gui/tests/drawn_text.hpp"
#include "gui/tests/fixture_models.hpp"
#include "gui/tests/headless_fixture.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {

constexpr const char* window_key = "###quillbeam_member_window";

std::string drawn() { return gui::testing::drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts); }

// The window, when it was laid out in the last frame.
const ImGuiWindow* shown_window() {
    const ImGuiWindow* window = ImGui::FindWindowByName(window_key);
    return window && window->Active ? window : nullptr;
}

// The card headers of the last frame, by their captions.
std::vector<std::string> card_headers() {
    std::vector<std::string> headers;
    for (const RecordedWidget& w : recorded_widgets())
        if (w.kind == WidgetKind::header) headers.push_back(w.caption);
    return headers;
}

bool has_header(const std::string& caption) {
    const std::vector<std::string> headers = card_headers();
    return std::ranges::find(headers, caption) != headers.end();
}

TEST(MemberGeometryLine, LengthAndDirectionFromStartToEnd) {
    struct Case {
        const char* what;
        double x, y;  // m, of the end node; the start node is at (0, 0)
        std::optional<std::string> line;
    };
    const std::vector<Case> cases = {
        {"straight down", 0.0, -3.0, "L = 3.000 m   \u03b8 = -90.0\u00b0"},
        {"straight left", -4.0, 0.0, "L = 4.000 m   \u03b8 = 180.0\u00b0"},
        {"straight left, a negative-zero rise", -4.0, -0.0, "L = 4.000 m   \u03b8 = 180.0\u00b0"},
        {"up and right", 3.0, 4.0, "L = 5.000 m   \u03b8 = 53.1\u00b0"},
        {"zero length", 0.0, 0.0, std::nullopt},
    };
    for (const Case& c : cases) {
        core::Model model;
        ASSERT_TRUE(core::add_node(model, {.id = 1, .x = 0.0, .y = 0.0}));
        ASSERT_TRUE(core::add_node(model, {.id = 2, .x = c.x, .y = c.y}));
        model.members[1] = core::Member{.id = 1, .start_node = 1, .end_node = 2};
        EXPECT_EQ(member_geometry_line(model, 1, core::LengthUnit::m), c.line) << c.what;
    }
    core::Model model = gui::testing::cantilever_model();
    EXPECT_EQ(member_geometry_line(model, 1, core::LengthUnit::cm), "L = 300.000 cm   \u03b8 = 0.0\u00b0");
    model.nodes.erase(2);  // as a file could leave it
    EXPECT_FALSE(member_geometry_line(model, 1, core::LengthUnit::m).has_value());
}

class MemberWindowUi : public gui::testing::HeadlessUi {
protected:
    void SetUp() override {
        HeadlessUi::SetUp();
        ImGui::GetIO().DisplaySize = ImVec2(1600.0f, 1200.0f);
        model = gui::testing::cantilever_model();
        slot = 1;
    }
    MemberWindowContext context() {
        return {model, units, tools, log, editors, colours, result};
    }
    void body() {
        // Room for every row, where a user would scroll the window.
        if (tall) ImGui::SetWindowSize(window_key, ImVec2(700.0f, 1100.0f));
        const MemberWindowContext c = context();
        member_window(slot, c);
    }
    // Two frames: the scroll area takes the height of its content from the second on.
    void show() {
        for (int i = 0; i < 2; ++i) frame([&] { body(); });
    }
    void click_in_window(std::string_view caption) {
        show();
        click(caption, [&] { body(); });
    }

    core::Model model;
    core::DisplayUnits units;
    ToolState tools;
    MessagesLog log;
    EditorWindows editors;
    std::map<core::Id, core::Rgb> colours;
    const analysis::CaseResult* result = nullptr;
    std::optional<core::Id> slot;
    bool tall = false;
};

TEST_F(MemberWindowUi, ItOpensAtItsPlaceAndShowsWhoTheMemberIsAndHowItIsConnected) {
    core::Member member = model.members.at(1);
    member.label = "  Rafter ";
    member.kind = core::MemberKind::truss;
    member.releases = core::EndReleases{.end_axial = true};  // stored flags that say otherwise
    ASSERT_TRUE(core::replace_member(model, member));
    ASSERT_TRUE(core::add_load_case(model, {.id = 2, .name = "Q"}));
    for (const auto& [id, load_case] : std::vector<std::pair<core::Id, core::Id>>{{1, 1}, {2, 2}, {3, 2}})
        ASSERT_TRUE(core::add_member_load(model, {.id = id, .load_case_id = load_case, .member_id = 1}));
    show();
    const ImGuiWindow* window = shown_window();
    ASSERT_NE(window, nullptr);
    // 700 px left of the screen's right edge, 90 px down, at its first size.
    EXPECT_EQ(window->Pos.x, 900.0f);
    EXPECT_EQ(window->Pos.y, 90.0f);
    EXPECT_EQ(window->Size.x, member_window_width);
    EXPECT_EQ(window->Size.y, member_window_height);
    EXPECT_FALSE(window->ScrollbarY);  // the content scrolls in its own area
    const std::string text = drawn();
    EXPECT_NE(text.find("Member Rafter"), std::string::npos) << text;  // the title
    EXPECT_NE(text.find("(M1)"), std::string::npos) << text;
    EXPECT_NE(text.find("N1 \u2013 N2"), std::string::npos) << text;
    EXPECT_NE(text.find("L = 3.000 m"), std::string::npos) << text;
    EXPECT_NE(text.find("\u03b8 = 0.0\u00b0"), std::string::npos) << text;
    // A truss member reads as pinned at both ends, on the secondary colour.
    const RecordedWidget& badge = widget(" pin\u2013pin ");
    EXPECT_EQ(badge.text, contrast_text_color(ui_palette().secondary));
    // Loads of every load case are counted; no result, no Results card.
    EXPECT_EQ(card_headers(), (std::vector<std::string>{icon_text(Icon::pencil, "Structure and properties"),
                                                        icon_text(Icon::arrow_down_wide_narrow, "Member loads (3)")}));

    // An unlabelled member: its name is "M1" and no "(M1)" follows it.
    member.label.reset();
    ASSERT_TRUE(core::replace_member(model, member));
    show();
    EXPECT_EQ(drawn().find("(M1)"), std::string::npos);
    EXPECT_NE(drawn().find("Member M1"), std::string::npos);
}

TEST_F(MemberWindowUi, ARowEditReachesTheModelInItsFrame) {
    tall = true;
    const auto revision = model.revision;
    click_in_window("Timoshenko");
    EXPECT_EQ(model.members.at(1).theory, core::BeamTheory::timoshenko);
    EXPECT_EQ(model.revision, revision + 1);
    show();
    EXPECT_EQ(model.revision, revision + 1);  // an unchanged copy writes nothing
}

TEST_F(MemberWindowUi, TheEditButtonsReplaceTheOpenDraftsWithTheStoredObjects) {
    tall = true;
    colours[1] = {10, 20, 30};
    units.section_dimension = core::LengthUnit::cm;
    editors.section = new_section_draft(core::LengthUnit::mm);
    editors.section->name = "unsaved";
    editors.material = new_material_draft(units.stress);
    click_in_window("Edit section\u2026");
    ASSERT_TRUE(editors.section.has_value());
    EXPECT_EQ(editors.section->id, core::Id{1});
    EXPECT_EQ(editors.section->name, "R");
    EXPECT_EQ(editors.section->unit, core::LengthUnit::cm);
    EXPECT_EQ(editors.section->colour, (core::Rgb{10, 20, 30}));
    EXPECT_FALSE(editors.material->id.has_value());  // the other slot is left alone
    click_in_window("Edit material\u2026");
    ASSERT_TRUE(editors.material.has_value());
    EXPECT_EQ(editors.material->id, core::Id{1});
    EXPECT_EQ(editors.material->name, "S235");

    // What the model lacks has no button.
    model.members.at(1).material_id = 9;
    show();
    EXPECT_FALSE(has_widget("Edit material\u2026"));
    EXPECT_TRUE(has_widget("Edit section\u2026"));
}

TEST_F(MemberWindowUi, ItClosesByItsButtonAndWhenItsMemberIsGone) {
    show();
    const ImGuiWindow* window = shown_window();
    ASSERT_NE(window, nullptr);
    const ImGuiStyle& style = ImGui::GetStyle();
    const float size = ImGui::GetFontSize();
    const ImVec2 close(window->Pos.x + window->Size.x - style.FramePadding.x - size / 2.0f,
                       window->Pos.y + style.FramePadding.y + size / 2.0f);
    click_with(close, [&] { frame([&] { body(); }); });
    EXPECT_FALSE(slot.has_value());

    slot = 1;
    show();
    ASSERT_TRUE(core::remove_member(model, 1));
    frame([&] { body(); });
    EXPECT_FALSE(slot.has_value());
    EXPECT_EQ(shown_window(), nullptr);
}

class MemberWindowApp : public gui::testing::Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        app = create();
        app.settings.auto_solve = false;
        app.document.project.model = gui::testing::cantilever_model();
        app.canvas.fit_pending = false;
        app.canvas.view = {1.5, 0.0, 100.0};
        run_frame(app);
        run_frame(app);
    }
    ImVec2 at(double x, double y) const { return canvas_point(app, x, y); }
    App app;
};

TEST_F(MemberWindowApp, ADoubleClickOpensItAndItClosesInTheFrameItsMemberGoes) {
    click(app, at(1.5, 0.0));  // a single click selects the member only
    EXPECT_FALSE(app.member_window_state.target.has_value());
    EXPECT_EQ(shown_window(), nullptr);
    double_click(app, at(1.5, 0.0));
    EXPECT_EQ(app.member_window_state.target, core::Id{1});
    run_frame(app);
    ASSERT_NE(shown_window(), nullptr);
    EXPECT_NE(drawn().find("Member M1"), std::string::npos);

    // The member goes (a file loaded, an undo): the window is not drawn in that frame.
    ASSERT_TRUE(core::remove_member(app.document.project.model, 1));
    run_frame(app);
    EXPECT_FALSE(app.member_window_state.target.has_value());
    EXPECT_EQ(shown_window(), nullptr);
    EXPECT_EQ(drawn().find("Member M1"), std::string::npos);
}

TEST_F(MemberWindowApp, WithTheSettingOneClickOpensIt) {
    app.settings.member_window_on_click = true;
    click(app, at(1.5, 0.0));
    EXPECT_EQ(app.member_window_state.target, core::Id{1});
    run_frame(app);
    EXPECT_NE(shown_window(), nullptr);
}

TEST_F(MemberWindowApp, TheResultsCardShowsOnlyResultsOfTheCurrentRevision) {
    const std::string results = icon_text(Icon::table, "Results");
    app.member_window_state.target = 1;
    run_static_analysis(app);
    ASSERT_TRUE(std::holds_alternative<AnalysisSolved>(app.outcome));
    run_frame(app);
    run_frame(app);
    EXPECT_TRUE(has_header(results));
    // An edit makes them stale: the card goes in the next frame, though the canvas may still
    // show the older results.
    core::Node tip = app.document.project.model.nodes.at(2);
    tip.y = 1.0;
    ASSERT_TRUE(core::replace_node(app.document.project.model, tip));
    run_frame(app);
    EXPECT_FALSE(has_header(results));
    EXPECT_TRUE(has_header(icon_text(Icon::pencil, "Structure and properties")));
}

}  // namespace
