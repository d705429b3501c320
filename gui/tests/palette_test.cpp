// Colours of the two themes: the palettes, the text contrast, the widget visuals, the canvas
// table with the user's colours, the drawn grid step and the styles installed in the toolkit.

#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "gui/src/foundation/context_store.hpp"
#include "gui/src/foundation/theme/canvas_palette.hpp"
#include "gui/src/foundation/theme/palette.hpp"
#include "gui/src/foundation/theme/shadow.hpp"
#include "gui/src/foundation/theme/style.hpp"
#include "gui/src/foundation/theme/system_theme.hpp"
#include "gui/src/foundation/theme/visuals.hpp"
#include "gui/tests/headless_context.hpp"

using namespace quillbeam::gui;

namespace {

// The result differs from a default ThemeColors in its dimming alone, so a row that fails in the
// dimming test points to the dimming and not to a user colour.
ThemeColors with_dimming(float dimming) {
    ThemeColors colors;
    colors.secondary_dimming = dimming;
    return colors;
}

}  // namespace

TEST(Palette, BuiltInColoursOfBothModes) {
    const UiPalette light = make_ui_palette(nullptr, false);
    EXPECT_EQ(light.panel, rgb(243, 244, 246));
    EXPECT_EQ(light.accent, rgb(37, 99, 235));
    EXPECT_EQ(light.secondary, rgb(229, 231, 235));
    // The soft accent lies 0.6 of the way from the accent to the panel: red 37 + 0.6 * (243 - 37)
    // = 160.6, stored as 161. The dark palette uses the same share toward its own panel, so blue
    // is 235 - 0.6 * (235 - 40) = 118.
    EXPECT_EQ(light.accent_soft, rgb(161, 186, 242));
    EXPECT_EQ(light.danger, rgb(185, 28, 28));
    EXPECT_FALSE(light.dark);

    const UiPalette dark = make_ui_palette(nullptr, true);
    EXPECT_EQ(dark.panel, rgb(32, 35, 40));
    EXPECT_EQ(dark.accent, rgb(37, 99, 235));
    EXPECT_EQ(dark.secondary, rgb(48, 52, 59));
    EXPECT_EQ(dark.accent_soft, rgb(34, 61, 118));
    EXPECT_EQ(dark.warning, rgb(251, 191, 36));
    EXPECT_EQ(dark.error, rgb(248, 113, 113));
    EXPECT_EQ(dark.danger, rgb(220, 38, 38));
    EXPECT_TRUE(dark.dark);

    // The user's primary moves the accent and its soft twin; its secondary replaces the default.
    ThemeColors own;
    // Black makes the soft twin depend on the panel alone, so a soft colour still derived from the
    // default blue would show at once.
    own.primary = Rgb8{0, 0, 0};
    own.secondary = Rgb8{100, 100, 100};
    const UiPalette custom = make_ui_palette(own, false);
    EXPECT_EQ(custom.accent, rgb(0, 0, 0));
    EXPECT_EQ(custom.accent_soft, blend(rgb(0, 0, 0), light_panel, 0.6f));
    EXPECT_EQ(custom.secondary, rgb(100, 100, 100));
}

// At 0.5 the light secondary goes halfway to the panel: green from 231 to 244 gives 237.5, stored
// as 238. Finite values outside the range count as the nearer end. NaN and infinity both mean no
// dimming, so infinity is not treated like 2.
TEST(Palette, TheDimmingMovesTheSecondaryTowardThePanelWithinZeroToOne) {
    struct Row {
        float dimming;
        Color light, dark;
    };
    const Row rows[] = {
        {0.5f, rgb(236, 238, 241), rgb(40, 44, 50)},
        {1.0f, light_panel, dark_panel},
        {2.0f, light_panel, dark_panel},  // as 1
        {-0.5f, rgb(229, 231, 235), rgb(48, 52, 59)},  // as 0
        {std::numeric_limits<float>::quiet_NaN(), rgb(229, 231, 235), rgb(48, 52, 59)},
        {std::numeric_limits<float>::infinity(), rgb(229, 231, 235), rgb(48, 52, 59)},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(make_ui_palette(with_dimming(row.dimming), false).secondary, row.light) << row.dimming;
        EXPECT_EQ(make_ui_palette(with_dimming(row.dimming), true).secondary, row.dark) << row.dimming;
    }
}

