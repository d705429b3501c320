/*
 * Boxes grow one point at a time from no box at all, so input without a finite point gives none
 * instead of a box at the origin. scene_bounds boxes the scene's points this way; view_fit_box
 * takes such a box and merges it with one grown from the model's nodes, falling back to whichever
 * exists.
 */
#include "gui/src/viewport3d/scene_bounds.hpp"

#include <algorithm>
#include <cmath>

namespace quillbeam::gui {

namespace {

void take_in(std::optional<Bounds3>& box, Vec3 p) {
    if (!is_finite(p)) return;
    if (!box) {
        box = Bounds3{p, p};
        return;
    }
    box->min = {std::min(box->min.x, p.x), std::min(box->min.y, p.y), std::min(box->min.z, p.z)};
    box->max = {std::max(box->max.x, p.x), std::max(box->max.y, p.y), std::max(box->max.z, p.z)};
}

}  // namespace

std::optional<Bounds3> scene_bounds(std::span<const SceneMember> members) {
    std::optional<Bounds3> box;
    for_each_scene_point(members, [&](const Vec3& p) { take_in(box, p); });
    return box;
}

Bounds3 view_fit_box(const std::optional<Bounds3>& scene_box, const core::Model& model) {
    std::optional<Bounds3> nodes;
    for (const auto& [id, node] : model.nodes) {
        if (std::isfinite(node.x) && std::isfinite(node.y)) take_in(nodes, {node.x, node.y, 0.0});
    }
    if (scene_box && nodes) {
        const Bounds3& box = *scene_box;
        Bounds3 widened;
        // A scene from z = 0.2 to 0.5 becomes 0 to 0.5, because the nodes lie at z = 0.
        widened.min = {std::min(box.min.x, nodes->min.x), std::min(box.min.y, nodes->min.y),
                       std::min(box.min.z, 0.0)};
        widened.max = {std::max(box.max.x, nodes->max.x), std::max(box.max.y, nodes->max.y),
                       std::max(box.max.z, 0.0)};
        return widened;
    }
    if (scene_box) return *scene_box;
    if (nodes) return *nodes;
    return Bounds3{{-1.0, -1.0, 0.0}, {10.0, 6.0, 0.0}};
}

}  // namespace quillbeam::gui
