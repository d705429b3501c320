#pragma once
// How members and nodes look on the canvas: the stroke of a member (a frame member or a
// bar), its end-release marks, and the node dot with its highlight ring. Sizes are screen
// pixels.

#include <imgui.h>

#include <optional>

#include "core/src/model/records.hpp"
#include "gui/src/foundation/theme/canvas_palette.hpp"
#include "gui/src/viewport/pen.hpp"

namespace quillbeam::gui {

enum class Highlight : std::uint8_t { none, hovered, selected };

struct MemberLook {
    bool bar = false;  // drawn as a pin-ended bar rather than a frame member
    float width = 2.5f;
    Color color;
    friend bool operator==(const MemberLook&, const MemberLook&) = default;
};

// A truss member, or a frame member with both end moments released (whatever else is), is a
// bar: 1.75 px in the truss colour; any other member 2.5 px in the frame colour. The section's
// display colour, when the project has one, replaces either; a selected member takes the
// selection colour, a hovered one the highlight colour, and either is 1 px wider.
MemberLook member_look(const core::Member& member, const CanvasPalette& palette,
                       std::optional<core::Rgb> section_color, Highlight highlight);

// The member from screen point a to b and, when it is at least 32 px long on screen, its
// release marks in the member's colour over the background colour: hinge circles near both
// ends for truss members and members released in exactly their two end moments; otherwise,
// per released end, a square for an axial or shear release and a circle for a moment release.
void draw_member(const Painter& painter, ImVec2 a, ImVec2 b, const core::Member& member,
                 const MemberLook& look, Color background);

// Whether draw_member paints more than the member's line from a to b: its release marks.
bool member_has_marks(const core::Member& member, ImVec2 a, ImVec2 b);

inline constexpr float node_radius = 3.5f;  // px of a plain node's dot

// A 3.5 px dot in the nodes colour; highlighted, a faint 11 px ring around a 5 px dot in the
// selection or highlight colour.
void draw_node(const Painter& painter, ImVec2 at, Highlight highlight, const CanvasPalette& palette);

}  // namespace quillbeam::gui
