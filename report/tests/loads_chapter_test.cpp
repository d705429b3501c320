/*
 * Checks the loads chapter by writing it for a portal frame whose load cases hold nearly every
 * special situation at once, then reading the headings, sentences and tables back. Loads go in as
 * N, m and rad and are expected as kN, mm and mrad, so the tests cover the conversion as well as
 * the wording. References to nodes or load cases that do not exist are expected to stay visible
 * under their number. A second test looks at the drawings, and a table of pairs checks the short
 * text for two force components.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "report/src/docx/loads_chapter.hpp"
#include "report/tests/chapter_fixture.hpp"

namespace quillbeam::report {
namespace {

using namespace testing;

class LoadsChapter : public testing::Chapter {
protected:
    // Runs the chapter's own function on the fixture's model as it is now, so a test changes
    // `model` or `include_figures` first.
    std::vector<Block> write() {
        return written(write_loads_chapter);
    }

    // The portal with: case 1 "Dead" (dead, self-weight, loads of every kind, a settlement and
    // a sway imperfection), case 2 "Live" (inactive, no category, one nodal load), case 3 with
    // an empty name; combinations of existing and of deleted cases.
    void SetUp() override {
        testing::ModelBuilder b = fem::fixtures::portal_frame(8.0, 4.0);
        const core::Id dead = b.load_case(true);
        const core::Id live = b.load_case();
        const core::Id nameless = b.load_case();
        core::LoadCase& d = b.model.load_cases.at(dead);
        d.name = "Dead";
        d.category = core::LoadCategory::dead;
        d.description = "Own weight & finishes";
        d.gravity = {0.0, -9.81};
        // Displacements in m and a rotation in rad, by node: -0.012 and 0.002 appear as -12.000 mm
        // and 2.000 mrad.
        d.support_displacements[4] = {0.0, -0.012, 0.002};
        // 1/200 = 0.005 rad, the value in the sentence on the sway imperfection.
        d.sway_imperfection = 1.0 / 200.0;
        core::LoadCase& l = b.model.load_cases.at(live);
        l.name = "Live";
        l.active = false;
        b.model.load_cases.at(nameless).name = "";
        b.model.nodes.at(2).label = "Eave";

        b.nodal_load(dead, 2, 10e3, -2.5e3, 0.0);
        b.nodal_load(live, 3, 1.0, 1.0, 1.0);  // another case: not in case 1's table
        // The row must still appear, under the name N9, so that a load without its node does not
        // vanish from the report.
        b.nodal_load(dead, 9, 0.0, -1e3, 4e3);  // a node that is gone
        b.member_load(dead, 2, core::UniformLoad{0.0, -5e3});
        // Both components zero: the load is still listed, with both zeros written out.
        b.member_load(dead, 2, core::UniformLoad{0.0, 0.0}, core::CoordinateSystem::global);
        // The NaN has to show up as `NaN` in the table instead of being dropped or hiding the
        // valid qx next to it.
        b.member_load(dead, 2, core::PartialUniformLoad{1.0, 3.5, 2e3, std::nan("")},
                      core::CoordinateSystem::global_projected);
        // From 0 to 8 m; then qx and qy at the start and qx and qy at the end, so qy goes from -1
        // to -3 kN/m.
        b.member_load(dead, 2, core::LinearlyVaryingLoad{0.0, 8.0, 0.0, -1e3, 0.0, -3e3});
        b.member_load(dead, 2, core::ConcentratedForceLoad{2.5, 0.0, 0.0});
        b.member_load(dead, 1, core::ThermalLoad{30.0, -12.5});
        // Given in global axes, yet the table shows a dash: a moment about z is the same in both
        // systems.
        b.member_load(dead, 3, core::ConcentratedMomentLoad{1.0, -7.5e3},
                      core::CoordinateSystem::global);

        b.model.load_combinations[1] = {1, "ULS", "Ultimate", {{dead, 1.35}, {live, 1.5}}, 0.005};
        // Names only case 7, which is not in the model; the definition then reads LC7 with no name
        // behind it.
        b.model.load_combinations[2] = {2, "Gone", "", {{7, 1.5}}, 0.0};
        model = b.model;
    }
};

// Only the cases are removed. The combinations are still in the model, but the chapter ends after
// the sentence and gives them no heading.
TEST_F(LoadsChapter, WithoutLoadCasesOneSentenceEvenWithCombinations) {
    model.load_cases.clear();
    EXPECT_EQ(outline(write()), (std::vector<std::string>{"Heading1: Loads",
                                                          "Normal: The model has no load cases."}));
}

// Every row count includes the header: three cases make 4 rows, seven member loads make 8. The
// inactive case gets its block like the others, and the nameless one has a heading that ends in a
// blank and no tables, as it has no loads.
TEST_F(LoadsChapter, OverviewThenOneBlockPerCaseThenTheCombinations) {
    const std::vector<Block> blocks = write();
    EXPECT_EQ(outline(blocks),
              (std::vector<std::string>{
                  "Heading1: Loads", "[table 4\u00d75]",
                  "Heading2: Load case 1 Dead",
                  "Normal: Self-weight is included with gravity (0.000, -9.810) m/s\u00b2.",
                  "Heading3: Nodal loads", "[table 3\u00d74]",
                  "Heading3: Member loads", "[table 8\u00d74]",
                  "Heading3: Support settlements", "[table 2\u00d74]",
                  "Normal: Global sway imperfection \u03c6 = 0.005 rad.",
                  "Heading2: Load case 2 Live", "Heading3: Nodal loads", "[table 2\u00d74]",
                  "Heading2: Load case 3 ",
                  "Heading2: Load combinations", "[table 3\u00d73]"}));
    EXPECT_EQ(blocks[1].rows, (Rows{{"Load case", "Category", "Active", "Self-weight", "Description"},
                                    {"1 Dead", "Dead", "yes", "yes", "Own weight & finishes"},
                                    {"2 Live", "\u2014", "no", "no", ""},
                                    {"3 ", "\u2014", "yes", "no", ""}}));
    // Two cases have a heading of this name and the first one is taken, so these are the loads of
    // case 1. Node 2 appears by its label, node 9 by its number.
    EXPECT_EQ(table_after(blocks, "Nodal loads"),
              (Rows{{"Node", "Fx [kN]", "Fy [kN]", "Mz [kN\u00b7m]"},
                    {"Eave", "10.000", "-2.500", "0.000"},
                    {"N9", "0.000", "-1.000", "4.000"}}));
    // The rows keep the order in which the loads were added, with M1 after M2, and are not sorted
    // by member.
    EXPECT_EQ(table_after(blocks, "Member loads"),
              (Rows{{"Member", "Kind", "Axes", "Values"},
                    {"M2", "Uniform", "local", "qy = -5.000 kN/m"},
                    {"M2", "Uniform", "global", "qx = 0.000 kN/m, qy = 0.000 kN/m"},
                    {"M2", "Partial uniform", "global, projected",
                     "from 1.000 m to 3.500 m: qx = 2.000 kN/m, qy = NaN kN/m"},
                    {"M2", "Linearly varying", "local",
                     "from 0.000 m to 8.000 m: qx = 0.000 kN/m \u2192 0.000 kN/m, "
                     "qy = -1.000 kN/m \u2192 -3.000 kN/m"},
                    {"M2", "Point force", "local", "at 2.500 m: Fx = 0.000 kN, Fy = 0.000 kN"},
                    {"M1", "Temperature", "\u2014", "\u0394T = 30.00 K, \u0394T_gradient = -12.50 K"},
                    {"M3", "Point moment", "\u2014", "at 1.000 m: Mz = -7.500 kN\u00b7m"}}));
    EXPECT_EQ(table_after(blocks, "Support settlements"),
              (Rows{{"Node", "ux [mm]", "uy [mm]", "rz [mrad]"}, {"N4", "0.000", "-12.000", "2.000"}}));
    // The sway part follows a semicolon and is left out when it is zero, as in the second
    // combination.
    EXPECT_EQ(table_after(blocks, "Load combinations"),
              (Rows{{"Combination", "Definition", "Description"},
                    {"1 ULS", "1.35 \u00d7 LC1 Dead + 1.5 \u00d7 LC2 Live; sway \u03c6 = 0.005", "Ultimate"},
                    {"2 Gone", "1.5 \u00d7 LC7", ""}}));
}

TEST_F(LoadsChapter, EachCaseGetsItsLoadDrawing) {
    // Has to be set before write(), whose returned blocks are not needed here: the captions and
    // pictures are collected in the fixture.
    include_figures = true;
    model.load_combinations.clear();
    write();
    EXPECT_EQ(captions(), (std::vector<std::string>{"Figure 1. Loads of load case 1 Dead.",
                                                    "Figure 2. Loads of load case 2 Live.",
                                                    "Figure 3. Loads of load case 3 ."}));
    // Two media entries for each of the three figures.
    ASSERT_EQ(figures.media.size(), 6u);
    const std::string dead = figure_svg(0);
    EXPECT_TRUE(testing::has_group(dead, "loads"));
    EXPECT_EQ(testing::title_lines(dead)[1], "Load case 1 Dead");
    // A load drawing shows the loads alone, with no result diagram.
    EXPECT_FALSE(testing::has_group(dead, "diagram"));
}

// The last two kinds of zero matter most: -0.0 counts as zero and is written without a minus sign,
// while NaN does not, so it is shown and the true zero beside it is left out.
TEST(LoadComponentsText, ZerosAreLeftOutUnlessBothAre) {
    using core::ForceUnit;
    struct Row { double first, second; std::string text; };
    const Row rows[] = {
        {0.0, -5e3, "Fy = -5.000 kN"},
        {1e3, 0.0, "Fx = 1.000 kN"},
        {0.0, 0.0, "Fx = 0.000 kN, Fy = 0.000 kN"},
        {-0.0, 0.0, "Fx = 0.000 kN, Fy = 0.000 kN"},
        {std::nan(""), 0.0, "Fx = NaN kN"},
        {2e3, -3e3, "Fx = 2.000 kN, Fy = -3.000 kN"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(load_components_text({"Fx", row.first}, {"Fy", row.second}, ForceUnit::kn), row.text);
}

}  // namespace
}  // namespace quillbeam::report
