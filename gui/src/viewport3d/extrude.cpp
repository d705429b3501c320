/*
 * Validates and counts the solid swept along a member's stations, and makes the single side and
 * cap triangles that the header's walkers hand out. extrude_member stores no triangles: it checks
 * ranges and finiteness once and returns a compact description, from which each walk works out the
 * points anew. The overload taking frames packs them into a store of its own and passes through
 * the same checks. The two counts apply the same skips as for_each_face and for_each_edge, so a
 * change to either side has to be made in both.
 */
#include "gui/src/viewport3d/extrude.hpp"

#include <cmath>
#include <utility>
#include <vector>

namespace quillbeam::gui {

namespace mesh_detail {

Vec3 mean_lateral_normal(core::Vec2 direction_a, core::Vec2 direction_b) {
    const Vec3 sum{-direction_a.y - direction_b.y, direction_a.x + direction_b.x, 0.0};
    const double len = length(sum);
    // Opposite directions such as (1, 0) and (-1, 0) cancel out, and dividing by that length would
    // spread NaN into the normals; the first station's normal (0, 1, 0) is used instead.
    if (!std::isfinite(len) || len == 0.0) return {-direction_a.y, direction_a.x, 0.0};
    return (1.0 / len) * sum;
}

std::array<MeshFace, 2> side_faces(Vec3 a0, Vec3 a1, Vec3 b1, Vec3 b0, SectionPoint normal,
                                   Vec3 m) {
    // The same axes as in station_point: section y runs along the lateral normal, section x along
    // world z. A section normal (1, 0) gives (0, 0, 1). The result is not normalised here, so its
    // length follows from the inputs.
    const Vec3 n{normal.y * m.x, normal.y * m.y, normal.x};
    const Vec3 centre = 0.25 * (a0 + a1 + b1 + b0);
    // Joint cuts and turning stations can leave the four corners out of one plane, so each half is
    // tested by itself and its last two corners swapped where its winding opposes the normal.
    const bool first_along = dot(cross(a1 - a0, b1 - a0), n) >= 0.0;
    const bool second_along = dot(cross(b1 - a0, b0 - a0), n) >= 0.0;
    return {MeshFace{first_along ? std::array{a0, a1, b1} : std::array{a0, b1, a1}, n, centre},
            MeshFace{second_along ? std::array{a0, b1, b0} : std::array{a0, b0, b1}, n, centre}};
}

MeshFace cap_face(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 end_direction, Vec3 reference) {
    const Vec3 g = cross(p1 - p0, p2 - p0);
    const double len2 = dot(g, g), len = std::sqrt(len2);
    // A triangle without area has no direction of its own and keeps the end direction.
    Vec3 normal = end_direction;
    if (len2 > 0.0 && std::isfinite(len)) {
        normal = (1.0 / len) * g;
        // The normal comes from the corners because a trimmed cap may be tilted; the end direction
        // just picks its side. With g = (-2, 0, 0) and end direction (1, 0, 0) the normal flips to
        // (1, 0, 0), and as g then opposes it, p1 and p2 are swapped below.
        if (dot(normal, end_direction) < 0.0) normal = -normal;
    }
    const std::array corners = dot(g, normal) >= 0.0 ? std::array{p0, p1, p2} : std::array{p0, p2, p1};
    return MeshFace{corners, normal, reference};
}

}  // namespace mesh_detail

std::optional<MemberMesh> extrude_member(std::shared_ptr<const ExtrusionOutline> outline,
                                         std::shared_ptr<const StationStore> store, std::uint32_t first,
                                         std::uint32_t count, std::uint32_t first_direction, std::uint32_t end,
                                         double scale) {
    // The sums are made in std::size_t, so where that is wider than 32 bits a large `first` plus
    // `count` cannot wrap round and pass the range check.
    if (!outline || !store || count < 2 || std::size_t{first} + count > store->positions.size() ||
        std::size_t{first_direction} + count > store->directions.size() || end >= store->ends.size() ||
        !std::isfinite(scale) || !(scale > 0.0)) {
        return std::nullopt;
    }
    // Bound before the pointer is moved; the mesh then owns the same outline, so the reference
    // stays good.
    const ExtrusionOutline& o = *outline;
    MemberMesh mesh{std::move(outline), std::move(store), first, count, first_direction, end, scale};

    // Every point some face or edge line is made of must be finite. At the end stations every
    // loop point is on a ring edge, and the caps add the cap corners; at the interior ones
    // only the points of boundary edges and of lengthwise lines are used.
    for (const std::size_t k : {std::size_t{0}, std::size_t{count} - 1}) {
        const MemberFrame s = mesh.station(k);
        for (const PointList& loop : o.loops) {
            for (const SectionPoint& p : loop) {
                if (!is_finite(station_point(s, p, scale))) return std::nullopt;
            }
        }
        for (const auto& triangle : o.cap_triangles) {
            for (const SectionPoint& q : triangle) {
                if (!is_finite(station_point(s, q, scale))) return std::nullopt;
            }
        }
    }
    std::vector<SectionPoint> used;
    for (std::size_t j = 0; j < o.loops.size(); ++j) {
        const PointList& loop = o.loops[j];
        // Flags rather than a list, so that a point shared by two edges is checked once per
        // station. In a loop of four, boundary edge 3 marks points 3 and 0.
        std::vector<char> on(loop.size(), 0);
        if (j < o.edge_normals.size()) {
            for (std::size_t i = 0; i < loop.size() && i < o.edge_normals[j].size(); ++i) {
                if (o.edge_normals[j][i].boundary) on[i] = on[(i + 1) % loop.size()] = 1;
            }
        }
        if (j < o.edge_vertices.size()) {
            for (const std::uint32_t v : o.edge_vertices[j]) {
                if (v < loop.size()) on[v] = 1;
            }
        }
        for (std::size_t i = 0; i < loop.size(); ++i) {
            if (on[i]) used.push_back(loop[i]);
        }
    }
    for (std::size_t k = 1; k + 1 < count; ++k) {
        const MemberFrame s = mesh.station(k);
        for (const SectionPoint& p : used) {
            if (!is_finite(station_point(s, p, scale))) return std::nullopt;
        }
    }
    return mesh;
}

std::optional<MemberMesh> extrude_member(std::shared_ptr<const ExtrusionOutline> outline,
                                         std::vector<MemberFrame> stations, double scale) {
    // Checked here as well because front() and back() below need a station to exist.
    if (stations.size() < 2) return std::nullopt;
    auto store = std::make_shared<StationStore>();
    for (const MemberFrame& s : stations) {
        store->positions.push_back(s.position);
        store->directions.push_back(s.direction);
    }
    store->ends.push_back({{stations.front().trim, stations.back().trim},
                           {stations.front().end_sign, stations.back().end_sign}});
    const auto count = static_cast<std::uint32_t>(stations.size());
    return extrude_member(std::move(outline), std::move(store), 0, count, 0, 0, scale);
}

std::size_t face_count(const MemberMesh& mesh) {
    const ExtrusionOutline& o = *mesh.outline;
    std::size_t boundary = 0;
    for (std::size_t j = 0; j < o.loops.size() && j < o.edge_normals.size(); ++j) {
        const std::size_t n = std::min(o.loops[j].size(), o.edge_normals[j].size());
        for (std::size_t i = 0; i < n; ++i) boundary += o.edge_normals[j][i].boundary ? 1 : 0;
    }
    // Relies on the two or more stations that extrude_member demands, as the subtraction is
    // unsigned. Four boundary edges, three stations and two cap triangles give 2·2·4 + 2·2 = 20.
    return 2 * (mesh.station_count() - 1) * boundary + 2 * o.cap_triangles.size();
}

std::size_t edge_count(const MemberMesh& mesh) {
    const ExtrusionOutline& o = *mesh.outline;
    std::size_t ring = 0, lines = 0;
    for (const PointList& loop : o.loops) ring += loop.size();
    for (std::size_t j = 0; j < o.loops.size() && j < o.edge_vertices.size(); ++j) {
        for (const std::uint32_t v : o.edge_vertices[j]) lines += v < o.loops[j].size() ? 1 : 0;
    }
    // Ring edges count whether boundary or not. Four loop points, all edge vertices, over three
    // stations give 2·4 + 2·4 = 16.
    return 2 * ring + (mesh.station_count() - 1) * lines;
}

}  // namespace quillbeam::gui
