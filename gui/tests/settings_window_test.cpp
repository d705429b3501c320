// The Settings and Display units windows in headless frames: the tabs and their memory, the
// colours edited for the theme in force, the shown defaults against the button colours, the
// preview picture, Reset all, and the unit presets and rows.

#include <algorithm>
#include <string>
#include <vector>

#include "gui/src/app/shortcuts.hpp"
#include "gui/src/settings/settings_preview.hpp"
#include "gui/src/settings/settings_window.hpp"
#include "gui/src/settings/units_window.hpp"
#include "gui/tests/headless_fixture.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;
using quillbeam::gui::testing::read_file;

namespace {

// The pointers lead into the recorded list, in recording order, and describe the frame last drawn.
// Tests index the result by position and fetch it again after drawing when they need the new
// state.
std::vector<const RecordedWidget*> recorded_of_kind(WidgetKind kind) {
    std::vector<const RecordedWidget*> found;
    for (const RecordedWidget& w : recorded_widgets())
        if (w.kind == kind) found.push_back(&w);
    return found;
}

// Gives the first match only, or null when no widget has the tooltip. Several rows may carry the
// same reset tooltip, so a test that clicks it keeps a single value set.
const RecordedWidget* with_tooltip(std::string_view tooltip) {
    for (const RecordedWidget& w : recorded_widgets())
        if (w.tooltip == tooltip) return &w;
    return nullptr;
}

// Draws the body of the settings window without an App around it. A test sets the fields below,
// runs frames and reads back what the body wrote to `settings` and `answer`; saving and closing
// belong to the SettingsInApp tests.
class SettingsBody : public quillbeam::gui::testing::HeadlessUi {
protected:
    auto body() {
        // `answer` is overwritten in each frame, so it holds the last frame's answer alone.
        // `settings` and `dark` are read through `this`, so a change between two frames shows in
        // the next one.
        return [this] { answer = settings_window_body(settings, dark, built_in_canvas_palette(dark)); };
    }
    void show() {
        // A click aims at a recorded position, and ImGui may size content from what it measured a
        // frame earlier. The second frame records the settled layout.
        for (int i = 0; i < 2; ++i) frame(body());
    }
    // The tab must be recorded before it can be clicked, hence the first show(). The second
    // records the widgets of the tab just chosen, which the tests then look up.
    void open_tab(std::string_view caption) {
        show();
        click(caption, body());
        show();
    }
    // For widgets without a caption of their own to look up, such as the colour tiles. The centre
    // is computed before any frame runs, so `target` may point into the list that those frames
    // record anew.
    void click_at(const RecordedWidget& target) {
        click_with(target.centre(), [&] { frame(body()); });
    }

    // Starts at the defaults, with no colour set in either theme's appearance.
    AppSettings settings;
    // Tells the body which theme is in force. It is independent of `settings.theme`, which holds
    // only the preference.
    bool dark = false;
    SettingsAnswer answer;
};

}  // namespace

TEST_F(SettingsBody, TheGeneralTabEditsThemeForcesAndBehaviour) {
    show();
    EXPECT_TRUE(widget("System theme").state.selected);
    click("Dark theme", body());
    EXPECT_EQ(settings.theme, ThemePreference::dark);
    click("Separate Fx / Fy arrows", body());
    EXPECT_EQ(settings.nodal_load_display, NodalLoadDisplay::components);
    click("Auto-solve", body());
    // auto_solve starts as true, so a single click turns it off.
    EXPECT_FALSE(settings.auto_solve);
    EXPECT_EQ(widget("Open the member window on click").tooltip,
              "Without this, double-click a member to open its window.");
    click("Display units of this project\u2026", body());
    EXPECT_TRUE(answer.open_units);
    frame(body());
    EXPECT_FALSE(answer.open_units);  // asked in one frame only
}

