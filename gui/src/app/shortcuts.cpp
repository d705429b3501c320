/*
 * Matches key presses to shortcut entries and lists the resulting commands. shortcut_actions runs
 * the fixed table first, which removes the presses it uses, and then looks up the copy and paste
 * keys among the rest.
 */
#include "gui/src/app/shortcuts.hpp"

#include <algorithm>

namespace quillbeam::gui {
namespace {

bool is_letter(int key) { return key >= 'A' && key <= 'Z'; }

// Ctrl+Shift+Insert copies: the extra Shift is ignored by the Ctrl entry, while the paste entry
// refuses Ctrl.
constexpr std::array<Shortcut, 4> clipboard_keys{{
    {with_ctrl, 'C', {ShortcutAction::Copy}},
    {with_ctrl, key_insert, {ShortcutAction::Copy}},
    {with_ctrl, 'V', {ShortcutAction::Paste}},
    {{.shift = true}, key_insert, {ShortcutAction::Paste}},
}};

}  // namespace

bool shortcut_matches(const Shortcut& entry, const KeyPress& press) {
    if (is_letter(entry.key) ? press.letter != entry.key : press.key != entry.key) return false;
    if (entry.modifiers.shift && !press.modifiers.shift) return false;
    if (entry.modifiers.alt && !press.modifiers.alt) return false;
    // Exact for Ctrl, so N picks a tool and Ctrl+N starts a new project.
    return entry.modifiers.ctrl == press.modifiers.ctrl;
}

ShortcutList pressed_shortcuts(std::span<const Shortcut> table, KeyPresses& presses) {
    ShortcutList list;
    for (const Shortcut& entry : table) {
        if (presses.empty()) break;
        // Two presses of G in one frame are both removed here but add one ToggleGrid.
        const auto taken = std::erase_if(presses, [&](const KeyPress& press) { return shortcut_matches(entry, press); });
        if (taken > 0) list.push_back(entry.command);
    }
    return list;
}

ShortcutList shortcut_actions(KeyPresses& presses) {
    ShortcutList list = pressed_shortcuts(SHORTCUTS, presses);
    for (const KeyPress& press : presses)
        for (const Shortcut& entry : clipboard_keys)
            if (shortcut_matches(entry, press)) {
                list.push_back(entry.command);
                break;
            }
    return list;
}

}  // namespace quillbeam::gui
