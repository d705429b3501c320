#pragma once
// The four editor windows shown from their slots, each frame, and closed from outside. The
// material and section windows are drawn before the profile window, so that an object saved
// there reaches the profile draft in the same frame, and a window the profile window asks
// for is shown from the next frame on.

#include <map>
#include <optional>
#include <string>

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/foundation/messages.hpp"
#include "gui/src/state/editing.hpp"
#include "gui/src/widgets/dialog.hpp"

namespace quillbeam::gui {

inline constexpr float combination_window_min_width = 380.0f;  // px

// The frame of an editor window: not collapsible, not resizable, sized to its content (at
// least `min_width` px wide), first placed at the screen's centre, no close button. The
// toolkit knows the window by its title.
CentredWindow editor_frame(const std::string& title, float min_width = 0.0f);

// "<message with id>" for an existing object, else the message for a new one.
std::string editor_title(const char* existing_message, const char* new_message, std::optional<core::Id> id);

// One frame of every open editor window, in the order material, section, profile,
// combination; saves and cancels close their slots, saved materials and sections are adopted
// by the profile draft, and the profile window's request is carried out.
void show_editor_windows(EditorWindows& editors, core::Model& model, std::map<core::Id, core::Rgb>& section_colours,
                         const core::DisplayUnits& units, MessagesLog& log);

// Closes each slot open on an id the model no longer has; slots on new objects stay.
void close_orphan_editors(EditorWindows& editors, const core::Model& model);
// Closes every slot, dropping the drafts.
void close_all_editors(EditorWindows& editors);

}  // namespace quillbeam::gui