TEST_F(SettingsBody, TheDarkThemeEditsTheDarkColoursAndShowsItsDefaults) {
    // Both are needed: the flag is what the body is given, while use_theme switches the theme that
    // the widgets are drawn in. `settings.theme` keeps its default.
    dark = true;
    use_theme(true);
    open_tab("Buttons & UI");
    EXPECT_EQ(widget("Secondary buttons").fill, rgb(148, 163, 184));
    const auto swatches = recorded_of_kind(WidgetKind::tile);
    // Stops the test before the fixed indexes are used. Tile 2 sets the primary colour; tile 10,
    // used in the next test, sets the secondary one.
    ASSERT_EQ(swatches.size(), 14u);
    click_at(*swatches[2]);
    EXPECT_EQ(settings.appearance.dark.primary, (Rgb8{13, 148, 136}));
    // The edit goes to the set of the theme in force alone, and the light set stays without any
    // value.
    EXPECT_EQ(settings.appearance.light, ThemeColors{});

    open_tab("Canvas colors");
    // No canvas colour has been set, so the row falls back to the dark built-in palette.
    EXPECT_EQ(widget("Frame members").fill, built_in_canvas_palette(true).frames);
}

TEST_F(SettingsBody, TheSecondaryRowShowsItsDefaultWhileTheButtonsUseTheirOwn) {
    open_tab("Buttons & UI");
    EXPECT_EQ(widget("Secondary buttons").fill, rgb(71, 85, 105));
    EXPECT_EQ(widget("Primary buttons").fill, rgb(37, 99, 235));
    const auto swatches = recorded_of_kind(WidgetKind::tile);
    ASSERT_EQ(swatches.size(), 14u);
    // With nothing set, the tile equal to the shown default counts as the chosen one: tile 0 for
    // the primary colour and tile 8 for the secondary.
    for (std::size_t i = 0; i < swatches.size(); ++i)
        EXPECT_EQ(swatches[i]->state.selected, i == 0 || i == 8) << i;
    EXPECT_EQ(swatches[8]->outline, ui_widget_visuals().pressed.text);
    // A real secondary button is light grey while no colour is set. The row above shows 71, 85,
    // 105 instead, so the default shown and the colour drawn are two separate values.
    EXPECT_EQ(widget("Secondary").fill, rgb(229, 231, 235));
    EXPECT_EQ(with_tooltip("Reset to default"), nullptr);  // nothing set, nothing to reset

    click_at(*swatches[10]);
    EXPECT_EQ(settings.appearance.light.secondary, (Rgb8{56, 130, 190}));
    // Draws again so that the selected mark and the reset button come from frames that began with
    // the colour already set.
    show();
    EXPECT_TRUE(recorded_of_kind(WidgetKind::tile)[10]->state.selected);
    ASSERT_NE(with_tooltip("Reset to default"), nullptr);
    click_at(*with_tooltip("Reset to default"));
    // Reset removes the value instead of storing the default, so the row follows the theme's
    // default again.
    EXPECT_EQ(settings.appearance.light.secondary, std::nullopt);
}

TEST_F(SettingsBody, AColourSetToItsBuiltInValueStillOffersItsReset) {
    const Color built_in = built_in_canvas_palette(false).frames;
    // Stores the very colour that would be shown anyway. The reset button depends on whether a
    // value is present, not on whether it differs from the built-in one.
    settings.appearance.light.frames = Rgb8{built_in.r, built_in.g, built_in.b};
    open_tab("Canvas colors");
    ASSERT_NE(with_tooltip("Reset to default"), nullptr);
    click_at(*with_tooltip("Reset to default"));
    EXPECT_EQ(settings.appearance.light.frames, std::nullopt);
}

TEST_F(SettingsBody, ResetAllGivesTheDefaults) {
    // The changes reach the plain settings and both nested colour sets, so the comparison with
    // AppSettings{} also catches a reset that leaves the appearance untouched.
    settings.auto_solve = false;
    settings.theme = ThemePreference::dark;
    settings.member_window_on_click = true;
    settings.language = UiLanguage::czech;
    settings.appearance.dark.secondary_dimming = 0.4f;
    settings.appearance.light.grid = Rgb8{1, 2, 3};
    show();
    click("Reset all to defaults", body());
    EXPECT_TRUE(answer.reset_all);
    // The reset is reported apart from `done`, which lets the caller save while the window stays
    // open.
    EXPECT_FALSE(answer.done);
    EXPECT_EQ(settings, AppSettings{});
    // The comparison above would hold for any default; this line pins the default itself to true.
    EXPECT_TRUE(settings.auto_solve);
}