// The text is chosen from the fill's brightness and not from the theme: the light theme's soft
// accent (161, 186, 242) takes dark text, while the dark theme's (34, 61, 118) takes light text.
TEST(Palette, TextContrastsWithItsFill) {
    const std::pair<Color, Color> rows[] = {
        {rgb(37, 99, 235), light_text},   {rgb(185, 28, 28), light_text}, {rgb(220, 38, 38), light_text},
        {rgb(229, 231, 235), dark_text},  {rgb(161, 186, 242), dark_text}, {rgb(0, 0, 0), light_text},
        {rgb(255, 255, 255), dark_text},  {rgb(34, 61, 118), light_text},
    };
    // The int casts make the channels print as numbers in a failure message, since a byte-sized
    // channel would print as a character.
    for (const auto& [fill, text] : rows)
        EXPECT_EQ(contrast_text_color(fill), text) << int(fill.r) << "," << int(fill.g) << "," << int(fill.b);
}

TEST(Palette, BlendRoundsHalvesAwayFromZeroAndClamps) {
    // The first channel tells the rounding rules apart: rounding 0.5 to even would give 0 here,
    // while 1.5 and 127.5 end at 2 and 128 under both rules.
    EXPECT_EQ(blend(rgb(0, 0, 0), rgb(1, 3, 255), 0.5f), rgb(1, 2, 128));  // 0.5, 1.5, 127.5
    // The share itself is not limited to 1, so 2 goes past the second colour: 10 + 2 * 10 = 30.
    // Only the resulting channel is clamped, as in the next check, where 200 + 2 * 50 = 300
    // becomes 255.
    EXPECT_EQ(blend(rgb(10, 10, 10), rgb(20, 20, 20), 2.0f), rgb(30, 30, 30));
    EXPECT_EQ(blend(rgb(200, 200, 200), rgb(250, 250, 250), 2.0f), rgb(255, 255, 255));
    EXPECT_EQ(blend(Color{10, 10, 10, 40}, rgb(10, 10, 10), 0.0f).a, 255);  // opaque
}

TEST(Palette, AccentVisualsAroundOneFill) {
    // The base is built with black, so the blue expected in the selection fill below can only come
    // from the fill given to accent_widget_visuals.
    const WidgetVisuals base = base_widget_visuals(make_ui_palette(nullptr, false), rgb(0, 0, 0));
    const WidgetVisuals primary = accent_widget_visuals(base, rgb(37, 99, 235), false);
    EXPECT_EQ(primary.idle.fill, rgb(37, 99, 235));
    EXPECT_EQ(primary.idle.text, light_text);
    // Under light text the fill gets lighter step by step, red going 37, 62, 88 from idle to
    // pressed. The light grey fill further down carries dark text and gets darker instead, red
    // going 229, 204, 179, so the text stays readable in each state.
    EXPECT_EQ(primary.hovered.fill, rgb(62, 117, 237));
    EXPECT_EQ(primary.pressed.fill, rgb(88, 135, 239));
    EXPECT_EQ(primary.idle.outline_width, 0.0f);
    EXPECT_EQ(primary.selection_fill, rgb(37, 99, 235));
    // The last argument asks for an outline. Without it the width is 0, as checked above; with it
    // the outline is a shade of the fill, lighter or darker in the same direction as the hover.
    EXPECT_EQ(accent_widget_visuals(base, rgb(37, 99, 235), true).idle.outline, rgb(100, 144, 240));

    const WidgetVisuals secondary = accent_widget_visuals(base, rgb(229, 231, 235), true);
    EXPECT_EQ(secondary.idle.text, dark_text);
    EXPECT_EQ(secondary.idle.outline, rgb(166, 169, 174));
    EXPECT_EQ(secondary.hovered.outline, rgb(166, 169, 174));
    EXPECT_EQ(secondary.idle.outline_width, 1.0f);
    EXPECT_EQ(secondary.hovered.fill, rgb(204, 206, 211));
    EXPECT_EQ(secondary.pressed.fill, rgb(179, 181, 186));
}

