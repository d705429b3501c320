// Result highlights: the largest deflection, moment, shear, axial force and reaction of one
// result with its place and texts, the thresholds that make a value count as nothing, the
// rules that break ties, and the governing search over all solved results.

#include <gtest/gtest.h>

#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/panels/highlights.hpp"
#include "gui/tests/result_fixtures.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;
using quillbeam::gui::testing::force_lines;
using quillbeam::gui::testing::straight_deflection;

namespace {

// Two members in line on the x axis, each 4 m long, with diagrams and deflections of zero
// throughout and no reactions. A test sets only the quantity it looks at, so what it reads back
// comes from that change alone.
class Highlights : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests compare whole English sentences, so the language is fixed before each of them.
        set_language(UiLanguage::english);
        // Nodes 1 (0, 0), 2 (4, 0), 3 (8, 0); members 1 (1 → 2) and 2 (2 → 3).
        const core::Id n1 = b.node(0.0, 0.0), n2 = b.node(4.0, 0.0), n3 = b.node(8.0, 0.0);
        b.member(n1, n2);
        b.member(n2, n3);
        for (const core::Id m : {1, 2}) {
            // After the length come the start and end values of axial force, shear and moment, in
            // N and N·m.
            result.diagrams[m] = force_lines(4.0, {0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0});
            // The first argument is the model x of the member's start: 4 × (1 − 1) = 0 for member
            // 1, 4 × (2 − 1) = 4 for member 2.
            result.deflections[m] = straight_deflection(4.0 * static_cast<double>(m - 1), 4.0, 0.0, 0.0);
        }
    }
    // Computed from the fixture's present state, so a test may change the result or the model
    // between two calls.
    ResultHighlight highlight(core::ResultPin kind) const { return result_highlight(kind, result, b.model, units); }

    fem::fixtures::ModelBuilder b;
    analysis::CaseResult result;
    core::DisplayUnits units;  // kN, kN·m, displacements in mm, lengths in m
};

// A negligible value is reported as exactly 0, even when a tiny one was there, and it has no point
// to draw a callout at.
void expect_negligible(const ResultHighlight& h, const char* what) {
    EXPECT_EQ(h.value_text, "\u2248 0") << what;
    EXPECT_EQ(h.location_text, "Nothing significant in this result") << what;
    EXPECT_EQ(h.value, 0.0) << what;
    EXPECT_FALSE(h.point) << what;
}

TEST_F(Highlights, DeflectionHasNoRelativeThreshold) {
    expect_negligible(highlight(core::ResultPin::deflection), "no displacement");
    // The smallest displacement counts: member 2, growing to 1e-15 m at its end.
    result.deflections[2] = straight_deflection(4.0, 4.0, 0.0, 1e-15);
    const ResultHighlight h = highlight(core::ResultPin::deflection);
    EXPECT_EQ(h.value, 1e-15);
    // 1e-15 m rounds to 0.000 mm, which still differs from the "≈ 0" of a negligible value.
    EXPECT_EQ(h.value_text, "0.000 mm");
    EXPECT_EQ(h.location_text, "Member M2 at x = 4.000 m");
    // The text gives x along the member, the point is in model coordinates: 4 + 4 = 8.
    EXPECT_EQ(h.point, (core::Vec2{8.0, 0.0}));
    // Equal magnitudes: the lower member id and the smaller x win.
    result.deflections[1] = straight_deflection(0.0, 4.0, 1e-15, 1e-15);
    EXPECT_EQ(highlight(core::ResultPin::deflection).location_text, "Member M1 at x = 0.000 m");
}

TEST_F(Highlights, MemberForcesBelowTheModelsScaleAreNothing) {
    // A reaction moment of 10 kN·m sets the moment scale; 1e-12 N·m is not above 1e-9 of it.
    result.reactions[1] = analysis::NodalValues{std::nullopt, std::nullopt, 10e3};
    // The diagrams are otherwise zero, so the reaction supplies the scale: 10e3 × 1e-9 = 1e-5 N·m
    // is the limit.
    result.diagrams[1] = force_lines(4.0, {0.0, 0.0}, {0.0, 0.0}, {0.0, 1e-12});
    expect_negligible(highlight(core::ResultPin::moment), "1e-12 N·m");
    result.diagrams[1] = force_lines(4.0, {0.0, 0.0}, {0.0, 0.0}, {0.0, 2e-5});  // 2e-5 > 1e-5
    EXPECT_EQ(highlight(core::ResultPin::moment).value, 2e-5);
}

TEST_F(Highlights, TheMinimumWinsATieWithinAMemberAndTheLowerMemberAcrossMembers) {
    // The shear runs from 5 kN to −5 kN, equal in magnitude at both ends. The negative end is
    // taken, and the value keeps its sign.
    result.diagrams[1] = force_lines(4.0, {0.0, 0.0}, {5e3, -5e3}, {0.0, 0.0});
    const ResultHighlight shear = highlight(core::ResultPin::shear);
    EXPECT_EQ(shear.value, -5e3);
    EXPECT_EQ(shear.value_text, "-5.00 kN");
    EXPECT_EQ(shear.location_text, "Member M1 at x = 4.000 m");
    EXPECT_EQ(shear.point, (core::Vec2{4.0, 0.0}));
    // Member 2 has its minimum at x = 0, member 1 at x = 4. Member 1 still wins, so between
    // members the id decides before x does.
    result.diagrams[2] = force_lines(4.0, {0.0, 0.0}, {-5e3, 5e3}, {0.0, 0.0});
    EXPECT_EQ(highlight(core::ResultPin::shear).location_text, "Member M1 at x = 4.000 m");
}

