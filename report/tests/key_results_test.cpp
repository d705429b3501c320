/*
 * Checks the chapter of governing values by writing it from prepared results of a portal frame and
 * reading the blocks back as headings, sentences and table rows. The results are not analysed:
 * each starts from the same fixed numbers, and a test changes those it needs before it calls the
 * writer. Two tie rules meet here, since inside one result the first member keeps an equal diagram
 * value, while between results the later one takes over. The last test asks for the extreme of a
 * single result directly, without a document.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "report/src/docx/key_results_chapter.hpp"
#include "report/tests/chapter_fixture.hpp"

namespace quillbeam::report {
namespace {

using namespace testing;

class KeyResults : public testing::Chapter {
protected:
    // Filled by each test before write(), which reports them in this order; the order decides ties
    // between results.
    std::vector<analysis::CaseResult> results;

    // The portal already brings load case 1, so one more call makes case 2; `.at` would throw if
    // either were absent. The combination has to exist only for its name in the tables, as no
    // result is computed from its factors.
    void SetUp() override {
        testing::ModelBuilder b = testing::portal();
        b.load_case();
        b.model.load_cases.at(1).name = "Dead";
        b.model.load_cases.at(2).name = "Live";
        b.model.load_combinations[1] = {1, "ULS", "", {{1, 1.35}, {2, 1.5}}, 0.0};
        model = b.model;
    }
    // The same numbers for every source, so two unchanged results tie in every quantity.
    analysis::CaseResult portal_result(analysis::CaseRef source) const {
        analysis::CaseResult r = testing::portal_result(model);
        r.source = source;
        return r;
    }
    std::vector<Block> write() {
        const auto reported = pointers_to(results);
        return written([&](DocxBody& b, const ReportContext& c, FigureContext&) {
            write_key_results(b, c, reported);
        });
    }
};

// Not even the heading is written when there is nothing to report.
TEST_F(KeyResults, NothingWithoutReportedResults) { EXPECT_TRUE(write().empty()); }

// The first table has a header and five quantities, the second a header and one line per result.
// The blocks are then picked by their place in this outline: 2 is the table of governing values, 4
// the overview.
TEST_F(KeyResults, GoverningValuesAndTheOverviewOfOneResult) {
    results = {portal_result(analysis::load_case_ref(1))};
    const std::vector<Block> blocks = write();
    EXPECT_EQ(outline(blocks),
              (std::vector<std::string>{
                  "Heading1: Key results",
                  "Normal: The governing values among all reported load cases and combinations. "
                  "Largest means largest in magnitude; signs follow the conventions at the end of "
                  "the report.",
                  "[table 6\u00d74]", "Heading2: All results at a glance", "[table 2\u00d76]",
                  "Note: Each line is the extreme of that result alone; the detailed tables follow "
                  "per result."}));
    // The largest displacement: the beam's sway of 8 mm with its sag, at the first sample of
    // equal maxima; the largest |M| is 64 kN·m at mid-span.
    const Rows& governing = blocks[2].rows;
    EXPECT_EQ(governing[0], (std::vector<std::string>{"Quantity", "Value", "Where", "Governing result"}));
    EXPECT_EQ(governing[1][0], "Largest displacement");
    EXPECT_EQ(governing[2], (std::vector<std::string>{"Largest bending moment M", "64.00 kN\u00b7m",
                                                      "member M2 at x = 4.000 m",
                                                      "Load case 1 \"Dead\""}));
    // Of V = -20 and +20 kN on the beam the minimum comes first and stays.
    EXPECT_EQ(governing[3], (std::vector<std::string>{"Largest shear force V", "-20.00 kN",
                                                      "member M2 at x = 4.000 m",
                                                      "Load case 1 \"Dead\""}));
    // Chosen by magnitude but printed with its sign: -50 kN is the largest axial force although it
    // is the smallest number.
    EXPECT_EQ(governing[4], (std::vector<std::string>{"Largest axial force N", "-50.00 kN",
                                                      "member M3 at x = 0.000 m",
                                                      "Load case 1 \"Dead\""}));
    EXPECT_EQ(governing[5][0], "Largest support reaction");
    EXPECT_EQ(governing[5][2], "node N4");
    EXPECT_EQ(blocks[4].rows[0], (std::vector<std::string>{"Result", "u max [mm]", "|M| max [kN\u00b7m]",
                                                           "|V| max [kN]", "|N| max [kN]", "R max [kN]"}));
    EXPECT_EQ(blocks[4].rows[1][0], "Load case 1 \"Dead\"");
    EXPECT_EQ(blocks[4].rows[1][2], "64.00");
    EXPECT_EQ(blocks[4].rows[1][4], "-50.00");  // signed
}

// Three results, of which the last lacks reactions and deflections and the second lacks the
// diagrams of one member.
TEST_F(KeyResults, TiesGoToTheLaterResultAndAGapShowsADash) {
    analysis::CaseResult dead = portal_result(analysis::load_case_ref(1));
    analysis::CaseResult live = portal_result(analysis::load_case_ref(2));
    analysis::CaseResult uls = portal_result(analysis::load_combination_ref(1));
    // The same |M| of 64 kN·m in the first two; the combination's largest moment is negative.
    for (auto& [id, d] : uls.diagrams) d.m = testing::segment(0, 4, {-45.2e3, 0.0});
    uls.reactions.clear();
    uls.deflections.clear();
    live.diagrams.erase(1);
    results = {dead, live, uls};
    const std::vector<Block> blocks = write();
    const Rows& governing = blocks[2].rows;
    EXPECT_EQ(governing[2][1], "64.00 kN\u00b7m");
    // 64 from case 1 is replaced by the equal 64 of case 2, and the combination's 45.2 is smaller,
    // so case 2 stays.
    EXPECT_EQ(governing[2][3], "Load case 2 \"Live\"");
    // A dash stands for a quantity the result has no data for, not for zero. The moment is found
    // by magnitude and keeps its minus sign.
    EXPECT_EQ(blocks[4].rows[3], (std::vector<std::string>{"Load combination 1 \"ULS\"", "\u2014",
                                                           "-45.20", "-20.00", "-50.00", "\u2014"}));
}

TEST_F(KeyResults, WithoutFiniteReactionsNoReactionRow) {
    analysis::CaseResult r = portal_result(analysis::load_case_ref(1));
    // The only reaction has a NaN component, so no resultant can be formed from it, even though
    // the other component is 1 N.
    r.reactions = {{1, {std::nan(""), 1.0, 0.0}}};
    results = {r};
    // A copy, not a reference: the blocks returned by write() are gone at the end of this
    // statement.
    const Rows governing = write()[2].rows;
    // The header and four quantities: the reaction row is left out as a whole rather than shown
    // with NaN.
    ASSERT_EQ(governing.size(), 5u);
    EXPECT_EQ(governing[4][0], "Largest axial force N");
}

TEST(ResultExtreme, PerQuantity) {
    testing::ModelBuilder b = testing::portal();
    // Nodes 1 and 4 have sqrt(3² + 4²) = 5 kN each, node 2 only 4 kN. The 9e9 at node 1 is a
    // moment and must not enter the resultant; if it did, node 1 would win by far.
    analysis::CaseResult r = testing::portal_result(b.model);
    // Equal resultants of 5 kN at nodes 1 and 4: the higher id wins.
    r.reactions = {{1, {3e3, 4e3, 9e9}}, {4, {-4e3, 3e3, std::nullopt}}, {2, {std::nullopt, -4e3, 0.0}}};
    // Equal |M| of 16 kN·m on members 2 and 3 after the left column is made small: the first
    // member keeps it.
    r.diagrams.at(1).m = testing::segment(0, 4, {1e3});
    r.diagrams.at(2).m = testing::segment(0, 8, {-16e3});
    r.diagrams.at(3).m = testing::segment(0, 4, {16e3});
    const core::LengthUnit m = core::LengthUnit::m;

    const auto moment = result_extreme(r, KeyQuantity::moment, b.model, m);
    ASSERT_TRUE(moment);
    // The signed value of M2 is kept, not the equal +16 kN·m of M3. The moment is constant along
    // the member, so the first of the equal places, x = 0, is named.
    EXPECT_EQ(*moment, (ResultExtreme{"member M2 at x = 0.000 m", -16e3}));
    const auto reaction = result_extreme(r, KeyQuantity::reaction, b.model, m);
    ASSERT_TRUE(reaction);
    EXPECT_EQ(*reaction, (ResultExtreme{"node N4", 5e3}));

    // The largest displacement magnitude along the deflection lines, x in the length unit.
    analysis::CaseResult line;
    // No axial part and a deflection of -1e-4 x² across the member, which is largest at the far
    // end: 1e-4 · 8² = 64e-4 m.
    line.deflections[2] = testing::deflection_of(b.model, 2, testing::segment(0, 8, {0.0}),
                                                 testing::segment(0, 8, {0.0, 0.0, -1e-4}));
    const auto sag = result_extreme(line, KeyQuantity::displacement, b.model, core::LengthUnit::mm);
    ASSERT_TRUE(sag);
    EXPECT_EQ(sag->where, "member M2 at x = 8000.000 mm");
    // The length unit changes only the text of the place: the value stays in metres, as a
    // magnitude without the minus sign.
    EXPECT_DOUBLE_EQ(sag->value, 64e-4);
    // This result has neither diagrams nor reactions, so there is no extreme, which is not the
    // same as an extreme of zero.
    EXPECT_FALSE(result_extreme(line, KeyQuantity::shear, b.model, m));
    EXPECT_FALSE(result_extreme(line, KeyQuantity::reaction, b.model, m));
}

}  // namespace
}  // namespace quillbeam::report