TEST(CanvasPalette, UserColoursReplaceTheirEntries) {
    const Appearance none;
    EXPECT_EQ(canvas_palette(none, false), built_in_canvas_palette(false));
    EXPECT_EQ(canvas_palette(none, true).background, rgb(27, 30, 34));
    EXPECT_EQ(built_in_canvas_palette(false).label_background, (Color{216, 216, 214, 220}));
    // The premultiplied alpha-220 entries reach the toolkit with straight alpha.
    EXPECT_EQ(to_imgui(Color{216, 216, 214, 220}), IM_COL32(250, 250, 248, 220));
    // Un-premultiplying gives 216 * 255 / 220 = 250.4, so 250, and premultiplying again gives 250
    // * 220 / 255 = 215.7, so 216. The round trip is exact for this entry although both directions
    // round.
    EXPECT_EQ(from_imgui(IM_COL32(250, 250, 248, 220)), (Color{216, 216, 214, 220}));

    Appearance user;
    user.light.grid = Rgb8{0, 0, 0};
    user.light.labels = Rgb8{1, 2, 3};
    user.light.frames = Rgb8{4, 5, 6};
    user.light.primary = Rgb8{7, 8, 9};  // buttons only
    user.dark.nodes = Rgb8{10, 11, 12};
    const CanvasPalette light = canvas_palette(user, false);
    EXPECT_EQ(light.grid, rgb(0, 0, 0));
    // The minor grid has no user colour of its own. It is derived from the grid colour, so black
    // lines give a mid grey and not black.
    EXPECT_EQ(light.grid_minor, rgb(125, 125, 124));
    EXPECT_EQ(light.labels, rgb(1, 2, 3));
    // Muted text follows the label colour too, so one user colour changes two entries.
    EXPECT_EQ(light.muted_text, rgb(1, 2, 3));
    EXPECT_EQ(light.frames, rgb(4, 5, 6));
    // Putting the five changed entries back and comparing whole palettes also covers entries this
    // test does not name, such as a button colour that leaks into the canvas.
    CanvasPalette rest = light;
    const CanvasPalette& base = built_in_canvas_palette(false);
    rest.grid = base.grid;
    rest.grid_minor = base.grid_minor;
    rest.labels = base.labels;
    rest.muted_text = base.muted_text;
    rest.frames = base.frames;
    EXPECT_EQ(rest, base);  // nothing else moved, the hover and selection colours above all
    EXPECT_EQ(canvas_palette(user, true).nodes, rgb(10, 11, 12));
    EXPECT_EQ(canvas_palette(user, true).grid, built_in_canvas_palette(true).grid);  // each theme its own
}

// The step is the spacing times 1, 2 or 5 times a power of ten, the smallest that gives ten
// pixels. With spacing 0.5 at scale 5, factor 2 gives 5 pixels and factor 5 gives 12.5, so the
// step is 2.5. Exactly ten is enough, as scale 10 shows, while 9.99 already doubles the step. A
// spacing or scale that is zero, negative or not finite gives no step.
TEST(CanvasPalette, GridLinesStayAtLeastTenPixelsApart) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        double spacing, scale;
        std::optional<double> step;
    };
    const Row rows[] = {
        {0.5, 100.0, 0.5},   {0.5, 5.0, 2.5},        {0.5, 0.001, 10000.0}, {1.0, 10.0, 1.0},
        {1.0, 9.99, 2.0},    {0.25, 1.0, 12.5},      {0.0, 100.0, {}},      {-1.0, 100.0, {}},
        {1.0, 0.0, {}},      {1.0, -5.0, {}},        {inf, 100.0, {}},      {1.0, inf, {}},
        {nan, 100.0, {}},    {1.0, nan, {}},
        {1e300, 1e-320, {}},  // the step would leave the range of doubles first
    };
    for (const Row& row : rows) EXPECT_EQ(drawn_grid_step(row.spacing, row.scale), row.step) << row.spacing << " " << row.scale;
}