TEST_F(SettingsBody, ThePreviewIsPaintedInTheEditedColours) {
    ThemeColors colours;
    colours.frames = Rgb8{200, 0, 0};
    colours.labels = Rgb8{0, 0, 200};
    // Only frames and labels are replaced. The other entries, among them the minor grid colour
    // counted below, keep their built-in values.
    const CanvasPalette palette = apply_canvas_colors(built_in_canvas_palette(false), colours);
    std::vector<Shape> shapes;
    // A box of 400 by 86 pixels placed away from the origin, so coordinates that forget to add
    // `min` give wrong numbers below.
    const ImVec2 min(10.0f, 20.0f), max(410.0f, 106.0f);
    frame([&] { paint_settings_preview(Painter{ImGui::GetWindowDrawList(), &shapes}, palette, min, max, rgb(1, 1, 1)); });

    // The line width singles out a frame member among the recorded lines. The first one found
    // starts 64 right of and 60 below the corner `min`, and ends at half the width: 10 + 400 / 2 =
    // 210.
    const auto frame_line = std::find_if(shapes.begin(), shapes.end(), [](const Shape& s) {
        const auto* line = std::get_if<LineShape>(&s);
        return line && line->width == 2.5f;
    });
    ASSERT_NE(frame_line, shapes.end());
    const LineShape& line = std::get<LineShape>(*frame_line);
    EXPECT_EQ(line.color, rgb(200, 0, 0));
    EXPECT_FLOAT_EQ(line.from.x, 74.0f);
    EXPECT_FLOAT_EQ(line.from.y, 80.0f);
    EXPECT_FLOAT_EQ(line.to.x, 210.0f);
    EXPECT_FLOAT_EQ(line.to.y, 46.0f);
    // The lines are 22 apart, the first at 10 + 22 = 32. The last is at 406, as the next, 428,
    // would pass the right edge at 410: (406 - 32) / 22 + 1 = 18.
    const auto grid_minor = std::count_if(shapes.begin(), shapes.end(), [&](const Shape& s) {
        const auto* line = std::get_if<LineShape>(&s);
        return line && line->color == palette.grid_minor;
    });
    EXPECT_EQ(grid_minor, 18);  // x = 32, 54, …, 406
    const auto label = std::find_if(shapes.begin(), shapes.end(), [](const Shape& s) {
        const auto* text = std::get_if<TextShape>(&s);
        return text && text->text == "N1";
    });
    ASSERT_NE(label, shapes.end());
    const auto& n1 = std::get<TextShape>(*label);
    EXPECT_EQ(n1.color, rgb(0, 0, 200));
    // Checks the lower right corner of the text, so the result does not depend on how wide the
    // font makes it. The corner lies 10 left of and 10 above the member's start at (74, 80).
    EXPECT_FLOAT_EQ(n1.origin.x + n1.extent.x, 64.0f);
    EXPECT_FLOAT_EQ(n1.origin.y + n1.extent.y, 70.0f);
}

namespace {

// Runs the settings window inside the whole application, where closing, saving to disk and the
// remembered tab can be seen.
class SettingsInApp : public quillbeam::gui::testing::Headless {
protected:
    App open_app() {
        App app = create();
        // Keeps the analysis from starting by itself. It also differs from the default, so a file
        // that says true after Reset all must have been written by the reset.
        app.settings.auto_solve = false;
        // Makes the changed value count as saved, so a later difference between the two comes from
        // the test's own steps.
        app.saved_settings = app.settings;
        app.settings_open = true;
        run_frame(app);
        run_frame(app);
        return app;
    }
};

}  // namespace

TEST_F(SettingsInApp, TheTabIsRememberedWhileTheWindowIsClosed) {
    App app = open_app();
    EXPECT_TRUE(has_widget("Dark theme"));  // General first
    click_widget(app, "Canvas colors");
    run_frame(app);
    click_widget(app, "Done");
    EXPECT_FALSE(app.settings_open);
    // Draws a frame without the window; the check below would otherwise still see the widgets
    // recorded before it closed.
    run_frame(app);
    EXPECT_FALSE(has_widget("Frame members"));

    // Only the open flag is set, so the tab shown must come from what was kept while the window
    // was closed.
    app.settings_open = true;
    run_frame(app);
    run_frame(app);
    EXPECT_TRUE(has_widget("Frame members"));
    EXPECT_FALSE(has_widget("Dark theme"));
}

