/*
 * Finds what lies under the pointer by measuring candidates in pixels. Node and member picks turn
 * the pointer and radius into a model-space box for the grid index, and walk everything when there
 * is no such box or, for members, when the index serves another model. Both routes have to agree,
 * so the grid route settles ties explicitly. Supports are walked in full and tested against boxes
 * in their own turned axes. The overloads taking a view build the screen points first and then
 * join the same path.
 */
#include "gui/src/viewport/picking.hpp"

#include <algorithm>
#include <cmath>

#include "gui/src/viewport/pick_index.hpp"
#include "gui/src/viewport/support_symbol.hpp"
#include "gui/src/viewport/view.hpp"

namespace quillbeam::gui {
namespace {

constexpr float float_epsilon = 1.1920929e-7f;

float distance(ImVec2 a, ImVec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Whether the pointer, at (dx, dy) from the support's node (screen, y down), is over the
// symbol or one of the springs.
bool support_hit(const core::Support& support, float dx, float dy) {
    // An angle that is not finite counts as 0; a NaN would fail every comparison of along and
    // across below.
    const double alpha = std::isfinite(support.angle) && support.angle != 0.0 ? support.angle : 0.0;
    const auto c = static_cast<float>(std::cos(alpha));
    const auto s = static_cast<float>(std::sin(alpha));
    if (const auto glyph = support_glyph(support)) {
        using namespace support_glyphs;
        // Along runs out from the node through the symbol, across is the distance from that axis.
        // At angle 0 along is straight down, so a pointer 5 px right and 20 px below has along 20
        // and across 5: within the general box, but past the 14 px of Fixed.
        float along = s * dx + c * dy;
        float across = std::abs(s * dy - c * dx);
        // This symbol lies a quarter turn from the others: at angle 0 it reaches out to the left.
        if (std::holds_alternative<RollerY>(*glyph)) {
            along = -c * dx + s * dy;
            across = std::abs(c * dy + s * dx);
        }
        if (std::holds_alternative<Fixed>(*glyph)) {
            if (across <= 18.0f && along >= -3.0f && along <= 14.0f) return true;
        } else if (std::holds_alternative<Custom>(*glyph)) {
            if (across <= 10.0f && std::abs(along) <= 10.0f) return true;
        } else if (across <= 18.0f && along >= -2.0f && along <= 30.0f) {
            return true;
        }
    }
    // Springs are tested even when the symbol was missed, since they reach to 36 px, beyond its
    // box. At angle 0 this one points left and the next one down. A stiffness of zero, below zero
    // or NaN gives no hit area.
    if (support.springs.kx > 0.0) {
        const float along = s * dy - c * dx;
        if (std::abs(c * dy + s * dx) <= 10.0f && along >= 4.0f && along <= 36.0f) return true;
    }
    if (support.springs.ky > 0.0) {
        const float along = s * dx + c * dy;
        if (std::abs(s * dy - c * dx) <= 10.0f && along >= 4.0f && along <= 36.0f) return true;
    }
    // A circle about the node, so the support's angle plays no part.
    if (support.springs.krz > 0.0 && std::hypot(dx, dy) <= 14.0f) return true;
    return false;
}

// The box of the model (m) that holds every point within `radius` px of the pointer on
// screen, with a pixel to spare for the rounding of screen points; none without an index.
struct ModelBox {
    double x0, y0, x1, y1;
};
std::optional<ModelBox> near_box(const NodeScreenPoints& points, ImVec2 pointer, float radius) {
    // Written as negated comparisons so that a NaN scale or radius is turned away as well.
    if (!points.index || !(points.view.scale > 0.0) || !(radius >= 0.0f)) return std::nullopt;
    const core::Vec2 p = screen_to_model(points.view, CanvasRect{points.rect_min, points.rect_max}, pointer);
    // A radius of 11 px at 50 px per metre gives (11 + 1) / 50 = 0.24 m.
    const double r = (static_cast<double>(radius) + 1.0) / points.view.scale;
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(r)) return std::nullopt;
    return ModelBox{p.x - r, p.y - r, p.x + r, p.y + r};
}

}  // namespace

float point_segment_distance(ImVec2 p, ImVec2 a, ImVec2 b) {
    const ImVec2 v = b - a;
    const float l2 = v.x * v.x + v.y * v.y;
    // The squared length is compared, so segments up to about 0.00035 px count as a point; this
    // also keeps the division below away from zero.
    if (l2 <= float_epsilon) return distance(p, a);
    // Clamping keeps the foot on the segment: from (0, 0) to (10, 0), the point (13, 4) gives t =
    // 1.3, cut to 1, and a distance of 5 rather than 4.
    const float t = std::clamp(((p.x - a.x) * v.x + (p.y - a.y) * v.y) / l2, 0.0f, 1.0f);
    return distance(p, a + v * t);
}

std::optional<core::Id> pick_node(const NodeScreenPoints& points, ImVec2 pointer, float radius) {
    if (const auto box = near_box(points, pointer, radius)) {
        // The nearest, and of equally near ones the first in id order, as the walk finds it.
        std::optional<std::size_t> best;
        float best_distance = 0.0f;
        points.index->for_each_node_near(box->x0, box->y0, box->x1, box->y1, [&](std::uint32_t i) {
            // The index hands out places, used here to look up both points and ids; one past the
            // end is skipped.
            if (i >= points.size() || !usable(points.points[i])) return;
            const float d = distance(pointer, points.points[i]);
            // Cells come row by row, not in id order, so a lower place may turn up after an
            // equally near higher one and must replace it. A distance equal to the radius still
            // counts.
            if (d <= radius && (!best || d < best_distance || (d == best_distance && i < *best))) {
                best = i;
                best_distance = d;
            }
        });
        if (!best) return std::nullopt;
        return points.ids[*best];
    }
    std::optional<core::Id> best;
    float best_distance = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const ImVec2 s = points.points[i];
        if (!usable(s)) continue;
        const float d = distance(pointer, s);
        // This walk is in ascending order, so a strict comparison is enough to keep the first of
        // equals.
        if (d <= radius && (!best || d < best_distance)) {
            best = points.ids[i];
            best_distance = d;
        }
    }
    return best;
}