TEST_F(Highlights, AxialForceSaysTensionOrCompression) {
    // A constant force ties along the whole member, and the start is reported. Positive is
    // tension.
    result.diagrams[2] = force_lines(4.0, {12e3, 12e3}, {0.0, 0.0}, {0.0, 0.0});
    EXPECT_EQ(highlight(core::ResultPin::axial).location_text, "Member M2 at x = 0.000 m \u00b7 tension");
    result.diagrams[2] = force_lines(4.0, {-12e3, -12e3}, {0.0, 0.0}, {0.0, 0.0});
    const ResultHighlight h = highlight(core::ResultPin::axial);
    EXPECT_EQ(h.value_text, "-12.00 kN");
    EXPECT_EQ(h.location_text, "Member M2 at x = 0.000 m \u00b7 compression");
}

TEST_F(Highlights, TheHigherNodeWinsEqualReactionsAndMomentsTakeNoPart) {
    // The third component is the moment. Its 50e3 is the largest number in this test, yet it never
    // competes with the forces.
    result.reactions[3] = analysis::NodalValues{std::nullopt, std::nullopt, 50e3};
    expect_negligible(highlight(core::ResultPin::reaction), "only a moment reaction");
    // The forces combine to √(3² + 4²) = 5 kN, the same magnitude as node 2's −5 kN, whose absent
    // component adds nothing.
    result.reactions[1] = analysis::NodalValues{3e3, 4e3, std::nullopt};
    result.reactions[2] = analysis::NodalValues{std::nullopt, -5e3, std::nullopt};
    // The blanks around the label do not reach the text.
    b.model.nodes[2].label = "  B ";
    const ResultHighlight h = highlight(core::ResultPin::reaction);
    // A reaction is given as a magnitude, so −5 kN reads as 5 kN.
    EXPECT_EQ(h.value, 5e3);
    EXPECT_EQ(h.value_text, "5.00 kN");
    EXPECT_EQ(h.location_text, "At node B");
    EXPECT_EQ(h.point, (core::Vec2{4.0, 0.0}));
}

TEST_F(Highlights, AHighlightOfADeletedMemberKeepsItsTextsButNotItsPlace) {
    result.diagrams[2] = force_lines(4.0, {0.0, 0.0}, {0.0, 0.0}, {0.0, 8e3});
    // Only the model loses the member. Its diagram stays in the result, so value, id and x are
    // still known, but there is no geometry to place them on.
    b.model.members.erase(2);
    const ResultHighlight h = highlight(core::ResultPin::moment);
    EXPECT_EQ(h.value, 8e3);
    EXPECT_EQ(h.location_text, "Member M2 at x = 4.000 m");
    EXPECT_FALSE(h.point);
    analysis::AnalysisResults results;
    results.cases[1] = result;
    // The only moment that counts has no place, and the search then returns nothing.
    EXPECT_FALSE(governing_highlight(core::ResultPin::moment, results, b.model, units));
}

TEST_F(Highlights, TheGoverningResultIsTheLargestWithTheLaterWinningATie) {
    analysis::AnalysisResults results;
    // Copies the fixture's result and lets member 1's moment rise from 0 to m at its end. The
    // source is what the governing search hands back to name the result.
    const auto with_moment = [&](analysis::CaseRef source, double m) {
        analysis::CaseResult r = result;
        r.source = source;
        r.diagrams[1] = force_lines(4.0, {0.0, 0.0}, {0.0, 0.0}, {0.0, m});
        return r;
    };
    results.cases[1] = with_moment(analysis::load_case_ref(1), 6e3);
    results.cases[2] = with_moment(analysis::load_case_ref(2), -9e3);
    // Equal in magnitude to case 2's −9e3. Combinations come after the cases, so this one wins,
    // and the positive sign below confirms which was taken.
    results.combinations[1] = with_moment(analysis::load_combination_ref(1), 9e3);
    results.combinations[2] = with_moment(analysis::load_combination_ref(2), 0.0);  // negligible
    const auto governing = governing_highlight(core::ResultPin::moment, results, b.model, units);
    ASSERT_TRUE(governing);
    EXPECT_EQ(governing->source, analysis::load_combination_ref(1));
    EXPECT_EQ(governing->highlight.value, 9e3);
    // None of the four results has a displacement, so no result governs.
    EXPECT_FALSE(governing_highlight(core::ResultPin::deflection, results, b.model, units));
}

TEST_F(Highlights, ARealAnalysisHasItsLargestValuesWhereStaticsPutThem) {
    const auto solved = quillbeam::gui::testing::solved_portal();
    ASSERT_EQ(solved.results.cases.size(), 2u);
    // Dead load 5 kN/m over the 6 m beam: the columns carry 15 kN each in compression.
    const ResultHighlight axial =
        result_highlight(core::ResultPin::axial, solved.results.cases.at(2), solved.model, units);
    // Compression is negative. The 1 N tolerance leaves room for rounding in the solver.
    EXPECT_NEAR(axial.value, -15e3, 1.0);
    EXPECT_TRUE(axial.location_text.ends_with("compression"));
    const ResultHighlight reaction =
        result_highlight(core::ResultPin::reaction, solved.results.cases.at(2), solved.model, units);
    // The reaction also includes any horizontal force at the foot, so 15 kN is a lower bound and
    // not the exact value.
    EXPECT_GT(reaction.value, 15e3 - 1.0);  // at least the vertical share of half the load
    // Both feet carry the same load, so rounding may let either one win.
    EXPECT_TRUE(reaction.point == (core::Vec2{0.0, 0.0}) || reaction.point == (core::Vec2{6.0, 0.0}));
}

}  // namespace
