/*
 * Checks the complete drawing that write_structure_svg makes of a model, an optional analysis
 * result and the options. The tests read it back through two views: the ids of its groups, whose
 * document order is also the painting order, and the six lines of the title block, which hold the
 * title, subtitle, units and scale, notes, revision and kind of analysis. Together these show
 * which layers were drawn and which were held back, for instance because the result belongs to
 * another model revision. Further tests cover limits of the page size, infinite coordinates,
 * characters XML cannot carry, and extremes passed in by the caller.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "analysis/src/run.hpp"
#include "report/src/svg/structure_svg.hpp"
#include "report/tests/svg_fixtures.hpp"

namespace quillbeam::report {
namespace {

using testing::group;
using testing::has_group;
using testing::ModelBuilder;
using testing::texts;
using testing::title_lines;


// The notes are the fourth line of the block. If the block does not have exactly six lines, a
// fixed text comes back, so the comparison fails with a readable message instead of reading past
// the end.
std::string notes_line(const std::string& svg) {
    const auto lines = title_lines(svg);
    return lines.size() == 6 ? lines[3] : "no title block";
}

// The ids of the groups in document order.
std::vector<std::string> groups(const std::string& svg) {
    std::vector<std::string> ids;
    // The 7 added below is the length of the searched text up to and including the opening quote,
    // so the id starts right there and ends at the next quote.
    for (std::size_t at = svg.find("<g id=\""); at != std::string::npos; at = svg.find("<g id=\"", at + 1)) {
        const std::size_t begin = at + 7;
        ids.push_back(svg.substr(begin, svg.find('"', begin) - begin));
    }
    return ids;
}

SvgOptions named(std::string title, std::string subtitle) {
    SvgOptions o;
    o.title = std::move(title);
    o.subtitle = std::move(subtitle);
    return o;
}

// An empty model still yields finite numbers and the structure and labels groups. The last title
// line stays empty because there is no result whose analysis it could describe.
TEST(StructureSvg, GoldenEmptyModel) {
    const std::string svg = write_structure_svg(core::Model{}, nullptr, core::DisplayUnits{},
                                                named("Untitled", "Geometry"));
    testing::expect_golden("empty_model", svg);
    EXPECT_EQ(groups(svg), (std::vector<std::string>{"structure", "labels", "title-block"}));
    EXPECT_EQ(title_lines(svg),
              (std::vector<std::string>{
                  "Untitled", "Geometry",
                  "Units: length m, force kN, moment kN\u00b7m, distributed load kN/m, displacement mm, "
                  "rotation mrad. Drawing scale 1 m = 52.00 px.",
                  "Geometry only", "Model revision 0", ""}));
}

TEST(StructureSvg, GoldenPortalWithLoads) {
    const ModelBuilder b = testing::portal_with_loads();
    SvgOptions o = named("Hall <A> & annex", "Load case 1 Case");
    // This is the id of a load case. Loads come from the model, so the loads group appears
    // although no result is passed.
    o.loads = 1;
    const std::string svg = write_structure_svg(b.model, nullptr, core::DisplayUnits{}, o);
    testing::expect_golden("portal_loads", svg);
    EXPECT_EQ(groups(svg), (std::vector<std::string>{"structure", "loads", "labels", "title-block"}));
    EXPECT_EQ(notes_line(svg), "Geometry and loads only");
    // title_lines returns the text as it stands in the SVG, so the escaped form is expected here.
    EXPECT_EQ(title_lines(svg)[0], "Hall &lt;A&gt; &amp; annex");
}

// The diagram group comes before the structure group, so that the members are painted over the
// diagram and stay visible. The height in the note is the default scale of 0.1 times the 8 m of
// the portal: 0.80 m for the largest moment of 64 kN·m.
TEST(StructureSvg, GoldenMomentDiagram) {
    const ModelBuilder b = testing::portal();
    const analysis::CaseResult r = testing::portal_result(b.model);
    SvgOptions o = named("Portal", "Load case 1 Case");
    o.diagram = DiagramKind::moment;
    const std::string svg = write_structure_svg(b.model, &r, core::DisplayUnits{}, o);
    testing::expect_golden("portal_moment", svg);
    EXPECT_EQ(groups(svg), (std::vector<std::string>{"diagram", "structure", "labels", "title-block"}));
    EXPECT_EQ(notes_line(svg), "M diagram: largest |M| = 64.00 kN\u00b7m drawn 0.80 m high");
    EXPECT_EQ(title_lines(svg)[5], "First-order linear");
}

// Deformation and reactions are drawn together, but the note names only the deformation factor,
// because reactions are mentioned only when they stand alone. The automatic factor is rounded to a
// convenient step.
TEST(StructureSvg, GoldenDeformedShapeAndReactionsInPrint) {
    const ModelBuilder b = testing::portal();
    const analysis::CaseResult r = testing::portal_result(b.model);
    SvgOptions o = named("Portal", "Load case 1 Case");
    o.deformed = true;
    o.reactions = true;
    o.print_theme = true;
    const std::string svg = write_structure_svg(b.model, &r, core::DisplayUnits{}, o);
    testing::expect_golden("portal_deformed_reactions", svg);
    EXPECT_EQ(groups(svg), (std::vector<std::string>{"structure", "deformed", "reactions", "labels", "title-block"}));
    // 0.08 × 8 m / 11.4 mm (sway and sag at mid-span) = 56: the step 50.
    EXPECT_EQ(notes_line(svg), "Deformation \u00d750");
    EXPECT_EQ(svg.find("#cc33aa"), std::string::npos);  // the colour palette is not used
}

TEST(StructureSvg, GoldenStaleResults) {
    const ModelBuilder b = testing::portal();
    analysis::CaseResult r = testing::portal_result(b.model);
    // A revision one higher than the model's is refused too: the two must be equal, not merely
    // recent enough. All three result layers are then dropped while the geometry and names are
    // still drawn.
    r.revision = b.model.revision + 1;
    SvgOptions o = named("Portal", "Load case 1 Case");
    o.deformed = true;
    o.reactions = true;
    o.diagram = DiagramKind::moment;
    const std::string svg = write_structure_svg(b.model, &r, core::DisplayUnits{}, o);
    testing::expect_golden("portal_stale", svg);
    EXPECT_EQ(groups(svg), (std::vector<std::string>{"structure", "labels", "title-block"}));
    EXPECT_EQ(notes_line(svg), "Results are out of date for this model revision and are not drawn");
    EXPECT_EQ(title_lines(svg)[5], "");

    // The revision is put back first, so that the status alone causes the refusal that follows.
    r.revision = b.model.revision;
    r.status = 1;  // not the marker of a finished run
    EXPECT_EQ(notes_line(write_structure_svg(b.model, &r, core::DisplayUnits{}, o)),
              "Results are out of date for this model revision and are not drawn");
}

// Covers the wording of the notes line for combinations of options and results, including the
// fallbacks for unusable scales.
TEST(StructureSvg, NotesSayWhatIsDrawn) {
    ModelBuilder b = testing::portal();
    // The flag is set for the whole table, yet only the row that draws the loads of case 1
    // mentions self-weight; the rows for results keep their own notes.
    b.model.load_cases.at(1).include_self_weight = true;
    const analysis::CaseResult r = testing::portal_result(b.model);
    // The two copies keep the revision and status of the valid result and differ only in zeroed
    // values. They therefore reach the notes for a zero drawing rather than the one for outdated
    // results.
    analysis::CaseResult still = r;
    for (auto& [id, line] : still.deflections) line.u = line.v = testing::segment(0, line.length, {0.0});
    analysis::CaseResult no_shear = r;
    for (auto& [id, d] : no_shear.diagrams) d.v = testing::segment(0, d.length, {0.0});

    // The options are set by a plain function pointer, which works because the lambdas capture
    // nothing.
    struct Row {
        const char* what;
        const analysis::CaseResult* result;
        void (*set)(SvgOptions&);
        const char* notes;
    };
    const Row rows[] = {
        {"loads with self-weight", nullptr, [](SvgOptions& o) { o.loads = 1; }, "Self-weight included"},
        {"loads of a missing case", nullptr, [](SvgOptions& o) { o.loads = 9; }, "Geometry and loads only"},
        {"reactions alone", &r, [](SvgOptions& o) { o.reactions = true; }, "Support reactions"},
        {"reactions with the shape", &r,
         [](SvgOptions& o) { o.reactions = o.deformed = true; }, "Deformation \u00d750"},
        {"no displacement", &still, [](SvgOptions& o) { o.deformed = true; }, "Deformation: no displacement"},
        {"zero shear", &no_shear, [](SvgOptions& o) { o.diagram = DiagramKind::shear; }, "V diagram: zero"},
        {"explicit factor", &r,
         [](SvgOptions& o) { o.deformed = true; o.deformation_scale = 0.125; }, "Deformation \u00d70.125"},
        {"factor 0 is automatic", &r,
         [](SvgOptions& o) { o.deformed = true; o.deformation_scale = 0.0; }, "Deformation \u00d750"},
        {"negative factor is automatic", &r,
         [](SvgOptions& o) { o.deformed = true; o.deformation_scale = -3.0; }, "Deformation \u00d750"},
        {"axial, diagram scale NaN is 0.1", &r,
         [](SvgOptions& o) {
             o.diagram = DiagramKind::axial;
             // A scale that is not a number falls back to 0.1, which gives 0.1 × 8 m = 0.80 m.
             o.diagram_scale = std::numeric_limits<double>::quiet_NaN();
         },
         "N diagram: largest |N| = 50.00 kN drawn 0.80 m high"},
        {"diagram and shape", &r,
         [](SvgOptions& o) {
             o.diagram = DiagramKind::shear;
             // An explicit scale is used as given: 0.25 × 8 m = 2.00 m. With a diagram and a
             // deformed shape both notes appear, the diagram first, joined by a middle dot.
             o.diagram_scale = 0.25;
             o.deformed = true;
             o.deformation_scale = 50.0;
         },
         "V diagram: largest |V| = 20.00 kN drawn 2.00 m high \u00b7 Deformation \u00d750"},
    };
    for (const Row& row : rows) {
        // Each row starts from default options, so no setting carries over from the row before.
        SvgOptions o;
        row.set(o);
        EXPECT_EQ(notes_line(write_structure_svg(b.model, row.result, core::DisplayUnits{}, o)), row.notes)
            << row.what;
    }
}

// The analysis line describes the result itself, so it appears even though the default options
// draw no result layer. The 7 and 4 of the summary are the iterations and the parts per member in
// the text.
TEST(StructureSvg, SecondOrderAnalysisLine) {
    const ModelBuilder b = testing::portal();
    analysis::CaseResult r = testing::portal_result(b.model);
    r.order = core::AnalysisOrder::second_order;
    r.second_order = analysis::SecondOrderSummary{1e-10, 1e-11, 7, 4};
    EXPECT_EQ(title_lines(write_structure_svg(b.model, &r, core::DisplayUnits{}, {}))[5],
              "Second-order (P-\u0394/P-\u03b4), 7 iterations, 4 parts per member");
}

// One infinite coordinate must not spoil the fit of the page or reach the SVG as text. The bad
// elements are skipped and counted in the notes, while the rest is drawn at a scale taken from the
// finite nodes.
TEST(StructureSvg, InfiniteNodeIsLeftOutAndCounted) {
    ModelBuilder b;
    const core::Id a = b.node(0.0, 0.0);
    const core::Id far = b.node(std::numeric_limits<double>::infinity(), 3.0);
    b.node(4.0, 2.0);
    b.member(a, far);
    SvgOptions o;
    // With names off, the count covers only geometry: the dot of the far node and the line leading
    // to it.
    o.labels = false;
    const std::string svg = write_structure_svg(b.model, nullptr, core::DisplayUnits{}, o);
    // Its dot and its member's line; the fit is that of the two finite nodes.
    EXPECT_EQ(notes_line(svg), "2 element(s) with non-finite coordinates not drawn");
    EXPECT_NE(svg.find("Drawing scale 1 m = 211.25 px."), std::string::npos);  // 676 / (2 + 1.2)
}

// A single node has no extent and must land in the middle of the drawing area. Without the title
// block that is the middle of the page, (1200 / 2, 850 / 2), since no room is kept at the bottom.
TEST(StructureSvg, WithoutTitleBlockTheDrawingUsesItsRoom) {
    ModelBuilder b;
    b.node(1.0, 1.0);
    SvgOptions o;
    o.title_block = false;
    const std::string svg = write_structure_svg(b.model, nullptr, core::DisplayUnits{}, o);
    EXPECT_FALSE(has_group(svg, "title-block"));
    EXPECT_NE(svg.find("<circle cx=\"600.00\" cy=\"425.00\""), std::string::npos);  // 40 + (850 − 80) / 2
    EXPECT_TRUE(svg.ends_with("</g>\n</svg>\n"));
}

// The page size is forced into a usable range: a width of 100 rises to 240, one of 2e6 is cut to
// 100000, and a height that is not a number becomes the default 850. The view box and the
// background rectangle follow the corrected size.
TEST(StructureSvg, PageSizeInTheRootElement) {
    SvgOptions o;
    o.width = 100.0;
    o.height = std::numeric_limits<double>::quiet_NaN();
    const std::string svg = write_structure_svg(core::Model{}, nullptr, core::DisplayUnits{}, o);
    EXPECT_TRUE(svg.starts_with(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"240.00\""
        " height=\"850.00\" viewBox=\"0 0 240.00 850.00\" font-family=\"sans-serif\">\n"
        "<rect x=\"0.00\" y=\"0.00\" width=\"240.00\" height=\"850.00\" fill=\"#fafaf8\"/>\n"));
    o.width = 2e6;
    EXPECT_NE(write_structure_svg(core::Model{}, nullptr, core::DisplayUnits{}, o).find(" width=\"100000.00\""),
              std::string::npos);
}

// The bytes stand for U+FFFF, a form feed, U+FFFE and a lone surrogate, none of which XML allows.
// They are removed and the text around them is kept; the tab is allowed and stays. In the subtitle
// the hex escape ends before the x only because x is not a hex digit.
TEST(StructureSvg, UnwritableTextsDoNotReachTheDrawing) {
    ModelBuilder b;
    b.node(0.0, 0.0);
    b.model.nodes.at(1).label = "N\xef\xbf\xbf\x0c";
    const std::string svg = write_structure_svg(b.model, nullptr, core::DisplayUnits{},
                                                named("A\tB\xef\xbf\xbe", "\xed\xa0\x80x"));
    EXPECT_EQ(title_lines(svg)[0], "A\tB");
    EXPECT_EQ(title_lines(svg)[1], "x");
    EXPECT_NE(svg.find(">N</text>"), std::string::npos);
}

// A result of a real analysis run draws all its layers in order.
TEST(StructureSvg, AnalysedPortal) {
    // The loads are added to case 1, which the portal already has. The side force and the beam
    // load give the fixed bases moments to draw, as the reactions check below expects.
    ModelBuilder b = testing::portal();
    b.nodal_load(1, 2, 10e3, -20e3);
    b.member_load(1, 2, core::UniformLoad{0.0, -8e3});
    const auto result = analysis::run_load_case(b.model, 1);
    ASSERT_TRUE(result);
    SvgOptions o;
    o.loads = 1;
    o.deformed = o.reactions = true;
    o.diagram = DiagramKind::moment;
    const std::string svg = write_structure_svg(b.model, &*result, core::DisplayUnits{}, o);
    EXPECT_EQ(groups(svg),
              (std::vector<std::string>{"diagram", "structure", "deformed", "loads", "reactions", "labels", "title-block"}));
    // A reaction moment is drawn as a polyline, so two of them inside the reactions group mean one
    // for each base.
    EXPECT_EQ(testing::elements(group(svg, "reactions"), "polyline").size(), 2u);  // both fixed bases
    EXPECT_EQ(title_lines(svg)[5], "First-order linear");
}

// The extremes a report found before draw what the drawing finds itself; extremes that are
// not the result's (another count of members) are not used.
TEST(StructureSvg, ExtremesFoundBeforeDrawTheSame) {
    // Passing the extremes in must change nothing in the drawing, so each variant is compared with
    // the whole text of the drawing that finds them itself.
    ModelBuilder b = testing::portal();
    b.member_load(1, 2, core::UniformLoad{0.0, -8e3});
    const auto result = analysis::run_load_case(b.model, 1);
    ASSERT_TRUE(result);
    const std::vector<MemberExtremes> extremes = result_extremes(*result);
    // There must be one entry per member, because the count is what tells extremes of this result
    // from foreign ones. Dropping the last entry below then gives a list that has to be ignored.
    ASSERT_EQ(extremes.size(), result->diagrams.size());
    const std::vector<MemberExtremes> too_few(extremes.begin(), extremes.end() - 1);
    for (const DiagramKind kind : {DiagramKind::axial, DiagramKind::shear, DiagramKind::moment}) {
        SvgOptions o;
        o.diagram = kind;
        // The deformed shape and the names are switched on as well, so that the comparison takes
        // in more than the diagram.
        o.labels = o.deformed = true;
        const std::string own = write_structure_svg(b.model, &*result, core::DisplayUnits{}, o);
        EXPECT_EQ(write_structure_svg(b.model, &*result, core::DisplayUnits{}, o, nullptr, extremes), own);
        EXPECT_EQ(write_structure_svg(b.model, &*result, core::DisplayUnits{}, o, nullptr, too_few), own);
    }
}

}  // namespace
}  // namespace quillbeam::report
