/*
 * Prepares a section drawing for extrusion. Points are first shifted to the centroid and cleaned
 * of repeats, then touching loops are welded, and after that the normals and line vertices are
 * worked out. That order matters: normals and vertex lists are indexed by the edges and points of
 * the welded loops, so a vertex added later would put them out of step. The fill polygons take the
 * same shift, since they are probed in the loops' coordinates and also supply the cap triangles.
 */
#include "gui/src/viewport3d/section_mesh.hpp"

#include <algorithm>
#include <cmath>
#include <compare>
#include <utility>

#include "gui/src/section_geometry/section_drawing.hpp"

namespace quillbeam::gui {

namespace {

SectionPoint operator-(SectionPoint a, SectionPoint b) { return {a.x - b.x, a.y - b.y}; }
double section_dot(SectionPoint a, SectionPoint b) { return a.x * b.x + a.y * b.y; }
double cross(SectionPoint a, SectionPoint b) { return a.x * b.y - a.y * b.x; }

// Consecutive equal points once, and no trailing copies of the first point.
void drop_repeats(PointList& loop) {
    // A loop closes implicitly from its last point to its first, so a stored copy of the first
    // point at the end would add an edge of zero length. Equality is exact here; points that
    // nearly coincide stay.
    loop.erase(std::unique(loop.begin(), loop.end()), loop.end());
    while (loop.size() > 1 && loop.back() == loop.front()) loop.pop_back();
}

// Every point of the other loops that lies on an edge of a loop becomes a vertex of it, so
// that loops touching along a stretch share their vertices there.
std::vector<PointList> weld_loops(const std::vector<PointList>& loops) {
    double largest = 0.0;
    for (const PointList& loop : loops) {
        for (const SectionPoint& p : loop) {
            largest = std::fmax(largest, std::fmax(std::abs(p.x), std::abs(p.y)));
        }
    }
    // Relative to the largest coordinate, so welding works alike at any section size: with 0.3 m
    // as the largest, points within 3e-10 m of an edge count as on it.
    const double tol = 1e-9 * largest;

    std::vector<PointList> welded;
    welded.reserve(loops.size());
    std::vector<std::pair<double, SectionPoint>> on_edge;
    for (std::size_t j = 0; j < loops.size(); ++j) {
        const PointList& loop = loops[j];
        PointList out;
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const SectionPoint a = loop[i], d = loop[(i + 1) % loop.size()] - a;
            const double len2 = section_dot(d, d), len = std::sqrt(len2);
            out.push_back(a);
            on_edge.clear();
            for (std::size_t other = 0; other < loops.size(); ++other) {
                if (other == j) continue;
                for (const SectionPoint& p : loops[other]) {
                    // t is the place of p along the edge, 0 at its start and 1 at its end. For the
                    // edge (0, 0) to (4, 0) and p = (1, 0), t is 4 / 16 = 0.25, with 1 m before p
                    // and 3 m after it, so p is inserted. Points within tol of either end are left
                    // out, as they would create tiny edges next to an existing vertex.
                    const double t = section_dot(p - a, d) / len2;
                    if (tol < t * len && std::abs(cross(p - a, d)) / len <= tol &&
                        tol < (1.0 - t) * len) {
                        on_edge.emplace_back(t, p);
                    }
                }
            }
            // Points are found in the order of the other loops, but must be inserted in the edge's
            // own direction or the outline would double back on itself.
            std::stable_sort(on_edge.begin(), on_edge.end(), [](const auto& l, const auto& r) {
                return std::strong_order(l.first, r.first) < 0;
            });
            for (const auto& [t, p] : on_edge) out.push_back(p);
        }
        // A corner shared by two other loops is inserted twice at the same t; this merges the
        // exact copies.
        drop_repeats(out);
        welded.push_back(std::move(out));
    }
    return welded;
}

// Inside a convex polygon, with edges h or less away counting as inside.
bool inside_convex(SectionPoint q, const PointList& polygon, double h2) {
    // The polygon may wind either way, so both signs are tracked: q is outside once it lies
    // clearly left of one edge and clearly right of another. c is the edge's length times q's
    // distance from its line, hence the comparison with a squared length.
    bool left = false, right = false;
    for (std::size_t k = 0; k < polygon.size(); ++k) {
        const SectionPoint e = polygon[(k + 1) % polygon.size()] - polygon[k];
        const double c = cross(e, q - polygon[k]);
        left = left || c > h2;
        right = right || c < -h2;
        if (left && right) return false;
    }
    return true;
}

bool in_material(SectionPoint q, std::span<const PointList> fills, double h2) {
    return std::any_of(fills.begin(), fills.end(), [&](const PointList& polygon) {
        // An empty or one-point polygon never produces both signs and would count as holding any
        // point.
        return polygon.size() >= 3 && inside_convex(q, polygon, h2);
    });
}

}  // namespace