std::optional<core::Id> pick_member(const core::Model& model, const NodeScreenPoints& points,
                                    ImVec2 pointer, float radius) {
    std::optional<core::Id> best;
    float best_distance = 0.0f;
    // The nearest, and of equally near ones the first in id order.
    const auto consider = [&](const core::Member& member) {
        ImVec2 a, b;
        // A member without usable screen ends cannot be picked.
        if (!member_screen_ends(points, member, a, b)) return;
        // A cheap box test first: most members lie far from the pointer.
        if (pointer.x < std::min(a.x, b.x) - radius || pointer.x > std::max(a.x, b.x) + radius ||
            pointer.y < std::min(a.y, b.y) - radius || pointer.y > std::max(a.y, b.y) + radius)
            return;
        const float d = point_segment_distance(pointer, a, b);
        // A member listed in several cells comes here repeatedly; the second time it is neither
        // nearer nor lower in id than itself, so nothing changes.
        if (d <= radius && (!best || d < best_distance || (d == best_distance && member.id < *best))) {
            best = member.id;
            best_distance = d;
        }
    };
    // The index holds the members themselves: only while it serves this very model.
    const auto box = near_box(points, pointer, radius);
    // A box exists only when there is an index, so the pointer is not null here.
    if (box && points.index->serves(model)) {
        points.index->for_each_member_near(box->x0, box->y0, box->x1, box->y1, consider);
        return best;
    }
    for (const auto& [id, member] : model.members) consider(member);
    return best;
}

std::optional<core::Id> pick_support(const core::Model& model, const NodeScreenPoints& points,
                                     ImVec2 pointer) {
    std::optional<core::Id> best;
    float best_distance = 0.0f;
    for (const auto& [node_id, support] : model.supports) {
        const ImVec2* s = points.find(node_id);
        if (!s) continue;
        const float dx = pointer.x - s->x;
        const float dy = pointer.y - s->y;
        // The hit areas alone decide whether a support qualifies; the distance to its node only
        // ranks those whose areas overlap under the pointer.
        if (!support_hit(support, dx, dy)) continue;
        const float d = std::hypot(dx, dy);
        if (!best || d < best_distance) {
            best = node_id;
            best_distance = d;
        }
    }
    return best;
}

std::optional<HoverTarget> pick_hover(const core::Model& model, const NodeScreenPoints& points,
                                      ImVec2 pointer) {
    // Nodes go first because a member's end lies on its node: 5 px along a member from that node,
    // both are within reach and the node wins.
    if (const auto node = pick_node(points, pointer, node_pick_radius))
        return HoverTarget{HoverTarget::Kind::node, *node};
    if (const auto member = pick_member(model, points, pointer, member_pick_radius))
        return HoverTarget{HoverTarget::Kind::member, *member};
    // Reached only when no node or member is near, such as 20 px below a supported node, where the
    // symbol still answers for it.
    if (const auto node = pick_support(model, points, pointer))
        return HoverTarget{HoverTarget::Kind::node, *node};
    return std::nullopt;
}

namespace {
NodeScreenPoints points_of(const core::Model& model, const CanvasView& view, const CanvasRect& rect) {
    NodeScreenPoints points;
    points.build(model, view, rect);
    return points;
}
}  // namespace

std::optional<core::Id> pick_node(const core::Model& model, const CanvasView& view,
                                  const CanvasRect& rect, ImVec2 pointer, float radius) {
    // The temporary points live until the call returns, and the result is an id by value, so
    // nothing refers to them afterwards.
    return pick_node(points_of(model, view, rect), pointer, radius);
}

std::optional<core::Id> pick_member(const core::Model& model, const CanvasView& view,
                                    const CanvasRect& rect, ImVec2 pointer, float radius) {
    return pick_member(model, points_of(model, view, rect), pointer, radius);
}

std::optional<core::Id> pick_support(const core::Model& model, const CanvasView& view,
                                     const CanvasRect& rect, ImVec2 pointer) {
    return pick_support(model, points_of(model, view, rect), pointer);
}

std::optional<HoverTarget> pick_hover(const core::Model& model, const CanvasView& view,
                                      const CanvasRect& rect, ImVec2 pointer) {
    // The points are built once and shared by the three tests; calling the view overloads in turn
    // would build them up to three times.
    return pick_hover(model, points_of(model, view, rect), pointer);
}

}  // namespace quillbeam::gui
