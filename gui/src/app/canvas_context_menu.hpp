#pragma once
// The body of the 2D canvas's context menu, by the object it was opened on (the application
// object's `context_target`): a node, a member or nothing. Every entry that acts is greyed
// while a blocking window is open, apart from the view entries of the empty canvas. A click
// runs the command and closes the menu.

#include <optional>
#include <span>

#include "core/src/model/records.hpp"

namespace quillbeam::gui {

struct App;

// The menu's body in the open context menu; the member whose Member window was asked for.
std::optional<core::Id> canvas_context_menu(App& app);

// The member entries: End connections, Assign profile (only with a member profile in the
// model), Add load in the current case, then Split, Merge and Reverse; all greyed while a
// window blocks.
void member_context_items(App& app);
// Copy and Delete selected.
void selection_context_items(App& app, bool enabled);
// Paste (also needs a copied fragment), Fit view and Show grid (always enabled).
void empty_canvas_items(App& app, bool enabled);

// One entry per end-connection preset, then per member profile (ascending id, by name): a
// click gives the listed members that preset or profile.
void connection_presets_menu(core::Model& model, std::span<const core::Id> members);
void assign_profile_menu(core::Model& model, std::span<const core::Id> members);

}  // namespace quillbeam::gui
