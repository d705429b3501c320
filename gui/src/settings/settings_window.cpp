/*
 * Draws the settings window and edits AppSettings in place, frame by frame. The outer function
 * sets the title and minimum width; the body draws the tab buttons, the active tab and the closing
 * button row. Rows write to the settings as soon as a control reports a change, so there is no
 * separate commit step; requests for the caller, such as opening the units or being done, travel
 * back in SettingsAnswer. Colours are optional: an unset one is shown by a default and stays unset
 * until the user picks a value.
 */
#include "gui/src/settings/settings_window.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "gui/src/dialogs/language_list.hpp"
#include "gui/src/foundation/i18n/cached.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/foundation/theme/palette.hpp"
#include "gui/src/foundation/theme/style.hpp"
#include "gui/src/settings/settings_preview.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/card.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/dialog.hpp"
#include "gui/src/widgets/form_grid.hpp"
#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/toggles.hpp"
#include "gui/src/widgets/ui_memory.hpp"
#include "gui/src/widgets/widget_record.hpp"

namespace quillbeam::gui {
namespace {

constexpr float window_width = 460.0f;  // px, at first; wider when the rows need it
constexpr float settings_group_margin = 10.0f;   // px inside the General tab's frames
constexpr float swatch_size = 18.0f;    // px
constexpr float language_combo_width = 160.0f;  // px
constexpr float swatch_gap = 5.0f;      // px

constexpr std::array<Rgb8, 7> primary_swatches{{
    {37, 99, 235}, {79, 70, 229}, {13, 148, 136}, {5, 150, 105}, {217, 119, 6}, {225, 29, 72}, {51, 65, 85}}};
constexpr std::array<Rgb8, 7> secondary_swatches{{
    {100, 116, 139}, {71, 85, 105}, {113, 113, 122}, {56, 130, 190}, {77, 124, 104}, {120, 113, 108},
    {109, 106, 158}}};

// What the rows show for an unset colour. The secondary default is not the colour unset
// secondary buttons are filled with (that is the panel-like (229, 231, 235), dark (48, 52, 59)).
constexpr Rgb8 primary_default{37, 99, 235};
constexpr Rgb8 secondary_default_light{71, 85, 105};
constexpr Rgb8 secondary_default_dark{148, 163, 184};

Rgb8 rgb8(Color c) { return {c.r, c.g, c.b}; }
// GetColorU32 multiplies in the global style alpha, so the result fades along with the widgets
// around it.
Color style_colour(ImGuiCol index) { return from_imgui(ImGui::GetColorU32(index)); }

// The canvas colour rows: the label's message, the field of ThemeColors and the entry of the
// built-in palette it overrides.
struct CanvasColourRow {
    const char* message;
    // Identifies the row's widgets, so it stays the same in every language, unlike the translated
    // message.
    const char* key;
    std::optional<Rgb8> ThemeColors::*field;
    Color CanvasPalette::*built_in;
};
// The order here is the order of the rows on screen. A new canvas colour needs its message, a key
// unique in this table and a matching pair of members.
constexpr std::array<CanvasColourRow, 8> canvas_rows{{
    {"settings-frames", "frames", &ThemeColors::frames, &CanvasPalette::frames},
    {"settings-trusses", "trusses", &ThemeColors::trusses, &CanvasPalette::trusses},
    {"settings-supports", "supports", &ThemeColors::supports, &CanvasPalette::supports},
    {"settings-loads", "loads", &ThemeColors::loads, &CanvasPalette::loads},
    {"settings-nodes", "nodes", &ThemeColors::nodes, &CanvasPalette::nodes},
    {"settings-deformed", "deformed", &ThemeColors::deformed, &CanvasPalette::deformed},
    {"settings-labels", "labels", &ThemeColors::labels, &CanvasPalette::labels},
    {"settings-grid", "grid", &ThemeColors::grid, &CanvasPalette::grid},
}};

// The toolkit's colour button showing `shown` (its picker opens on a click); a change sets
// `colour`. Recorded as a button captioned `caption`, filled with the colour shown.
void colour_button(std::string_view caption, const char* key, std::optional<Rgb8>& colour, Rgb8 shown) {
    float values[3] = {shown.r / 255.0f, shown.g / 255.0f, shown.b / 255.0f};
    const std::string label = std::string("##colour_") + key;
    const bool changed = ImGui::ColorEdit3(label.c_str(), values, ImGuiColorEditFlags_NoInputs);
    // The GetItem calls describe the item submitted last, so the record has to be made before
    // another widget follows.
    record_drawn_item({.id = ImGui::GetItemID(),
                       .caption = caption,
                       .min = ImGui::GetItemRectMin(),
                       .max = ImGui::GetItemRectMax(),
                       .state = {.hovered = ImGui::IsItemHovered(), .changed = changed},
                       .fill = opaque(shown),
                       .text = text_colour()});
    // Without this return an untouched row would store its default, and an unset colour would no
    // longer follow the palette.
    if (!changed) return;
    // Rounding instead of truncating keeps the trip through floats exact: a 37 that comes back
    // just under 37 would otherwise become 36.
    auto channel = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    colour = Rgb8{channel(values[0]), channel(values[1]), channel(values[2])};
}

// While a colour is set: the undo-2 button that unsets it.
void reset_colour_button(const char* key, std::optional<Rgb8>& colour) {
    if (!colour) return;
    ImGui::SameLine();
    if (icon_button(Icon::undo_2, translate("settings-reset-color"), key).clicked) colour.reset();
}

// A square of the swatch colour that sets `colour` when clicked; outlined 2 px in the text
// colour of pressed widgets when it is the colour shown, 1.5 px in the text colour when
// hovered, else 1 px in the border colour. Recorded as a tile.
void swatch(std::string_view row, std::size_t index, Rgb8 value, Rgb8 shown, std::optional<Rgb8>& colour) {
    const std::string id = std::string("##swatch_") + std::string(row) + std::to_string(index);
    const bool clicked = ImGui::InvisibleButton(id.c_str(), ImVec2(swatch_size, swatch_size));
    const bool hovered = ImGui::IsItemHovered();
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    // Compared with the colour shown, not the one stored, so a default is marked too: an unset
    // primary marks the first swatch, (37, 99, 235), while the dark secondary default (148, 163,
    // 184) matches none.
    const bool current = value == shown;
    Color outline = style_colour(ImGuiCol_Border);
    float width = 1.0f;
    if (current) {
        outline = ui_widget_visuals().pressed.text;
        width = 2.0f;
    } else if (hovered) {
        outline = text_colour();
        width = 1.5f;
    }
    // The invisible button paints nothing itself. The outline comes after the fill, which would
    // otherwise cover part of it.
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    draw.AddRectFilled(min, max, to_imgui(opaque(value)), 4.0f);
    draw.AddRect(min, max, to_imgui(outline), 4.0f, 0, width);
    record_drawn_item({.id = ImGui::GetItemID(),
                       .kind = WidgetKind::tile,
                       .min = min,
                       .max = max,
                       .state = {.hovered = hovered, .selected = current, .clicked = clicked},
                       .fill = opaque(value),
                       .outline = outline});
    // Clicking the marked swatch of an unset row still stores the colour: it looks the same but no
    // longer follows the default.
    if (clicked) colour = value;
}

// A button colour row: the swatches, a colour button and the reset button.
void button_colour_row(const char* message, const char* key, std::optional<Rgb8>& colour,
                       const std::array<Rgb8, 7>& swatches, Rgb8 fallback) {
    const std::string caption = translate(message);
    grid_label(caption);
    // Taken once for the whole row, so a click on a swatch moves the mark in the next frame, while
    // the reset button, which tests the stored colour, appears in this one.
    const Rgb8 shown = colour.value_or(fallback);
    // Only the horizontal gap changes. The pop at the end has to match this push, so an early
    // return in between would leave the style stack unbalanced.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(swatch_gap, ImGui::GetStyle().ItemSpacing.y));
    for (std::size_t i = 0; i < swatches.size(); ++i) {
        if (i > 0) ImGui::SameLine();
        swatch(key, i, swatches[i], shown, colour);
    }
    ImGui::SameLine(0.0f, swatch_gap + 4.0f);
    colour_button(caption, key, colour, shown);
    reset_colour_button(key, colour);
    ImGui::PopStyleVar();
}

struct TabCaption {
    SettingsTab tab;
    Icon icon;
    const char* message;
};
// The general tab has to stay first: the body starts the line with it and places the others beside
// the previous button.
constexpr std::array<TabCaption, 3> tab_captions{{
    {SettingsTab::general, Icon::settings, "settings-tab-general"},
    {SettingsTab::canvas, Icon::grid_3x3, "settings-tab-canvas"},
    {SettingsTab::ui, Icon::pencil, "settings-tab-ui"},
}};

// "System (…)" with the own name of the language the operating system asks for.
std::string system_language_text() {
    return translate_args("settings-language-system",
                          {{"language", std::string(language_native_name(system_language()))}});
}

// The language combo: the chosen language's own name, or the system entry. The shell applies
// a choice after the window's body, so the rest of the interface speaks it from the next frame.
void language_row(std::optional<UiLanguage>& language) {
    grid_label(translate("settings-language"));
    const std::string& system = per_language_texts<system_language_text>();
    const std::string_view shown = language ? language_native_name(*language) : std::string_view(system);
    // The list grows to all ten entries instead of scrolling after the toolkit's eight.
    ImGui::SetNextWindowSizeConstraints(ImVec2(language_combo_width, 0.0f), ImVec2(FLT_MAX, FLT_MAX));
    if (!combo_box("settings_language", shown, language_combo_width)) {
        ImGui::GetCurrentContext()->NextWindowData.ClearFlags();  // no list this frame: nothing may keep them
        return;
    }
    // EndCombo belongs only to a list that is open, hence the early return above when combo_box
    // answers false.
    language_choices(language, system);
    ImGui::EndCombo();
}

void general_tab(AppSettings& settings, SettingsAnswer& answer) {
    {
        // The inner block lets the destructors close the grid and then its card before the second
        // card begins.
        Card card(settings_group_margin);
        FormGrid grid("settings_general", ImVec2(14.0f, 8.0f),
                      label_column_width({translate_cached("settings-language"), translate_cached("settings-theme"),
                                          translate_cached("settings-nodal-load-display")}));
        if (grid) {
            language_row(settings.language);
            grid_label(translate("settings-theme"));
            bool first = true;
            for (const ThemePreference theme : {ThemePreference::system, ThemePreference::light, ThemePreference::dark}) {
                if (!first) ImGui::SameLine();
                first = false;
                // The choice is stored at once, so buttons later in the loop already compare with
                // the new theme.
                if (toggle_button(settings.theme == theme, theme_label(theme)).clicked) settings.theme = theme;
            }
            grid_label(translate("settings-nodal-load-display"));
            if (radio_choice(translate("settings-nodal-load-resultant"),
                             settings.nodal_load_display == NodalLoadDisplay::resultant))
                settings.nodal_load_display = NodalLoadDisplay::resultant;
            if (radio_choice(translate("settings-nodal-load-components"),
                             settings.nodal_load_display == NodalLoadDisplay::components))
                settings.nodal_load_display = NodalLoadDisplay::components;
        }
    }
    ImGui::Dummy(ImVec2(0.0f, 6.0f));
    Card card;
    strong_text(translate("settings-section-behavior"));
    ImGui::Dummy(ImVec2(0.0f, 4.0f));
    check_box(translate("menu-view-member-window-on-click"), settings.member_window_on_click);
    item_tooltip(translate("menu-view-member-window-on-click-hint"));
    check_box(translate("menu-analysis-auto-solve"), settings.auto_solve);
    item_tooltip(translate("toolbar-auto-solve"));
    ImGui::Dummy(ImVec2(0.0f, 4.0f));
    if (icon_text_button(Icon::ruler, translate("settings-units")).clicked) answer.open_units = true;
}

void canvas_tab(ThemeColors& colors, bool dark, const CanvasPalette& built_in) {
    styled_text(translate(dark ? "settings-appearance-hint-dark" : "settings-appearance-hint-light"),
                {.wrap = true});
    ImGui::Dummy(ImVec2(0.0f, 4.0f));
    // The corner is read before the Dummy claims the space, because that moves the cursor on.
    const ImVec2 min = ImGui::GetCursorScreenPos();
    const float width = std::max(ImGui::GetContentRegionAvail().x, settings_preview_min_width);
    const ImVec2 max(min.x + width, min.y + settings_preview_height);
    ImGui::Dummy(ImVec2(width, settings_preview_height));
    // The colours are merged before the rows below are drawn, so an edit made there reaches the
    // picture in the next frame. The null record means that these shapes are not recorded.
    paint_settings_preview(Painter{ImGui::GetWindowDrawList(), nullptr}, apply_canvas_colors(built_in, colors), min,
                           max, style_colour(ImGuiCol_Border));
    ImGui::Dummy(ImVec2(0.0f, 6.0f));
    Card card;
    // One label width serves all rows: the largest over the eight messages, worked out on each
    // call so that it follows a change of language.
    float labels = 0.0f;
    for (const CanvasColourRow& row : canvas_rows)
        labels = std::max(labels, label_column_width({translate_cached(row.message)}));
    FormGrid grid("settings_canvas_colours", ImVec2(16.0f, 6.0f), labels);
    if (!grid) return;
    for (const CanvasColourRow& row : canvas_rows) {
        const std::string caption = translate(row.message);
        grid_label(caption);
        std::optional<Rgb8>& colour = colors.*row.field;
        // The fallback comes from the built-in palette without the user's edits, so a row that has
        // been reset shows the built-in colour from the next frame.
        colour_button(caption, row.key, colour, colour.value_or(rgb8(built_in.*row.built_in)));
        reset_colour_button(row.key, colour);
    }
}

void ui_tab(ThemeColors& colors, bool dark) {
    Card card;
    FormGrid grid("settings_ui_colours", ImVec2(16.0f, 8.0f),
                  label_column_width({translate_cached("settings-primary"), translate_cached("settings-secondary"),
                                      translate_cached("settings-dimming"), translate_cached("settings-preview")}));
    if (!grid) return;
    button_colour_row("settings-primary", "primary", colors.primary, primary_swatches, primary_default);
    button_colour_row("settings-secondary", "secondary", colors.secondary, secondary_swatches,
                      dark ? secondary_default_dark : secondary_default_light);
    grid_label(translate("settings-dimming"));
    // Stored as a fraction, shown as a percentage: 0.35 becomes 35, and 35 is written back as
    // 0.35.
    float percent = dimming_factor(colors) * 100.0f;
    // A slider also accepts a typed number outside its range; the clamp turns 150 into 100 and so
    // the stored factor into 1.
    if (ImGui::SliderFloat("##dimming", &percent, 0.0f, 100.0f, "%.0f %%"))
        colors.secondary_dimming = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    // Samples of the two button styles: their results are discarded, so a click changes no
    // setting.
    grid_label(translate("settings-preview"));
    (void)primary_button(translate("settings-preview-primary"));
    ImGui::SameLine();
    (void)secondary_button(translate("settings-preview-secondary"));
}

}  // namespace

std::string theme_label(ThemePreference theme) {
    switch (theme) {
        case ThemePreference::light: return icon_text(Icon::sun, translate("menu-view-light"));
        case ThemePreference::dark: return icon_text(Icon::moon, translate("menu-view-dark"));
        case ThemePreference::system: break;
    }
    // Reached by system and by a value outside the enumeration, so the function returns a label in
    // every case.
    return icon_text(Icon::settings, translate("menu-view-theme-system"));
}

SettingsAnswer settings_window_body(AppSettings& settings, bool dark, const CanvasPalette& built_in) {
    SettingsAnswer answer;
    // The active tab is kept in the UI memory and not in the settings, so resetting everything
    // leaves it alone. Without an entry the general tab opens.
    const ImGuiID tab_id = memory_id("settings_active_tab");
    auto active = remembered<SettingsTab>(tab_id, SettingsTab::general);
    for (const TabCaption& tab : tab_captions) {
        if (tab.tab != SettingsTab::general) ImGui::SameLine();
        // A click changes the tab before the switch below, so its content shows in the same frame.
        if (toggle_button(active == tab.tab, icon_text(tab.icon, translate(tab.message))).clicked) active = tab.tab;
    }
    remember(tab_id, active);
    ImGui::Separator();
    ImGui::Dummy(ImVec2(0.0f, 4.0f));

    // Each call edits one set of colours, the one that `dark` selects; the tabs leave the other
    // set as it is.
    ThemeColors& colors = dark ? settings.appearance.dark : settings.appearance.light;
    switch (active) {
        case SettingsTab::general: general_tab(settings, answer); break;
        case SettingsTab::canvas: canvas_tab(colors, dark, built_in); break;
        case SettingsTab::ui: ui_tab(colors, dark); break;
    }

    DialogButtons buttons;
    buttons.primary = DialogButtons::Primary{icon_text(Icon::check, translate("settings-done")), true};
    buttons.extra = DialogButtons::Extra{icon_text(Icon::undo_2, translate("settings-reset-all")), ButtonKind::Danger};
    const DialogClicks clicks = dialog_button_row(buttons);
    // Handled after the tab, so the reset also wins over an edit made in this frame. It replaces
    // the whole object, the colours of both appearances included.
    if (clicks.extra) {
        settings = AppSettings{};  // every colour unset, dimmings 0, auto-solve on, theme and language system
        answer.reset_all = true;
    }
    answer.done = clicks.primary;
    return answer;
}

SettingsAnswer settings_window(AppSettings& settings, bool& open, bool dark, const CanvasPalette& built_in) {
    // Dear ImGui derives the window ID from the part starting at ###, so the window keeps its
    // identity when the translated title changes.
    const std::string title = translate("settings-title") + "###quillbeam_settings";
    min_content_width(window_width - 2.0f * ImGui::GetStyle().WindowPadding.x);
    SettingsAnswer answer;
    // When the window has no body to draw, the answer goes back as constructed and the settings
    // stay as they are.
    if (auto window = centred_window(title, &open))
        answer = settings_window_body(settings, dark, built_in);
    return answer;
}

}  // namespace quillbeam::gui
