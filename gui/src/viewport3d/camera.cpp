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