std::vector<EdgeNormal> ring_edge_normals(const PointList& loop,
                                          std::span<const PointList> fills, double h) {
    const std::size_t n = loop.size();
    double twice_area = 0.0;
    for (std::size_t i = 0; i < n; ++i) twice_area += cross(loop[i], loop[(i + 1) % n]);
    const bool counter_clockwise = twice_area >= 0.0;
    const double h2 = h * h;

    std::vector<EdgeNormal> normals(n);
    for (std::size_t i = 0; i < n; ++i) {
        const SectionPoint a = loop[i], b = loop[(i + 1) % n], d = b - a;
        const double len = std::hypot(d.x, d.y);
        // Such an edge keeps the default entry, which is not a boundary, so its normal is not to
        // be read.
        if (!std::isfinite(len) || len <= 0.001 * h) continue;
        const SectionPoint r{d.y / len, -d.x / len};  // right of the edge
        const SectionPoint minus_r{-r.x, -r.y};
        const SectionPoint mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
        // outer means material right of the edge, inner material left of it. Material on one side
        // puts the normal on the other. Material on both sides is a seam, such as where two fills
        // meet, and gets no normal. Since the probes come first, a hole's normals point into the
        // hole whichever way its loop winds.
        const bool outer = in_material({mid.x + h * r.x, mid.y + h * r.y}, fills, h2);
        const bool inner = in_material({mid.x - h * r.x, mid.y - h * r.y}, fills, h2);
        if (inner) {
            if (!outer) normals[i] = {true, r};  // else inside the material: no boundary
        } else if (outer) {
            normals[i] = {true, minus_r};
        } else {
            // Without a hit the loop is taken as an outer outline. Going counter-clockwise, the
            // bottom edge (0, 0) to (1, 0) has r = (0, −1), which points out of the shape.
            normals[i] = {true, counter_clockwise ? r : minus_r};
        }
    }
    return normals;
}

bool vertex_on_boundary(std::span<const EdgeNormal> normals, std::size_t i) {
    const std::size_t n = normals.size();
    // Adding n before subtracting 1 keeps the unsigned index from wrapping at i = 0, where the
    // arriving edge is n − 1.
    return normals[i].boundary || normals[(i + n - 1) % n].boundary;
}

bool ring_corner_is_sharp(const PointList& loop, std::size_t i) {
    const std::size_t n = loop.size();
    const SectionPoint a = loop[i] - loop[(i + n - 1) % n];
    const SectionPoint b = loop[(i + 1) % n] - loop[i];
    // The cosine of the turn between the arriving and the leaving edge: 1 when straight on, 0 at a
    // square corner, which is therefore sharp.
    const double cosine = section_dot(a, b) / (std::hypot(b.x, b.y) * std::hypot(a.x, a.y));
    return 0.9063077870366499 > cosine;  // cos 25°; NaN is not sharp
}