TEST_F(SettingsInApp, ResetAllSavesAndStaysOpenAndClosingSaves) {
    App app = open_app();
    app.settings.theme = ThemePreference::dark;
    run_frame(app);
    click_widget(app, "Reset all to defaults");
    EXPECT_TRUE(app.settings_open);
    EXPECT_EQ(app.settings, AppSettings{});
    // Reset all writes at once, while the window is still open. The file is read as well, since
    // the copy in memory alone would not prove it.
    EXPECT_EQ(app.saved_settings, app.settings);
    const std::string saved = read_file(config_dir_ / "settings.json");
    EXPECT_NE(saved.find("\"auto_solve\": true"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"theme\": \"system\""), std::string::npos) << saved;

    run_frame(app);
    click_widget(app, "Separate Fx / Fy arrows");
    // An ordinary edit changes only the live settings; the saved copy follows when the window
    // closes, here through Escape.
    EXPECT_NE(app.saved_settings, app.settings);
    app.settings_open = true;
    press_key(app, key_escape);
    EXPECT_FALSE(app.settings_open);
    EXPECT_EQ(app.saved_settings, app.settings);
}

TEST_F(SettingsInApp, ALanguageChosenInTheListSpeaksFromTheNextFrameAndSystemFollowsTheSystem) {
    App app = open_app();
    // Looks the list up anew on each call, because its caption and position change with the
    // language. The language list is the first combo recorded on the General tab.
    const auto combo = [] {
        const auto combos = recorded_of_kind(WidgetKind::combo);
        return combos.empty() ? nullptr : combos.front();
    };
    ASSERT_NE(combo(), nullptr);
    // Built from the language of the machine that runs the test, so no particular system language
    // is assumed.
    const std::string system_entry = [] {
        return translate_args("settings-language-system",
                              {{"language", std::string(language_native_name(system_language()))}});
    }();
    EXPECT_EQ(combo()->caption, system_entry);

    click(app, combo()->centre());
    run_frame(app);  // the list finds its size and place
    click_widget(app, "Русский");
    EXPECT_EQ(app.settings.language, UiLanguage::russian);
    EXPECT_EQ(i18n_state().language, UiLanguage::russian);
    run_frame(app);
    run_frame(app);  // the window grows to the longer texts over a frame
    EXPECT_EQ(combo()->caption, "Русский");
    EXPECT_TRUE(has_widget(translate("settings-done")));
    // Shows that the caption really changed; the check above would also pass if the translation
    // were still the English text.
    EXPECT_NE(translate("settings-done"), "Done");
    click_widget(app, translate("settings-done"));
    ASSERT_FALSE(app.settings_open);
    EXPECT_NE(read_file(config_dir_ / "settings.json").find("\"language\": \"ru\""), std::string::npos);

    // The system entry, now in Russian, gives the language back to the operating system.
    app.settings_open = true;
    run_frame(app);
    run_frame(app);
    // The same entry has to be built again, because its text follows the language in force and
    // `system_entry` no longer matches.
    const std::string russian_system = translate_args(
        "settings-language-system", {{"language", std::string(language_native_name(system_language()))}});
    click(app, combo()->centre());
    run_frame(app);
    click_widget(app, russian_system);
    // An empty value means following the system, and the file stores it as "system". The active
    // language is still a concrete one.
    EXPECT_EQ(app.settings.language, std::nullopt);
    EXPECT_EQ(i18n_state().language, system_language());
    run_frame(app);
    run_frame(app);
    click_widget(app, translate("settings-done"));
    EXPECT_FALSE(app.settings_open);
    const std::string saved = read_file(config_dir_ / "settings.json");
    EXPECT_NE(saved.find("\"language\": \"system\""), std::string::npos) << saved;
}

TEST_F(SettingsInApp, TheDisplayUnitsButtonOpensTheUnitsWindowBeside) {
    App app = open_app();
    click_widget(app, "Display units of this project\u2026");
    EXPECT_TRUE(app.units_open);
    EXPECT_TRUE(app.settings_open);
    run_frame(app);
    EXPECT_TRUE(has_widget("Pure SI (m, N, Pa)"));
}

namespace {

class UnitsWindow : public quillbeam::gui::testing::HeadlessUi {
protected:
    // The window writes `done` in each frame, so it is true only after the frame in which Done was
    // clicked.
    auto body() {
        return [this] { display_units_window(units, done); };
    }
    // The ten drop-downs' shown symbols, top to bottom.
    static std::vector<std::string> shown_units() {
        std::vector<std::string> shown;
        for (const RecordedWidget* combo : recorded_of_kind(WidgetKind::combo)) shown.push_back(combo->caption);
        return shown;
    }
    // Tables measure their columns in the first frame; from the second they stand still.
    void show() {
        frame(body());
        frame(body());
    }
    // Starts with lengths in m and displacements in mm, which the row test relies on.
    core::DisplayUnits units;
    bool done = false;
};

}  // namespace

