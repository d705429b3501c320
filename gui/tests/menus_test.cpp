// The menus of the menu bar in the frame update, headless: opened and clicked with the
// pointer, entries read from the widget records.

#include <gtest/gtest.h>

#include <functional>

#include "gui/tests/headless_fixture.hpp"

#include "gui/src/app/shortcuts.hpp"

#include "gui/src/app/view_commands.hpp"
#include "gui/tests/canvas_models.hpp"
#include "gui/tests/fixture_models.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {

// Each test runs whole application frames on an App of its own, then compares two things: the
// widget records left by the last frame and the App fields that the entries change. Models are
// built directly in app.document and become known to the undo history and the menus when a frame
// is run. An entry can be looked up only while its menu is drawn, so the order is to edit, run a
// frame, open the menu, then read or click. Helpers in the fixture do the opening, and the tests
// that need another way of opening or closing click the title themselves.
constexpr int key_enter = 257;

class Menus : public quillbeam::gui::testing::Headless {
protected:
    // The first frame is run here so that widget records exist before a test looks anything up.
    App started() {
        App app = create();
        app.settings.auto_solve = false;
        run_frame(app);
        return app;
    }
    // Opens the menu titled `title` of the bar, leaving it open for the next frame. A click on
    // the empty part of the bar first closes a menu left open.
    void open_menu(App& app, std::string_view title) {
        // A click on the title of an open menu closes it, so without this click, opening the same
        // menu twice in a row would leave it shut.
        click(app, ImVec2(500.0f, 8.0f));
        // The position is copied out now because the frames run below replace the widget records.
        const ImVec2 at = widget(title).centre();
        ImGuiIO& io = ImGui::GetIO();
        // Pointer move, press and release each get a frame of their own. ImGui compares the button
        // state from frame to frame, so a press and release set between two frames would go
        // unseen.
        io.MousePos = at;
        run_frame(app);
        io.MouseDown[0] = true;
        run_frame(app);
        io.MouseDown[0] = false;
        run_frame(app);
        // A failed assertion leaves this helper only, and the calling test goes on.
        ASSERT_TRUE(widget(title).state.selected) << title;
    }
    // Opens the menu and clicks the entry whose text (after its glyph) is `entry`.
    void choose(App& app, std::string_view title, std::string_view entry) {
        open_menu(app, title);
        // Checked before the click so that a greyed entry is reported by name instead of showing
        // up later as a missing effect.
        ASSERT_TRUE(widget(entry).state.enabled) << entry;
        click_widget(app, entry);
    }
    static bool enabled(std::string_view entry) { return widget(entry).state.enabled; }
    // For a title, the selected flag means that its menu is open; for a check box entry, the same
    // flag is its tick.
    static bool is_open(std::string_view title) { return widget(title).state.selected; }
    // The window of the menu open on top, null when none is.
    static const ImGuiWindow* open_menu_window() {
        // The popup stack is ImGui's own account of what is open, independent of the widget
        // records. Its last element is the popup opened last, and its window is known once the
        // popup has been drawn.
        const ImGuiContext& g = *ImGui::GetCurrentContext();
        return g.OpenPopupStack.empty() ? nullptr : g.OpenPopupStack.back().Window;
    }
};

}  // namespace

TEST_F(Menus, WhileAWindowBlocksTheCommandsAreGreyedButQuitAndTheSwitchesStay) {
    App app = started();
    gui::testing::add_node(app.document.project.model, 1, 0.0, 0.0);
    gui::testing::add_node(app.document.project.model, 2, 4.0, 0.0);
    gui::testing::add_member(app.document.project.model, 1, 1, 2);
    // This frame enters the added node and member data in the history; the undo label read further
    // down is dereferenced and needs an entry to exist.
    run_frame(app);
    app.selection.items = {{SelectionKind::member, 1}};
    app.split_open = true;  // blocks, and shows no window of its own yet

    open_menu(app, "File");
    for (const char* entry : {"New", "Open example project", "Open…", "Save", "Save As…", "Export SVG…",
                              "Export report (DOCX)…"})
        EXPECT_FALSE(enabled(entry)) << entry;
    EXPECT_TRUE(enabled("Quit"));
    open_menu(app, "Edit");
    for (const char* entry : {"Copy", "Paste"}) EXPECT_FALSE(enabled(entry)) << entry;
    EXPECT_FALSE(widget("Undo " + *newest_undo_label(app.history)).state.enabled);
    EXPECT_TRUE(enabled("Autosave a recovery copy"));
    open_menu(app, "Geometry");
    EXPECT_FALSE(enabled("Reverse member direction"));
    open_menu(app, "Analysis");
    EXPECT_FALSE(enabled("Run static analysis"));
    EXPECT_FALSE(enabled("Run elastic buckling"));
    EXPECT_TRUE(enabled("Auto-solve"));
    open_menu(app, "View");
    EXPECT_TRUE(enabled("Fit view"));

    // Quit with unsaved changes asks first, replacing nothing else that waits.
    open_menu(app, "File");
    click_widget(app, "Quit");
    EXPECT_EQ(app.pending_file_action, FileAction::quit);
}

