/*
 * Checks the outline from which a section is extruded in 3D. Drawings, built by hand or taken from
 * a section, go through extrusion_outline, which moves the loops onto the centroid and adds a
 * normal per edge, cap triangles and the vertices that carry lengthwise lines. The per-loop lists
 * run in parallel: edge_normals[k][i] belongs to the edge from loops[k][i] to the next vertex,
 * wrapping at the end. A drawing without a usable loop gives an empty optional, so the tests
 * dereference the result just where an outline is expected.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/src/model/section.hpp"
#include "gui/src/section_geometry/section_drawing.hpp"
#include "gui/src/viewport3d/section_mesh.hpp"
#include "view3d_fixtures.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;
using quillbeam::gui::testing_helpers::touching_plates;

namespace {

using Indices = std::vector<std::uint32_t>;

// Dereferences without a check, so it must be given only shapes that have an outline; a generic
// section has none.
ExtrusionOutline mesh_outline_of(core::SectionShape shape) {
    return *extrusion_outline(core::new_section(1, "S", std::move(shape)));
}

// Sets just the rings, fills and centroid; bounds and dimension marks keep their defaults, as
// these tests do not need them.
SectionDrawing drawing_with(std::vector<PointList> rings, std::vector<PointList> fills,
                            SectionPoint centroid) {
    SectionDrawing d;
    d.rings = std::move(rings);
    d.fills = std::move(fills);
    d.centroid = centroid;
    return d;
}

}  // namespace

TEST(SectionMesh, ARectangleIsShiftedToItsCentroidWithOutwardNormalsCreasesAndTwoCaps) {
    const PointList rect{{-0.1, 0.0}, {0.1, 0.0}, {0.1, 0.3}, {-0.1, 0.3}};
    const ExtrusionOutline o = *extrusion_outline(drawing_with({rect}, {rect}, {0.0, 0.15}));
    ASSERT_EQ(o.loops.size(), 1u);
    const PointList expected{{-0.1, -0.15}, {0.1, -0.15}, {0.1, 0.15}, {-0.1, 0.15}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(o.loops[0][i].x, expected[i].x);
        EXPECT_DOUBLE_EQ(o.loops[0][i].y, expected[i].y);
    }
    // The distance from the centroid to the farthest vertex: √(0.1² + 0.15²) ≈ 0.1803.
    EXPECT_NEAR(o.radius, 0.18027756377319945, 1e-15);
    const std::vector<SectionPoint> outward{{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(o.edge_normals[0][i].boundary);
        EXPECT_NEAR(o.edge_normals[0][i].normal.x, outward[i].x, 1e-12);
        EXPECT_NEAR(o.edge_normals[0][i].normal.y, outward[i].y, 1e-12);
    }
    // All four corners turn by 90°, so each one is a crease. The single four-sided fill splits
    // into two cap triangles.
    EXPECT_EQ(o.edge_vertices[0], (Indices{0, 1, 2, 3}));
    EXPECT_EQ(o.cap_triangles.size(), 2u);
    // The same from the rectangular section itself.
    EXPECT_EQ(mesh_outline_of(core::RectangularShape{0.2, 0.3}).loops, o.loops);
}

TEST(SectionMesh, RepeatedAndCollapsedLoopsAreCleanedOrDropped) {
    // Loses the second (1, 0) and the closing (0, 0), which leaves a triangle. The flat loop has
    // just two distinct points, encloses nothing and is dropped.
    const PointList repeated{{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 0}};
    const PointList flat{{0, 0}, {2, 0}, {2, 0}, {0, 0}};
    const ExtrusionOutline o = *extrusion_outline(drawing_with({repeated, flat}, {}, {0, 0}));
    ASSERT_EQ(o.loops.size(), 1u);
    EXPECT_EQ(o.loops[0], (PointList{{0, 0}, {1, 0}, {1, 1}}));
    EXPECT_FALSE(extrusion_outline(drawing_with({flat}, {flat}, {0, 0})).has_value());
    EXPECT_FALSE(extrusion_outline(drawing_with({}, {}, {0, 0})).has_value());
    // A loop made only of the centroid has no radius.
    EXPECT_FALSE(extrusion_outline(drawing_with({{{0, 0}, {0, 0}, {0, 0}}}, {}, {0, 0})));
    EXPECT_FALSE(extrusion_outline(core::new_section(1, "G", core::GenericShape{0.01, 1e-5})));
}

TEST(SectionMesh, AHoleFacesIntoItselfWhateverTheWindingOfItsLoop) {
    SectionDrawing d = *section_drawing(
        core::new_section(1, "RHS", core::HollowRectangularShape{0.2, 0.3, 0.01}));
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        SectionDrawing drawing = d;
        // Turns round the inner ring but not the fills, so the normals have to follow the side on
        // which the material lies and not the order of the points.
        if (reversed) std::reverse(drawing.rings[1].begin(), drawing.rings[1].end());
        const ExtrusionOutline o = *extrusion_outline(drawing);
        ASSERT_EQ(o.loops.size(), 2u);
        const PointList& hole = o.loops[1];
        for (std::size_t i = 0; i < hole.size(); ++i) {
            const EdgeNormal& n = o.edge_normals[1][i];
            ASSERT_TRUE(n.boundary);
            const SectionPoint a = hole[i], b = hole[(i + 1) % hole.size()];
            const SectionPoint mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
            // Into the hole: towards the centroid at the origin.
            EXPECT_LT(n.normal.x * mid.x + n.normal.y * mid.y, 0.0);
        }
        // Four wall fills of four corners each, two triangles apiece.
        EXPECT_EQ(o.cap_triangles.size(), 8u);
    }
}

TEST(SectionMesh, TouchingPlatesShareTheirContactEdgeWhichIsNoBoundary) {
    const ExtrusionOutline o = mesh_outline_of(touching_plates());
    // The plates keep a loop each; touching does not merge them into one.
    ASSERT_EQ(o.loops.size(), 2u);
    // The upper plate's two lower corners are welded into the lower plate's top edge.
    ASSERT_EQ(o.loops[0].size(), 6u);
    EXPECT_EQ(o.loops[1].size(), 4u);
    EXPECT_EQ(o.loops[0][3], o.loops[1][1]);  // (0.1, top of the lower plate)
    EXPECT_EQ(o.loops[0][4], o.loops[1][0]);  // (−0.1, …)
    const auto boundary = [](const std::vector<EdgeNormal>& normals) {
        std::vector<bool> out;
        for (const EdgeNormal& n : normals) out.push_back(n.boundary);
        return out;
    };
    // Edge 3 runs between the two welded corners and is edge 0 of the upper plate in the opposite
    // direction. With material on both sides it needs no side face.
    EXPECT_EQ(boundary(o.edge_normals[0]),
              (std::vector<bool>{true, true, true, false, true, true}));
    EXPECT_EQ(boundary(o.edge_normals[1]), (std::vector<bool>{false, true, true, true}));
    // The uncovered stretches of the lower plate's top face still face upwards.
    EXPECT_NEAR(o.edge_normals[0][2].normal.y, 1.0, 1e-12);
    EXPECT_NEAR(o.edge_normals[0][4].normal.y, 1.0, 1e-12);
}

TEST(SectionMesh, LengthwiseEdgeLinesSitAtCreasesOrAtTheQuartersOfASmoothLoop) {
    struct Case {
        const char* name;
        core::SectionShape shape;
        std::vector<Indices> vertices;
    };
    const std::vector<Case> cases = {
        {"circle", core::CircularShape{0.3}, {{0, 18, 36, 54}}},
        {"pipe", core::HollowCircularShape{0.3, 0.01}, {{0, 18, 36, 54}, {0, 18, 36, 54}}},
        // The eight flange corners: the fillet arcs are 3 to 24 and 29 to 50.
        {"I with fillets", core::IProfileShape{0.3, 0.15, 0.0071, 0.0107, 0.015},
         {{0, 1, 2, 25, 26, 27, 28, 51}}},
        {"I without fillets", core::IProfileShape{0.3, 0.15, 0.0071, 0.0107, 0.0},
         {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mesh_outline_of(c.shape).edge_vertices, c.vertices);
    }
}

TEST(SectionMesh, AnEdgeTooShortToHaveADirectionIsNoBoundary) {
    const double tiny = 1e-10;  // below 1e-8 × the radius
    const PointList loop{{-0.1, -0.15}, {0.1, -0.15}, {0.1, -0.15 + tiny}, {0.1, 0.15}, {-0.1, 0.15}};
    const ExtrusionOutline o = *extrusion_outline(drawing_with({loop}, {}, {0, 0}));
    // The short edge stays in the loop, so the indices do not shift; it just loses its boundary
    // flag. The radius is about 0.18, which puts the limit near 1.8e-9.
    ASSERT_EQ(o.edge_normals[0].size(), 5u);
    EXPECT_FALSE(o.edge_normals[0][1].boundary);
    EXPECT_TRUE(o.edge_normals[0][2].boundary);
    // Vertex i lies between edges i − 1 and i, and one boundary edge is enough. Vertex 0 touches
    // edges 2 and 0, both false; vertices 1 and 2 both touch edge 1.
    const std::vector<EdgeNormal> only_short{{false, {}}, {true, {1, 0}}, {false, {}}};
    EXPECT_FALSE(vertex_on_boundary(only_short, 0));
    EXPECT_TRUE(vertex_on_boundary(only_short, 1));
    EXPECT_TRUE(vertex_on_boundary(only_short, 2));
    // No fills: the loop's winding decides, so a clockwise loop still faces outwards.
    const PointList clockwise{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const std::vector<EdgeNormal> normals = ring_edge_normals(clockwise, {}, 1e-6);
    // Edge 0 climbs the left side of the square, so outwards is −x.
    EXPECT_NEAR(normals[0].normal.x, -1.0, 1e-12);
}