TEST_F(UnitsWindow, ThePresetsSetAllTenRowsInTheFrameTheyAreClicked) {
    struct Row {
        const char* preset;
        std::vector<std::string> shown;  // rows 1 to 10
    };
    // Structural comes last because `units` is compared with it after the loop. Coming from the
    // GPa preset, that click has only the stress row to change.
    const Row rows[] = {
        {"Pure SI (m, N, Pa)", {"m", "m", "m\u00b2", "m\u2074", "N", "N\u00b7m", "N/m", "Pa", "m", "rad"}},
        {"Fine detail (mm, N, MPa)", {"mm", "mm", "mm\u00b2", "mm\u2074", "N", "N\u00b7m", "N/m", "MPa", "mm", "mrad"}},
        {"Structural, GPa", {"m", "mm", "cm\u00b2", "cm\u2074", "kN", "kN\u00b7m", "kN/m", "GPa", "mm", "mrad"}},
        {"Structural (m, kN, mm, cm\u00b2, MPa)",
         {"m", "mm", "cm\u00b2", "cm\u2074", "kN", "kN\u00b7m", "kN/m", "MPa", "mm", "mrad"}},
    };
    show();
    for (const Row& row : rows) {
        click(row.preset, body());
        EXPECT_EQ(shown_units(), row.shown) << row.preset;  // the release frame already shows it
    }
    EXPECT_EQ(units, core::structural_units());
    // The index follows the preset table, where this entry is second, not the order of `rows`,
    // where it is third.
    core::DisplayUnits gpa = units_presets_table[1].units;
    gpa.stress = core::StressUnit::mpa;
    EXPECT_EQ(gpa, core::structural_units());  // Structural GPa differs in stress alone
}

TEST_F(UnitsWindow, ARowChangesOnlyItsOwnEntryAndDoneIsReported) {
    show();
    const auto combos = recorded_of_kind(WidgetKind::combo);
    ASSERT_EQ(combos.size(), 10u);
    click_with(combos[1]->centre(), [&] { frame(body()); });  // section dimensions: mm
    // Gives the opened list a frame to take its place before an entry is clicked. No row shows a
    // plain "cm" yet, so the caption finds the list entry.
    frame(body());
    click("cm", body());
    EXPECT_EQ(units.section_dimension, core::LengthUnit::cm);
    // Length and displacement have the same type as the edited entry, so a row bound to the wrong
    // field would show here.
    EXPECT_EQ(units.length, core::LengthUnit::m);
    EXPECT_EQ(units.displacement, core::LengthUnit::mm);
    EXPECT_FALSE(done);
    frame(body());
    click("Done", body());
    EXPECT_TRUE(done);
    // Moves the pointer off the buttons, so no hover colour disturbs the comparison of fills. This
    // frame has no click, so `done` must fall back to false.
    ImGui::GetIO().MousePos = ImVec2(-100.0f, -100.0f);
    frame(body());
    EXPECT_FALSE(done);
    EXPECT_EQ(widget("Done").fill, widget("Pure SI (m, N, Pa)").fill);  // a secondary button
}

TEST_F(SettingsInApp, ChangedUnitsCountAsUnsavedUntilTheyAreChangedBack) {
    App app = create();
    app.units_open = true;
    run_frame(app);
    run_frame(app);
    EXPECT_FALSE(has_unsaved_changes(app));
    const std::uint64_t revision = app.document.project.model.revision;
    click_widget(app, "Pure SI (m, N, Pa)");
    EXPECT_TRUE(has_unsaved_changes(app));
    EXPECT_EQ(app.document.project.model.revision, revision);  // the model is not touched
    run_frame(app);
    // This preset equals the units the project began with. The change is judged by comparing
    // values, so going back clears the unsaved state without a save.
    click_widget(app, "Structural (m, kN, mm, cm\u00b2, MPa)");
    EXPECT_FALSE(has_unsaved_changes(app));
    run_frame(app);
    click_widget(app, "Done");
    EXPECT_FALSE(app.units_open);
}
