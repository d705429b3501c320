#include "gui/src/viewport3d/supports3d.hpp"

#include <cmath>
#include <numbers>

#include "core/src/model/queries.hpp"

namespace quillbeam::gui {

namespace {

constexpr double pi = std::numbers::pi;

struct Uv {
    double u = 0.0, v = 0.0;
};

// Builds one symbol into a mesh; the axes may be turned for the parts standing beside the
// node.
struct SymbolBuilder {
    SupportMesh& mesh;
    Vec3 origin;
    double size;
    double stretch = 0.0;  // m added to the length of every block along its u axis

    Vec3 at(Vec3 u_axis, Vec3 v_axis, Uv p, double w) const {
        return origin + (size * p.u) * u_axis + (size * p.v) * v_axis + (size * w) * Vec3{0, 0, 1};
    }

    void triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 normal, Vec3 reference) {
        const double len = length(normal);
        if (!std::isfinite(len) || len == 0.0) return;
        const Vec3 n = (1.0 / len) * normal;
        if (dot(cross(b - a, c - a), n) < 0.0) std::swap(b, c);
        mesh.faces.push_back({{a, b, c}, n, reference});
    }

    // The polygon (counter-clockwise in u, v) extruded over w in [−half_length, half_length]:
    // one side face per polygon edge with its outward normal, then the two end faces fanned
    // from `fan_centre` when given, else from the first corner.
    void prism(Vec3 u_axis, Vec3 v_axis, const std::vector<Uv>& polygon, double half_length,
               const Uv* fan_centre, bool lengthwise_edges) {
        const std::size_t n = polygon.size();
        std::vector<Vec3> front, back;
        for (const Uv& p : polygon) {
            front.push_back(at(u_axis, v_axis, p, half_length));
            back.push_back(at(u_axis, v_axis, p, -half_length));
        }
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t next = (k + 1) % n;
            const double du = polygon[next].u - polygon[k].u, dv = polygon[next].v - polygon[k].v;
            const Vec3 normal = dv * u_axis - du * v_axis;
            const Vec3 centre = 0.25 * (front[k] + front[next] + back[next] + back[k]);
            triangle(front[k], back[k], back[next], normal, centre);
            triangle(front[k], back[next], front[next], normal, centre);
        }
        const Vec3 z{0, 0, 1};
        for (const auto& [corners, w] : {std::pair{&front, half_length}, std::pair{&back, -half_length}}) {
            const Vec3 normal = w > 0 ? z : -z;
            if (fan_centre) {
                const Vec3 centre = at(u_axis, v_axis, *fan_centre, w);
                for (std::size_t k = 0; k < n; ++k) {
                    triangle(centre, (*corners)[k], (*corners)[(k + 1) % n], normal, centre);
                }
            } else {
                Vec3 centre{};
                for (const Vec3& c : *corners) centre = centre + (1.0 / n) * c;
                for (std::size_t k = 1; k + 1 < n; ++k) {
                    triangle((*corners)[0], (*corners)[k], (*corners)[k + 1], normal, centre);
                }
            }
            for (std::size_t k = 0; k < n; ++k) mesh.edges.push_back({(*corners)[k], (*corners)[(k + 1) % n]});
        }
        if (lengthwise_edges) {
            for (std::size_t k = 0; k < n; ++k) mesh.edges.push_back({front[k], back[k]});
        }
    }

    // u in [−hu, hu], v in [c − hv, c + hv], w in [−hw, hw].
    void block(Vec3 u_axis, Vec3 v_axis, double c, double hu, double hv, double hw) {
        hu += 0.5 * stretch / size;
        prism(u_axis, v_axis, {{-hu, c - hv}, {hu, c - hv}, {hu, c + hv}, {-hu, c + hv}}, hw,
              nullptr, true);
    }

    // Top half-width a at depth c, bottom half-width b at depth d, w in [−e, e].
    void wedge(Vec3 u_axis, Vec3 v_axis, double a, double b, double c, double d, double e) {
        prism(u_axis, v_axis, {{-a, c}, {a, c}, {b, d}, {-b, d}}, e, nullptr, true);
    }

    // A 12-sided prism about the line (uc, vc) parallel to Z.
    void cylinder(Vec3 u_axis, Vec3 v_axis, double uc, double vc, double r, double h) {
        std::vector<Uv> rim;
        for (int k = 0; k < 12; ++k) {
            const double theta = 2 * pi * k / 12;
            rim.push_back({uc + r * std::cos(theta), vc + r * std::sin(theta)});
        }
        const Uv centre{uc, vc};
        prism(u_axis, v_axis, rim, h, &centre, false);
    }