TEST_F(Menus, UndoNamesTheNewestEntryAndRedoFollows) {
    App app = started();
    open_menu(app, "Edit");
    EXPECT_FALSE(widget("Undo").state.enabled);
    EXPECT_FALSE(widget("Redo").state.enabled);

    gui::testing::add_node(app.document.project.model, 1, 0.0, 0.0);
    run_frame(app);
    // Copied before the undo, since afterwards the entry is on the redo side, while the same text
    // is still expected in the message and in the Redo entry.
    const std::string label = *newest_undo_label(app.history);
    open_menu(app, "Edit");
    EXPECT_TRUE(widget("Undo " + label).state.enabled);
    click_widget(app, "Undo " + label);
    EXPECT_TRUE(app.document.project.model.nodes.empty());
    EXPECT_EQ(app.messages.back().text, "Undid " + label + ".");
    open_menu(app, "Edit");
    EXPECT_FALSE(widget("Undo").state.enabled);
    click_widget(app, "Redo " + label);
    EXPECT_TRUE(app.document.project.model.nodes.contains(1));
}

TEST_F(Menus, CopyNeedsASelectionPasteAClipboardAndAChangedOffsetRestartsTheCount) {
    App app = started();
    // Maps ImGui's Enter to the index that press_key sends below, so that the offset field takes
    // it as the end of the edit.
    ImGui::GetIO().KeyMap[ImGuiKey_Enter] = key_enter;
    gui::testing::add_node(app.document.project.model, 1, 0.0, 0.0);
    run_frame(app);
    open_menu(app, "Edit");
    EXPECT_FALSE(enabled("Copy"));
    EXPECT_FALSE(enabled("Paste"));

    app.selection.items = {{SelectionKind::node, 1}};
    app.canvas.view3d_active = true;  // copies at once, pastes at once
    choose(app, "Edit", "Copy");
    ASSERT_TRUE(app.clipboard.has_value());
    choose(app, "Edit", "Paste");
    choose(app, "Edit", "Paste");
    // Each paste raises the count and shifts by count times step from the copied node, not from
    // the last paste: with a step of 1 m, x = 0 + 1 = 1 and then 0 + 2 = 2.
    EXPECT_EQ(app.paste_count, 2u);
    // The highest id belongs to the latest paste. The -1.0 for an empty model matches no expected
    // value and avoids stepping back from the end of an empty map.
    const auto newest_x = [&] {
        const auto& nodes = app.document.project.model.nodes;
        return nodes.empty() ? -1.0 : std::prev(nodes.end())->second.x;
    };
    EXPECT_EQ(app.document.project.model.nodes.size(), 3u);
    EXPECT_EQ(newest_x(), 2.0);  // two offsets from the copy

    // x from 1 to 2 and back: each change restarts the count. While the field is edited the
    // keys are the field's: Ctrl+Z undoes nothing in the model.
    open_menu(app, "Edit");
    // The order matters: the second pair finds the field by the text that the first edit leaves in
    // it.
    const std::pair<const char*, const char*> edits[] = {{"1.000 m", "2"}, {"2.000 m", "1"}};
    for (const auto& [shown, typed] : edits) {
        app.paste_count = 5;
        click_with(widget(shown).centre(), [&] { run_frame(app); }, true);
        // Without a field taking text, the Ctrl+Z below would go to the model and take back a
        // paste, leaving fewer than 3 nodes.
        ASSERT_TRUE(ImGui::GetIO().WantTextInput);
        press_key(app, 'Z', {key_left_control});
        EXPECT_EQ(app.document.project.model.nodes.size(), 3u) << "Ctrl+Z reached the model";
        // The characters are only queued here; the next frame hands them to the field, and Enter
        // must come after that.
        ImGui::GetIO().AddInputCharactersUTF8(typed);
        run_frame(app);
        press_key(app, key_enter);
        EXPECT_EQ(app.paste_step.x, std::stod(typed));
        EXPECT_EQ(app.paste_count, 0u) << typed;
    }
    EXPECT_EQ(app.paste_step.y, 1.0);
    choose(app, "Edit", "Paste");  // one offset from the copy again, onto the first pasted node
    EXPECT_EQ(app.paste_count, 1u);
}

