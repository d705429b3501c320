#pragma once
// A cross-section prepared for sweeping along a member: its outline loops shifted to the
// centroid, how every loop edge faces, the vertices that get a lengthwise edge line, the
// triangles of the end caps and the outline radius.
//
// Section coordinates are metres at true size (the profile scale is applied by the
// extrusion), origin at the centroid: y is the section's height direction (the member's
// lateral direction in the model plane), x its width (out of the model plane).

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/src/model/records.hpp"
#include "gui/src/section_geometry/outlines.hpp"

namespace quillbeam::gui {

struct EdgeNormal {
    // The edge separates material from empty space and is long enough to have a direction.
    bool boundary = false;
    SectionPoint normal;  // unit, away from the material; meaningless when not a boundary

    friend bool operator==(const EdgeNormal&, const EdgeNormal&) = default;
};

struct ExtrusionOutline {
    // Outer boundaries and hole boundaries alike; edge i runs from point i to point i + 1
    // (mod n). A vertex of one loop lying on an edge of another is a vertex of both.
    std::vector<PointList> loops;
    std::vector<std::vector<EdgeNormal>> edge_normals;      // per loop, per edge
    std::vector<std::vector<std::uint32_t>> edge_vertices;  // per loop, ascending
    std::vector<std::array<SectionPoint, 3>> cap_triangles; // the filled area
    double radius = 0.0;  // largest distance of a loop point from the centroid; > 0, finite
};

// None for a generic section, a section without drawing, one whose loops all collapse, or
// one whose radius is not a positive finite number.
std::optional<ExtrusionOutline> extrusion_outline(const core::Section& section);
// The same preparation from a drawing and its centroid.
std::optional<ExtrusionOutline> extrusion_outline(const SectionDrawing& drawing);

// One per edge. The fill polygons (convex, shifted like the loop) tell on which side of an
// edge the material lies, probed at distance h from the edge's midpoint; without fills, or
// where neither probe hits one, the loop's winding decides.
std::vector<EdgeNormal> ring_edge_normals(const PointList& loop,
                                          std::span<const PointList> fills, double h);

// The vertices at which the extrusion draws lengthwise lines: the crease vertices, or the
// quarter vertices of a smooth loop that has none.
std::vector<std::uint32_t> ring_edge_vertices(const PointList& loop,
                                              std::span<const EdgeNormal> normals);
// Boundary vertices where the outline turns by more than 25°, ascending.
std::vector<std::uint32_t> crease_vertex_indices(const PointList& loop,
                                                 std::span<const EdgeNormal> normals);
// floor(k·n/4) for k = 0 … 3, each kept when it is a boundary vertex.
std::vector<std::uint32_t> quarter_vertex_indices(std::size_t n,
                                                  std::span<const EdgeNormal> normals);
// The loop turns by more than 25° at vertex i; a zero-length neighbour edge is not sharp.
bool ring_corner_is_sharp(const PointList& loop, std::size_t i);
// The edge leaving or the edge arriving at vertex i is a boundary.
bool vertex_on_boundary(std::span<const EdgeNormal> normals, std::size_t i);

}  // namespace quillbeam::gui
