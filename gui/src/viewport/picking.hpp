#pragma once
// What the pointer is over: the nearest node, member or support symbol within a fixed screen
// distance, so that the tolerance does not change with zoom. Objects are visited in ascending
// id; of equally near candidates the one met first wins. Everything is measured on the
// frame's node screen points, so an object that is not drawn is never picked.

#include <imgui.h>

#include <cstdint>
#include <optional>

#include "core/src/model/records.hpp"
#include "gui/src/state/views.hpp"
#include "gui/src/viewport/screen_points.hpp"

namespace quillbeam::gui {

struct CanvasRect;

// A node, or a member; a hit on a support symbol is its node.
struct HoverTarget {
    enum class Kind : std::uint8_t { node, member };
    Kind kind = Kind::node;
    core::Id id = 0;
    friend bool operator==(const HoverTarget&, const HoverTarget&) = default;
};

inline constexpr float node_pick_radius = 11.0f;   // px
inline constexpr float member_pick_radius = 6.0f;  // px

// The screen distance from p to the segment a–b; a segment shorter than the float epsilon
// counts as the point a.
float point_segment_distance(ImVec2 p, ImVec2 a, ImVec2 b);

std::optional<core::Id> pick_node(const NodeScreenPoints& points, ImVec2 pointer, float radius);
std::optional<core::Id> pick_member(const core::Model& model, const NodeScreenPoints& points,
                                    ImVec2 pointer, float radius);
// The hit areas follow the drawn symbols and springs; there is no radius.
std::optional<core::Id> pick_support(const core::Model& model, const NodeScreenPoints& points,
                                     ImVec2 pointer);
// The Select tool's order: a node within 11 px, else a member within 6 px, else a support.
std::optional<HoverTarget> pick_hover(const core::Model& model, const NodeScreenPoints& points,
                                      ImVec2 pointer);

// The same, working out the node screen points of the view first (for one-off questions
// outside the canvas frame).
std::optional<core::Id> pick_node(const core::Model& model, const CanvasView& view,
                                  const CanvasRect& rect, ImVec2 pointer, float radius);
std::optional<core::Id> pick_member(const core::Model& model, const CanvasView& view,
                                    const CanvasRect& rect, ImVec2 pointer, float radius);
std::optional<core::Id> pick_support(const core::Model& model, const CanvasView& view,
                                     const CanvasRect& rect, ImVec2 pointer);
std::optional<HoverTarget> pick_hover(const core::Model& model, const CanvasView& view,
                                      const CanvasRect& rect, ImVec2 pointer);

}  // namespace quillbeam::gui
