#pragma once
// The box of the 3D scene and the box the view fits its camera to.

#include <optional>
#include <span>

#include "core/src/model/records.hpp"
#include "gui/src/state/vec3.hpp"
#include "gui/src/viewport3d/scene.hpp"

namespace quillbeam::gui {

struct Bounds3 {
    Vec3 min;
    Vec3 max;
    friend bool operator==(const Bounds3&, const Bounds3&) = default;
};

// Every point of the members' centre lines and of the edge lines of their solids, finite or not.
template <typename F>
void for_each_scene_point(std::span<const SceneMember> members, F&& f) {
    for (const SceneMember& m : members) {
        for (const Vec3& p : m.centre_line) f(p);
        if (const auto* solid = std::get_if<member_body::Solid>(&m.body)) {
            for_each_edge(solid->mesh, [&](const Vec3& a, const Vec3& b) {
                f(a);
                f(b);
            });
        }
    }
}

// The smallest box holding every finite point of the members' centre lines and of the edge
// lines of their solids; none without such a point.
std::optional<Bounds3> scene_bounds(std::span<const SceneMember> members);

// The scene box widened in x and y to the nodes with finite coordinates and in z to the
// model plane; without a scene box the nodes' box at z = 0, and without nodes either the
// box (−1, −1, 0) to (10, 6, 0).
Bounds3 view_fit_box(const std::optional<Bounds3>& scene_box, const core::Model& model);

}  // namespace quillbeam::gui
