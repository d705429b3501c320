/*
 * Turns a pointer position into a snap target by trying a node, then the drawn grid, then the
 * plain model point.
 */
#include "gui/src/viewport/snap.hpp"

#include <cmath>

#include "gui/src/viewport/picking.hpp"
#include "gui/src/viewport/view.hpp"

namespace quillbeam::gui {

double snap_to_grid_line(double c, double spacing, double origin) {
    // With spacing 0.5 and origin 0.1, c = 2.34 is 4.48 steps away, rounds to 4 and gives 2.1.
    const double on_line = std::round((c - origin) / spacing) * spacing + origin;
    return std::round(on_line * 1e9) / 1e9 + 0.0;
}

SnapTarget snap_pointer(const core::Model& model, const NodeScreenPoints& points,
                        const CanvasRect& rect, ImVec2 pointer, const SnapSettings& settings) {
    if (settings.to_nodes) {
        if (const auto id = pick_node(points, pointer, settings.snap_radius)) {
            const auto node = model.nodes.find(*id);
            // Uses the node's stored coordinates, not the pointer's; an id the model lacks falls
            // through to the grid.
            if (node != model.nodes.end()) return SnapNode{*id, node->second.x, node->second.y};
        }
    }
    const core::Vec2 p = screen_to_model(points.view, rect, pointer);
    if (settings.to_grid && settings.drawn_grid) {
        const double g = *settings.drawn_grid;
        const core::Vec2 o = settings.grid_origin;
        if (std::isfinite(g) && g > 0.0 && std::isfinite(p.x) && std::isfinite(p.y) &&
            std::isfinite(o.x) && std::isfinite(o.y)) {
            const double x = snap_to_grid_line(p.x, g, o.x);
            const double y = snap_to_grid_line(p.y, g, o.y);
            // Checked again because finite input can still overflow: 1e300 × 1e9 is infinite.
            if (std::isfinite(x) && std::isfinite(y)) return SnapGrid{x, y};
        }
    }
    return SnapFree{p.x, p.y};
}

}  // namespace quillbeam::gui
