#pragma once
// The orbit camera of the 3D view as the view's settings hold it: the eye turns about a target
// at a distance. World: metres, the model plane z = 0, x right, y up, z towards the viewer of
// the front view. The 3D view moves and projects it.

#include "gui/src/state/vec3.hpp"

namespace quillbeam::gui {

struct Camera3d {
    double yaw = 0.7853981633974483;    // rad, about the vertical y axis; [0, 2π) by orbiting
    double pitch = 0.6154797086703875;  // rad, eye above the XZ plane; [−π/2, π/2] by orbiting
    Vec3 target;                        // the point looked at and orbited about, m
    double distance = 20.0;             // eye to target, m; [0.001, 1e7] by zoom and fit
    bool perspective = false;

    friend bool operator==(const Camera3d&, const Camera3d&) = default;
};

}  // namespace quillbeam::gui