TEST_F(Menus, ZoomRequestsCompoundUntilTheViewTakesThem) {
    CanvasState canvas = default_canvas_state();
    request_zoom(canvas, zoom_in_factor);
    request_zoom(canvas, zoom_in_factor);
    // 1.25 × 1.25 = 1.5625: a second request multiplies the one still waiting instead of replacing
    // it.
    EXPECT_DOUBLE_EQ(*canvas.pending_zoom, 1.5625);
    EXPECT_FALSE(canvas.view3d.zoom_request.has_value());
    // This flag picks the view that receives a request. The 3D slot is empty, so zooming out
    // stores 0.8 there, and the 1.5625 waiting for the plane view stays as it was.
    canvas.view3d_active = true;
    request_zoom(canvas, zoom_out_factor);
    request_fit(canvas);
    EXPECT_DOUBLE_EQ(*canvas.view3d.zoom_request, 0.8);
    EXPECT_DOUBLE_EQ(*canvas.pending_zoom, 1.5625);
    EXPECT_TRUE(canvas.view3d.fit_pending);

    // From the View menu the canvas takes the request in the same frame.
    App app = started();
    // Read before the menu is used. A request left in place after use would scale again in later
    // frames, beyond the single factor of 1.25 expected below.
    const double scale = app.canvas.view.scale;
    choose(app, "View", "Zoom in");
    EXPECT_DOUBLE_EQ(app.canvas.view.scale, scale * 1.25);
    EXPECT_FALSE(app.canvas.pending_zoom.has_value());
}

TEST_F(Menus, ReshapingEntriesCountSelectedMembersOnlyAndSayWhyTheyAreGreyed) {
    App app = started();
    core::Model& model = app.document.project.model;
    gui::testing::add_node(model, 1, 0.0, 0.0);
    gui::testing::add_node(model, 2, 4.0, 0.0);
    gui::testing::add_member(model, 1, 1, 2);
    run_frame(app);
    // Two items are selected but only one is a member, so an entry that counted items would
    // wrongly offer the merge.
    app.selection.items = {{SelectionKind::node, 1}, {SelectionKind::member, 1}};
    open_menu(app, "Geometry");
    EXPECT_FALSE(enabled("Merge selected members"));
    EXPECT_EQ(widget("Merge selected members").tooltip, "Select two or more members first");
    click_widget(app, "Reverse member direction");
    EXPECT_EQ(model.members.at(1).start_node, 2u);
}

TEST_F(Menus, SwitchesAndThePanelTogglesShareTheirFlags) {
    App app = started();
    // The toggles at the right of the bar read project, bottom, properties; the toolbar's own
    // toggles lie below the bar.
    const auto toggles = [] {
        // ImGui's main menu bar is one frame height tall, which separates its toggles from those
        // of the toolbar. The records are filtered anew at each call because every frame replaces
        // them.
        const float bar_height = ImGui::GetFrameHeight();
        std::vector<RecordedWidget> found;
        for (const RecordedWidget& record : recorded_widgets())
            if (record.kind == WidgetKind::toggle && record.max.y <= bar_height + 1.0f) found.push_back(record);
        return found;
    };
    // Asserted, because the lines below index the first three elements.
    ASSERT_EQ(toggles().size(), 3u);
    EXPECT_LT(toggles()[0].max.x, toggles()[1].min.x);
    EXPECT_GT(toggles()[2].max.x, 1200.0f);
    EXPECT_TRUE(toggles()[2].state.selected);
    EXPECT_EQ(toggles()[2].tooltip, "Properties panel");
    click(app, toggles()[2].centre());
    EXPECT_FALSE(app.right_panel_open);

    open_menu(app, "View");
    EXPECT_FALSE(widget("Properties panel").state.selected);
    click_widget(app, "Properties panel");
    EXPECT_TRUE(app.right_panel_open);
    EXPECT_TRUE(widget("View").state.selected) << "a check box leaves the menu open";
    EXPECT_TRUE(toggles()[2].state.selected);

    // Unticking Auto-solve writes the settings at once.
    app.settings.auto_solve = true;
    // The switch was off since started(), so it is turned on first; the click then unticks it, and
    // the file is read with no save or quit in between.
    open_menu(app, "Analysis");
    click_widget(app, "Auto-solve");
    EXPECT_FALSE(app.settings.auto_solve);
    EXPECT_NE(gui::testing::read_file(config_dir_ / "settings.json").find("\"auto_solve\": false"), std::string::npos);
}

