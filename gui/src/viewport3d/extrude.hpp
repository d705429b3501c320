#pragma once
// The solid of one member: a ring of the section outline placed in the plane of every
// station, consecutive rings joined by side faces, both ends closed by caps cut to the joint
// trims, and the edge lines drawn in the wireframe and edged styles. World geometry with
// outward normals; what faces the viewer is the painter's business.
//
// A member mesh is kept compact: it stores the world points of its station rings and of its
// end caps, and makes its faces and edge lines from them when they are walked
// (`for_each_face`, `for_each_edge`), in the order the painter keeps for equal depths:
// faces = side triangles (station pair by station pair, loop by loop, edge by edge, two per
// edge), the caps at the first station, the caps at the last; edges = the ring at the first
// station, the ring at the last, the lengthwise lines.

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/src/model/queries.hpp"
#include "gui/src/viewport3d/joints.hpp"
#include "gui/src/viewport3d/mesh_face.hpp"
#include "gui/src/viewport3d/section_mesh.hpp"
#include "gui/src/viewport3d/vec3.hpp"

namespace quillbeam::gui {

// One station of a member: the plane across its axis in which a ring of the outline sits.
// Local frame: t = (direction, 0) along the member, n = (−direction.y, direction.x, 0) its
// left normal, z = (0, 0, 1); a section point (x, y) lies at y along n and x along z.
struct MemberFrame {
    JointTrim trim;          // applies only where end_sign is not 0
    Vec3 position;           // the axis point, m
    core::Vec2 direction{1.0, 0.0};  // unit tangent of the axis in the model plane
    // +1 at the first station of a member with an outline, −1 at its last, 0 elsewhere;
    // turns the joint cut into the member at either end.
    double end_sign = 0.0;

    friend bool operator==(const MemberFrame&, const MemberFrame&) = default;
};

// The world point of section point p at a station with profile scale s: u = y·s, the cut
// a = end_sign · trim_value_at(trim, u) (0 when end_sign is 0), position + a·t + u·n + x·s·z.
Vec3 station_point(const MemberFrame& station, SectionPoint p, double scale);

struct MemberMesh {
    std::shared_ptr<const ExtrusionOutline> outline;
    // Station-major: the points of all loops of station 0, in loop order, then station 1, …
    std::vector<Vec3> rings;
    // The three corners of every cap triangle at the first station, then at the last.
    std::vector<Vec3> cap_corners;
    std::vector<core::Vec2> directions;  // axis direction of every station
    Vec3 first_position;                 // axis points of the end stations
    Vec3 last_position;

    std::size_t station_count() const { return directions.size(); }
    std::size_t ring_size() const { return directions.empty() ? 0 : rings.size() / directions.size(); }
};

// None with fewer than two stations, a profile scale that is not a positive finite number,
// or any face corner or edge end that is not finite.
std::optional<MemberMesh> extrude_member(std::shared_ptr<const ExtrusionOutline> outline,
                                         std::span<const MemberFrame> stations, double scale);

// 2·(stations − 1)·(boundary edges) + 2·(cap triangles).
std::size_t face_count(const MemberMesh& mesh);
// 2·(ring edges) + (stations − 1)·(edge vertices).
std::size_t edge_count(const MemberMesh& mesh);

namespace mesh_detail {
// normalise(n_A + n_B), or n_A when the sum has no length.
Vec3 mean_lateral_normal(core::Vec2 direction_a, core::Vec2 direction_b);
// The two triangles of the quad A0 A1 B1 B0, split along A0–B1, with normal
// normal.y·m + normal.x·z and the quad's centre as reference.
std::array<MeshFace, 2> side_faces(Vec3 a0, Vec3 a1, Vec3 b1, Vec3 b0, SectionPoint normal,
                                   Vec3 m);
// A cap triangle facing away from the member along the end direction e.
MeshFace cap_face(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 end_direction, Vec3 reference);
}  // namespace mesh_detail

// Calls f(const MeshFace&) for every face in mesh order.
template <typename F>
void for_each_face(const MemberMesh& mesh, F&& f) {
    const ExtrusionOutline& o = *mesh.outline;
    const std::size_t stations = mesh.station_count(), ring = mesh.ring_size();
    const std::size_t loops = std::min(o.loops.size(), o.edge_normals.size());
    for (std::size_t k = 0; k + 1 < stations; ++k) {
        const Vec3 m = mesh_detail::mean_lateral_normal(mesh.directions[k], mesh.directions[k + 1]);
        const Vec3* a = mesh.rings.data() + k * ring;
        const Vec3* b = a + ring;
        std::size_t offset = 0;
        for (std::size_t j = 0; j < loops; ++j) {
            const std::size_t n = o.loops[j].size();
            const std::vector<EdgeNormal>& normals = o.edge_normals[j];
            for (std::size_t i = 0; i < n && i < normals.size(); ++i) {
                if (!normals[i].boundary) continue;
                const std::size_t p = offset + i, q = offset + (i + 1) % n;
                const std::array<MeshFace, 2> faces =
                    mesh_detail::side_faces(a[p], a[q], b[q], b[p], normals[i].normal, m);
                f(faces[0]);
                f(faces[1]);
            }
            offset += n;
        }
    }
    const std::size_t caps = mesh.cap_corners.size() / 6;
    const core::Vec2 t0 = mesh.directions.front(), t1 = mesh.directions.back();
    const Vec3 ends[2] = {{-t0.x, -t0.y, 0.0}, {t1.x, t1.y, 0.0}};
    const Vec3 references[2] = {mesh.first_position, mesh.last_position};
    for (std::size_t end = 0; end < 2; ++end) {
        const Vec3* c = mesh.cap_corners.data() + end * 3 * caps;
        for (std::size_t i = 0; i < caps; ++i) {
            f(mesh_detail::cap_face(c[3 * i], c[3 * i + 1], c[3 * i + 2], ends[end],
                                    references[end]));
        }
    }
}

// Calls f(const Vec3& a, const Vec3& b) for every edge line in mesh order.
template <typename F>
void for_each_edge(const MemberMesh& mesh, F&& f) {
    const ExtrusionOutline& o = *mesh.outline;
    const std::size_t stations = mesh.station_count(), ring = mesh.ring_size();
    for (const std::size_t k : {std::size_t{0}, stations - 1}) {
        const Vec3* r = mesh.rings.data() + k * ring;
        std::size_t offset = 0;
        for (const PointList& loop : o.loops) {
            const std::size_t n = loop.size();
            for (std::size_t i = 0; i < n; ++i) f(r[offset + i], r[offset + (i + 1) % n]);
            offset += n;
        }
    }
    const std::size_t loops = std::min(o.loops.size(), o.edge_vertices.size());
    std::size_t offset = 0;
    for (std::size_t j = 0; j < loops; ++j) {
        const std::size_t n = o.loops[j].size();
        for (const std::uint32_t v : o.edge_vertices[j]) {
            if (v >= n) continue;
            for (std::size_t k = 0; k + 1 < stations; ++k) {
                f(mesh.rings[k * ring + offset + v], mesh.rings[(k + 1) * ring + offset + v]);
            }
        }
        offset += n;
    }
}

}  // namespace quillbeam::gui
