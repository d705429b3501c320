#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "report/src/svg/deflection_layer.hpp"
#include "report/src/svg/diagram_layer.hpp"
#include "report/src/svg/page.hpp"
#include "report/src/svg/palette.hpp"
#include "report/src/svg/reactions_layer.hpp"
#include "report/src/svg/reference_magnitudes.hpp"
#include "report/tests/svg_fixtures.hpp"

namespace quillbeam::report {
namespace {

using testing::count_of;
using testing::deflection_of;
using testing::elements;
using testing::ModelBuilder;
using testing::segment;
using testing::texts;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// 10 px per metre with the model origin at page (100, 500).
constexpr PageTransform page{0.0, 0.0, 100.0, 500.0, 1200.0, 850.0, 10.0};

// Beams of 10 m along x, side by side 1 m apart in y when there are several: member i from
// (0, i − 1) to (10, i − 1).
ModelBuilder beams(int count) {
    ModelBuilder b;
    for (int i = 0; i < count; ++i) {
        const core::Id start = b.node(0.0, i);
        b.member(start, b.node(10.0, i));
    }
    return b;
}

// A result with the given M diagram (and zero N, V) on every member of `model`.
analysis::CaseResult moment_result(const core::Model& model, const std::vector<fem::Diagram>& m) {
    analysis::CaseResult r;
    r.revision = model.revision;
    core::Id id = 1;
    for (const fem::Diagram& d : m) {
        r.diagrams[id] = {segment(0, 10, {0.0}), segment(0, 10, {0.0}), d, 10.0};
        r.deflections[id] = deflection_of(model, id, segment(0, 10, {0.0}), segment(0, 10, {0.0}));
        ++id;
    }
    return r;
}

struct Drawn {
    bool drawn = false;
    std::string svg;
};

Drawn diagram(const analysis::CaseResult& r, DiagramKind kind, double height = 1.0) {
    SvgWriter w;
    const bool drawn = write_diagram_layer(w, r, kind, height, page, core::DisplayUnits{},
                                           svg_palette(false), result_reference_magnitudes(r));
    return {drawn, w.out};
}

TEST(DiagramLayer, ZeroOrNegligibleDiagramWritesNothing) {
    const ModelBuilder b = beams(1);
    EXPECT_FALSE(diagram(moment_result(b.model, {segment(0, 10, {0.0})}), DiagramKind::moment).drawn);
    analysis::CaseResult tiny = moment_result(b.model, {segment(0, 10, {1e-12})});
    tiny.reactions[1] = {1e6, 0.0, 0.0};  // moment_ref = 1e6 N × 10 m
    const Drawn d = diagram(tiny, DiagramKind::moment);
    EXPECT_FALSE(d.drawn);
    EXPECT_TRUE(d.svg.empty());
}

TEST(DiagramLayer, PositiveMomentBelowPositiveForceAbove) {
    const ModelBuilder b = beams(1);
    analysis::CaseResult r = moment_result(b.model, {segment(0, 10, {20e3})});
    r.diagrams[1].n = segment(0, 10, {20e3});
    // Page y of the member is 500; 1 m of drawing is 10 px.
    const Drawn m = diagram(r, DiagramKind::moment);
    ASSERT_TRUE(m.drawn);
    EXPECT_NE(m.svg.find("<polygon points=\"100.00,500.00 100.00,510.00 "), std::string::npos);
    const Drawn n = diagram(r, DiagramKind::axial);
    EXPECT_NE(n.svg.find("<polygon points=\"100.00,500.00 100.00,490.00 "), std::string::npos);
    // Constant: one label at mid-length, 10 px beyond the ordinate (and 6 px lower below it).
    EXPECT_EQ(texts(m.svg), std::vector<std::string>{"20.00 kN\u00b7m"});
    EXPECT_NE(m.svg.find("<text x=\"150.00\" y=\"526.00\" font-size=\"10.00\" fill=\"#222c38\""
                         " text-anchor=\"middle\">20.00 kN\u00b7m</text>"),
              std::string::npos);
    EXPECT_NE(n.svg.find("<text x=\"150.00\" y=\"480.00\""), std::string::npos);
}

TEST(DiagramLayer, SignChangeGivesTwoFillsOneOutline) {
    const ModelBuilder b = beams(1);
    // −10 … +30 kN·m, zero at x = 2.5 m.
    const Drawn d = diagram(moment_result(b.model, {segment(0, 10, {-10e3, 4e3})}), DiagramKind::moment);
    const auto polygons = elements(d.svg, "polygon");
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_NE(polygons[0].find("fill=\"#e69a8f\""), std::string::npos);
    EXPECT_NE(polygons[1].find("fill=\"#7fb3e6\""), std::string::npos);
    // They meet at the interpolated crossing on the axis.
    EXPECT_NE(polygons[0].find(" 125.00,500.00 125.00,500.00\""), std::string::npos);
    EXPECT_TRUE(polygons[1].starts_with("<polygon points=\"125.00,500.00 125.00,500.00 "));
    EXPECT_EQ(elements(d.svg, "polyline").size(), 1u);
    // Linear with its extremes at the ends: two labels, not four.
    EXPECT_EQ(texts(d.svg), (std::vector<std::string>{"30.00 kN\u00b7m", "-10.00 kN\u00b7m"}));
}

TEST(DiagramLayer, StepAtASegmentBoundaryIsKept) {
    const ModelBuilder b = beams(1);
    analysis::CaseResult r = moment_result(b.model, {segment(0, 10, {0.0})});
    r.diagrams[1].v = testing::two_segments(10.0, {20e3}, {-20e3});
    const Drawn d = diagram(r, DiagramKind::shear);
    const auto outline = elements(d.svg, "polyline");
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_NE(outline[0].find(" 150.00,490.00 150.00,510.00 "), std::string::npos);
    EXPECT_EQ(elements(d.svg, "polygon").size(), 2u);
}

TEST(DiagramLayer, OverlappingLabelsOfLaterMembersAreDropped) {
    // Two beams 1 m (10 px) apart with the same constant moment: their mid labels collide.
    const ModelBuilder b = beams(2);
    const Drawn d = diagram(moment_result(b.model, {segment(0, 10, {5e3}), segment(0, 10, {5.001e3})}),
                            DiagramKind::moment, 0.2);
    EXPECT_EQ(texts(d.svg), std::vector<std::string>{"5.00 kN\u00b7m"});
    EXPECT_EQ(elements(d.svg, "polygon").size(), 2u);  // both diagrams are still drawn
}

TEST(DiagramLayer, MemberWithoutDeflectionIsNotDrawn) {
    const ModelBuilder b = beams(2);
    analysis::CaseResult r = moment_result(b.model, {segment(0, 10, {5e3}), segment(0, 10, {-5e3})});
    r.deflections.erase(2);
    const Drawn d = diagram(r, DiagramKind::moment);
    EXPECT_EQ(elements(d.svg, "polygon").size(), 1u);
    EXPECT_EQ(elements(d.svg, "polyline").size(), 1u);
}

TEST(DiagramRuns, SplitAtSignChangesAndGaps) {
    using P = fem::DiagramPoint;
    const std::vector<P> samples{{0, 1}, {1, 3}, {2, -1}, {3, nan}, {4, 2}, {5, 2}, {6, 0}, {7, -2}};
    std::vector<DiagramRun> runs = diagram_runs(samples);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_TRUE(runs[0].positive);
    EXPECT_EQ(runs[0].points, (std::vector<P>{{0, 1}, {1, 3}, {1.75, 0}}));
    EXPECT_FALSE(runs[1].positive);
    EXPECT_EQ(runs[1].points, (std::vector<P>{{1.75, 0}, {2, -1}}));
    EXPECT_EQ(runs[2].points, (std::vector<P>{{4, 2}, {5, 2}, {6, 0}, {6, 0}}));
    EXPECT_EQ(runs[3].points, (std::vector<P>{{6, 0}, {7, -2}}));

    std::vector<DiagramRun> flat{{true, {{0, 0}, {1, 0}}}, {true, {{0, 1}}}, {false, {{0, 0}, {1, -1}}},
                                 {true, {}}};
    drop_flat_runs(flat);
    ASSERT_EQ(flat.size(), 1u);
    EXPECT_FALSE(flat[0].positive);
}

TEST(ReferenceMagnitudes, ForcesMomentsAndTheResultExtent) {
    const ModelBuilder b = beams(2);  // ends span 10 m × 1 m: Lr = 10
    analysis::CaseResult r = moment_result(b.model, {segment(0, 10, {-300.0, 60.0}), segment(0, 10, {0.0})});
    r.diagrams[2].v = segment(0, 10, {nan});
    r.reactions[1] = {-25.0, std::nullopt, inf};
    ReferenceMagnitudes refs = result_reference_magnitudes(r);
    EXPECT_EQ(refs.force_ref, 30.0);    // max(25, 300 / 10)
    EXPECT_EQ(refs.moment_ref, 300.0);  // max(300, 25 × 10)
    EXPECT_EQ(largest_diagram_ordinate(r, DiagramKind::moment), 300.0);
    EXPECT_EQ(largest_diagram_ordinate(r, DiagramKind::shear), 0.0);

    r.deflections[2].x0 = nan;  // no extent: the references stand alone
    refs = result_reference_magnitudes(r);
    EXPECT_EQ(refs.force_ref, 25.0);
    EXPECT_EQ(refs.moment_ref, 300.0);
}

TEST(DeflectionLayer, ScaledDashedLinesAndTheirLargestDisplacement) {
    const ModelBuilder b = beams(1);
    MemberDeflections lines;
    lines[1] = deflection_of(b.model, 1, segment(0, 10, {0.0}), segment(0, 10, {0.0, 0.0, -0.001}));
    EXPECT_DOUBLE_EQ(largest_deflection(lines, 0.0), 0.1);
    EXPECT_EQ(largest_deflection(lines, 7.0), 7.0);
    SvgWriter w;
    write_deflection_group(w, "deformed", lines, page, 20.0, svg_palette(false));
    EXPECT_TRUE(w.out.starts_with("<g id=\"deformed\">\n<polyline points=\"100.00,500.00 "));
    EXPECT_NE(w.out.find(" 200.00,520.00\" fill=\"none\" stroke=\"#cc33aa\" stroke-width=\"1.80\""
                         " stroke-linecap=\"round\" stroke-linejoin=\"round\" stroke-dasharray=\"6 4\"/>\n</g>\n"),
              std::string::npos);
    EXPECT_EQ(count_of(elements(w.out, "polyline")[0], ","), 25u);

    lines[1].v = segment(0, 10, {nan});
    EXPECT_EQ(largest_deflection(lines, 0.0), 0.0);
}

std::string reactions(const analysis::CaseResult& r, const core::Model& model) {
    SvgWriter w;
    write_reactions_layer(w, r, model, page, core::DisplayUnits{}, svg_palette(false),
                          result_reference_magnitudes(r));
    return w.out;
}

TEST(ReactionsLayer, ArrowsTowardsTheNodeAndMomentArcs) {
    const ModelBuilder b = beams(1);
    analysis::CaseResult r = moment_result(b.model, {segment(0, 10, {0.0})});
    EXPECT_EQ(reactions(r, b.model), "<g id=\"reactions\">\n</g>\n");

    r.reactions[1] = {12e3, 30e3, -8e3};
    r.reactions[2] = {0.0, -4e3, std::nullopt};
    r.reactions[9] = {5e3, 5e3, 5e3};  // a node the model no longer has
    const std::string svg = reactions(r, b.model);
    EXPECT_EQ(elements(svg, "line").size(), 3u);
    EXPECT_EQ(elements(svg, "polyline").size(), 1u);
    // Rx > 0 points right, ending 18 px left of the node; its label, ending left of the tail
    // at x = 36, would run past the page's left edge and is left out whole.
    EXPECT_EQ(texts(svg), (std::vector<std::string>{"30.00 kN", "8.00 kN\u00b7m", "4.00 kN"}));
    EXPECT_NE(svg.find("<line x1=\"40.00\" y1=\"500.00\" x2=\"82.00\" y2=\"500.00\" fill=\"none\""
                       " stroke=\"#14823c\""),
              std::string::npos);
    r.reactions[1].ux = -12e3;  // points left: its label starts right of the tail, inside
    EXPECT_NE(reactions(r, b.model).find("<text x=\"164.00\" y=\"503.85\" font-size=\"11.00\" fill=\"#14823c\""
                                         " text-anchor=\"start\">12.00 kN</text>"),
              std::string::npos);
    // Ry > 0 points up from below; its label hangs under the tail.
    EXPECT_NE(svg.find("<line x1=\"100.00\" y1=\"560.00\" x2=\"100.00\" y2=\"518.00\""), std::string::npos);
    EXPECT_NE(svg.find("<text x=\"100.00\" y=\"575.00\""), std::string::npos);
    // Ry < 0 at node 2 points down from above; its label stands over the tail.
    EXPECT_NE(svg.find("<line x1=\"200.00\" y1=\"440.00\" x2=\"200.00\" y2=\"482.00\""), std::string::npos);
    EXPECT_NE(svg.find("<text x=\"200.00\" y=\"434.00\""), std::string::npos);
}

}  // namespace
}  // namespace quillbeam::report
