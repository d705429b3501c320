/*
 * Lays out the main menu bar and runs a clicked command in the same call that draws its entry. The
 * fixed texts come as one MenuTexts from menu_texts through per_language_texts, while the undo and
 * redo entries are composed on the spot from the history. menu_bar passes each menu through one
 * helper, which runs a body only while that menu is open. The panel toggles come last because
 * their place depends on where the menus end.
 */
#include "gui/src/app/menu_bar.hpp"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <string>

#include "gui/src/app/clipboard_commands.hpp"
#include "gui/src/app/export_commands.hpp"
#include "gui/src/app/files.hpp"
#include "gui/src/app/menu_items.hpp"
#include "gui/src/app/shell_menus.hpp"
#include "gui/src/app/undo_commands.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/widgets/toolbar_buttons.hpp"
#include "gui/src/widgets/unit_field.hpp"

namespace quillbeam::gui {
namespace {

// "label###key": the label may change with the language, the toolkit id stays.
std::string labelled(const std::string& label, const char* key) { return label + "###" + key; }

struct MenuTexts {
    std::string file, edit, geometry, analysis, view, settings, help;
    MenuEntry new_project, example, open, save, save_as, export_svg, export_report, quit;
    std::string example_hint;
    MenuEntry copy, paste, autosave;
    std::string paste_offset, autosave_hint;
    std::string panel_left, panel_bottom, panel_right;
};

// `message` is what gets translated and `key` becomes the toolkit id. The shortcut travels behind
// a TAB that menu_item_text writes and menu_entry splits at: "menu_file_new" with "Ctrl+N" gives a
// label ending in "###menu_file_new" and the shortcut "Ctrl+N". A TAB inside a translation would
// be taken for that split.
MenuEntry entry(Icon icon, const char* message, const char* key, std::string_view shortcut = {}) {
    return menu_entry(menu_item_text(icon, message, shortcut), key);
}

MenuTexts menu_texts() {
    MenuTexts texts;
    texts.file = labelled(translate("menu-file"), "menu_file");
    texts.edit = labelled(translate("menu-edit"), "menu_edit");
    texts.geometry = labelled(translate("menu-geometry"), "menu_geometry");
    texts.analysis = labelled(translate("menu-analysis"), "menu_analysis");
    texts.view = labelled(translate("menu-view"), "menu_view");
    texts.settings = labelled(translate("menu-settings"), "menu_settings");
    texts.help = labelled(translate("menu-help"), "menu_help");
    texts.new_project = entry(Icon::file_plus, "menu-file-new", "menu_file_new", "Ctrl+N");
    texts.example = entry(Icon::sparkles, "menu-file-example", "menu_file_example");
    texts.example_hint = translate("menu-file-example-hint");
    texts.open = entry(Icon::folder_open, "menu-file-open", "menu_file_open", "Ctrl+O");
    texts.save = entry(Icon::save, "menu-file-save", "menu_file_save", "Ctrl+S");
    texts.save_as = entry(Icon::save_all, "menu-file-save-as", "menu_file_save_as", "Ctrl+Shift+S");
    texts.export_svg = entry(Icon::image_down, "menu-file-export-svg", "menu_file_export_svg");
    texts.export_report = entry(Icon::file_text, "menu-file-export-report", "menu_file_export_report");
    texts.quit = entry(Icon::log_out, "menu-file-quit", "menu_file_quit");
    texts.copy = entry(Icon::copy, "menu-edit-copy", "menu_edit_copy", "Ctrl+C");
    texts.paste = entry(Icon::clipboard_paste, "menu-edit-paste", "menu_edit_paste", "Ctrl+V");
    texts.paste_offset = translate("menu-edit-paste-offset");
    // Made without menu_item_text, so the label has no glyph and, with no TAB to split at, the
    // shortcut stays empty.
    texts.autosave = menu_entry(translate("menu-edit-autosave"), "menu_edit_autosave");
    texts.autosave_hint = translate("menu-edit-autosave-hint");
    texts.panel_left = translate("toolbar-panel-left");
    texts.panel_bottom = translate("toolbar-panel-bottom");
    texts.panel_right = translate("toolbar-panel-right");
    return texts;
}

// The paste offset row: x and y in the project's length unit, three decimals, stored in m. A
// changed offset starts the paste count again.
void paste_offset_row(App& app, const std::string& label) {
    const core::Vec2 before = app.paste_step;
    const core::LengthUnit unit = app.document.project.units.length;
    const float field_width = ImGui::GetFontSize() * 6.0f;
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(label.c_str());
    ImGui::SameLine();
    ImGui::TextUnformatted("x");
    ImGui::SameLine();
    ImGui::SetNextItemWidth(field_width);
    unit_field("##paste_offset_x", app.paste_step.x, unit, 3);
    ImGui::SameLine();
    ImGui::TextUnformatted("y");
    ImGui::SameLine();
    ImGui::SetNextItemWidth(field_width);
    unit_field("##paste_offset_y", app.paste_step.y, unit, 3);
    if (app.paste_step.x != before.x || app.paste_step.y != before.y) app.paste_count = 0;
}

// end_menu runs only after begin_menu answered true, as the toolkit requires. The body runs before
// this returns, so a lambda may capture the caller's locals by reference.
template <typename Body>
void menu(const std::string& title, Body&& body, bool enabled = true) {
    if (!begin_menu(title, enabled)) return;
    body();
    end_menu(title);
}

}  // namespace

void file_menu(App& app, Frame& frame) {
    const MenuTexts& texts = per_language_texts<menu_texts>();
    // Read once before the entries, so a command that opens a blocking window does not grey the
    // ones after it until the next call.
    const bool free = !blocking_window_open(app);
    if (menu_command(texts.new_project, free)) request_file_action(app, FileAction::new_project, frame);
    if (menu_command(texts.example, free)) request_file_action(app, FileAction::example, frame);
    // Works on the toolkit's last item, so it must stay directly after the example entry. While
    // `free` is false the greyed hint is the empty default and nothing shows.
    entry_hints(free, texts.example_hint);
    if (menu_command(texts.open, free)) request_file_action(app, FileAction::open, frame);
    if (menu_command(texts.save, free)) save_project(app, frame);
    if (menu_command(texts.save_as, free)) save_project_as(app, frame);
    ImGui::Separator();
    if (menu_command(texts.export_svg, free)) open_svg_export(app);
    if (menu_command(texts.export_report, free)) open_report_export(app);
    ImGui::Separator();
    // Not tied to `free`, so Quit stays enabled while a blocking window is open.
    if (menu_command(texts.quit)) request_file_action(app, FileAction::quit, frame);
}

void edit_menu(App& app, Frame& frame) {
    const MenuTexts& texts = per_language_texts<menu_texts>();
    const bool free = !blocking_window_open(app);
    // The labels name the entry that would be undone or redone, so they are made each frame.
    const std::optional<std::string> undo_label = newest_undo_label(app.history);
    const std::optional<std::string> redo_label = newest_redo_label(app.history);
    // With something to undo the text is "menu-edit-undo" filled with its label, otherwise
    // "menu-edit-undo-empty". The id is the same for both, so the toolkit sees one entry whose
    // wording changes.
    const MenuEntry undo = menu_entry(
        undo_redo_item_text(Icon::undo_2, "menu-edit-undo", "menu-edit-undo-empty", undo_label, "Ctrl+Z"),
        "menu_edit_undo");
    const MenuEntry redo = menu_entry(
        undo_redo_item_text(Icon::redo_2, "menu-edit-redo", "menu-edit-redo-empty", redo_label, "Ctrl+Y"),
        "menu_edit_redo");
    // Both labels were read before this runs, so after an undo the redo entry below still shows
    // the earlier state for this frame.
    if (menu_command(undo, free && undo_label)) undo_command(app, frame.now);
    if (menu_command(redo, free && redo_label)) redo_command(app, frame.now);
    ImGui::Separator();
    if (menu_command(texts.copy, free && !app.selection.items.empty())) copy_selection(app);
    if (menu_command(texts.paste, free && app.clipboard.has_value())) request_paste(app);
    paste_offset_row(app, texts.paste_offset);
    ImGui::Separator();
    menu_check(texts.autosave, app.autosave.enabled);
    entry_hints(true, texts.autosave_hint);
}

void panel_toggles(bool& left_open, bool& bottom_open, bool& right_open) {
    const MenuTexts& texts = per_language_texts<menu_texts>();
    // Placed from the right edge by the measured widths: 1.86 lays out left to right only.
    const ImGuiStyle& style = ImGui::GetStyle();
    // Sums three glyphs with frame padding on both sides, then the two gaps between them: glyphs
    // 14 px wide, padding 8 and spacing 8 give 3 × (14 + 16) + 2 × 8 = 106. This must match what
    // icon_toggle lays out, or the group misses the right edge.
    float width = 0.0f;
    for (const Icon icon : {Icon::panel_left, Icon::panel_bottom, Icon::panel_right})
        width += ImGui::CalcTextSize(icon_glyph_text(icon).c_str()).x + 2.0f * style.FramePadding.x;
    width += 2.0f * style.ItemSpacing.x;
    const float right = ImGui::GetWindowContentRegionMax().x;
    // With the right edge at 1000 and a width of 106 the toggles start at 894; if the menus
    // already reach 950, they start there instead of covering the titles.
    ImGui::SameLine(std::max(ImGui::GetCursorPosX(), right - width));
    icon_toggle(left_open, Icon::panel_left, texts.panel_left, "panel_left");
    ImGui::SameLine();
    icon_toggle(bottom_open, Icon::panel_bottom, texts.panel_bottom, "panel_bottom");
    ImGui::SameLine();
    icon_toggle(right_open, Icon::panel_right, texts.panel_right, "panel_right");
}

void menu_bar(App& app, Frame& frame) {
    // EndMainMenuBar may follow only a bar that was begun, hence the early return.
    if (!ImGui::BeginMainMenuBar()) return;
    const MenuTexts& texts = per_language_texts<menu_texts>();
    menu(texts.file, [&] { file_menu(app, frame); });
    menu(texts.edit, [&] { edit_menu(app, frame); });
    menu(texts.geometry, [&] { geometry_menu(app); });
    menu(texts.analysis, [&] { analysis_menu(app); });
    menu(texts.view, [&] { view_menu(app); });
    menu(texts.settings, [&] { settings_menu(app); });
    menu(texts.help, [&] { help_menu(app); });
    panel_toggles(app.left_panel_open, app.bottom_panel_open, app.right_panel_open);
    ImGui::EndMainMenuBar();
}

}  // namespace quillbeam::gui
