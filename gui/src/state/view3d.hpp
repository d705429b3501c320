#pragma once
// The settings of the 3D view, held in the canvas state for as long as the program runs and
// never saved. The 3D view reads and changes them; menus and the shell only leave requests.

#include <cstdint>
#include <optional>

#include "gui/src/state/camera3d.hpp"
#include "gui/src/state/joint_style.hpp"
#include "gui/src/state/owned_scratch.hpp"
#include "gui/src/state/vec3.hpp"

namespace quillbeam::gui {

// The 3D view's kept scenes and reused buffers (defined by the view).
struct View3dScratch;

enum class RenderStyle : std::uint8_t { wireframe = 0, shaded = 1, shaded_with_edges = 2 };

struct View3dState {
    std::optional<double> zoom_request;  // a pending zoom factor from the View menu
    std::optional<Vec3> center_request;  // a pending point to centre the camera on, m
    Camera3d camera;
    double profile_scale = 1.0;  // factor on section dimensions; 1 = true size
    bool show_ghost = true;      // the undeformed structure behind the deformed shape
    bool fit_pending = true;     // fit the camera to the model on the next drawing
    RenderStyle render_style = RenderStyle::shaded_with_edges;
    JointStyle joint_style = JointStyle::automatic;

    // The scenes built for the last drawn model and settings, and the frame's buffers; each
    // state has its own.
    OwnedScratch<View3dScratch> scratch;
};

}  // namespace quillbeam::gui
