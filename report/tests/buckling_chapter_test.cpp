/*
 * Checks the buckling chapter: its headings, the mode table of each result, the sentence for a
 * result without modes, and the figures with their captions. The fixture prepares a portal model
 * with a named load case and a named combination; each test fills `results`, calls write() and
 * compares the blocks, or the media and captions left in the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/tests/chapter_fixture.hpp"

namespace quillbeam::report {
namespace {

using namespace testing;

// Expected right after the chapter heading, with or without results.
const char* const method_sentence =
    "Normal: Linearized elastic buckling of the reference state of each load case or combination: "
    "the loads multiplied by the critical load factor \u03b1_cr buckle the structure. Mode shapes "
    "are normalized and dimensionless.";

class BucklingChapter : public testing::Chapter {
protected:
    std::vector<analysis::BucklingResult> results;

    // The results below refer to load case 1 and combination 2, and the chapter takes the quoted
    // names in its headings and captions from the model, so both have to exist under these ids.
    void SetUp() override {
        model = testing::portal().model;
        model.load_cases.at(1).name = "Dead";
        model.load_combinations[2] = {2, "ULS", "", {{1, 1.35}}, 0.0};
    }
    std::vector<Block> write() {
        const auto list = pointers_to(results);
        return written([&](DocxBody& b, const ReportContext& c, FigureContext& f) {
            return write_buckling_chapter(b, f, c, list);
        });
    }
};

TEST_F(BucklingChapter, ModesWithTheirResidualsPerResult) {
    analysis::BucklingResult four = testing::portal_buckling(model);
    // The added modes are copies of the second, so the portal's result must have at least two. The
    // loop then overwrites both numbers that the table shows.
    four.modes.resize(4, four.modes[1]);
    // Chosen for the number format: critical factors keep four significant digits without trailing
    // zeros (12.3456 gives "12.35", 0.00123456 gives "0.001235", 100.0 gives "100"), while
    // residuals keep two decimals and a bare exponent, so 1e-9 gives "1.00e-9" and zero "0.00e0".
    const double alphas[] = {12.3456, 31.5, 100.0, 0.00123456};
    const double residuals[] = {3.41e-12, 1e-9, 0.0, 2.5e-7};
    for (std::size_t k = 0; k < 4; ++k) {
        four.modes[k].alpha_cr = alphas[k];
        four.modes[k].relative_residual = residuals[k];
    }
    // Only the source is set. Without modes the result gets its heading and one sentence, but no
    // table and no line about internal parts.
    analysis::BucklingResult none;
    none.source = analysis::load_combination_ref(2);
    results = {four, none};
    const std::vector<Block> blocks = write();
    EXPECT_EQ(outline(blocks),
              (std::vector<std::string>{
                  "Heading1: Elastic buckling", method_sentence,
                  "Heading2: Load case 1 \"Dead\"", "[table 5\u00d73]",
                  "Normal: Computed with 4 internal parts per frame member.",
                  "Heading2: Load combination 2 \"ULS\"",
                  "Normal: No member is in compression: no critical load factor exists."}));
    // Block 3 follows the chapter heading, the method and the result's heading. Its five rows are
    // the header and four modes.
    EXPECT_EQ(blocks[3].rows, (Rows{{"Mode", "\u03b1_cr", "Relative residual"},
                                    {"1", "12.35", "3.41e-12"},
                                    {"2", "31.5", "1.00e-9"},
                                    {"3", "100", "0.00e0"},
                                    {"4", "0.001235", "2.50e-7"}}));
}

TEST_F(BucklingChapter, TheFirstModeIsDrawnUnderItsCaption) {
    // Has to be set before write(), which produces the figures along with the text.
    include_figures = true;
    analysis::BucklingResult first = testing::portal_buckling(model);
    analysis::BucklingResult combination = first;
    combination.source = analysis::load_combination_ref(2);
    results = {first, combination};
    const std::vector<Block> blocks = write();
    // The figure comes after the first result's table and its line on internal parts, blocks 3 and
    // 4.
    EXPECT_EQ(blocks[5].kind, Block::figure);
    EXPECT_EQ(captions(),
              (std::vector<std::string>{
                  "Figure 1. Buckling mode 1, \u03b1_cr = 12.35, Load case 1 \"Dead\".",
                  "Figure 2. Buckling mode 1, \u03b1_cr = 12.35, Load combination 2 \"ULS\"."}));
    // Two figures leave four media entries. The index of figure_svg counts from 0, so 1 is the
    // figure of the combination.
    ASSERT_EQ(figures.media.size(), 4u);
    const std::string svg = figure_svg(1);
    EXPECT_TRUE(testing::has_group(svg, "buckling-mode"));
    EXPECT_NE(svg.find("viewBox=\"0 0 900.00 640.00\""), std::string::npos);
    EXPECT_EQ(testing::title_lines(svg)[0], "Hall");
    EXPECT_EQ(testing::title_lines(svg)[1], "Load combination 2 &quot;ULS&quot;");  // escaped
}

// The sentence about missing compression belongs to a result without modes; an empty list must not
// produce it.
TEST_F(BucklingChapter, AnEmptyListGivesTheHeadingAndTheMethod) {
    EXPECT_EQ(outline(write()), (std::vector<std::string>{"Heading1: Elastic buckling", method_sentence}));
}

}  // namespace
}  // namespace quillbeam::report
