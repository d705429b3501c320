#include "gui/src/viewport3d/camera.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillbeam::gui {

namespace {

constexpr double tan_20 = 0.36397023426620234;
constexpr double twenty_degrees = 0.3490658503988659;
constexpr double two_pi = 2.0 * std::numbers::pi;
constexpr double half_pi = std::numbers::pi / 2;
constexpr double closest = 0.001, farthest = 1e7;  // m, camera distance

double view_height(const ViewRect& rect) {
    return std::max(static_cast<double>(rect.max_y - rect.min_y), 1.0);
}

double scale_at(double distance, const ViewRect& rect) {
    return (view_height(rect) / 2) / (tan_20 * distance);
}

Vec3 right_of(const Camera3d& c) { return {std::cos(c.yaw), 0.0, -std::sin(c.yaw)}; }
Vec3 up_of(const Camera3d& c) {
    return {-std::sin(c.pitch) * std::sin(c.yaw), std::cos(c.pitch),
            -std::sin(c.pitch) * std::cos(c.yaw)};
}
Vec3 back_of(const Camera3d& c) {
    return {std::sin(c.yaw) * std::cos(c.pitch), std::sin(c.pitch),
            std::cos(c.yaw) * std::cos(c.pitch)};
}

}  // namespace

Camera3d default_camera() { return Camera3d{}; }

std::pair<double, double> preset_angles(ViewPreset preset) {
    switch (preset) {
        case ViewPreset::front: return {0.0, 0.0};
        case ViewPreset::top: return {0.0, half_pi};
        case ViewPreset::side: return {half_pi, 0.0};
        case ViewPreset::iso: break;
    }
    return {std::numbers::pi / 4, 0.6154797086703875};
}

CameraProjection camera_projection(const Camera3d& camera, const ViewRect& rect) {
    CameraProjection p;
    p.back = back_of(camera);
    p.right = right_of(camera);
    p.up = up_of(camera);
    p.eye = camera.target + camera.distance * p.back;
    p.centre_x = (static_cast<double>(rect.min_x) + rect.max_x) / 2;
    p.centre_y = (static_cast<double>(rect.min_y) + rect.max_y) / 2;
    p.scale = scale_at(camera.distance, rect);
    p.distance = camera.distance;
    p.near_depth = 0.001 * camera.distance;
    p.perspective = camera.perspective;
    return p;
}

std::optional<std::pair<ProjectedPoint, ProjectedPoint>> CameraProjection::segment(Vec3 a,
                                                                                   Vec3 b) const {
    if (!is_finite(a) || !is_finite(b)) return std::nullopt;
    double da = depth_of(a), db = depth_of(b);
    if (perspective) {
        if (da < near_depth && db < near_depth) return std::nullopt;
        if (da < near_depth) {
            a = a + ((near_depth - da) / (db - da)) * (b - a);
            da = near_depth;
        } else if (db < near_depth) {
            b = b + ((near_depth - db) / (da - db)) * (a - b);
            db = near_depth;
        }
    }
    const std::optional<ProjectedPoint> pa = at_depth(a, da);
    const std::optional<ProjectedPoint> pb = at_depth(b, db);
    if (!pa || !pb) return std::nullopt;
    return std::pair{*pa, *pb};
}

void orbit_camera(Camera3d& camera, float dx, float dy) {
    double yaw = std::fmod(camera.yaw - 0.008 * static_cast<double>(dx), two_pi);
    if (yaw < 0.0) yaw += two_pi;
    if (yaw >= two_pi) yaw = 0.0;  // a tiny negative remainder rounds up to 2π
    camera.yaw = yaw;
    camera.pitch = std::clamp(camera.pitch + 0.008 * static_cast<double>(dy), -half_pi, half_pi);
}

void zoom_camera(Camera3d& camera, double factor, std::optional<ScreenPoint> pointer,
                 const ViewRect& rect) {
    if (!std::isfinite(factor) || !(factor > 0.0)) return;
    const double s_old = scale_at(camera.distance, rect);
    camera.distance = std::clamp(camera.distance / factor, closest, farthest);
    const double s_new = scale_at(camera.distance, rect);
    if (!pointer) return;
    const double hx = pointer->x - (static_cast<double>(rect.min_x) + rect.max_x) / 2;
    const double hy = pointer->y - (static_cast<double>(rect.min_y) + rect.max_y) / 2;
    camera.target = camera.target + (hx / s_old - hx / s_new) * right_of(camera) -
                    (hy / s_old - hy / s_new) * up_of(camera);
}

