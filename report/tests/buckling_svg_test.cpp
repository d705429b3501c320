/*
 * Checks the SVG drawing of an elastic buckling mode by building small models with hand-made
 * buckling results and reading the written text back. Each test passes a model, a result and a
 * zero-based mode index to write_buckling_svg, then looks at the title lines, at named groups or
 * at exact coordinates. The title lines are read by position: index 3 holds the note on the mode
 * shape or the reason none is drawn, index 5 the heading. The portal tests share one fixture,
 * changed in copies to reach the other messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/src/svg/buckling_svg.hpp"
#include "report/tests/svg_fixtures.hpp"

namespace quillbeam::report {
namespace {

using testing::group;
using testing::has_group;
using testing::ModelBuilder;
using testing::texts;
using testing::title_lines;

SvgOptions named() {
    SvgOptions o;
    o.title = "Portal";
    o.subtitle = "Load case 1 Case";
    return o;
}


TEST(BucklingSvg, GoldenFirstMode) {
    const ModelBuilder b = testing::portal();
    const std::string svg =
        write_buckling_svg(b.model, testing::portal_buckling(b.model), 0, core::DisplayUnits{}, named());
    testing::expect_golden("buckling_mode_1", svg);
    EXPECT_EQ(title_lines(svg),
              (std::vector<std::string>{
                  "Portal", "Load case 1 Case",
                  "Units: length m, force kN. Drawing scale 1 m = 105.62 px. 4 parts per member.",
                  "Mode shape normalized (dimensionless), drawn 0.64 m high; perfect structure, "
                  "imperfections not included",
                  "Model revision 0", "Elastic buckling mode 1, \u03b1_cr = 12.35"}));
    EXPECT_TRUE(has_group(svg, "buckling-mode"));
}

// Index 3 asks for the fourth mode of a result that holds two. The message counts from 1, and the
// heading loses both the mode number and the load factor.
TEST(BucklingSvg, GoldenModeThatWasNotComputed) {
    const ModelBuilder b = testing::portal();
    const std::string svg =
        write_buckling_svg(b.model, testing::portal_buckling(b.model), 3, core::DisplayUnits{}, named());
    testing::expect_golden("buckling_mode_4_of_2", svg);
    EXPECT_FALSE(has_group(svg, "buckling-mode"));
    EXPECT_EQ(title_lines(svg)[3], "Mode 4 was not computed (2 available)");
    EXPECT_EQ(title_lines(svg)[5], "Elastic buckling");
}

// A mode of a 10 m wide model is drawn 0.8 m high: its largest sampled translation is 0.8 m,
// whatever the normalisation of the shape.
TEST(BucklingSvg, ModeShapeDrawnAtEightPercentOfTheExtent) {
    ModelBuilder b;
    const core::Id start = b.node(0.0, 0.0);
    b.member(start, b.node(10.0, 0.0));
    analysis::BucklingResult r;
    // The result has to carry the model's revision, or the drawing is replaced by the out-of-date
    // message.
    r.revision = b.model.revision;
    analysis::BucklingMode mode;
    // A whole factor also shows the number format: 3.0 is printed as "3", without trailing zeros.
    mode.alpha_cr = 3.0;
    // v = 0.5 at mid-span, sampled exactly there: 25 points, the 13th at 5 m.
    mode.member_shapes[1] = testing::deflection_of(b.model, 1, testing::segment(0, 10, {0.0}),
                                                   testing::segment(0, 10, {0.0, 0.2, -0.02}));
    // The shape peaks at 0.2 · 5 − 0.02 · 25 = 0.5, so drawing it 0.8 m high takes a factor of
    // 1.6. On the page that is 0.8 · 1120 / 13 = 68.92 px, and 378 − 68.92 = 309.08.
    r.modes = {mode};
    SvgOptions o;
    o.labels = false;
    const std::string svg = write_buckling_svg(b.model, r, 0, core::DisplayUnits{}, o);
    EXPECT_EQ(title_lines(svg)[3],
              "Mode shape normalized (dimensionless), drawn 0.80 m high; perfect structure, "
              "imperfections not included");
    EXPECT_EQ(title_lines(svg)[5], "Elastic buckling mode 1, \u03b1_cr = 3");
    // Scale 1120 / 13 px per m; the middle point rises 0.8 m above the member at page y 378.
    EXPECT_NE(group(svg, "buckling-mode").find(" 600.00,309.08 "), std::string::npos);
}

TEST(BucklingSvg, MessagesWhenNoModeIsDrawn) {
    const ModelBuilder b = testing::portal();
    analysis::BucklingResult none = testing::portal_buckling(b.model);
    // With no modes at all, index 0 is out of range too, yet the message speaks of missing
    // compression and not of a mode that was not computed.
    none.modes.clear();
    analysis::BucklingResult stale = testing::portal_buckling(b.model);
    // The portal model is at revision 0, so any other number makes the result stale.
    stale.revision = 5;
    analysis::BucklingResult flat = testing::portal_buckling(b.model);
    // With every translation zero there is no largest value to scale by; the group and the usual
    // heading are still expected.
    for (auto& [id, line] : flat.modes[0].member_shapes) line.u = line.v = testing::segment(0, line.length, {0.0});

    struct Row { const char* what; const analysis::BucklingResult* result; const char* message; const char* heading; bool mode; };
    const Row rows[] = {
        {"no mode", &none, "No critical load factor: no member is in compression", "Elastic buckling", false},
        {"stale", &stale, "Results are out of date for this model revision and are not drawn", "", false},
        {"all zero", &flat,
         "Mode shape normalized (dimensionless), drawn 0.64 m high; perfect structure, imperfections not included",
         "Elastic buckling mode 1, \u03b1_cr = 12.35", true},
    };
    for (const Row& row : rows) {
        const std::string svg = write_buckling_svg(b.model, *row.result, 0, core::DisplayUnits{}, named());
        const auto lines = title_lines(svg);
        ASSERT_EQ(lines.size(), 6u) << row.what;
        EXPECT_EQ(lines[3], row.message) << row.what;
        EXPECT_EQ(lines[5], row.heading) << row.what;
        EXPECT_EQ(has_group(svg, "buckling-mode"), row.mode) << row.what;
        EXPECT_TRUE(has_group(svg, "structure")) << row.what;
        EXPECT_EQ(svg.find("<g id=\"loads\">"), std::string::npos) << row.what;
    }
}

TEST(BucklingSvg, TitleBlockAlwaysAndOnlyStructureOptionsRead) {
    ModelBuilder b;
    // A single node has no extent, so it shows where the drawing is centred.
    b.node(1.0, 1.0);
    analysis::BucklingResult r;
    SvgOptions o;
    o.title_block = false;
    o.deformed = o.reactions = true;
    o.diagram = DiagramKind::moment;
    o.loads = 1;
    const std::string svg = write_buckling_svg(b.model, r, 0, core::DisplayUnits{}, o);
    EXPECT_TRUE(has_group(svg, "title-block"));
    EXPECT_NE(svg.find("<circle cx=\"600.00\" cy=\"378.00\""), std::string::npos);  // 40 + (850 − 174) / 2

    // A model without nodes must still give a finite scale and a complete title block.
    const std::string empty = write_buckling_svg(core::Model{}, r, 0, core::DisplayUnits{}, named());
    EXPECT_EQ(group(empty, "structure"), "");
    EXPECT_NE(empty.find("Drawing scale 1 m = 52.00 px. 0 parts per member."), std::string::npos);
}

}  // namespace
}  // namespace quillbeam::report
