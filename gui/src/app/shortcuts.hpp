#pragma once
// The keyboard shortcuts: one fixed table whose order decides which entry takes a key press,
// and the frame's list of actions drawn from the frame's key presses.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "gui/src/app/key_press.hpp"

namespace quillbeam::gui {

enum class ShortcutAction : std::uint8_t {
    New = 0,
    Open = 1,
    Save = 2,
    SaveAs = 3,
    RunAnalysis = 4,
    SetStage = 5,    // parameter: the stage, 0 to 3
    SelectTool = 6,  // parameter: the tool, 1 to 5
    Escape = 7,
    DeleteSelection = 8,
    Fit = 9,
    ToggleGrid = 10,
    Toggle3dView = 11,
    Undo = 12,
    Redo = 13,
    Copy = 14,
    Paste = 15,
};

struct ShortcutCommand {
    ShortcutAction action;
    std::uint8_t parameter = 0;
    friend bool operator==(const ShortcutCommand&, const ShortcutCommand&) = default;
};

// Window-system key codes of the keys matched by position.
inline constexpr int key_escape = 256, key_insert = 260, key_delete = 261, key_backspace = 259, key_home = 268,
                     key_f5 = 294;

// One entry: the modifiers it asks for (Ctrl and Shift; Alt is never asked for), the key and
// its action. A key 'A' to 'Z' is matched by the layout's letter of the pressed key, any other
// key by its code.
struct Shortcut {
    Modifiers modifiers;
    int key;
    ShortcutCommand command;
};

// The Shift entries stand before the entries without Shift, which would take their presses too.
inline constexpr Modifiers with_ctrl_shift{.ctrl = true, .shift = true}, with_ctrl{.ctrl = true}, without_modifiers{};
inline constexpr std::array<Shortcut, 24> SHORTCUTS{{
    {with_ctrl_shift, 'S', {ShortcutAction::SaveAs}},
    {with_ctrl_shift, 'Z', {ShortcutAction::Redo}},
    {with_ctrl, 'Z', {ShortcutAction::Undo}},
    {with_ctrl, 'Y', {ShortcutAction::Redo}},
    {with_ctrl, 'S', {ShortcutAction::Save}},
    {with_ctrl, 'O', {ShortcutAction::Open}},
    {with_ctrl, 'N', {ShortcutAction::New}},
    {without_modifiers, key_f5, {ShortcutAction::RunAnalysis}},
    {without_modifiers, key_escape, {ShortcutAction::Escape}},
    {without_modifiers, '1', {ShortcutAction::SetStage, 0}},
    {without_modifiers, '2', {ShortcutAction::SetStage, 1}},
    {without_modifiers, '3', {ShortcutAction::SetStage, 2}},
    {without_modifiers, '4', {ShortcutAction::SetStage, 3}},
    {without_modifiers, 'N', {ShortcutAction::SelectTool, 1}},
    {without_modifiers, 'M', {ShortcutAction::SelectTool, 2}},
    {without_modifiers, 'B', {ShortcutAction::SelectTool, 2}},
    {without_modifiers, 'S', {ShortcutAction::SelectTool, 3}},
    {without_modifiers, 'L', {ShortcutAction::SelectTool, 4}},
    {without_modifiers, 'Q', {ShortcutAction::SelectTool, 5}},
    {without_modifiers, key_delete, {ShortcutAction::DeleteSelection}},
    {without_modifiers, key_backspace, {ShortcutAction::DeleteSelection}},
    {without_modifiers, key_home, {ShortcutAction::Fit}},
    {without_modifiers, 'G', {ShortcutAction::ToggleGrid}},
    {without_modifiers, 'V', {ShortcutAction::Toggle3dView}},
}};

using ShortcutList = std::vector<ShortcutCommand>;

// Whether `press` matches `entry`: the same key; Shift (and Alt) held when the entry asks for
// it, more Shift or Alt than asked for being ignored; Ctrl held exactly when the entry asks.
bool shortcut_matches(const Shortcut& entry, const KeyPress& press);

// For each entry in table order, takes every matching press out of `presses` and, when it
// took at least one, appends the entry's command once.
ShortcutList pressed_shortcuts(std::span<const Shortcut> table, KeyPresses& presses);

// pressed_shortcuts with SHORTCUTS, then Copy for each press of the platform's copy keys
// (Ctrl+C, Ctrl+Insert) and Paste for each of its paste keys (Ctrl+V, Shift+Insert) among
// the presses left, in the order pressed; those are read, not taken. Ctrl+X adds nothing.
ShortcutList shortcut_actions(KeyPresses& presses);

}  // namespace quillbeam::gui
