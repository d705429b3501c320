/*
 * Submits the menu's entries again each frame the popup is open and runs an entry's command in the
 * frame it is clicked. canvas_context_menu picks the entries by app.context_target, which has to
 * be set before the popup opens, while the commands themselves work on app.selection. Edits go
 * straight to the project's model or through the shared tool and clipboard commands. The Member
 * window is not opened here: its member id is returned to the caller. The labels come from one
 * struct of texts fetched through per_language_texts.
 */
#include "gui/src/app/canvas_context_menu.hpp"

#include <imgui.h>

#include <array>
#include <string>
#include <vector>

#include "gui/src/app/app.hpp"
#include "gui/src/app/clipboard_commands.hpp"
#include "gui/src/app/menu_items.hpp"
#include "gui/src/app/shell_menus.hpp"
#include "gui/src/app/view_commands.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/panels/end_connections.hpp"
#include "gui/src/tools/bulk_member_edits.hpp"
#include "gui/src/tools/delete_edits.hpp"
#include "gui/src/tools/load_placement.hpp"
#include "gui/src/widgets/widget_id.hpp"

namespace quillbeam::gui {
namespace {

// Keeps the releases beside the label, so the clicked entry itself carries the value to apply.
struct PresetEntry {
    core::EndReleases releases;
    MenuEntry entry;
};

struct ContextMenuTexts {
    MenuEntry draw_member, member_window, add_load, copy, delete_selected, paste, fit, grid;
    std::string connections, assign_profile;
    std::array<PresetEntry, 4> presets;
};

// The message is translated while the key is a fixed string, so the entry's key does not depend on
// the language.
MenuEntry context_entry(Icon icon, const char* message, const char* key) {
    return menu_entry(menu_item_text(icon, message), key);
}

ContextMenuTexts context_menu_texts() {
    ContextMenuTexts texts;
    texts.draw_member = context_entry(Icon::spline, "context-draw-member", "context_draw_member");
    texts.member_window = context_entry(Icon::pencil, "context-member-window", "context_member_window");
    texts.add_load = context_entry(Icon::arrow_down_to_line, "member-window-add-load", "context_add_load");
    texts.copy = context_entry(Icon::copy, "menu-edit-copy", "context_copy");
    texts.delete_selected = context_entry(Icon::trash_2, "tool-delete-selected", "context_delete");
    texts.paste = context_entry(Icon::clipboard_paste, "menu-edit-paste", "context_paste");
    texts.fit = context_entry(Icon::scan, "menu-view-fit", "context_fit");
    texts.grid = menu_entry(translate("menu-view-grid"), "context_grid");
    // ImGui takes a label's identity from the part starting at "###", so the submenu stays the
    // same one when the translated title changes.
    texts.connections = translate("conn-title") + "###context_connections";
    texts.assign_profile = translate("context-assign-profile") + "###context_assign_profile";
    // The index runs over the labels but writes into an array of four, so connection_preset_labels
    // must not return more than four; a fifth preset needs a larger array.
    const auto presets = connection_preset_labels();
    for (std::size_t i = 0; i < presets.size(); ++i)
        texts.presets[i] = {presets[i].releases,
                            menu_entry(presets[i].name, "context_preset_" + std::to_string(i))};
    return texts;
}

}  // namespace

void connection_presets_menu(core::Model& model, std::span<const core::Id> members) {
    // The model is copied inside the loop after the click test, so frames without a click pay
    // nothing for the copy.
    for (const PresetEntry& preset : per_language_texts<context_menu_texts>().presets) {
        if (!menu_command(preset.entry)) continue;
        // The truss-bar test looks at the sections as they were before any member changed.
        const core::Model before = model;
        apply_connection_preset(model, members, before, preset.releases);
    }
}

void assign_profile_menu(core::Model& model, std::span<const core::Id> members) {
    // The choice is carried out of the loop and applied afterwards, so the model is not written to
    // while its member_profiles are being iterated.
    std::optional<core::Id> chosen;
    for (const auto& [id, profile] : model.member_profiles) {
        // The id keeps two profiles of one name apart.
        if (menu_command(menu_entry(profile.name, with_id("context_profile_", id)))) chosen = id;
    }
    if (!chosen) return;
    const core::Model before = model;
    assign_member_profile(model, members, before, *chosen);
}

// Acts on all selected members, not just the one under the pointer: with three members selected, a
// right click on one of them edits all three.
void member_context_items(App& app) {
    const ContextMenuTexts& texts = per_language_texts<context_menu_texts>();
    core::Model& model = app.document.project.model;
    const std::vector<core::Id> members = selected_of_kind(app.selection, SelectionKind::member);
    const bool free = !blocking_window_open(app);
    // Greys the whole block, including member_edit_items, which is given no flag of its own. It
    // must stay paired with EndDisabled below, so no return may come between them.
    ImGui::BeginDisabled(!free);
    if (begin_menu(texts.connections, free)) {
        connection_presets_menu(model, members);
        end_menu(texts.connections);
    }
    // Without profiles the submenu would open empty, so it is left out.
    if (!model.member_profiles.empty() && begin_menu(texts.assign_profile, free)) {
        assign_profile_menu(model, members);
        end_menu(texts.assign_profile);
    }
    if (menu_command(texts.add_load, free)) {
        place_member_loads(app.tool_state, members, std::nullopt, model, app.messages);
        // Loads may be hidden in the view; turning them on makes the new ones visible.
        app.canvas.show_loads = true;
    }
    ImGui::Separator();
    member_edit_items(app);
    ImGui::EndDisabled();
}

void selection_context_items(App& app, bool enabled) {
    const ContextMenuTexts& texts = per_language_texts<context_menu_texts>();
    if (menu_command(texts.copy, enabled)) copy_selection(app);
    if (menu_command(texts.delete_selected, enabled))
        delete_selection(app.tool_state, app.document.project.model, app.selection, app.messages);
}

void empty_canvas_items(App& app, bool enabled) {
    const ContextMenuTexts& texts = per_language_texts<context_menu_texts>();
    // Both conditions are needed: no blocking window, and a fragment to paste.
    if (menu_command(texts.paste, enabled && app.clipboard.has_value())) request_paste(app);
    ImGui::Separator();
    if (menu_command(texts.fit)) request_fit(app.canvas);
    menu_check(texts.grid, app.canvas.show_grid);
}

std::optional<core::Id> canvas_context_menu(App& app) {
    const ContextMenuTexts& texts = per_language_texts<context_menu_texts>();
    const bool free = !blocking_window_open(app);
    // Taken as a copy, so the target stays the same for the rest of this frame even if a command
    // changes the app.
    const std::optional<SelectionItem> target = app.context_target;
    if (!target) {
        empty_canvas_items(app, free);
        return std::nullopt;
    }
    std::optional<core::Id> member_window;
    // The test is for a node alone; any other kind falls to the member branch.
    if (target->kind == SelectionKind::node) {
        // The next click on the canvas adds a member from this node; the stage is left alone.
        if (menu_command(texts.draw_member, free))
            app.tool_state.tool = ActiveTool::member_from(member_start::Node{target->id});
    } else {
        // The id is kept rather than returned at once, so the remaining entries are still
        // submitted in this frame.
        if (menu_command(texts.member_window, free)) member_window = target->id;
        ImGui::Separator();
        member_context_items(app);
    }
    ImGui::Separator();
    selection_context_items(app, free);
    return member_window;
}

}  // namespace quillbeam::gui
