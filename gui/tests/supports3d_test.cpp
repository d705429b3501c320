#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "gui/src/viewport3d/scene.hpp"
#include "gui/src/viewport3d/solids.hpp"
#include "gui/src/viewport3d/supports3d.hpp"
#include "view3d_fixtures.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;
using namespace quillbeam::gui::testing_helpers;

namespace {

core::Support support(bool ux, bool uy, bool rz, double kx = 0, double ky = 0, double krz = 0,
                      double angle = 0) {
    return core::Support{ux, uy, rz, core::Springs{kx, ky, krz}, angle};
}

struct Extent {
    double min_x = INFINITY, max_x = -INFINITY, min_y = INFINITY, max_y = -INFINITY;
};

Extent extent_of(const SupportMesh& mesh) {
    Extent e;
    for (const MeshFace& f : mesh.faces) {
        for (const Vec3& p : f.corners) {
            e.min_x = std::min(e.min_x, p.x);
            e.max_x = std::max(e.max_x, p.x);
            e.min_y = std::min(e.min_y, p.y);
            e.max_y = std::max(e.max_y, p.y);
        }
    }
    return e;
}

}  // namespace

TEST(SupportSymbols, EverySymbolIsMadeOfOutwardTrianglesWithItsPrimitivesAndLines) {
    struct Case {
        const char* name;
        core::Support support;
        std::size_t faces, edges, lines;
    };
    // Block and wedge: 12 triangles, 12 edges; cylinder: 48 triangles, 24 edges.
    const Case cases[] = {
        {"nothing", support(false, false, false), 0, 0, 0},
        {"fixed", support(true, true, true), 24, 24, 0},
        {"pinned", support(true, true, false), 72, 48, 0},
        {"pinned with a rotational spring", support(true, true, false, 0, 0, 5e3), 72, 48, 36},
        {"roller X", support(false, true, false), 168, 96, 0},
        {"roller Y", support(true, false, false), 168, 96, 0},
        {"custom", support(false, false, true), 12, 12, 0},
        {"custom ux rz", support(true, false, true), 12, 12, 0},
        {"fixed with kx and ky", support(true, true, true, 1e6, 2e6), 48, 48, 70},
        {"springs only", support(false, false, false, 1e6, 0, 1.0), 12, 12, 71},
        {"bad springs", support(false, false, false, -1, std::nan(""), HUGE_VAL), 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SupportMesh mesh = support_mesh(c.support, {1, 2, 0}, 0.5);
        EXPECT_EQ(mesh.faces.size(), c.faces);
        EXPECT_EQ(mesh.edges.size(), c.edges);
        EXPECT_EQ(mesh.lines.size(), c.lines);
        for (const MeshFace& f : mesh.faces) {
            EXPECT_GT(winding(f), 0.0);
            EXPECT_NEAR(length(f.normal), 1.0, 1e-12);
        }
    }
}

TEST(SupportSymbols, CoilAndSpiralRunFromTheNode) {
    const SupportMesh coil = support_mesh(support(false, false, false, 0, 1e5), {0, 0, 0}, 1.0);
    ASSERT_EQ(coil.lines.size(), 35u);  // 36 points
    EXPECT_EQ(coil.lines.front().a, (Vec3{0, 0, 0}));
    EXPECT_NEAR(coil.lines.back().b.y, -1.09, 1e-12);  // on the plate's face below the node
    EXPECT_NEAR(coil.lines.back().b.x, 0.0, 1e-12);
    const SupportMesh spiral = support_mesh(support(false, false, false, 0, 0, 1.0), {0, 0, 0}, 1.0);
    ASSERT_EQ(spiral.lines.size(), 36u);  // 37 points
    EXPECT_NEAR(spiral.lines.front().a.x, 0.18, 1e-12);
    EXPECT_NEAR(std::hypot(spiral.lines.back().b.x, spiral.lines.back().b.y), 0.52, 1e-12);
}

TEST(SupportSymbols, RollersStandBelowOrBesideTheNodeAndTurnWithTheSupport) {
    const double s = 1.0;
    const Extent x_roller = extent_of(support_mesh(support(false, true, false), {0, 0, 0}, s));
    EXPECT_NEAR(x_roller.min_y, -1.14, 1e-12);  // the base plate's underside
    EXPECT_NEAR(x_roller.max_x, 0.72, 1e-12);
    const Extent y_roller = extent_of(support_mesh(support(true, false, false), {0, 0, 0}, s));
    EXPECT_NEAR(y_roller.min_x, -1.14, 1e-12);  // beside the node on the −x side
    EXPECT_NEAR(y_roller.max_x, 0.15, 1e-12);   // only the pin reaches past the node
    EXPECT_NEAR(y_roller.min_y, -0.72, 1e-12);
    EXPECT_NEAR(y_roller.max_y, 0.72, 1e-12);
    // The two rollers one above the other, at y = ±0.28.
    const SupportMesh y_mesh = support_mesh(support(true, false, false), {0, 0, 0}, s);
    const auto at = [&](double y) {
        return std::count_if(y_mesh.faces.begin(), y_mesh.faces.end(), [&](const MeshFace& f) {
            return std::abs(f.reference.x + 0.84) < 1e-9 && std::abs(f.reference.y - y) < 1e-9;
        });
    };
    EXPECT_EQ(at(0.28), 24);  // the two caps' fan triangles of each roller
    EXPECT_EQ(at(-0.28), 24);

    // Turned by 30°: the same symbol rotated about the node in the model plane.
    const double a = std::numbers::pi / 6;
    const Vec3 node{2, 1, 0};
    const SupportMesh flat = support_mesh(support(false, true, false, 1e3), node, s);
    const SupportMesh turned = support_mesh(support(false, true, false, 1e3, 0, 0, a), node, s);
    ASSERT_EQ(flat.faces.size(), turned.faces.size());
    for (std::size_t i = 0; i < flat.faces.size(); ++i) {
        for (int k = 0; k < 3; ++k) {
            const Vec3 p = flat.faces[i].corners[k] - node;
            const Vec3 q = turned.faces[i].corners[k] - node;
            EXPECT_NEAR(q.x, std::cos(a) * p.x - std::sin(a) * p.y, 1e-12);
            EXPECT_NEAR(q.y, std::sin(a) * p.x + std::cos(a) * p.y, 1e-12);
        }
    }
    // An angle that is not finite draws as angle 0, the horizontal spring's plate included.
    const SupportMesh nan_angle =
        support_mesh(support(false, true, false, 1e3, 0, 0, std::nan("")), node, s);
    EXPECT_EQ(nan_angle.faces, flat.faces);
    EXPECT_EQ(nan_angle.lines, flat.lines);
}

TEST(SupportSymbols, BadSizesOrPositionsGiveAnEmptySymbol) {
    for (const double size : {0.0, -1.0, std::nan(""), HUGE_VAL}) {
        EXPECT_TRUE(support_mesh(support(true, true, true, 1, 1, 1), {0, 0, 0}, size).faces.empty());
    }
    const SupportMesh far = support_mesh(support(true, true, true, 1, 1, 1), {HUGE_VAL, 0, 0}, 1.0);
    EXPECT_TRUE(far.faces.empty() && far.edges.empty() && far.lines.empty());
}

// Block supports alike in a straight row, their blocks overlapping, are drawn as few stretched
// symbols that together take the place of the row's; others, and rows whose supports stand
// apart, keep a symbol each.
TEST(SupportSymbols, RowsOfOverlappingBlockSupportsAreDrawnAsFewStretchedSymbols) {
    // D = 100 m: symbols of 3 m, the clamp's shorter block 2.76 m long, rows at most 2.5 m.
    constexpr double diagonal = 100.0;
    struct Case {
        const char* name;
        core::Support support;
        double spacing;          // m between next nodes along x
        bool stagger;            // every other node 0.5 m higher
        std::size_t symbols;
    };
    const Case cases[] = {
        {"clamps 1 m apart", support(true, true, true), 1.0, false, 3},  // 0–2, 3–5, 6
        {"cubes 0.5 m apart", support(false, false, true), 0.5, false, 2},  // shorter block 1.68 m
        {"clamps 3 m apart", support(true, true, true), 3.0, false, 7},
        {"clamps on two lines", support(true, true, true), 1.0, true, 4},  // 0–2 and 4–6, 1–3 and 5
        {"pins 1 m apart", support(true, true, false), 1.0, false, 7},
        {"clamps with a spring", support(true, true, true, 1e6), 1.0, false, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::Model model;
        std::map<core::Id, Vec3> nodes;
        std::vector<SupportMesh> one_each;
        for (core::Id id = 1; id <= 7; ++id) {
            const Vec3 at{c.spacing * static_cast<double>(id - 1), c.stagger && id % 2 == 0 ? 0.5 : 0.0, 0.0};
            nodes[id] = at;
            model.supports[id] = c.support;
            one_each.push_back(support_mesh(c.support, at, 0.03 * diagonal));
        }
        const std::vector<SupportMesh> symbols = support_symbols(model, nodes, Scene3d{}, diagonal);
        EXPECT_EQ(symbols.size(), c.symbols);
        // The same room as the symbols one by one: every stretched block lies over blocks of
        // the row, and the row's ends are where they were.
        Extent all, drawn;
        const std::pair<const std::vector<SupportMesh>*, Extent*> sides[] = {{&one_each, &all}, {&symbols, &drawn}};
        for (const auto& [meshes, e] : sides)
            for (const SupportMesh& m : *meshes) {
                const Extent x = extent_of(m);
                e->min_x = std::min(e->min_x, x.min_x), e->max_x = std::max(e->max_x, x.max_x);
                e->min_y = std::min(e->min_y, x.min_y), e->max_y = std::max(e->max_y, x.max_y);
            }
        EXPECT_NEAR(drawn.min_x, all.min_x, 1e-9);
        EXPECT_NEAR(drawn.max_x, all.max_x, 1e-9);
        EXPECT_NEAR(drawn.min_y, all.min_y, 1e-9);
        EXPECT_NEAR(drawn.max_y, all.max_y, 1e-9);
        for (const SupportMesh& m : symbols) EXPECT_EQ(m.faces.size(), one_each.front().faces.size());
    }
}
