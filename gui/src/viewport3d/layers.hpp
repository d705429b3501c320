#pragma once
// The layers the 3D view paints over its depth-sorted solids, in this order: dashed centre
// lines of members drawn without a solid, markers of released member ends, the nodes, and the
// member labels. Not depth-sorted: each lies on top of the solids and of the earlier layers.
// A member's label is drawn beside it, whole inside the view, clear of the view's own texts
// and controls and at least label_gap points from every chip drawn before it (the selected
// and hovered members' first); any other member's label only where the member is long enough
// on the screen to carry it.
//
// Sizes are screen points; world points metres.

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/src/model/records.hpp"
#include "gui/src/foundation/theme/canvas_palette.hpp"
#include "gui/src/state/editing.hpp"
#include "gui/src/viewport/label_grid.hpp"
#include "gui/src/viewport/pen.hpp"
#include "gui/src/viewport/pixel_marks.hpp"
#include "gui/src/viewport3d/camera.hpp"
#include "gui/src/viewport3d/hover_pick.hpp"
#include "gui/src/viewport3d/node_cover.hpp"
#include "gui/src/viewport3d/scene.hpp"

namespace quillbeam::gui {

struct LabelChip {
    ImVec2 min, max;  // the chip, points
    ImVec2 text;      // the text's top left corner
};

struct LayersInput {
    const Scene3d* scene = nullptr;
    const std::map<core::Id, Vec3>* node_positions = nullptr;  // as drawn
    const core::Model* model = nullptr;
    const std::map<core::Id, core::Rgb>* section_colors = nullptr;
    const Selection* selection = nullptr;
    HoverPick hover;
    Camera3d camera;
    ViewRect rect;
    double diagonal = 0.0;  // D, m
    const CanvasPalette* palette = nullptr;
    // The label texts by scene member, kept with the scene; made afresh each frame when they
    // are not given (fewer texts than scene members).
    std::span<const std::string> labels;
    std::vector<ImVec2>* line_buffer = nullptr;  // reused for the dashed lines; a local one when none
    // When set, the member layers draw this scene member alone and the nodes this node alone.
    const SceneMember* only_member = nullptr;
    std::optional<core::Id> only_node;
    bool only = false;  // the two fields above restrict the layers
    // When given, a plain node dot whose centre falls into the pixel of one painted before is
    // not painted again.
    PixelMarks* dot_marks = nullptr;
    // When given (as `cover_nodes` filled it), what lies wholly under the pixels the plain node
    // dots paint whole is not drawn, and a dot whose pixels others paint whole is painted with
    // the rows of such pixels instead.
    NodeCover* cover = nullptr;
    LabelGrid* label_grid = nullptr;  // reused for the member labels; a local one when none
    // What the view draws over the layers (the control strip, the caption, the badges, the
    // axis triad): no label chip comes within label_gap points of it.
    std::span<const ViewRect> taken;
    // A member whose label claims its room first, as the selected and hovered ones' do, though
    // in the plain colour: the hovered member's in a picture kept without the hover.
    std::optional<core::Id> label_first;
    // When given, every chip the member labels draw is appended to it.
    std::vector<LabelChip>* drawn_chips = nullptr;
};

struct EndFlags {
    bool axial = false;
    bool shear = false;
    bool moment = false;
};

struct ReleaseAnchor {
    Vec3 point;
    EndFlags flags;
};

struct ReleaseAnchors {
    std::array<ReleaseAnchor, 2> items{};
    std::size_t count = 0;  // the start's comes first
};

// The point at distance d (at least 0) along the polyline from its first point, else its last
// point; none for an end without a release or a polyline of fewer than two points.
std::optional<ReleaseAnchor> release_anchor(EndFlags flags, std::span<const Vec3> line, bool from_end, double d);
ReleaseAnchors release_marker_anchors(EndFlags start, EndFlags end, std::span<const Vec3> line, double d);

// The distance of a marker from its member end: 1.6 radii, at least 2.5 % of D, at most a
// fifth of the member; a value that is not a number gives way to the other.
double release_marker_distance(double drawn_radius, double diagonal, double length);

// The label of a member in the 3D view: its name, with " · " and the name of its section when
// the section exists.
std::string member_label(const core::Model& model, const core::Member& member);

// The pixels that draw_nodes, given the same input, paints whole with its plain dots, outside
// the reach of the highlighted nodes' halos; nothing when the nodes colour is not opaque or
// the input draws one node alone.
void cover_nodes(NodeCover& cover, const LayersInput& in, PixelGrid grid);

// A member carries its label when its chord on the screen is at least this share of the
// label's chip wide: the middle half of the chip then lies beside the member, so that it reads
// as that member's label and reaches no more than a quarter of its width past either end,
// where the member's neighbours meet it. However many members there are, the chips drawn then
// cover no more than twice their height along the members they label.
inline constexpr float member_label_carry = 0.5f;
// The least clear space between two label chips, and between a chip and what `taken` names,
// points: two values side by side never read as one.
inline constexpr float label_gap = 3.0f;

// The chip of a member's label: beside the member, towards the side its normal points on the
// screen (up; to the left for a vertical member), its nearest corner `clearance` points clear
// of the member's line through the anchor; none when the chord from `a` to `b` is too short to
// carry a chip around `text` (the text's size). With `carry` false (the selected and the
// hovered member) any chord will do, and one of no length on the screen (a member seen end
// on) puts the chip above the anchor.
std::optional<LabelChip> member_label_chip(ImVec2 a, ImVec2 b, ImVec2 anchor, ImVec2 text, float clearance,
                                           bool carry = true);

// The chip the member's label takes when it claims its room first: none when the member is
// not in the model, its anchor does not project into the view, or the chip would not lie whole
// in the view clear of what the view draws over it.
std::optional<LabelChip> first_label_chip(const LayersInput& in, const SceneMember& member);

void draw_centrelines(const Painter& painter, const LayersInput& in);
void draw_release_markers(const Painter& painter, const LayersInput& in);
void draw_nodes(const Painter& painter, const LayersInput& in);
void draw_member_labels(const Painter& painter, const LayersInput& in);

}  // namespace quillbeam::gui
