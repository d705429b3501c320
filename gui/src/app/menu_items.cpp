#include "gui/src/app/menu_items.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>

#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/theme/color.hpp"
#include "gui/src/foundation/theme/shadow.hpp"
#include "gui/src/widgets/response.hpp"
#include "gui/src/widgets/widget_record.hpp"

namespace quillbeam::gui {
namespace {

std::string with_shortcut(std::string text, std::string_view shortcut) {
    if (!shortcut.empty()) {
        text += '\t';
        text += shortcut;
    }
    return text;
}


// The entry for the tests' widget records: its visible text, whether it is enabled and, for a
// check box, its tick.
void record_entry(std::string_view label, WidgetKind kind, bool enabled, bool selected, bool clicked) {
    if (!widget_recording()) return;
    WidgetState state;
    state.enabled = enabled;
    state.hovered = ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled);
    state.selected = selected;
    state.clicked = clicked;
    record_last_item(kind, label.substr(0, label.find("###")),
                     from_imgui(ImGui::GetColorU32(enabled ? ImGuiCol_Text : ImGuiCol_TextDisabled)), state);
}

const char* shortcut_of(const MenuEntry& entry) { return entry.shortcut.empty() ? nullptr : entry.shortcut.c_str(); }

// A menu of a bar opens below the bar, at most as tall as the room left beneath it, and
// scrolls what does not fit. The toolkit would move a taller menu up over the bar, and in a
// small window cover the whole window with it: no title and nothing outside it left to click.
void fit_below_menu_bar() {
    const ImGuiWindow* window = ImGui::GetCurrentWindowRead();
    if (!window->DC.MenuBarAppending) return;
    // The toolkit keeps a popup this far inside the display, when the display is larger than
    // twice that margin.
    const ImVec2 margin = ImGui::GetStyle().DisplaySafeAreaPadding;
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    const float width = display.x > 2.0f * margin.x ? display.x - 2.0f * margin.x : display.x;
    const float bottom = display.y > 2.0f * margin.y ? display.y - margin.y : display.y;
    const float room = std::floor(bottom - window->ClipRect.Max.y);
    // Not wider than the window either: the scroll bar would otherwise widen it past the edge.
    ImGui::SetNextWindowSizeConstraints(ImVec2(0.0f, 0.0f), ImVec2(std::max(width, 1.0f), std::max(room, 1.0f)));
}

}  // namespace


std::string menu_item_text(Icon icon, const char* message, std::string_view shortcut) {
    return with_shortcut(icon_text(icon, translate(message)), shortcut);
}

std::string undo_redo_item_text(Icon icon, const char* with_what, const char* without,
                                const std::optional<std::string>& label, std::string_view shortcut) {
    const std::string text = label ? translate_args(with_what, {{"what", *label}}) : translate(without);
    return with_shortcut(icon_text(icon, text), shortcut);
}

MenuEntry menu_entry(std::string_view text, std::string_view key) {
    const std::size_t tab = text.find('\t');
    MenuEntry entry;
    entry.label = std::string(text.substr(0, tab));
    entry.label += "###";
    entry.label += key;
    if (tab != std::string_view::npos) entry.shortcut = std::string(text.substr(tab + 1));
    return entry;
}

bool menu_command(const MenuEntry& entry, bool enabled) {
    const bool clicked = ImGui::MenuItem(entry.label.c_str(), shortcut_of(entry), false, enabled);
    record_entry(entry.label, WidgetKind::selectable, enabled, false, clicked);
    return clicked;
}

bool menu_check(const MenuEntry& entry, bool& flag) {
    ImGui::PushItemFlag(ImGuiItemFlags_SelectableDontClosePopup, true);
    const bool clicked = ImGui::MenuItem(entry.label.c_str(), shortcut_of(entry), &flag);
    ImGui::PopItemFlag();
    record_entry(entry.label, WidgetKind::checkbox, true, flag, clicked);
    return clicked;
}

bool begin_menu(const std::string& title, bool enabled) {
    fit_below_menu_bar();
    const bool open = ImGui::BeginMenu(title.c_str(), enabled);
    // An open menu's title is the last item again once the menu has ended.
    if (open) shadow_current_window(true);
    else record_entry(title, WidgetKind::selectable, enabled, false, false);
    return open;
}

void end_menu(const std::string& title) {
    ImGui::EndMenu();
    record_entry(title, WidgetKind::selectable, true, true, false);
}

bool close_open_menus() {
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    const int open = g.OpenPopupStack.Size;
    ImGui::ClosePopupsExceptModals();
    return g.OpenPopupStack.Size < open;
}

void entry_hints(bool enabled, std::string_view hover, std::string_view disabled) {
    item_tooltip(enabled ? hover : disabled);
}

}  // namespace quillbeam::gui
