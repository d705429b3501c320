#pragma once
// The node and member labels of the canvas, kept apart by a label grid (labels of selected
// and hovered objects first), and the caption chip in the canvas's top-left corner.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/model/records.hpp"
#include "gui/src/foundation/theme/canvas_palette.hpp"
#include "gui/src/viewport/cover_mask.hpp"
#include "gui/src/state/editing.hpp"
#include "gui/src/viewport/text_placement.hpp"
#include "gui/src/viewport/pen.hpp"
#include "gui/src/viewport/picking.hpp"
#include "gui/src/viewport/screen_points.hpp"
#include "gui/src/viewport/view.hpp"

namespace quillbeam::gui {

inline constexpr float min_member_label_length = 48.0f;  // px on screen

struct LabelCandidate {
    HoverTarget object;  // a node or a member
    ImVec2 anchor;       // the label's centre, px
    bool selected = false;
    bool hovered = false;
};

// The side a member's label lies on: the unit normal of the member's screen direction `u` (a
// unit vector) that points up on screen, to the left for a vertical member.
inline ImVec2 member_label_side(ImVec2 u) {
    return u.x > 0.0f || (u.x == 0.0f && u.y <= 0.0f) ? ImVec2(u.y, -u.x) : ImVec2(-u.y, u.x);
}
// The anchor of a member's label: 10 px from the middle towards member_label_side; none when
// the ends are closer than 48 px.
std::optional<ImVec2> member_label_anchor(ImVec2 a, ImVec2 b);
// The anchor of a node's label: 23 px right of and 15 px above the node.
inline ImVec2 node_label_anchor(ImVec2 p) { return ImVec2(p.x + 23.0f, p.y - 15.0f); }

struct LabelBuffers {
    std::vector<LabelCandidate> candidates;
    TextPlacement texts;  // when the painter places no texts
    std::string text;
};

struct LabelFlags {
    bool nodes = true;
    bool members = true;
};

// Node labels (ascending id), then member labels, each offered to the painter's placement
// (selected or hovered ones ahead of the rest) when its anchor lies in the rectangle: 11 px
// text centred on the anchor over a chip, in the selection, highlight or label colour. A
// painter without a placement gets them placed among themselves and painted.
void draw_labels(const Painter& painter, const core::Model& model, const NodeScreenPoints& points,
                 const CanvasRect& rect, const Selection& selection, std::optional<HoverTarget> hover,
                 LabelFlags flags, const CanvasPalette& palette, LabelBuffers& buffers);

// The hovered node's or member's label alone in the highlight colour, where draw_labels puts
// it, for painting over a picture of the labels that shows it plain (through a placement set
// to paint over the picture, so that it hides the texts it reaches whole); nothing for a
// selected one, which keeps the selection's colour.
void draw_hovered_label(const Painter& painter, const core::Model& model, const NodeScreenPoints& points,
                        const CanvasRect& rect, const Selection& selection, HoverTarget hover, LabelFlags flags,
                        const CanvasPalette& palette, LabelBuffers& buffers);

// The node's or member's name without allocating when it has a label: the trimmed label, else
// "N" or "M" and the id written into `buffer`.
std::string_view node_label_text(const core::Node& node, std::string& buffer);
std::string_view member_label_text(const core::Member& member, std::string& buffer);

// The lines of `text` that are not empty, joined with "  ·  ".
void caption_line(std::string_view text, std::string& out);

// The chip draw_caption paints for `text` (`buffer` gets the joined text); none when no line
// is left.
std::optional<ImRect> caption_box(const CanvasRect& rect, std::string_view text, std::string& buffer);

// The caption in 12 px label colour, wrapped at max(width − 20, 40) px, its top-left 10 px
// right of and 8 px below the rectangle's corner, over a chip grown 6 × 4 px with corner
// radius 4; nothing when no line is left. `buffer` holds the joined text.
void draw_caption(const Painter& painter, const CanvasRect& rect, std::string_view text,
                  const CanvasPalette& palette, std::string& buffer);

}  // namespace quillbeam::gui
