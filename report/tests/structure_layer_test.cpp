/*
 * Checks the drawing of members, end releases, names, supports and springs by searching the SVG
 * text for exact coordinates. Small models go through structure() or support_drawing(), which
 * share one page transform, and the tests then look for literal fragments or count elements. A
 * model point (X, Y) lands at x = 100 + 10·X and y = 500 − 10·Y, so the expected strings depend on
 * that transform, on the palette and on two-decimal numbers. The spiral is checked point by point
 * instead, and dangling references through a writer whose skip counter can be read.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "report/src/svg/page.hpp"
#include "report/src/svg/palette.hpp"
#include "report/src/svg/structure_layer.hpp"
#include "report/tests/svg_fixtures.hpp"

namespace quillbeam::report {
namespace {

using testing::count_of;
using testing::elements;
using testing::ModelBuilder;

// 10 px per metre with the model origin at page (100, 500).
constexpr PageTransform page{0.0, 0.0, 100.0, 500.0, 1200.0, 850.0, 10.0};

// Returns the bare output of this one layer, without a root element, title block or other layers,
// so that element counts taken from it concern the structure alone.
std::string structure(const core::Model& model, bool labels = false) {
    SvgWriter w;
    write_structure_layer(w, model, page, svg_palette(false), labels);
    return w.out;
}

// The nodes get ids 1 and 2 and the member id 1, which later tests use to change the model. A
// length of 10 m spans x = 100 to 200 on the page at y = 500.
ModelBuilder beam(double length, core::EndReleases releases = {},
                  core::MemberKind kind = core::MemberKind::frame) {
    ModelBuilder b;
    const core::Id start = b.node(0.0, 0.0);
    b.member(start, b.node(length, 0.0), releases, kind);
    return b;
}

// A truss member gets a hinge at both ends without any release being set. The circles stand 11 px
// inside the ends: 100 + 11 = 111 and 200 − 11 = 189.
TEST(StructureLayer, TrussMemberIsThinWithHingeCircles) {
    const std::string svg = structure(beam(10.0, {}, core::MemberKind::truss).model);
    EXPECT_NE(svg.find("<line x1=\"100.00\" y1=\"500.00\" x2=\"200.00\" y2=\"500.00\" fill=\"none\""
                       " stroke=\"#465260\" stroke-width=\"1.50\""),
              std::string::npos);
    EXPECT_NE(svg.find("<circle cx=\"111.00\" cy=\"500.00\" r=\"4.00\" fill=\"#fafaf8\" stroke=\"#465260\""),
              std::string::npos);
    EXPECT_NE(svg.find("<circle cx=\"189.00\" cy=\"500.00\" r=\"4.00\""), std::string::npos);
    // Squares mark axial and shear releases, so a truss member must show none.
    EXPECT_EQ(count_of(svg, "<rect"), 0u);
}

// Marks are placed by distance from the member's end in pixels, not metres, so the page scale
// decides whether they fit. A moment release is a circle, an axial or shear release a square.
TEST(StructureLayer, ReleaseMarks) {
    core::EndReleases start_moment;
    start_moment.start_moment = true;
    const std::string hinged = structure(beam(10.0, start_moment).model);
    EXPECT_NE(hinged.find("stroke=\"#222c38\" stroke-width=\"2.50\""), std::string::npos);
    EXPECT_EQ(elements(hinged, "circle").size(), 3u);  // the hinge and two node dots
    EXPECT_NE(hinged.find("<circle cx=\"111.00\" cy=\"500.00\" r=\"4.00\""), std::string::npos);

    // 3.9 m is 39 px on the page: too short for marks.
    EXPECT_EQ(elements(structure(beam(3.9, start_moment).model), "circle").size(), 2u);

    core::EndReleases axial_and_moment = start_moment;
    axial_and_moment.start_axial = true;
    // A circle already takes the place 11 px from the start, so the square moves further in. Its
    // left edge is 100 + 20 − 3.5 = 116.5 for a side of 7 px.
    const std::string both = structure(beam(10.0, axial_and_moment).model);
    // The square is centred 20 px from the start when the moment is released too.
    EXPECT_NE(both.find("<rect x=\"116.50\" y=\"496.50\" width=\"7.00\" height=\"7.00\" fill=\"#fafaf8\""
                        " stroke=\"#222c38\" stroke-width=\"1.50\""),
              std::string::npos);
    EXPECT_NE(both.find("<circle cx=\"111.00\" cy=\"500.00\" r=\"4.00\""), std::string::npos);

    core::EndReleases end_shear;
    end_shear.end_shear = true;
    // Without a moment release at that end the square takes the nearer place: its centre is 200 −
    // 11 = 189, its left edge 185.5.
    EXPECT_NE(structure(beam(10.0, end_shear).model).find("<rect x=\"185.50\" y=\"496.50\""),
              std::string::npos);
}

// Names stand beside the middle of the member as drawn. The vertical member of 5 m runs from y =
// 500 to 450, so its name is at y = 475 and x = 100 + 8.
TEST(StructureLayer, NamesBesideMembersAndNodes) {
    struct Row { double x1, y1; const char* text; };
    const Row rows[] = {
        // Vertical: 8 px right of the middle, anchored at its start.
        {0.0, 5.0, "<text x=\"108.00\" y=\"475.00\" font-size=\"11.00\" fill=\"#464e5a\" text-anchor=\"start\">M1</text>"},
        // Horizontal, either way round: 8 px above, centred.
        {10.0, 0.0, "<text x=\"150.00\" y=\"492.00\" font-size=\"11.00\" fill=\"#464e5a\" text-anchor=\"middle\">M1</text>"},
        {-10.0, 0.0, "<text x=\"50.00\" y=\"492.00\" font-size=\"11.00\" fill=\"#464e5a\" text-anchor=\"middle\">M1</text>"},
    };
    // A new model for each row keeps the member's id at 1, hence the text M1 in every expected
    // string.
    for (const Row& row : rows) {
        ModelBuilder b;
        const core::Id start = b.node(0.0, 0.0);
        b.member(start, b.node(row.x1, row.y1));
        EXPECT_NE(structure(b.model, true).find(row.text), std::string::npos) << row.x1;
    }
    ModelBuilder named = beam(10.0);
    // The blanks around a label are trimmed before it is drawn, 6 px right of the node and 6 px
    // above it. Node 2 has no label and falls back to N with its id.
    named.model.nodes.at(1).label = "  Base ";
    const std::string svg = structure(named.model, true);
    EXPECT_NE(svg.find("<text x=\"106.00\" y=\"494.00\" font-size=\"11.00\" fill=\"#464e5a\""
                       " text-anchor=\"start\">Base</text>"),
              std::string::npos);
    EXPECT_NE(svg.find(">N2</text>"), std::string::npos);
    EXPECT_EQ(count_of(structure(named.model, false), "<text"), 0u);
}

core::Support with(bool ux, bool uy, bool rz, double angle = 0.0) {
    core::Support s;
    s.ux = ux;
    s.uy = uy;
    s.rz = rz;
    s.angle = angle;
    return s;
}

// The model has one node and no member, so every line, polygon and rectangle counted belongs to
// the support symbol.
std::string support_drawing(const core::Support& support) {
    ModelBuilder b;
    b.support(b.node(0.0, 0.0), support);
    return structure(b.model);
}

// The held directions choose the symbol: a triangle for a roller or pin, a hatched bar for full
// fixity, and a box naming the directions for combinations without a symbol of their own. A
// support's angle turns the symbol counter-clockwise about the node: the pin's base corner 7.2 px
// left and 12 px below the node moves to 12 px right and 7.2 px below it, which gives (112,
// 507.2).
TEST(StructureLayer, SupportSymbols) {
    struct Row { const char* what; core::Support support; std::size_t lines, polygons, rects; const char* has; };
    const Row rows[] = {
        {"roller", with(false, true, false), 1, 1, 0,
         "<polygon points=\"100.00,500.00 92.80,512.00 107.20,512.00\" fill=\"none\" stroke=\"#3c4652\""},
        {"side roller", with(true, false, false), 1, 1, 0,
         "<polygon points=\"100.00,500.00 88.00,492.80 88.00,507.20\""},
        {"pin", with(true, true, false), 6, 1, 0,
         "<line x1=\"89.80\" y1=\"512.00\" x2=\"110.20\" y2=\"512.00\""},
        {"fixed", with(true, true, true), 6, 0, 0,
         "<line x1=\"88.00\" y1=\"500.00\" x2=\"112.00\" y2=\"500.00\" fill=\"none\" stroke=\"#3c4652\" stroke-width=\"2.50\""},
        {"uy and rz", with(false, true, true), 0, 0, 1,
         "<text x=\"100.00\" y=\"523.60\" font-size=\"8.80\" fill=\"#3c4652\" text-anchor=\"middle\">uy rz</text>"},
        {"rz only", with(false, false, true), 0, 0, 1, ">rz</text>"},
        // Turned by 90°: the pin's base stands to the right of the node, its hatch below it.
        {"pin at 90°", with(true, true, false, std::numbers::pi / 2.0), 6, 1, 0,
         "<polygon points=\"100.00,500.00 112.00,507.20 112.00,492.80\""},
    };
    for (const Row& row : rows) {
        const std::string svg = support_drawing(row.support);
        EXPECT_EQ(elements(svg, "line").size(), row.lines) << row.what;
        EXPECT_EQ(elements(svg, "polygon").size(), row.polygons) << row.what;
        EXPECT_EQ(elements(svg, "rect").size(), row.rects) << row.what;
        EXPECT_NE(svg.find(row.has), std::string::npos) << row.what << "\n" << svg;
    }
    // The hatch of a fixed support: ticks 5 px to the left and 6 px down.
    EXPECT_NE(support_drawing(with(true, true, true))
                  .find("<line x1=\"88.00\" y1=\"500.00\" x2=\"83.00\" y2=\"506.00\""),
              std::string::npos);
}

// Springs are drawn per direction, and a stiffness of zero draws nothing, hence the single
// polyline for ky alone. The zigzag has straight ends of 5 px: 506 to 511 at the top and 529 to
// 534 at the bottom.
TEST(StructureLayer, Springs) {
    core::Support vertical;
    vertical.springs.ky = 1e6;
    const std::string svg = support_drawing(vertical);
    // From 6 px to 34 px below the node, with a 16 px bar across its end.
    EXPECT_NE(svg.find("<polyline points=\"100.00,506.00 100.00,511.00 96.00,512.12 "), std::string::npos);
    EXPECT_NE(svg.find(" 100.00,529.00 100.00,534.00\""), std::string::npos);
    EXPECT_NE(svg.find("<line x1=\"108.00\" y1=\"534.00\" x2=\"92.00\" y2=\"534.00\""), std::string::npos);
    EXPECT_EQ(elements(svg, "polyline").size(), 1u);

    core::Support all;
    all.springs = {1e6, 2e6, 3e5};
    // Holding ux as well does not suppress the kx spring; all three are still drawn.
    all.ux = true;
    const std::string three = support_drawing(all);
    EXPECT_EQ(elements(three, "polyline").size(), 3u);  // two zigzags and the spiral
    EXPECT_NE(three.find("<polyline points=\"94.00,500.00 89.00,500.00 "), std::string::npos);  // kx to the left
    EXPECT_NE(three.find("<polyline points=\"105.00,500.00 "), std::string::npos);  // spiral starts 5 px right

    core::Support unusable;
    // A negative, an infinite and a zero stiffness are each left out, so no polyline remains.
    unusable.springs = {-1.0, std::numeric_limits<double>::infinity(), 0.0};
    EXPECT_EQ(elements(support_drawing(unusable), "polyline").size(), 0u);
}

// The points are in page pixels, where y grows downwards, so a negative y right after the start
// means the spiral turns counter-clockwise on the page. The radius grows from 5 px to 12 px over
// the first 1.5 turns.
TEST(StructureLayer, SpiralGrowsCounterClockwise) {
    const auto points = spiral_points({0.0, 0.0});
    EXPECT_EQ(points.front(), (PagePoint{5.0, 0.0}));
    EXPECT_NEAR(points[40].x, -12.0, 1e-12);  // 1.5 turns: on the left
    EXPECT_NEAR(points[40].y, 0.0, 1e-12);
    EXPECT_LT(points[1].y, 0.0);  // first up the page
}

// The member ends at node 99 and the support stands on node 42, neither of which exists. A fixed
// support would draw six lines, so zero lines proves that both were dropped, while the two node
// dots remain. Such gaps must not raise the skip counter either.
TEST(StructureLayer, MissingObjectsAreLeftOutSilently) {
    ModelBuilder b = beam(10.0);
    b.model.members.at(1).end_node = 99;
    b.support(42, with(true, true, true));
    SvgWriter w;
    write_structure_layer(w, b.model, page, svg_palette(false), true);
    EXPECT_EQ(count_of(w.out, "<line"), 0u);
    EXPECT_EQ(count_of(w.out, "<circle"), 2u);
    EXPECT_EQ(w.skipped, 0u);
}

}  // namespace
}  // namespace quillbeam::report
