#pragma once
// The entries of the shell's menus: their texts (glyph, two spaces, label, then a TAB and the
// shortcut) and the entry kinds. A command entry closes its menu after it ran; a check box
// leaves the menu open. Greyed entries cannot be clicked; a disabled hint shows only while an
// entry is greyed, a hover hint only while it is enabled.

#include <optional>
#include <string>
#include <string_view>

#include "gui/src/foundation/icons/icon.hpp"

namespace quillbeam::gui {

// The icon's glyph, two spaces and the translated `message`, then a TAB and `shortcut` when
// one is given.
std::string menu_item_text(Icon icon, const char* message, std::string_view shortcut = {});

// With a `label`, `with_what` formatted with `what` set to it, else `without`; then as
// menu_item_text.
std::string undo_redo_item_text(Icon icon, const char* with_what, const char* without,
                                const std::optional<std::string>& label, std::string_view shortcut);

// An entry in the toolkit's form: the text before the TAB with "###" and `key` after it, so
// that the toolkit id outlives a change of language, and the shortcut after the TAB.
struct MenuEntry {
    std::string label;
    std::string shortcut;
};
MenuEntry menu_entry(std::string_view text, std::string_view key);

// A command entry; true when clicked.
bool menu_command(const MenuEntry& entry, bool enabled = true);
// A check box on `flag`, the menu kept open; true when clicked (the flag inverted).
bool menu_check(const MenuEntry& entry, bool& flag);

// BeginMenu with a title "label###key"; the caller ends an open menu with end_menu. A menu of
// a bar opens below it and scrolls when the window leaves it less room than it needs.
bool begin_menu(const std::string& title, bool enabled = true);
void end_menu(const std::string& title);

// Closes every open menu, drop-down and context menu above the topmost modal window; true
// when one was open.
bool close_open_menus();

// The tooltip of the entry added last: `hover` while it is enabled and hovered, `disabled`
// while it is greyed and hovered. An empty text shows nothing.
void entry_hints(bool enabled, std::string_view hover, std::string_view disabled = {});

}  // namespace quillbeam::gui