    // The pin, wedge, rollers and base plate of a roller sliding along u_axis.
    void roller(Vec3 u_axis, Vec3 v_axis) {
        cylinder(u_axis, v_axis, 0, 0, 0.15, 0.42);
        wedge(u_axis, v_axis, 0.14, 0.52, 0.08, 0.70, 0.32);
        cylinder(u_axis, v_axis, -0.28, 0.84, 0.14, 0.38);
        cylinder(u_axis, v_axis, 0.28, 0.84, 0.14, 0.38);
        block(u_axis, v_axis, 1.06, 0.72, 0.08, 0.52);
    }

    void polyline(const std::vector<Vec3>& points) {
        for (std::size_t i = 0; i + 1 < points.size(); ++i) mesh.lines.push_back({points[i], points[i + 1]});
    }

    // Four turns of radius 0.14·S from the node along `direction`, coiling in the plane of
    // `side` and Z, ending 1.09·S away on the face of the spring's plate.
    void coil(Vec3 direction, Vec3 side) {
        const double g = 0.93 * size, l = 0.14 * g, r = 0.14 * size;
        const Vec3 base = origin + (0.16 * size) * direction;
        std::vector<Vec3> points{origin, base + l * direction};
        for (int i = 0; i <= 32; ++i) {
            const double a = i * pi / 4;
            points.push_back(base + (l + (i / 32.0) * (g - 2 * l)) * direction +
                             r * (std::cos(a) * side + std::sin(a) * Vec3{0, 0, 1}));
        }
        points.push_back(base + g * direction);
        polyline(points);
    }

    // One and a half turns about the node from 0.18·S to 0.52·S.
    void spiral(Vec3 u_axis, Vec3 v_axis) {
        std::vector<Vec3> points;
        for (int i = 0; i <= 36; ++i) {
            const double t = i / 36.0, rho = (0.18 + 0.34 * t) * size, psi = 1.5 * 2 * pi * t;
            points.push_back(origin + (rho * std::cos(psi)) * u_axis - (rho * std::sin(psi)) * v_axis);
        }
        polyline(points);
    }
};

bool positive_spring(double k) { return std::isfinite(k) && k > 0.0; }

// Half the length along U of the clamp's shorter block, and of the cube, in S.
constexpr double clamp_short_half = 0.46;
constexpr double cube_half = 0.28;

bool clamp_symbol(const core::Support& s) { return s.ux && s.uy && s.rz; }

}  // namespace

bool block_symbol(const core::Support& s) {
    if (core::support_restraint_count(s) == 0) return false;
    if (core::has_springs(s)) return false;
    const bool pinned = s.ux && s.uy && !s.rz;
    const bool roller = (s.ux != s.uy) && !s.rz;
    return clamp_symbol(s) || !(pinned || roller);
}

double shortest_block(const core::Support& support, double size) {
    if (!block_symbol(support)) return 0.0;
    return 2.0 * (clamp_symbol(support) ? clamp_short_half : cube_half) * size;
}

SupportMesh support_mesh(const core::Support& support, Vec3 node, double size, double stretch) {
    SupportMesh mesh;
    if (!std::isfinite(size) || !(size > 0.0) || !is_finite(node)) return mesh;
    const double phi = std::isfinite(support.angle) ? support.angle : 0.0;
    const Vec3 u{std::cos(phi), std::sin(phi), 0.0};
    const Vec3 v{std::sin(phi), -std::cos(phi), 0.0};
    // The turned axes of the parts beside the node: depth along −U.
    const Vec3 side_u = v, side_v = -u;
    SymbolBuilder b{mesh, node, size, block_symbol(support) && std::isfinite(stretch) && stretch > 0.0 ? stretch : 0.0};

    if (core::support_restraint_count(support) > 0) {
        if (clamp_symbol(support)) {
            b.block(u, v, 0.11, clamp_short_half, 0.11, 0.40);
            b.block(u, v, 0.34, 0.72, 0.12, 0.58);
        } else if (support.ux && support.uy) {
            b.cylinder(u, v, 0, 0, 0.16, 0.44);
            b.wedge(u, v, 0.14, 0.56, 0.08, 0.84, 0.34);
            b.block(u, v, 0.95, 0.72, 0.11, 0.54);
        } else if (support.uy && !support.ux && !support.rz) {
            b.roller(u, v);
        } else if (support.ux && !support.uy && !support.rz) {
            b.roller(side_u, side_v);
        } else {
            b.block(u, v, 0, cube_half, 0.28, 0.28);
        }
    }
    if (positive_spring(support.springs.kx)) {
        b.coil(-u, v);
        b.block(side_u, side_v, 1.15, 0.36, 0.06, 0.36);
    }
    if (positive_spring(support.springs.ky)) {
        b.coil(v, u);
        b.block(u, v, 1.15, 0.36, 0.06, 0.36);
    }
    if (positive_spring(support.springs.krz)) b.spiral(u, v);
    return mesh;
}

}  // namespace quillbeam::gui
