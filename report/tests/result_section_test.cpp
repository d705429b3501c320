/*
 * Checks the report section written for one analysis result: its headings, tables, analysis
 * sentence and drawings, and the caption naming the load case or combination. The fixture builds a
 * portal model with a result to match; a test alters that result, writes the section and compares
 * the returned blocks with literal text. Results go in as N, m and rad and are expected in kN, mm
 * and mrad, so the expected strings pin down conversion and rounding together. Drawings are read
 * from the figure state that writing fills, so a test must write before it looks at captions or
 * media. The caption test at the end works on a bare model without the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "report/src/docx/case_caption.hpp"
#include "report/tests/chapter_fixture.hpp"

namespace quillbeam::report {
namespace {

using namespace testing;

class ResultSection : public testing::Chapter {
protected:
    analysis::CaseResult result;

    // The name is padded with spaces on purpose: the expected headings and captions show "Dead
    // load" without them. The result is built last, from the finished model.
    void SetUp() override {
        model = testing::portal().model;
        model.load_cases.at(1).name = "  Dead load ";
        result = testing::portal_result(model);
    }
    // The lambda reads the result through this, so a test can change it and write again to see the
    // effect.
    std::vector<Block> write() {
        return written([this](DocxBody& b, const ReportContext& c, FigureContext& f) {
            return write_result_section(b, c, f, result);
        });
    }
};

TEST_F(ResultSection, HeadingsAndTablesInTheirOrder) {
    EXPECT_EQ(outline(write()),
              (std::vector<std::string>{
                  "Heading1: Results: Load case 1 \"Dead load\"",
                  "Normal: First-order linear elastic analysis.",
                  "Heading2: Equilibrium check", "[table 9\u00d72]",
                  "Heading2: Drawings",
                  "Heading2: Nodal displacements", "[table 1\u00d74]",
                  "Heading2: Support reactions", "[table 4\u00d74]",
                  "Heading2: Member end forces", "[table 1\u00d77]",
                  "Heading2: Member force extremes", "[table 4\u00d79]",
                  "Note: Extremes are taken from the exact piecewise-polynomial diagrams along each "
                  "member; x is measured from the member's start node."}));
    // One contents entry for seven headings: the six of level 2 add none.
    EXPECT_EQ(body.toc_entries.size(), 1u);
}

TEST_F(ResultSection, EquilibriumInExponentForms) {
    struct Row {
        analysis::EquilibriumCheck check;
        std::vector<std::string> values;
    };
    analysis::EquilibriumCheck small;
    small.sum_fx = 1.235e-6;  // N, shown in kN
    small.sum_fy = 0.0;
    small.sum_mz = -4.1e6;    // N·m, shown in kN·m
    small.relative_force = 3e-12;
    small.relative_moment = 5.5e-11;
    small.algebraic_residual = 1e-15;
    // Differs from the passing row in two ways. The NaN residual must read as FAILED, though a
    // test of the form "residual > tolerance" is false for NaN and would let it pass. The
    // tolerance is printed with a single digit, so 2.5e-7 shows as 2e-7.
    analysis::EquilibriumCheck broken = small;
    broken.relative_moment = std::nan("");
    broken.tolerance = 2.5e-7;
    const Row rows[] = {
        {small, {"1.235e-9", "0.000e0", "-4.100e3", "3.000e-12", "5.500e-11", "1.000e-15", "1e-8",
                 "passed"}},
        {broken, {"1.235e-9", "0.000e0", "-4.100e3", "3.000e-12", "NaN", "1.000e-15", "2e-7",
                  "FAILED"}},
    };
    for (const Row& row : rows) {
        result.equilibrium = row.check;
        const Rows table = table_after(write(), "Equilibrium check");
        // Stops the test on a short table, since the loop below indexes rows 1 to 8.
        ASSERT_EQ(table.size(), 9u);
        EXPECT_EQ(table[0], (std::vector<std::string>{"Check", "Value"}));
        const char* checks[] = {"\u03a3Fx residual [kN]", "\u03a3Fy residual [kN]",
                                "\u03a3Mz residual [kN\u00b7m]", "Relative force residual",
                                "Relative moment residual", "Relative algebraic residual",
                                "Tolerance", "Result"};
        for (std::size_t i = 0; i < 8; ++i) {
            EXPECT_EQ(table[i + 1][0], checks[i]);
            EXPECT_EQ(table[i + 1][1], row.values[i]) << checks[i];
        }
    }
}

TEST_F(ResultSection, DisplacementsReactionsAndTheirTotal) {
    result.displacements[1] = {0.0, 0.0, 0.0};
    // −0.0000004 m is −0.0004 mm, which must print as 0.000 with no minus sign; the missing
    // rotation becomes a dash, not a zero.
    result.displacements[2] = {0.008, -0.0000004, std::nullopt};  // uy rounds to zero
    result.displacements[9] = {std::nullopt, 1e-3, 2e-3};        // a node that is gone
    result.reactions[4].rz = std::nullopt;
    std::vector<Block> blocks = write();
    EXPECT_EQ(table_after(blocks, "Nodal displacements"),
              (Rows{{"Node", "ux [mm]", "uy [mm]", "rz [mrad]"},
                    {"N1", "0.000", "0.000", "0.000"},
                    {"N2", "8.000", "0.000", "\u2014"},
                    {"N9", "\u2014", "1.000", "2.000"}}));
    // Taken by position because the bold flags are needed as well as the rows. Index 8 holds only
    // while drawings are off, as figures would push the later blocks down.
    const Block& reactions = blocks[8];
    EXPECT_EQ(reactions.rows, (Rows{{"Node", "Rx [kN]", "Ry [kN]", "Mz [kN\u00b7m]"},
                                    {"N1", "-5.000", "30.000", "12.000"},
                                    {"N4", "-5.000", "50.000", "\u2014"},
                                    {"\u03a3", "-10.000", "80.000", ""}}));
    // Only the total row is bold. It sums the forces (30 + 50 = 80 kN) but leaves the moment cell
    // blank, with or without reactions.
    EXPECT_EQ(reactions.bold, (std::vector<bool>{false, false, false, true}));

    // Without reactions: the header and the total alone.
    result.reactions.clear();
    blocks = write();
    EXPECT_EQ(table_after(blocks, "Support reactions"),
              (Rows{{"Node", "Rx [kN]", "Ry [kN]", "Mz [kN\u00b7m]"}, {"\u03a3", "0.000", "0.000", ""}}));
}

TEST_F(ResultSection, EndForcesFromTheSecondHalfAndExtremesAlongTheMembers) {
    analysis::MemberEndForces forces{};
    // The halves differ in sign and size so that a mix-up shows: entry 6 gives −6.00 kN, while
    // entry 1 would give 1000.00.
    for (std::size_t i = 0; i < 12; ++i) forces[i] = (i < 6 ? 1e6 : -1e3) * static_cast<double>(i);
    result.end_forces[2] = forces;
    const std::vector<Block> blocks = write();
    EXPECT_EQ(table_after(blocks, "Member end forces"),
              (Rows{{"Member", "N start [kN]", "V start [kN]", "M start [kN\u00b7m]", "N end [kN]",
                     "V end [kN]", "M end [kN\u00b7m]"},
                    {"M2", "-6.00", "-7.00", "-8.00", "-9.00", "-10.00", "-11.00"}}));
    // The extremes ignore the end forces set above: M2 keeps N = −5.00 here against −6.00 in the
    // other table. For M1, a constant shear of 5 kN over 4 m accounts for the rise from −12 to 8
    // kN·m.
    EXPECT_EQ(table_after(blocks, "Member force extremes"),
              (Rows{{"Member", "N min [kN]", "N max [kN]", "V min [kN]", "V max [kN]",
                     "M min [kN\u00b7m]", "at x [m]", "M max [kN\u00b7m]", "at x [m]"},
                    {"M1", "-30.00", "-30.00", "5.00", "5.00", "-12.00", "0.000", "8.00", "4.000"},
                    {"M2", "-5.00", "-5.00", "-20.00", "20.00", "-16.00", "0.000", "64.00", "4.000"},
                    {"M3", "-50.00", "-50.00", "-5.00", "-5.00", "-16.00", "0.000", "4.00", "4.000"}}));
}

TEST_F(ResultSection, TheSecondOrderSentenceNeedsItsSummary) {
    result.order = core::AnalysisOrder::second_order;
    // The order alone is not enough: without a summary to quote, the first-order sentence stays.
    EXPECT_EQ(write()[1].text, "First-order linear elastic analysis.");
    result.second_order = analysis::SecondOrderSummary{1e-10, 1e-12, 7, 4};
    EXPECT_EQ(write()[1].text, "Second-order analysis (P-\u0394 and P-\u03b4), converged in 7 "
                               "iterations with 4 internal parts per frame member.");
}

TEST_F(ResultSection, FourDrawingsUnderTheirCaptions) {
    include_figures = true;
    const std::vector<Block> blocks = write();
    const std::string caption = "Load case 1 \"Dead load\"";
    EXPECT_EQ(captions(), (std::vector<std::string>{
                              "Figure 1. Deformed shape and support reactions, " + caption + ".",
                              "Figure 2. Axial force N, " + caption + ".",
                              "Figure 3. Shear force V, " + caption + ".",
                              "Figure 4. Bending moment M, " + caption + "."}));
    // Two media entries for each of the four figures.
    ASSERT_EQ(figures.media.size(), 8u);
    const auto svg = [&](std::size_t figure) { return figure_svg(figure); };
    EXPECT_TRUE(testing::has_group(svg(0), "deformed"));
    EXPECT_TRUE(testing::has_group(svg(0), "reactions"));
    EXPECT_FALSE(testing::has_group(svg(0), "diagram"));
    for (std::size_t k = 1; k < 4; ++k) {
        EXPECT_TRUE(testing::has_group(svg(k), "diagram")) << k;
        EXPECT_FALSE(testing::has_group(svg(k), "deformed")) << k;
    }
    // The title is read as raw SVG, so its quotes are still escaped, unlike those in the captions.
    EXPECT_EQ(testing::title_lines(svg(3))[1], "Load case 1 &quot;Dead load&quot;");
    // The figures stand between the "Drawings" heading and the displacements.
    EXPECT_EQ(blocks[4].text, "Drawings");
    EXPECT_EQ(blocks[5].kind, Block::figure);
}

TEST(CaseCaption, TrimmedNameInQuotesWhenThereIsOne) {
    core::Model model;
    model.load_cases[1] = {1, "  Dead \t"};
    model.load_cases[2] = {2, "   "};
    model.load_combinations[3] = {3, "ULS <1>", "", {}, 0.0};
    struct Row { analysis::CaseRef source; std::string caption; };
    // A blank name gives no quotes, and an id not in the model still gets its number. Combination
    // 1 must not pick up the name of load case 1, and "<1>" comes back unescaped.
    const Row rows[] = {
        {analysis::load_case_ref(1), "Load case 1 \"Dead\""},
        {analysis::load_case_ref(2), "Load case 2"},
        {analysis::load_case_ref(5), "Load case 5"},
        {analysis::load_combination_ref(3), "Load combination 3 \"ULS <1>\""},
        {analysis::load_combination_ref(1), "Load combination 1"},
    };
    for (const Row& row : rows) EXPECT_EQ(case_caption(model, row.source), row.caption);
}

}  // namespace
}  // namespace quillbeam::report
