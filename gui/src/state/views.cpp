/*
 * Small helpers on the canvas state and its snap targets, which keep no state of their own.
 */
#include "gui/src/state/views.hpp"

#include <cmath>
#include <variant>

namespace quillbeam::gui {

core::Vec2 snap_point(const SnapTarget& target) {
    return std::visit([](const auto& t) { return core::Vec2{t.x, t.y}; }, target);
}

CanvasState default_canvas_state() { return CanvasState{}; }

bool grid_origin_shifted(const core::Vec2& origin) {
    constexpr double tolerance = 1e-12;  // m
    return std::abs(origin.x) > tolerance || std::abs(origin.y) > tolerance;
}

void toggle_all_labels(CanvasState& state) {
    // With only the node labels showing, this is false and both go off; the next call turns both
    // on.
    const bool on = !(state.show_node_labels || state.show_member_labels);
    state.show_node_labels = on;
    state.show_member_labels = on;
}

}  // namespace quillbeam::gui
