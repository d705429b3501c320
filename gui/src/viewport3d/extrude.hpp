#pragma once
// The solid of one member: a ring of the section outline placed in the plane of every
// station, consecutive rings joined by side faces, both ends closed by caps cut to the joint
// trims, and the edge lines drawn in the wireframe and edged styles. World geometry with
// outward normals; what faces the viewer is the painter's business.
//
// A member mesh is kept compact: it holds its outline (shared by the members of a section)
// and its stretch of the stations of its scene (one store for all), and makes its faces and
// edge lines when they are walked
// (`for_each_face`, `for_each_edge`), in the order the painter keeps for equal depths:
// faces = side triangles (station pair by station pair, loop by loop, edge by edge, two per
// edge), the caps at the first station, the caps at the last; edges = the ring at the first
// station, the ring at the last, the lengthwise lines.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/src/model/queries.hpp"
#include "gui/src/state/vec3.hpp"
#include "gui/src/viewport3d/joints.hpp"
#include "gui/src/viewport3d/mesh_face.hpp"
#include "gui/src/viewport3d/section_mesh.hpp"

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
// Inline: the painter places every ring point of the scene through it each frame.
inline Vec3 station_point(const MemberFrame& station, SectionPoint p, double scale) {
    const double u = p.y * scale;
    const double a = station.end_sign != 0.0 ? station.end_sign * trim_value_at(station.trim, u) : 0.0;
    const core::Vec2 d = station.direction;
    return {station.position.x + a * d.x - u * d.y, station.position.y + a * d.y + u * d.x,
            station.position.z + p.x * scale};
}

// The cuts and end signs of a member's first and last station.
struct MemberEnds {
    std::array<JointTrim, 2> trims;
    std::array<double, 2> signs{};
};

// The stations of the members of a scene, kept together, a member's one after the other: the
// axis point (m) of every station, the unit tangent in the model plane of every station of a
// solid, and the two ends of every solid. Joint cuts apply only at a member's end stations.
struct StationStore {
    std::vector<Vec3> positions;
    std::vector<core::Vec2> directions;
    std::vector<MemberEnds> ends;
};

// The solid of a member, kept as what it is made from: the outline (shared by the members of a
// section), its stretch of the store (shared by the members of a scene) and the profile scale.
// Ring points, faces and edge lines are worked out when they are walked.
struct MemberMesh {
    std::shared_ptr<const ExtrusionOutline> outline;
    std::shared_ptr<const StationStore> store;
    std::uint32_t first = 0;            // its first station's position in the store
    std::uint32_t count = 0;            // its stations
    std::uint32_t first_direction = 0;  // its first station's tangent
    std::uint32_t end = 0;              // its ends
    double scale = 1.0;

    std::size_t station_count() const { return count; }
    std::span<const Vec3> positions() const { return {store->positions.data() + first, count}; }
    std::span<const core::Vec2> directions() const { return {store->directions.data() + first_direction, count}; }
    // Station k: plain between the ends, with its end's cut and sign at either end.
    MemberFrame station(std::size_t k) const {
        MemberFrame s;
        s.position = store->positions[first + k];
        s.direction = store->directions[first_direction + k];
        if (k == 0 || k + 1 == count) {
            const MemberEnds& e = store->ends[end];
            s.trim = e.trims[k == 0 ? 0 : 1];
            s.end_sign = e.signs[k == 0 ? 0 : 1];
        }
        return s;
    }
};

// Point i of loop j of the outline placed at station k.
inline Vec3 ring_point(const MemberMesh& mesh, std::size_t k, std::size_t j, std::size_t i) {
    return station_point(mesh.station(k), mesh.outline->loops[j][i], mesh.scale);
}

// None with fewer than two stations, a profile scale that is not a positive finite number,
// or any face corner or edge end that is not finite. The stations go into a store of the
// mesh's own; the cuts and end signs of interior stations are not kept (they place no cut).
std::optional<MemberMesh> extrude_member(std::shared_ptr<const ExtrusionOutline> outline,
                                         std::vector<MemberFrame> stations, double scale);
// The same of the `count` stations of `store` whose positions start at `first` and tangents at
// `first_direction`, with the ends `end` of the store.
std::optional<MemberMesh> extrude_member(std::shared_ptr<const ExtrusionOutline> outline,
                                         std::shared_ptr<const StationStore> store, std::uint32_t first,
                                         std::uint32_t count, std::uint32_t first_direction, std::uint32_t end,
                                         double scale);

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
    const std::size_t count = mesh.station_count();
    const std::size_t loops = std::min(o.loops.size(), o.edge_normals.size());
    for (std::size_t k = 0; k + 1 < count; ++k) {
        const MemberFrame a = mesh.station(k);
        const MemberFrame b = mesh.station(k + 1);
        const Vec3 m = mesh_detail::mean_lateral_normal(a.direction, b.direction);
        for (std::size_t j = 0; j < loops; ++j) {
            const PointList& loop = o.loops[j];
            const std::vector<EdgeNormal>& normals = o.edge_normals[j];
            for (std::size_t i = 0; i < loop.size() && i < normals.size(); ++i) {
                if (!normals[i].boundary) continue;
                const SectionPoint p = loop[i], q = loop[(i + 1) % loop.size()];
                const std::array<MeshFace, 2> faces = mesh_detail::side_faces(
                    station_point(a, p, mesh.scale), station_point(a, q, mesh.scale),
                    station_point(b, q, mesh.scale), station_point(b, p, mesh.scale),
                    normals[i].normal, m);
                f(faces[0]);
                f(faces[1]);
            }
        }
    }
    for (const bool last : {false, true}) {
        const MemberFrame s = mesh.station(last ? count - 1 : 0);
        const double sign = last ? 1.0 : -1.0;
        const Vec3 e{sign * s.direction.x, sign * s.direction.y, 0.0};
        for (const auto& t : o.cap_triangles) {
            f(mesh_detail::cap_face(station_point(s, t[0], mesh.scale),
                                    station_point(s, t[1], mesh.scale),
                                    station_point(s, t[2], mesh.scale), e, s.position));
        }
    }
}

// Calls f(const Vec3& a, const Vec3& b) for every edge line in mesh order.
template <typename F>
void for_each_edge(const MemberMesh& mesh, F&& f) {
    const ExtrusionOutline& o = *mesh.outline;
    const std::size_t count = mesh.station_count();
    for (const std::size_t k : {std::size_t{0}, count - 1}) {
        const MemberFrame s = mesh.station(k);
        for (const PointList& loop : o.loops) {
            for (std::size_t i = 0; i < loop.size(); ++i) {
                f(station_point(s, loop[i], mesh.scale),
                  station_point(s, loop[(i + 1) % loop.size()], mesh.scale));
            }
        }
    }
    const std::size_t loops = std::min(o.loops.size(), o.edge_vertices.size());
    for (std::size_t j = 0; j < loops; ++j) {
        const PointList& loop = o.loops[j];
        for (const std::uint32_t v : o.edge_vertices[j]) {
            if (v >= loop.size()) continue;
            for (std::size_t k = 0; k + 1 < count; ++k) {
                f(station_point(mesh.station(k), loop[v], mesh.scale),
                  station_point(mesh.station(k + 1), loop[v], mesh.scale));
            }
        }
    }
}

}  // namespace quillbeam::gui