// Matching is case-sensitive, and an unknown name gives no value rather than a default, which
// leaves the fallback to the caller.
TEST(Palette, ThemeNamesAreExact) {
    EXPECT_EQ(theme_from_name("dark"), ThemePreference::dark);
    EXPECT_EQ(theme_from_name("light"), ThemePreference::light);
    EXPECT_EQ(theme_from_name("system"), ThemePreference::system);
    EXPECT_EQ(theme_from_name("Dark"), std::nullopt);
    EXPECT_EQ(theme_from_name(""), std::nullopt);
}

TEST(Styles, TheInstalledStyleFollowsTheModeAndTheStoredAppearance) {
    ImGuiContext* context = quillbeam::gui::testing::create_plain_context();
    // These two checks must come before apply_appearance, which stores a value in the context.
    EXPECT_EQ(stored_appearance(), std::nullopt);
    EXPECT_EQ(ui_palette(), make_ui_palette(nullptr, false));  // nothing stored: the defaults

    Appearance appearance;
    appearance.light.primary = Rgb8{200, 0, 0};
    appearance.dark.secondary_dimming = 1.0f;
    apply_appearance(appearance);
    EXPECT_EQ(stored_appearance(), std::optional<Appearance>(appearance));
    EXPECT_FALSE(dark_style_in_force());
    const ImGuiStyle& style = ImGui::GetStyle();
    // The button keeps the default secondary because only the light primary was set; the header
    // shows that primary through its soft twin.
    EXPECT_EQ(ImGui::ColorConvertFloat4ToU32(style.Colors[ImGuiCol_Button]), to_imgui(rgb(229, 231, 235)));
    EXPECT_EQ(ImGui::ColorConvertFloat4ToU32(style.Colors[ImGuiCol_Header]),
              to_imgui(blend(rgb(200, 0, 0), light_panel, 0.6f)));
    EXPECT_EQ(ImGui::ColorConvertFloat4ToU32(style.Colors[ImGuiCol_FrameBg]), to_imgui(rgb(255, 255, 255)));
    EXPECT_EQ(style.ItemSpacing.x, 6.0f);
    EXPECT_EQ(style.ItemSpacing.y, 5.0f);
    EXPECT_EQ(style.FramePadding.x, 8.0f);
    EXPECT_EQ(style.WindowRounding, 6.0f);
    EXPECT_EQ(style.FrameRounding, 4.0f);
    EXPECT_EQ(ui_palette().accent, rgb(200, 0, 0));

    // Switching the mode rebuilds the style from the stored appearance without applying it again.
    // The dimming of 1 puts the dark secondary on the panel, and the red primary stays with the
    // light theme.
    use_dark_style(true);
    EXPECT_TRUE(dark_style_in_force());
    EXPECT_EQ(ImGui::ColorConvertFloat4ToU32(ImGui::GetStyle().Colors[ImGuiCol_WindowBg]), to_imgui(rgb(38, 41, 47)));
    EXPECT_EQ(ImGui::ColorConvertFloat4ToU32(ImGui::GetStyle().Colors[ImGuiCol_Border]), to_imgui(rgb(55, 60, 68)));
    EXPECT_EQ(ui_palette().secondary, dark_panel);  // the dark theme's own dimming
    EXPECT_EQ(ui_palette().accent, default_accent);

    // Rebuilding keeps the mode in force.
    apply_appearance(Appearance{});
    // The empty appearance removes the dimming, so the secondary returns to its default while the
    // mode stays dark. The mode is therefore kept apart from the appearance.
    EXPECT_TRUE(dark_style_in_force());
    EXPECT_EQ(ui_palette().secondary, rgb(48, 52, 59));
    ImGui::DestroyContext(context);

    // A new context starts with nothing stored, wherever it is placed in memory.
    context = quillbeam::gui::testing::create_plain_context();
    // The second context may get the address of the destroyed one, so values looked up by address
    // alone could show the old appearance here.
    EXPECT_EQ(stored_appearance(), std::nullopt);
    EXPECT_FALSE(dark_style_in_force());
    EXPECT_EQ(find_context_value<int>(), nullptr);
    ImGui::DestroyContext(context);
}