void pan_camera(Camera3d& camera, float dx, float dy, const ViewRect& rect) {
    const double s = scale_at(camera.distance, rect);
    camera.target = camera.target - (static_cast<double>(dx) / s) * right_of(camera) +
                    (static_cast<double>(dy) / s) * up_of(camera);
}

void fit_camera(Camera3d& camera, Vec3 lo, Vec3 hi, const ViewRect& rect) {
    if (!is_finite(lo) || !is_finite(hi)) return;
    camera.target = 0.5 * (lo + hi);
    double radius = length(hi - lo) / 2;
    if (radius <= 1e-9) radius = 1.0;
    const double w = std::max(static_cast<double>(rect.max_x - rect.min_x), 1.0);
    const double h = view_height(rect);
    const double half = std::min(std::atan((w / h) * tan_20), twenty_degrees);
    camera.distance = std::clamp(1.1 * radius / std::sin(half), closest, farthest);
}

void fit_camera_in(Camera3d& camera, Vec3 lo, Vec3 hi, const ViewRect& rect, const ViewRect& free) {
    const bool inside = free.min_x >= rect.min_x && free.min_y >= rect.min_y && free.max_x <= rect.max_x &&
                        free.max_y <= rect.max_y && free.max_x - free.min_x >= 1.0f && free.max_y - free.min_y >= 1.0f;
    if (!inside) {
        fit_camera(camera, lo, hi, rect);
        return;
    }
    if (!is_finite(lo) || !is_finite(hi)) return;
    const Vec3 centre = 0.5 * (lo + hi);
    double radius = length(hi - lo) / 2;
    if (radius <= 1e-9) radius = 1.0;
    // A screen length is tan(angle) · H / (2 tan 20°) at the target's depth, H the view's height.
    const double h = view_height(rect);
    const double w_free = static_cast<double>(free.max_x - free.min_x);
    const double h_free = static_cast<double>(free.max_y - free.min_y);
    const double half = std::min({std::atan((w_free / h) * tan_20), std::atan((h_free / h) * tan_20), twenty_degrees});
    camera.distance = std::clamp(1.1 * radius / std::sin(half), closest, farthest);
    // The target moves so that the centre is drawn at the free part's centre.
    const double s = scale_at(camera.distance, rect);
    const double dx = (static_cast<double>(free.min_x) + free.max_x - rect.min_x - rect.max_x) / 2;
    const double dy = (static_cast<double>(free.min_y) + free.max_y - rect.min_y - rect.max_y) / 2;
    camera.target = centre - (dx / s) * right_of(camera) + (dy / s) * up_of(camera);
}

namespace {

// The part of `rect` a fit frames: `free` when it is a part of `rect` at least a point in each
// direction, else the whole view.
ViewRect fit_area(const ViewRect& rect, const ViewRect& free) {
    const bool inside = free.min_x >= rect.min_x && free.min_y >= rect.min_y && free.max_x <= rect.max_x &&
                        free.max_y <= rect.max_y && free.max_x - free.min_x >= 1.0f && free.max_y - free.min_y >= 1.0f;
    return inside ? free : rect;
}

}  // namespace

FrameFit::FrameFit(const Camera3d& camera, const ViewRect& rect, const ViewRect& free)
    : camera_(camera), rect_(rect), free_(fit_area(rect, free)), right_(right_of(camera)), up_(up_of(camera)),
      back_(back_of(camera)) {
    // A twentieth of the free part on each side stays clear, as the tenth the sphere of a box
    // fit keeps.
    const double w = static_cast<double>(free_.max_x) - free_.min_x, h = static_cast<double>(free_.max_y) - free_.min_y;
    const double x0 = free_.min_x + 0.05 * w, x1 = free_.max_x - 0.05 * w;
    const double y0 = free_.min_y + 0.05 * h, y1 = free_.max_y - 0.05 * h;
    const double f = view_height(rect) / (2 * tan_20);  // points per unit of tangent
    const double cx = (static_cast<double>(rect.min_x) + rect.max_x) / 2;
    const double cy = (static_cast<double>(rect.min_y) + rect.max_y) / 2;
    a0_ = (x0 - cx) / f;
    a1_ = (x1 - cx) / f;
    b0_ = (cy - y1) / f;
    b1_ = (cy - y0) / f;
}