TEST_F(Menus, WindowEntriesOpenTheirWindows) {
    struct Case {
        const char* menu;
        const char* entry;
        bool (*open)(const App&);
    };
    const Case cases[] = {
        {"Settings", "Settings…", [](const App& app) { return app.settings_open; }},
        {"Settings", "Display units…", [](const App& app) { return app.units_open; }},
        {"Help", "About Quillbeam", [](const App& app) { return app.about_open; }},
        {"Geometry", "Generate truss…", [](const App& app) { return app.truss_input.has_value(); }},
        {"Geometry", "Split selected members…", [](const App& app) { return app.split_open; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // A new App for each case, since a window left open, such as the split window, greys the
        // commands that later cases click.
        App app = started();
        core::Model& model = app.document.project.model;
        gui::testing::add_node(model, 1, 0.0, 0.0);
        gui::testing::add_node(model, 2, 4.0, 0.0);
        gui::testing::add_member(model, 1, 1, 2);
        app.selection.items = {{SelectionKind::member, 1}};
        run_frame(app);
        open_menu(app, c.menu);
        click_widget(app, c.entry);
        EXPECT_TRUE(c.open(app));
    }
}

TEST_F(Menus, EscapeOrAClickOnTheTitleClosesAMenuAlsoAfterACheckBoxKeptItOpen) {
    struct Case {
        const char* name;
        bool tick_first;       // a check box of the menu clicked before
        bool by_escape;        // else by a click on the menu's title
    };
    const Case cases[] = {
        {"Escape", false, true},
        {"Escape after a check box", true, true},
        {"the title", false, false},
        {"the title after a check box", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        App app = started();
        // The active tool is the witness for the Escape cases: if the key went past the menu to
        // the tools, the comparison at the end would show the change.
        app.tool_state.tool = Tool::node;
        open_menu(app, "View");
        if (c.tick_first) {
            click_widget(app, "Node labels");
            ASSERT_TRUE(is_open("View")) << "a check box leaves the menu open";
        }
        // The title is clicked directly, as open_menu would first click the empty bar and close
        // the menu by that instead.
        if (c.by_escape)
            press_key(app, key_escape);
        else
            click_widget(app, "View");
        // One more frame, so that the title's record is drawn after the menu has closed.
        run_frame(app);
        EXPECT_FALSE(is_open("View"));
        EXPECT_EQ(open_menu_window(), nullptr);
        // The Escape that closed the menu did nothing else.
        EXPECT_EQ(app.tool_state.tool.tool, Tool::node);
    }
}

TEST_F(Menus, AMenuInATinyWindowLeavesItsTitleToClickAndClosesAsInALargeOne) {
    const ImVec2 tiny(308.0f, 136.0f);
    struct Case {
        const char* name;
        // A std::function rather than a plain function pointer, because these closures capture the
        // fixture or the window size.
        std::function<void(App&)> close;
    };
    // The click below the menu aims at y = 136 - 1 = 135, the last pixel row inside the window.
    const Case cases[] = {
        {"a click on the title", [this](App& app) { click_widget(app, "Edit"); }},
        {"a click below the menu", [&](App& app) { click(app, ImVec2(150.0f, tiny.y - 1.0f)); }},
        {"Escape", [this](App& app) { press_key(app, key_escape); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        App app = started();
        ImGui::GetIO().DisplaySize = tiny;
        // Lays the bar out at the small size, so that the title is clicked where it now lies.
        run_frame(app);
        // open_menu does not fit here: its first click at x = 500 would fall outside a window 308
        // px wide.
        click_widget(app, "Edit");
        run_frame(app);
        ASSERT_TRUE(is_open("Edit"));
        const ImGuiWindow* menu = open_menu_window();
        ASSERT_NE(menu, nullptr);
        // Below the bar and inside the window, scrolling what does not fit.
        EXPECT_GE(menu->Pos.y, ImGui::GetFrameHeight());
        EXPECT_LE(menu->Pos.y + menu->Size.y, tiny.y);
        EXPECT_LE(menu->Pos.x + menu->Size.x, tiny.x);
        // A positive scroll range proves that the entries are taller than the menu, so the limits
        // above were met by shrinking it and not because everything fitted.
        EXPECT_GT(menu->ScrollMax.y, 0.0f);
        c.close(app);
        run_frame(app);
        EXPECT_FALSE(is_open("Edit"));
        EXPECT_EQ(open_menu_window(), nullptr);
    }
}
