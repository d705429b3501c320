/*
 * Maps screen points back to model metres, changes the view by zooming or fitting, and finds where
 * nodes and member ends fall on screen. It all rests on the view's centre, which is drawn at the
 * middle of the canvas rectangle, and its scale in pixels per metre. Zooming and fitting rewrite
 * those values in place, while the lookups only read them and return nothing when a result cannot
 * be drawn.
 */
#include "gui/src/viewport/view.hpp"

#include <algorithm>
#include <cmath>

#include "gui/src/viewport/fit_reach.hpp"

namespace quillbeam::gui {

core::Vec2 screen_to_model(const CanvasView& view, const CanvasRect& rect, ImVec2 screen) {
    const ImVec2 c = rect.centre();
    const float dx = screen.x - c.x;
    const float dy = screen.y - c.y;
    // With the canvas centre at (400, 300), the view centred on the model's origin and a scale of
    // 50, the screen point (500, 200) gives (2, 2): y is subtracted because it grows downwards on
    // screen.
    return {view.centre_x + static_cast<double>(dx) / view.scale,
            view.centre_y - static_cast<double>(dy) / view.scale};
}

void zoom_about_point(CanvasView& view, double factor, ImVec2 pointer, const CanvasRect& rect) {
    // A zero, negative or NaN factor would spoil the scale, by which every later mapping divides
    // or multiplies.
    if (!std::isfinite(factor) || factor <= 0.0) return;
    const double s0 = view.scale;
    // Below the lowest scale only where a fit went there to frame a vast model: zooming out
    // stops, zooming in works.
    const double s1 = std::clamp(s0 * factor, std::min(min_canvas_scale, s0), max_canvas_scale);
    const ImVec2 c = rect.centre();
    const double dx = pointer.x - c.x;
    const double dy = pointer.y - c.y;
    // The point under the pointer is centre_x + dx / scale, so keeping it fixed moves the centre
    // by the difference of the two quotients. At dx = 100, going from 50 to 100 px per metre
    // shifts it by 2 − 1 = 1 m. When the clamp leaves the scale as it was, the shift is zero.
    view.centre_x += dx / s0 - dx / s1;
    view.centre_y += -dy / s0 + dy / s1;
    view.scale = s1;
}

std::optional<core::Bounds> visible_model_rect(const CanvasView& view, const CanvasRect& rect) {
    // Bottom-left and top-right on screen, which are the lowest and highest model corners because
    // y is flipped.
    const core::Vec2 a = screen_to_model(view, rect, ImVec2(rect.min.x, rect.max.y));
    const core::Vec2 b = screen_to_model(view, rect, ImVec2(rect.max.x, rect.min.y));
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y))
        return std::nullopt;
    return core::Bounds{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                        std::max(a.y, b.y)};
}

void fit_rect(CanvasView& view, const core::Bounds& box, const CanvasRect& rect, float margin) {
    // A margin wider than half the canvas would make the free size negative; the floor of 1 px
    // keeps the scale positive.
    const double free_x = std::max(static_cast<double>(rect.width()) - 2.0 * margin, 1.0);
    const double free_y = std::max(static_cast<double>(rect.height()) - 2.0 * margin, 1.0);
    // Halves, so that a box from −1e308 to 1e308 m has an extent and a midpoint.
    const double half_x = std::max(box.max_x * 0.5 - box.min_x * 0.5, 0.5);
    // The floor also keeps a single node or a level row of nodes, whose height is zero, from
    // dividing by zero.
    const double half_y = std::max(box.max_y * 0.5 - box.min_y * 0.5, 0.5);
    // Half the free pixels over half the extent equals the full ratio: 800 px free for 10 m gives
    // 400 / 5 = 80 px per metre.
    const double ratio_x = 0.5 * free_x / half_x;
    const double ratio_y = 0.5 * free_y / half_y;
    // The smaller ratio wins, so the box fits along both axes and the other axis keeps spare room.
    const double ratio = std::isnan(ratio_y) ? ratio_x : std::min(ratio_x, ratio_y);
    view.scale = std::clamp(ratio, lowest_fit_scale(box), max_canvas_scale);
    view.centre_x = box.min_x * 0.5 + box.max_x * 0.5;
    view.centre_y = box.min_y * 0.5 + box.max_y * 0.5;
}

float fit_margin(const CanvasRect& rect) {
    // The cap takes over once the shorter side passes 620 px; at 500 px the margin is 100.
    return std::min(0.2f * std::min(rect.width(), rect.height()), 124.0f);
}

std::optional<ImVec2> node_point(const CanvasView& view, const CanvasRect& rect, const core::Node& node) {
    if (!std::isfinite(node.x) || !std::isfinite(node.y)) return std::nullopt;
    const ImVec2 p = model_to_screen(view, rect, node.x, node.y);
    // Finite model coordinates are not enough: 1e39 m is a valid double but lies beyond the range
    // of a float at a scale of 1.
    if (!usable(p)) return std::nullopt;
    return p;
}

std::optional<ImVec2> node_screen_point(const core::Model& model, const CanvasView& view,
                                        const CanvasRect& rect, core::Id node_id) {
    const auto found = model.nodes.find(node_id);
    if (found == model.nodes.end()) return std::nullopt;
    return node_point(view, rect, found->second);
}

std::optional<ImVec2> member_direction_from_node(const core::Model& model, const CanvasView& view,
                                                 const CanvasRect& rect, core::Id member_id,
                                                 core::Id node_id, ImVec2 node_screen) {
    const auto found = model.members.find(member_id);
    if (found == model.members.end()) return std::nullopt;
    const core::Member& member = found->second;
    const core::Id far_id = member.start_node != node_id ? member.start_node : member.end_node;
    const auto far = node_screen_point(model, view, rect, far_id);
    if (!far) return std::nullopt;
    const float dx = far->x - node_screen.x;
    const float dy = far->y - node_screen.y;
    const float length = std::hypot(dx, dy);
    // Two nearly coincident points give no reliable direction, and the negated test refuses a NaN
    // length too. An offset of (3, 4) has length 5 and returns (0.6, 0.8).
    if (!(length > 0.5f)) return std::nullopt;
    return ImVec2(dx / length, dy / length);
}

}  // namespace quillbeam::gui
