#pragma once
// The Member window: one member on its own in a floating, resizable window. Who it is and how
// its ends are connected, its length and direction, its properties (edited in place, with
// buttons that open the material and section editors), its loads in the current load case and
// its internal forces for the shown result. Other panels open it by naming a member in the
// slot; this draws it and clears the slot when the user closes it or the member is gone.
//
// The toolkit knows the window by the key "quillbeam_member_window" whatever member it shows,
// so its place and size carry over from one member to the next.

#include <map>
#include <optional>
#include <string>

#include "analysis/src/results.hpp"
#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/foundation/messages.hpp"
#include "gui/src/state/editing.hpp"

namespace quillbeam::gui {

inline constexpr float member_window_width = 340.0f;   // px, first opening, at least
inline constexpr float member_window_field_width = 170.0f;  // px, the property grid's field column
inline constexpr float member_window_height = 400.0f;  // px, first opening
// The content's scroll area is at most this share of the screen's height, and no taller than
// the window's room.
inline constexpr float member_window_scroll_share = 0.72f;

// What the window reads and changes, handed in by the shell for one frame.
struct MemberWindowContext {
    core::Model& model;  // changed through checked edits only
    const core::DisplayUnits& units;
    ToolState& tools;  // the current load case and the Member load tool's load
    MessagesLog& messages;
    EditorWindows& editors;  // Edit material… and Edit section… write whole drafts here
    const std::map<core::Id, core::Rgb>& section_colours;
    // The result of the shown load case or combination, present only when the stored outcome
    // is a success of the current model revision; without it there is no Results card.
    const analysis::CaseResult* result = nullptr;
};

// "Member M3###quillbeam_member_window" (the member's name, translated).
std::string member_window_title(const core::Member& member);

// One frame of the window of the member in `slot`; nothing with an empty slot. A member the
// model no longer has clears the slot and draws nothing; closing the window clears it after
// this frame's drawing.
void member_window(std::optional<core::Id>& slot, const MemberWindowContext& context);

// The window's content: header, geometry line and the cards.
void member_window_body(core::Id member_id, const MemberWindowContext& context);
// Name (strong, 16 px), "(M<id>)" when labelled, the connection badge, "start – end".
void member_window_header(const core::Model& model, const core::Member& member);
// The property rows on a working copy, written back with one checked replacement when they
// changed it (a refusal is dropped), then the editor buttons.
void member_window_grid(const core::Member& member, const MemberWindowContext& context);
// Edit material… and Edit section… for what the copy uses and the model has; a click replaces
// the open draft of that editor with the stored object's.
void member_editor_buttons(const core::Member& copy, const MemberWindowContext& context);

// "L = 6.000 m   θ = 90.0°": the length in `unit` with 3 decimals and the direction from the
// start to the end node in degrees, in (−180°, 180°]; none when a node is missing or the
// member has zero length.
std::optional<std::string> member_geometry_line(const core::Model& model, core::Id member_id, core::LengthUnit unit);

}  // namespace quillbeam::gui