std::vector<std::uint32_t> crease_vertex_indices(const PointList& loop,
                                                 std::span<const EdgeNormal> normals) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < loop.size() && i < normals.size(); ++i) {
        if (vertex_on_boundary(normals, i) && ring_corner_is_sharp(loop, i)) {
            out.push_back(static_cast<std::uint32_t>(i));
        }
    }
    return out;
}

std::vector<std::uint32_t> quarter_vertex_indices(std::size_t n,
                                                  std::span<const EdgeNormal> normals) {
    std::vector<std::uint32_t> out;
    if (n == 0 || normals.size() < n) return out;
    for (std::size_t k = 0; k < 4; ++k) {
        // n = 10 gives 0, 2, 5 and 7.
        const std::size_t i = k * n / 4;
        if (vertex_on_boundary(normals, i)) out.push_back(static_cast<std::uint32_t>(i));
    }
    return out;
}

std::vector<std::uint32_t> ring_edge_vertices(const PointList& loop,
                                              std::span<const EdgeNormal> normals) {
    std::vector<std::uint32_t> creases = crease_vertex_indices(loop, normals);
    // A circle of 24 points turns by 15° at each, so it has no crease and gets lines at 0, 6, 12
    // and 18, as far as those are boundary vertices.
    if (!creases.empty()) return creases;
    return quarter_vertex_indices(loop.size(), normals);
}

std::optional<ExtrusionOutline> extrusion_outline(const SectionDrawing& drawing) {
    const SectionPoint c = drawing.centroid;
    std::vector<PointList> loops;
    for (const PointList& ring : drawing.rings) {
        PointList loop;
        loop.reserve(ring.size());
        for (const SectionPoint& p : ring) loop.push_back(p - c);
        drop_repeats(loop);
        // Fewer than three distinct points enclose no area.
        if (loop.size() > 2) loops.push_back(std::move(loop));
    }
    if (loops.size() >= 2) loops = weld_loops(loops);

    std::vector<PointList> fills;
    fills.reserve(drawing.fills.size());
    for (const PointList& fill : drawing.fills) {
        PointList shifted;
        shifted.reserve(fill.size());
        for (const SectionPoint& p : fill) shifted.push_back(p - c);
        fills.push_back(std::move(shifted));
    }

    double radius = 0.0;
    for (const PointList& loop : loops) {
        // fmax passes over NaN, while an infinite coordinate makes the radius infinite and the
        // outline is refused below.
        for (const SectionPoint& p : loop) radius = std::fmax(radius, std::hypot(p.x, p.y));
    }
    if (loops.empty() || !std::isfinite(radius) || radius <= 0.0) return std::nullopt;
    // Small against the section, so that a probe does not jump across a thin wall: a radius of 0.2
    // m gives 2e-6 m.
    const double h = 1e-5 * radius;  // probe distance

    ExtrusionOutline out;
    out.radius = radius;
    for (const PointList& loop : loops) {
        out.edge_normals.push_back(ring_edge_normals(loop, fills, h));
        out.edge_vertices.push_back(ring_edge_vertices(loop, out.edge_normals.back()));
    }
    for (const PointList& fill : fills) {
        // A fan from the first point, which covers the polygon without overlap because it is
        // convex. Four points give two triangles, fewer than three give none.
        for (std::size_t i = 1; i + 1 < fill.size(); ++i) {
            out.cap_triangles.push_back({fill[0], fill[i], fill[i + 1]});
        }
    }
    // Moved last, since the loops are read up to here.
    out.loops = std::move(loops);
    return out;
}

std::optional<ExtrusionOutline> extrusion_outline(const core::Section& section) {
    if (std::holds_alternative<core::GenericShape>(section.shape)) return std::nullopt;
    const std::optional<SectionDrawing> drawing = section_drawing(section);
    if (!drawing) return std::nullopt;
    return extrusion_outline(*drawing);
}

}  // namespace quillbeam::gui
