/*
 * Draws the menu entries while a menu is open and acts on a click at once. Each menu function
 * fetches its translated labels through per_language_texts, works out from the open windows and
 * the selection which edits and runs are enabled, then draws the entries in order. Switches are
 * written straight into the application object, runs, merges and reversals are called directly,
 * and several windows are merely asked for by setting a flag that the shell's window steps read.
 * Changes to the settings are saved on the spot; the canvas and panel switches are not saved here.
 */
#include "gui/src/app/shell_menus.hpp"

#include <imgui.h>

#include <string>
#include <vector>

#include "gui/src/app/analysis_commands.hpp"
#include "gui/src/app/app.hpp"
#include "gui/src/app/menu_items.hpp"
#include "gui/src/app/tool_windows.hpp"
#include "gui/src/app/view_commands.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/settings/settings_window.hpp"
#include "gui/src/tools/reshape.hpp"

namespace quillbeam::gui {
namespace {

// The translated texts of the Geometry, Analysis, View and Settings menus, built together so that
// one lookup serves a whole menu. A field ending in _hint goes with an enabled entry, one ending
// in _disabled tells why an entry is greyed. The themes are plain strings because they label radio
// buttons, not menu commands.
struct ShellMenuTexts {
    MenuEntry split, merge, reverse, truss;
    std::string split_disabled, merge_hint, reverse_hint, merge_disabled, reverse_disabled;
    MenuEntry run, buckling, analysis_settings, auto_solve;
    std::string auto_solve_hint;
    MenuEntry view3d, fit, zoom_in, zoom_out, grid, node_labels, member_labels, dimensions, callouts;
    std::string dimensions_hint, callouts_hint;
    MenuEntry panel_left, panel_right, panel_bottom;
    MenuEntry settings, units, member_window_on_click;
    std::string theme_system, theme_light, theme_dark;
    std::string member_window_on_click_hint;
};

// `message` names the visible text, while `key` is handed to menu_entry as it stands and does not
// change with the language. `shortcut` is display text only: the key itself is bound in SHORTCUTS,
// so a change there must be repeated here, as with F5, V, Home and G.
MenuEntry shell_entry(Icon icon, const char* message, const char* key, std::string_view shortcut = {}) {
    return menu_entry(menu_item_text(icon, message, shortcut), key);
}

// Translates at the moment of the call, so the result fits one language only; the menus reach it
// through per_language_texts instead of calling it directly.
ShellMenuTexts shell_menu_texts() {
    ShellMenuTexts texts;
    texts.split = shell_entry(Icon::scissors, "menu-geometry-split", "menu_geometry_split");
    texts.split_disabled = translate("menu-geometry-split-disabled");
    texts.truss = shell_entry(Icon::spline, "menu-geometry-truss", "menu_geometry_truss");
    texts.merge = shell_entry(Icon::merge, "menu-geometry-merge", "menu_geometry_merge");
    texts.merge_hint = translate("menu-geometry-merge-hint");
    texts.merge_disabled = translate("menu-geometry-merge-disabled");
    texts.reverse = shell_entry(Icon::arrow_left_right, "menu-geometry-reverse", "menu_geometry_reverse");
    texts.reverse_hint = translate("menu-geometry-reverse-hint");
    // Reverse is enabled under the same condition as Split, at least one member, and so shares its
    // message.
    texts.reverse_disabled = translate("menu-geometry-split-disabled");
    texts.run = shell_entry(Icon::play, "menu-analysis-run", "menu_analysis_run", "F5");
    texts.buckling = shell_entry(Icon::play, "menu-analysis-buckling", "menu_analysis_buckling");
    texts.analysis_settings = shell_entry(Icon::settings, "menu-analysis-settings", "menu_analysis_settings");
    texts.auto_solve = shell_entry(Icon::refresh_cw, "menu-analysis-auto-solve", "menu_analysis_auto_solve");
    texts.auto_solve_hint = translate("toolbar-auto-solve");
    texts.view3d = shell_entry(Icon::box, "menu-view-3d", "menu_view_3d", "V");
    texts.fit = shell_entry(Icon::scan, "menu-view-fit", "menu_view_fit", "Home");
    texts.zoom_in = shell_entry(Icon::zoom_in, "menu-view-zoom-in", "menu_view_zoom_in");
    texts.zoom_out = shell_entry(Icon::zoom_out, "menu-view-zoom-out", "menu_view_zoom_out");
    texts.grid = shell_entry(Icon::grid_3x3, "menu-view-grid", "menu_view_grid", "G");
    texts.node_labels = shell_entry(Icon::tag, "menu-view-node-labels", "menu_view_node_labels");
    texts.member_labels = shell_entry(Icon::tag, "menu-view-member-labels", "menu_view_member_labels");
    texts.dimensions = shell_entry(Icon::ruler, "menu-view-dimensions", "menu_view_dimensions");
    texts.dimensions_hint = translate("menu-view-dimensions-hint");
    texts.callouts = shell_entry(Icon::pin, "menu-view-callouts", "menu_view_callouts");
    texts.callouts_hint = translate("menu-view-callouts-hint");
    texts.panel_left = shell_entry(Icon::panel_left, "menu-view-panel-left", "menu_view_panel_left");
    texts.panel_right = shell_entry(Icon::panel_right, "menu-view-panel-right", "menu_view_panel_right");
    texts.panel_bottom = shell_entry(Icon::panel_bottom, "menu-view-panel-bottom", "menu_view_panel_bottom");
    texts.settings = shell_entry(Icon::settings, "menu-view-settings", "menu_view_settings");
    texts.units = shell_entry(Icon::ruler, "menu-view-units", "menu_view_units");
    texts.theme_system = theme_label(ThemePreference::system);
    texts.theme_light = theme_label(ThemePreference::light);
    texts.theme_dark = theme_label(ThemePreference::dark);
    texts.member_window_on_click =
        shell_entry(Icon::spline, "menu-view-member-window-on-click", "menu_view_member_window_on_click");
    texts.member_window_on_click_hint = translate("menu-view-member-window-on-click-hint");
    return texts;
}

MenuEntry about_entry() { return shell_entry(Icon::info, "menu-help-about", "menu_help_about"); }

}  // namespace

void member_edit_items(App& app) {
    const ShellMenuTexts& texts = per_language_texts<shell_menu_texts>();
    // A window that blocks greys all three edits, whatever is selected.
    const bool free = !blocking_window_open(app);
    const std::vector<core::Id> members = selected_of_kind(app.selection, SelectionKind::member);
    const bool can_split = free && !members.empty();
    // Only opens the window; the split itself is started from the body that split_window_step
    // shows.
    if (menu_command(texts.split, can_split)) app.split_open = true;
    entry_hints(can_split, {}, texts.split_disabled);
    // Merging needs two members to join. With one member and three nodes selected, `members` has
    // size 1, so Merge is greyed while Split and Reverse stay enabled.
    const bool can_merge = free && members.size() >= 2;
    if (menu_command(texts.merge, can_merge))
        merge_selected_members(app.document.project.model, app.selection, members, app.messages);
    entry_hints(can_merge, texts.merge_hint, texts.merge_disabled);
    const bool can_reverse = free && !members.empty();
    if (menu_command(texts.reverse, can_reverse))
        reverse_selected_members(app.document.project.model, members, app.messages);
    entry_hints(can_reverse, texts.reverse_hint, texts.reverse_disabled);
}

void geometry_menu(App& app) {
    member_edit_items(app);
    ImGui::Separator();
    const ShellMenuTexts& texts = per_language_texts<shell_menu_texts>();
    // The generator needs no selection, only that no window blocks.
    if (menu_command(texts.truss, !blocking_window_open(app))) open_truss_generator(app);
}

void analysis_menu(App& app) {
    const ShellMenuTexts& texts = per_language_texts<shell_menu_texts>();
    const bool free = !blocking_window_open(app);
    // Unlike F5, the stage and the tool stay as they are.
    if (menu_command(texts.run, free)) run_static_analysis(app);
    if (menu_command(texts.buckling, free)) run_buckling(app);
    if (menu_command(texts.analysis_settings)) open_analysis_settings(app);
    ImGui::Separator();
    // menu_check flips the setting in place and returns true on a change, so the settings are
    // saved only then.
    if (menu_check(texts.auto_solve, app.settings.auto_solve)) save_settings(app);
    entry_hints(true, texts.auto_solve_hint);
}

void view_menu(App& app) {
    const ShellMenuTexts& texts = per_language_texts<shell_menu_texts>();
    CanvasState& canvas = app.canvas;
    // The result is ignored here and for the other view switches: the flag has already been
    // changed in place and this menu saves none of them.
    menu_check(texts.view3d, canvas.view3d_active);
    ImGui::Separator();
    if (menu_command(texts.fit)) request_fit(canvas);
    if (menu_command(texts.zoom_in)) request_zoom(canvas, zoom_in_factor);
    if (menu_command(texts.zoom_out)) request_zoom(canvas, zoom_out_factor);
    ImGui::Separator();
    menu_check(texts.grid, canvas.show_grid);
    menu_check(texts.node_labels, canvas.show_node_labels);
    menu_check(texts.member_labels, canvas.show_member_labels);
    menu_check(texts.dimensions, canvas.show_dimensions);
    entry_hints(true, texts.dimensions_hint);
    menu_check(texts.callouts, canvas.show_callouts);
    entry_hints(true, texts.callouts_hint);
    ImGui::Separator();
    // A theme choice saves the settings and closes the menu; the next frame applies it.
    const auto theme_choice = [&](const std::string& label, ThemePreference theme) {
        // The button reports a click even on the theme already chosen, which then saves the
        // settings again and closes the menu as well.
        if (ImGui::RadioButton(label.c_str(), app.settings.theme == theme)) {
            app.settings.theme = theme;
            save_settings(app);
            // ImGui closes a menu by itself after a menu item but not after a radio button.
            ImGui::CloseCurrentPopup();
        }
    };
    theme_choice(texts.theme_system, ThemePreference::system);
    theme_choice(texts.theme_light, ThemePreference::light);
    theme_choice(texts.theme_dark, ThemePreference::dark);
    ImGui::Separator();
    menu_check(texts.panel_left, app.left_panel_open);
    menu_check(texts.panel_right, app.right_panel_open);
    menu_check(texts.panel_bottom, app.bottom_panel_open);
}

void settings_menu(App& app) {
    const ShellMenuTexts& texts = per_language_texts<shell_menu_texts>();
    // The flag is picked up by settings_window_step, which shows the window for as long as it
    // stays set.
    if (menu_command(texts.settings)) app.settings_open = true;
    if (menu_command(texts.units)) app.units_open = true;
    ImGui::Separator();
    if (menu_check(texts.member_window_on_click, app.settings.member_window_on_click)) save_settings(app);
    entry_hints(true, texts.member_window_on_click_hint);
}

void help_menu(App& app) {
    const MenuEntry& about = per_language_texts<about_entry>();
    if (menu_command(about)) app.about_open = true;
}

}  // namespace quillbeam::gui
