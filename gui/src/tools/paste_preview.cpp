/*
 * Draws a shifted copy of the clipboard fragment on the canvas without changing the model. Node
 * positions are converted to screen points once and kept by id; members, supports and discs then
 * look their points up there, and anything whose point is missing or unusable is skipped.
 */
#include "gui/src/tools/paste_preview.hpp"

#include <cmath>
#include <unordered_map>
#include <vector>

#include "gui/src/viewport/supports.hpp"
#include "gui/src/viewport/view.hpp"

namespace quillbeam::gui {

void draw_paste_preview(const CanvasInteraction& canvas, const Clipboard& clipboard, core::Vec2 pointer) {
    const double dx = pointer.x - clipboard.base.x;
    const double dy = pointer.y - clipboard.base.y;
    if (!std::isfinite(dx) || !std::isfinite(dy)) return;
    // The light palette has a light background (red channel 128 or more).
    const Color color = canvas.palette.background.r >= 128 ? rgb(202, 138, 4) : rgb(250, 204, 21);
    const ClipboardFragment& fragment = clipboard.fragment;

    std::unordered_map<core::Id, ImVec2> points;
    points.reserve(fragment.nodes.size());
    for (const core::Node& node : fragment.nodes)
        points[node.id] = model_to_screen(canvas.view, canvas.rect, node.x + dx, node.y + dy);
    // The returned pointers refer into the map, which must not gain or lose entries while they are
    // in use.
    const auto point_of = [&](core::Id id) -> const ImVec2* {
        const auto it = points.find(id);
        return it != points.end() && usable(it->second) ? &it->second : nullptr;
    };

    // Declared before the first drawing call, as the clip lasts as long as this local object.
    CanvasClip clip(canvas);
    const Painter& painter = canvas.painter;
    for (const core::Member& member : fragment.members) {
        const ImVec2* a = point_of(member.start_node);
        const ImVec2* b = point_of(member.end_node);
        if (a && b) painter.line(*a, *b, 2.0f, color);
    }
    // One buffer serves all supports and is cleared for each, which avoids an allocation per
    // support.
    std::vector<Shape> shapes;
    for (const auto& [node_id, support] : fragment.supports) {
        const ImVec2* at = point_of(node_id);
        if (!at) continue;
        shapes.clear();
        add_support_shapes(shapes, support, *at, color);
        painter.shapes(shapes);
    }
    // Drawn last so that the discs cover the member ends.
    for (const core::Node& node : fragment.nodes)
        if (const ImVec2* at = point_of(node.id)) painter.disc(*at, 3.5f, color);
}

}  // namespace quillbeam::gui
