/*
 * Draws the loads of one case into an SVG fragment and compares the written elements with
 * coordinates worked out by hand. Nearly all tests use the same 10 m beam, which the fixed page
 * transform puts from (300, 500) to (400, 500), with y growing downwards, so a load above the beam
 * has a y below 500. Positions are compared as text with two decimals, and other checks count
 * elements or list the texts. The rest covers what must not be drawn: loads of other cases, of
 * absent objects and with values that are not finite.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "report/src/svg/loads_layer.hpp"
#include "report/src/svg/page.hpp"
#include "report/src/svg/palette.hpp"
#include "report/tests/svg_fixtures.hpp"

namespace quillbeam::report {
namespace {

using testing::count_of;
using testing::elements;
using testing::ModelBuilder;
using testing::texts;

// 10 px per metre with the model origin at page (300, 500).
constexpr PageTransform page{0.0, 0.0, 300.0, 500.0, 1200.0, 850.0, 10.0};

// Writes only the loads layer, with the light palette and the default units, so the returned text
// holds nothing from nodes, members or supports.
std::string loads(const core::Model& model, core::Id load_case = 1) {
    SvgWriter w;
    write_loads_layer(w, model, load_case, page, svg_palette(false), core::DisplayUnits{});
    return w.out;
}

// A beam of 10 m from (0, 0) to the right, member 1, and load case 1.
ModelBuilder loaded_beam() {
    ModelBuilder b = testing::ModelBuilder{};
    // The first node and the first member get id 1, the far node id 2; the tests use these numbers
    // directly.
    const core::Id start = b.node(0.0, 0.0);
    b.member(start, b.node(10.0, 0.0));
    b.load_case();
    return b;
}

TEST(LoadsLayer, NodalForceArrowAndLabel) {
    ModelBuilder b = loaded_beam();
    b.nodal_load(1, 1, 0.0, -10e3);
    const std::string svg = loads(b.model);
    // Pointing down, 42 px long, its tip 4 px above the node; the label 52 px above it.
    EXPECT_NE(svg.find("<line x1=\"300.00\" y1=\"454.00\" x2=\"300.00\" y2=\"496.00\" fill=\"none\""
                       " stroke=\"#b91e46\" stroke-width=\"1.50\""),
              std::string::npos);
    EXPECT_NE(svg.find("<text x=\"300.00\" y=\"448.00\" font-size=\"11.00\" fill=\"#b91e46\""
                       " text-anchor=\"middle\">10.00 kN</text>"),
              std::string::npos);
}

TEST(LoadsLayer, NodalForceSidewaysAndMoment) {
    ModelBuilder b = loaded_beam();
    // The label gives the resultant, sqrt(3² + 4²) = 5 kN, not the components; the moment has a
    // text of its own.
    b.nodal_load(1, 2, 3e3, 4e3, 2.5e3);
    const std::string svg = loads(b.model);
    EXPECT_EQ(texts(svg), (std::vector<std::string>{"5.00 kN", "2.50 kN\u00b7m"}));
    // Mostly upwards and to the right: the label below the tail, centred.
    EXPECT_NE(svg.find("text-anchor=\"middle\">5.00 kN"), std::string::npos);
    ModelBuilder side = loaded_beam();
    // Pointing left at node 2, page x = 400, the arrow has its tail on the right, so the text
    // starts to the right of the node at x = 450.
    side.nodal_load(1, 2, -8e3, 0.0);
    EXPECT_NE(loads(side.model).find("<text x=\"450.00\" y=\"503.85\" font-size=\"11.00\""
                                     " fill=\"#b91e46\" text-anchor=\"start\">8.00 kN</text>"),
              std::string::npos);
}

TEST(LoadsLayer, UniformLocalLoadAndASecondOneFartherOut) {
    ModelBuilder b = loaded_beam();
    b.member_load(1, 1, core::UniformLoad{0.0, -5e3});
    const std::string one = loads(b.model);
    // Seven arrows over 100 px stand 16.67 px apart, which gives the second point of the tail
    // line, 316.67.
    EXPECT_EQ(elements(one, "line").size(), 7u);
    EXPECT_EQ(elements(one, "polyline").size(), 1u);
    // Arrows of 25.2 px pointing down onto the member; tails joined; text 33.2 px above.
    EXPECT_NE(one.find("<line x1=\"300.00\" y1=\"474.80\" x2=\"300.00\" y2=\"500.00\""), std::string::npos);
    EXPECT_NE(one.find("<polyline points=\"300.00,474.80 316.67,474.80 "), std::string::npos);
    EXPECT_NE(one.find("<text x=\"350.00\" y=\"466.80\" font-size=\"11.00\" fill=\"#b91e46\""
                       " text-anchor=\"middle\">q (local) = 5.00 kN/m</text>"),
              std::string::npos);
    // The second load stacks on the first: its tips end at 464.80, 10 px above the first tails at
    // 474.80, and its text is again 8 px above its own tails. Only a load in local axes is marked
    // as such in the text.
    b.member_load(1, 1, core::UniformLoad{0.0, -5e3}, core::CoordinateSystem::global);
    const std::string two = loads(b.model);
    EXPECT_NE(two.find("<line x1=\"300.00\" y1=\"439.60\" x2=\"300.00\" y2=\"464.80\""), std::string::npos);
    EXPECT_NE(two.find("<text x=\"350.00\" y=\"431.60\" font-size=\"11.00\" fill=\"#b91e46\""
                       " text-anchor=\"middle\">q = 5.00 kN/m</text>"),
              std::string::npos);
}

TEST(LoadsLayer, DistributedTexts) {
    // `text` is null where nothing may be drawn. `arrows` counts the line elements, that is the
    // shafts, as the joined tails are a polyline.
    struct Row { core::MemberLoadKind kind; core::CoordinateSystem system; const char* text; std::size_t arrows; };
    const Row rows[] = {
        // Opposite directions: the end value marked as opposite; the middle arrow has no length.
        {core::LinearlyVaryingLoad{0.0, 10.0, 0.0, -2e3, 0.0, 2e3}, core::CoordinateSystem::global,
         "q = 2.00 kN/m \u2026 \u22122.00 kN/m", 6},
        {core::LinearlyVaryingLoad{2.0, 8.0, 0.0, -1e3, 0.0, -4e3}, core::CoordinateSystem::local,
         "q (local) = 1.00 kN/m \u2026 4.00 kN/m", 7},  // the first arrow is 6.3 px, all drawn
        {core::PartialUniformLoad{0.0, 5.0, 0.0, -3e3}, core::CoordinateSystem::global_projected,
         "q = 3.00 kN/m", 7},
        {core::UniformLoad{0.0, 0.0}, core::CoordinateSystem::global, nullptr, 0},
    };
    // Lengths are in proportion to the largest value: from 1 to 4 kN/m the first arrow is 25.2 / 4
    // = 6.3 px. From -2 to 2 kN/m the middle one of seven has length zero and is dropped, leaving
    // 6. A load over half the beam still gets seven. The first number of a text is a magnitude,
    // and a minus on the second means opposite to the first.
    for (const Row& row : rows) {
        ModelBuilder b = loaded_beam();
        b.member_load(1, 1, row.kind, row.system);
        const std::string svg = loads(b.model);
        if (row.text)
            EXPECT_EQ(texts(svg), std::vector<std::string>{row.text});
        else
            EXPECT_TRUE(texts(svg).empty());
        EXPECT_EQ(elements(svg, "line").size(), row.arrows) << (row.text ? row.text : "zero");
    }
}

TEST(LoadsLayer, AxialLoadAlongTheMember) {
    ModelBuilder b = loaded_beam();
    b.member_load(1, 1, core::UniformLoad{2e3, 0.0});
    const std::string svg = loads(b.model);
    // A line 14 px above the member, seven arrows of 14 px along it, the text 10 px higher.
    EXPECT_NE(svg.find("<line x1=\"300.00\" y1=\"486.00\" x2=\"400.00\" y2=\"486.00\" fill=\"none\""
                       " stroke=\"#b91e46\" stroke-width=\"1.00\""),
              std::string::npos);
    // The long line and seven shafts; the arrow heads are the polygons. Arrows along the member
    // would lie on top of it, hence the line beside it.
    EXPECT_EQ(elements(svg, "line").size(), 8u);
    EXPECT_EQ(elements(svg, "polygon").size(), 7u);
    EXPECT_NE(svg.find("<text x=\"350.00\" y=\"476.00\""), std::string::npos);
}

// Each load takes the next line below the beam, 16 px down from 512 to 528. A part that is zero is
// left out of the text, but a load with both parts zero still says 0 K, unlike a zero distributed
// load, which is not drawn.
TEST(LoadsLayer, ThermalLoadsStackOffTheAxis) {
    ModelBuilder b = loaded_beam();
    b.member_load(1, 1, core::ThermalLoad{30.0, 0.0});
    b.member_load(1, 1, core::ThermalLoad{0.0, -12.5});
    b.member_load(1, 1, core::ThermalLoad{0.0, 0.0});
    const std::string svg = loads(b.model);
    const auto t = elements(svg, "text");
    ASSERT_EQ(t.size(), 3u);
    EXPECT_NE(t[0].find("x=\"330.00\" y=\"512.00\""), std::string::npos);
    EXPECT_NE(t[1].find("x=\"330.00\" y=\"528.00\""), std::string::npos);
    EXPECT_EQ(texts(svg), (std::vector<std::string>{"\u0394T = 30 K", "\u0394T(+y \u2212 \u2212y) = -12.5 K",
                                                    "\u0394T = 0 K"}));
}

TEST(LoadsLayer, PointLoadsOnTheMember) {
    ModelBuilder b = loaded_beam();
    b.member_load(1, 1, core::ConcentratedForceLoad{2.5, 0.0, -7e3});
    b.member_load(1, 1, core::ConcentratedForceLoad{5.0, 0.0, -7e3}, core::CoordinateSystem::global);
    b.member_load(1, 1, core::ConcentratedMomentLoad{7.5, -3e3});
    // A zero moment gets no text, so only one moment label is expected below.
    b.member_load(1, 1, core::ConcentratedMomentLoad{8.0, 0.0});
    const std::string svg = loads(b.model);
    // The two force labels, 25 px apart in one row, would overlap: the later one is left out.
    EXPECT_EQ(texts(svg), (std::vector<std::string>{"7.00 kN (local)", "3.00 kN\u00b7m"}));
    // At 2.5 m, page x = 325. The shaft has the same 42 px as that of a 10 kN nodal load, so the
    // length of a single force does not follow its size.
    EXPECT_NE(svg.find("<line x1=\"325.00\" y1=\"454.00\" x2=\"325.00\" y2=\"496.00\""), std::string::npos);
}

TEST(LoadsLayer, SupportDisplacementTexts) {
    ModelBuilder b = loaded_beam();
    // In m and rad; only components other than zero are written, converted to mm and mrad and with
    // their sign.
    b.model.load_cases.at(1).support_displacements[1] = {0.0, -0.012, 0.002};
    b.model.load_cases.at(1).support_displacements[2] = {0.005, 0.0, 0.0};
    b.model.load_cases.at(1).support_displacements[7] = {0.005, 0.0, 0.0};  // no such node
    const std::string svg = loads(b.model);
    const auto t = elements(svg, "text");
    // Two texts for three entries: the one for node 7 is skipped without an error.
    ASSERT_EQ(t.size(), 2u);
    // Both nodes are right of x = 160 on the page: the texts stand left of them.
    EXPECT_EQ(t[0], "<text x=\"286.00\" y=\"530.00\" font-size=\"11.00\" fill=\"#b91e46\""
                    " text-anchor=\"end\">\u0394y = -12.00 mm, \u0394\u03b8 = 2.00 mrad</text>");
    EXPECT_NE(t[1].find(">\u0394x = 5.00 mm<"), std::string::npos);
}

TEST(LoadsLayer, OtherCasesMissingObjectsAndNonFiniteValuesLeftOut) {
    ModelBuilder b = loaded_beam();
    const core::Id other = b.load_case();
    b.nodal_load(other, 1, 0.0, -1e3);
    b.nodal_load(1, 9, 0.0, -1e3);  // no such node
    b.member_load(1, 5, core::UniformLoad{0.0, -1e3});  // no such member
    // Not finite in its value here, and in its start position on the next line; either must keep
    // the load out, or NaN and infinity would end up as coordinates in the SVG.
    b.member_load(1, 1, core::UniformLoad{0.0, std::numeric_limits<double>::quiet_NaN()});
    b.member_load(1, 1, core::PartialUniformLoad{std::numeric_limits<double>::infinity(), 2.0, 0.0, -1e3});
    const std::string svg = loads(b.model);
    // The group itself is written even when it is empty, and also for a load case that does not
    // exist.
    EXPECT_EQ(svg, "<g id=\"loads\">\n</g>\n");
    EXPECT_EQ(loads(b.model, 77), "<g id=\"loads\">\n</g>\n");
    // The same model does draw the other case when asked for it, so the empty group above comes
    // from the choice of the case and not from a load that cannot be drawn.
    EXPECT_NE(loads(b.model, other).find("<line"), std::string::npos);
}

}  // namespace
}  // namespace quillbeam::report
