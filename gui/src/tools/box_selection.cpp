/*
 * Collects what a selection box fully encloses, testing nodes by position and members by their two
 * end nodes.
 */
#include "gui/src/tools/box_selection.hpp"

#include <cmath>

namespace quillbeam::gui {
namespace {

// Points on the edge count as inside. The box needs min no greater than max, or nothing matches.
bool inside(const core::Node& node, const core::Bounds& box) {
    return std::isfinite(node.x) && std::isfinite(node.y) && node.x >= box.min_x && node.x <= box.max_x &&
           node.y >= box.min_y && node.y <= box.max_y;
}

// An id without a node counts as outside, so a member that names one is not selected.
bool node_inside(const core::Model& model, core::Id id, const core::Bounds& box) {
    const auto node = model.nodes.find(id);
    return node != model.nodes.end() && inside(node->second, box);
}

}  // namespace

std::vector<SelectionItem> box_selection_items(const core::Model& model, const core::Bounds& box) {
    std::vector<SelectionItem> items;
    for (const auto& [id, node] : model.nodes)
        if (inside(node, box)) items.push_back({SelectionKind::node, id});
    for (const auto& [id, member] : model.members)
        if (node_inside(model, member.start_node, box) && node_inside(model, member.end_node, box))
            items.push_back({SelectionKind::member, id});
    return items;
}

}  // namespace quillbeam::gui