TEST(Styles, AShadowIsDrawnOnlyOutsideItsWindow) {
    ImGuiContext* context = quillbeam::gui::testing::create_plain_context();
    // NewFrame needs a valid display size and a built font atlas. Asking for the texture data
    // builds the atlas; the pixels themselves are not used.
    ImGui::GetIO().DisplaySize = ImVec2(800.0f, 600.0f);
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    ImGui::NewFrame();
    ImDrawList list(ImGui::GetDrawListSharedData());
    // A draw list made by hand has no command to write into until it is reset, and its clip
    // rectangle comes from the shared data that NewFrame has just set up.
    list._ResetForNewFrame();
    list.PushClipRectFullScreen();
    const ImRect window(ImVec2(100.0f, 100.0f), ImVec2(300.0f, 200.0f));
    draw_shadow(list, window, 6.0f, window_shadow(true));
    int drawn = 0;
    for (const ImDrawCmd& command : list.CmdBuffer) {
        // Changes of the clip rectangle can leave commands without elements. They draw nothing and
        // must not be counted.
        if (command.ElemCount == 0) continue;
        ++drawn;
        const ImRect clip(ImVec2(command.ClipRect.x, command.ClipRect.y), ImVec2(command.ClipRect.z, command.ClipRect.w));
        // The comparisons are strict, so a clip that only touches the window's edge, for example
        // one ending at x = 100, counts as outside.
        const bool inside = clip.Min.x < window.Max.x && clip.Max.x > window.Min.x && clip.Min.y < window.Max.y &&
                            clip.Max.y > window.Min.y;
        EXPECT_FALSE(inside) << clip.Min.x << "," << clip.Min.y << " " << clip.Max.x << "," << clip.Max.y;
    }
    // The count also keeps the loop from passing when no shadow was drawn at all.
    EXPECT_EQ(drawn, 4);  // above, below, left and right of the window
    ImGui::EndFrame();
    ImGui::DestroyContext(context);
}

// Only the system preference looks at the second argument; an explicit dark or light overrides
// what the desktop says.
TEST(Styles, ShadowsAndThemePreferencesOfBothModes) {
    EXPECT_EQ(window_shadow(false).color, (Color{0, 0, 0, 36}));
    EXPECT_EQ(window_shadow(true).color, (Color{0, 0, 0, 110}));
    EXPECT_EQ(window_shadow(false).offset.y, 6.0f);
    EXPECT_EQ(window_shadow(false).blur, 18.0f);
    EXPECT_EQ(popup_shadow(true).offset.y, 3.0f);
    EXPECT_EQ(popup_shadow(true).blur, 10.0f);
    EXPECT_TRUE(preference_is_dark(ThemePreference::dark, false));
    EXPECT_TRUE(preference_is_dark(ThemePreference::system, true));
    EXPECT_FALSE(preference_is_dark(ThemePreference::system, false));
    EXPECT_FALSE(preference_is_dark(ThemePreference::light, true));
}

TEST(SystemTheme, NoBusOrNoPortalMeansLight) {
    EXPECT_FALSE(query_portal_prefers_dark("unix:path=/nonexistent/quillbeam-bus", 200));
    EXPECT_FALSE(query_portal_prefers_dark("not an address", 200));

    const char* saved_bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // The value is copied because setenv and unsetenv may invalidate the pointer from getenv.
    // Afterwards the pointer serves only to tell whether the variable was set.
    const std::string bus = saved_bus ? saved_bus : "";
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/some/bus", 1);
    EXPECT_EQ(session_bus_address(), std::optional<std::string>("unix:path=/run/some/bus"));
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    const char* saved_runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string runtime = saved_runtime ? saved_runtime : "";
    // With the address unset, this directory keeps a bus of the machine that runs the test from
    // being found.
    setenv("XDG_RUNTIME_DIR", "/nonexistent-runtime-dir", 1);
    EXPECT_EQ(session_bus_address(), std::nullopt);  // no bus is started for the question
    // The checks above are EXPECTs, so a failed one still reaches this restoring, and later tests
    // in the process see the old environment. The bus address needs no else branch because it is
    // already unset here.
    if (saved_bus) setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
    if (saved_runtime) {
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    } else {
        // The test itself set this variable, so it has to be removed when it did not exist before.
        unsetenv("XDG_RUNTIME_DIR");
    }
}
