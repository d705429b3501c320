#pragma once
// The orbit camera of the 3D view: the eye turns about a target at a distance and sees the
// scene orthographically or in perspective with a vertical field of view of 40°. Projection
// of points and segments onto the view rectangle, the facing test, the screen directions of
// the world axes, and the camera moves (orbit, zoom about the pointer, pan, fit).
//
// World: metres, the model plane z = 0, x right, y up, z towards the viewer of the front
// view. Screen: points of the view rectangle, y down. Depth: the distance of a point in
// front of the eye along the viewing axis (m; larger is farther). Non-finite input yields no
// projection, or leaves the camera as it was.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "gui/src/state/camera3d.hpp"
#include "gui/src/state/vec3.hpp"

namespace quillbeam::gui {

enum class ViewPreset : std::uint8_t { iso = 0, front = 1, top = 2, side = 3 };

struct ScreenPoint {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// The view rectangle in screen points.
struct ViewRect {
    float min_x = 0.0f, min_y = 0.0f, max_x = 0.0f, max_y = 0.0f;
    friend bool operator==(const ViewRect&, const ViewRect&) = default;
};

struct ProjectedPoint {
    float x = 0.0f;
    float y = 0.0f;
    double depth = 0.0;  // m in front of the eye
    friend bool operator==(const ProjectedPoint&, const ProjectedPoint&) = default;
};

// The camera's frame and scale for one view rectangle, worked out once and shared by the
// projections, the painter and the pickers of a frame. Points right of the target plane's
// centre map right, points above map up on the screen.
struct CameraProjection {
    Vec3 eye;
    Vec3 right;  // r = (cos yaw, 0, −sin yaw)
    Vec3 up;     // u = (−sin pitch sin yaw, cos pitch, −sin pitch cos yaw)
    Vec3 back;   // b, from the target towards the eye
    double centre_x = 0.0, centre_y = 0.0;
    double scale = 0.0;  // points per metre at the target's depth
    double distance = 0.0;
    double near_depth = 0.0;  // 0.001 · distance; nearer points are not drawn in perspective
    bool perspective = false;

    double depth_of(Vec3 p) const { return dot(eye - p, back); }
    // The point at a known depth; none when a value is not finite.
    // Inline, as the painter projects every ring point of the scene each frame.
    std::optional<ProjectedPoint> at_depth(Vec3 p, double depth) const {
        if (!std::isfinite(depth)) return std::nullopt;
        const double k = perspective ? scale * distance / depth : scale;
        const Vec3 v = p - eye;
        const auto x = static_cast<float>(centre_x + k * dot(v, right));
        const auto y = static_cast<float>(centre_y - k * dot(v, up));
        if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
        return ProjectedPoint{x, y, depth};
    }
    std::optional<ProjectedPoint> point(Vec3 p) const {
        const double d = depth_of(p);
        if (perspective && d < near_depth) return std::nullopt;
        return at_depth(p, d);
    }
    std::optional<std::pair<ProjectedPoint, ProjectedPoint>> segment(Vec3 a, Vec3 b) const;
};

Camera3d default_camera();
// (yaw, pitch): iso (π/4, atan(1/√2)), front (0, 0), top (0, π/2), side (π/2, 0).
std::pair<double, double> preset_angles(ViewPreset preset);

// The camera vectors b, r, u and the scale s = (H/2) / (tan 20° · distance), H the view
// height (at least 1 point).
CameraProjection camera_projection(const Camera3d& camera, const ViewRect& rect);

// A drag to the right moves the near side right; a drag downwards raises the eye.
void orbit_camera(Camera3d& camera, float dx, float dy);
// Distance divided by the factor (clamped); with a pointer the point of the target plane
// under it stays under it. A factor that is not a finite number above 0 changes nothing.
void zoom_camera(Camera3d& camera, double factor, std::optional<ScreenPoint> pointer,
                 const ViewRect& rect);
// The scene follows the pointer.
void pan_camera(Camera3d& camera, float dx, float dy, const ViewRect& rect);
// The sphere about the box, 10 % larger, fills the narrower direction of the view. A box
// with a coordinate that is not finite changes nothing.
void fit_camera(Camera3d& camera, Vec3 lo, Vec3 hi, const ViewRect& rect);
// The same fit into the part `free` of the view `rect` (the part that the view's own controls
// leave uncovered): the sphere fills the narrower direction of `free` and its centre is drawn
// at the centre of `free`. A `free` part that is empty or not inside `rect` fits the whole view.
void fit_camera_in(Camera3d& camera, Vec3 lo, Vec3 hi, const ViewRect& rect, const ViewRect& free);

// A fit to what is drawn: the points are taken one at a time, and `fit` then moves the eye, its
// angles and projection kept, so that every point taken projects into `free` (a part of
// `rect`) shrunk by a twentieth of its size on each side, filling it in one direction and
// centred in the other. In perspective the nearer points take more room, so the eye is placed
// from the points' screen extent, not from a sphere about them; the target is put at the
// middle of their depth range, so that an orbit turns about the model. Nothing but four sums
// per direction is kept: the points are seen once and not stored.
class FrameFit {
public:
    FrameFit(const Camera3d& camera, const ViewRect& rect, const ViewRect& free);
    // A point with a coordinate that is not finite is not taken.
    void take(Vec3 p);
    std::size_t taken() const { return taken_; }
    // False, and the camera unchanged, without a point taken. Points all within a nanometre of
    // one another across the view are framed as fit_camera_in frames a single point.
    bool fit(Camera3d& camera) const;

private:
    Camera3d camera_;
    ViewRect rect_, free_;
    Vec3 right_, up_, back_;
    // Tangents of the free part's edges seen from the eye, with F = H / (2 tan 20°) points per
    // unit of tangent: left a0, right a1 (x = centre + F · tangent), bottom b0, top b1 (y up).
    double a0_ = 0.0, a1_ = 0.0, b0_ = 0.0, b1_ = 0.0;
    // In the camera's axes (x along r, y along u, z along b): the least and greatest x, y, z,
    // and for perspective the greatest x + a1 z, least x + a0 z, greatest y + b1 z, least y + b0 z.
    double lo_x_ = INFINITY, hi_x_ = -INFINITY, lo_y_ = INFINITY, hi_y_ = -INFINITY, lo_z_ = INFINITY, hi_z_ = -INFINITY;
    double right_reach_ = -INFINITY, left_reach_ = INFINITY, top_reach_ = -INFINITY, bottom_reach_ = INFINITY;
    Vec3 first_{};
    std::size_t taken_ = 0;
};

std::optional<ProjectedPoint> project_point(const Camera3d& camera, Vec3 p, const ViewRect& rect);
// In perspective a segment crossing the near depth is cut there; one wholly nearer gives none.
std::optional<std::pair<ProjectedPoint, ProjectedPoint>> project_segment(const Camera3d& camera,
                                                                         Vec3 a, Vec3 b,
                                                                         const ViewRect& rect);
// A face seen exactly edge-on faces away.
bool faces_camera(const Camera3d& camera, Vec3 point_on_face, Vec3 outward_normal);
// Screen directions of the world x, y and z unit vectors (screen y down).
std::array<ScreenPoint, 3> screen_axes(const Camera3d& camera);

}  // namespace quillbeam::gui