void FrameFit::take(Vec3 p) {
    if (!is_finite(p)) return;
    if (taken_++ == 0) first_ = p;
    const double x = dot(p, right_), y = dot(p, up_), z = dot(p, back_);
    lo_x_ = std::min(lo_x_, x), hi_x_ = std::max(hi_x_, x);
    lo_y_ = std::min(lo_y_, y), hi_y_ = std::max(hi_y_, y);
    lo_z_ = std::min(lo_z_, z), hi_z_ = std::max(hi_z_, z);
    // In perspective, with the eye at (ex, ey, ez) in these axes and the depth ez − z, a point
    // lies right of the left edge when x + a0 z ≥ ex + a0 ez and left of the right edge when
    // x + a1 z ≤ ex + a1 ez; the same in y with b0 and b1.
    right_reach_ = std::max(right_reach_, x + a1_ * z), left_reach_ = std::min(left_reach_, x + a0_ * z);
    top_reach_ = std::max(top_reach_, y + b1_ * z), bottom_reach_ = std::min(bottom_reach_, y + b0_ * z);
}

bool FrameFit::fit(Camera3d& camera) const {
    if (taken_ == 0) return false;
    const double wide = hi_x_ - lo_x_, tall = hi_y_ - lo_y_;
    if (!(std::max(wide, tall) > 1e-9)) {
        camera = camera_;
        fit_camera_in(camera, first_, first_, rect_, free_);
        return true;
    }
    camera = camera_;
    const double f = view_height(rect_) / (2 * tan_20);
    const double mid_z = (lo_z_ + hi_z_) / 2;
    if (!camera.perspective) {
        // x = centre + s · (x − target x): the extent fills (a1 − a0) · F points across.
        const double s_wide = wide > 0.0 ? (a1_ - a0_) * f / wide : INFINITY;
        const double s_tall = tall > 0.0 ? (b1_ - b0_) * f / tall : INFINITY;
        camera.distance = std::clamp(view_height(rect_) / (2 * tan_20 * std::min(s_wide, s_tall)), closest, farthest);
        const double s = scale_at(camera.distance, rect_);
        // The middle of the extent drawn at the middle of the free part.
        const double tx = (lo_x_ + hi_x_) / 2 - f * (a0_ + a1_) / 2 / s;
        const double ty = (lo_y_ + hi_y_) / 2 - f * (b0_ + b1_) / 2 / s;
        camera.target = tx * right_ + ty * up_ + mid_z * back_;
        return true;
    }
    // The nearest eye from which both pairs of edges hold every point, then the eye placed
    // midway between the edges' limits in the direction that has room to spare.
    const double ez = std::max((right_reach_ - left_reach_) / (a1_ - a0_), (top_reach_ - bottom_reach_) / (b1_ - b0_));
    const double ex = ((right_reach_ - a1_ * ez) + (left_reach_ - a0_ * ez)) / 2;
    const double ey = ((top_reach_ - b1_ * ez) + (bottom_reach_ - b0_ * ez)) / 2;
    camera.distance = std::clamp(ez - mid_z, closest, farthest);
    camera.target = ex * right_ + ey * up_ + (ez - camera.distance) * back_;
    return true;
}

std::optional<ProjectedPoint> project_point(const Camera3d& camera, Vec3 p, const ViewRect& rect) {
    return camera_projection(camera, rect).point(p);
}

std::optional<std::pair<ProjectedPoint, ProjectedPoint>> project_segment(const Camera3d& camera,
                                                                         Vec3 a, Vec3 b,
                                                                         const ViewRect& rect) {
    return camera_projection(camera, rect).segment(a, b);
}

bool faces_camera(const Camera3d& camera, Vec3 point_on_face, Vec3 outward_normal) {
    const Vec3 b = back_of(camera);
    if (!camera.perspective) return dot(b, outward_normal) > 0.0;
    const Vec3 eye = camera.target + camera.distance * b;
    return dot(eye - point_on_face, outward_normal) > 0.0;
}

std::array<ScreenPoint, 3> screen_axes(const Camera3d& camera) {
    const Vec3 r = right_of(camera), u = up_of(camera);
    return {ScreenPoint{static_cast<float>(r.x), static_cast<float>(-u.x)},
            ScreenPoint{static_cast<float>(r.y), static_cast<float>(-u.y)},
            ScreenPoint{static_cast<float>(r.z), static_cast<float>(-u.z)}};
}

}  // namespace quillbeam::gui
