/*
 * Runs the writer of the report's model chapter on a model held by the test fixture and compares
 * the blocks it yields, by outline, by table rows and by text. One fixture leaves the model empty;
 * the one derived from it fills a portal frame with odd cases before each test. A test sets the
 * model, the display units and the figure switch first and then calls write(), since the blocks
 * reflect the fixture's state at that moment. The last two tests call the text helpers for
 * supports and releases directly, without a chapter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "report/src/docx/model_chapter.hpp"
#include "report/tests/chapter_fixture.hpp"

namespace quillbeam::report {
namespace {

using namespace testing;

class ModelChapter : public testing::Chapter {
protected:
    std::vector<Block> write() {
        return written(write_model_chapter);
    }
};

// With no objects the chapter keeps its headings and table headers, but leaves out the sentence on
// the span and the member profiles section. Headings and tables then alternate, which is why the
// tables are read at the odd indices 1 to 9 below. An optional block added before them would shift
// these indices.
TEST_F(ModelChapter, AnEmptyModelHasZeroCountsHeaderOnlyTablesAndTheSupportsWarning) {
    const std::vector<Block> blocks = write();
    EXPECT_EQ(outline(blocks),
              (std::vector<std::string>{
                  "Heading1: Model", "[table 8\u00d72]",
                  "Heading2: Nodes", "[table 1\u00d73]",
                  "Heading2: Materials", "[table 1\u00d75]",
                  "Heading2: Cross-sections", "[table 1\u00d75]",
                  "Heading2: Members", "[table 1\u00d78]",
                  "Note: Releases: N axial, V shear, M moment released at that end; \u2014 means "
                  "fully connected.",
                  "Heading2: Supports", "Warning: The model has no supports."}));
    // The outline counts the header as a row: seven kinds of object and the header make the 8
    // rows.
    EXPECT_EQ(blocks[1].rows, (Rows{{"Object", "Count"}, {"Nodes", "0"}, {"Members", "0"},
                                    {"Supports", "0"}, {"Materials", "0"}, {"Cross-sections", "0"},
                                    {"Load cases", "0"}, {"Load combinations", "0"}}));
    EXPECT_EQ(blocks[3].rows, (Rows{{"Node", "X [m]", "Y [m]"}}));
    EXPECT_EQ(blocks[5].rows, (Rows{{"Material", "E [MPa]", "\u03bd", "\u03c1 [kg/m\u00b3]",
                                     "\u03b1 [1/K]"}}));
    EXPECT_EQ(blocks[7].rows, (Rows{{"Section", "h [mm]", "A [cm\u00b2]", "A_s [cm\u00b2]",
                                     "I [cm\u2074]"}}));
    EXPECT_EQ(blocks[9].rows, (Rows{{"Member", "Start", "End", "L [m]", "Type", "Section",
                                     "Material", "Releases (start / end)"}}));
}

// The portal in mm and kN with one member of each kind, two materials, a generic section, a
// member profile and supports with springs and an angle.
class PortalModel : public ModelChapter {
protected:
    // The model's values stay in SI units; only the display unit changes to mm, so the 8.0 by 4.0
    // portal must come out as 8000.000 by 4000.000.
    void SetUp() override {
        testing::ModelBuilder b = fem::fixtures::portal_frame(8.0, 4.0);
        model = b.model;
        units.length = core::LengthUnit::mm;
        // The outer spaces must be gone in the tables and the drawing, which show "Eave".
        model.nodes.at(2).label = "  Eave  ";
        model.materials.at(1).name = "S235";
        // 11e9 Pa reads 11000 MPa. The zeros check that a value of zero is printed as a number,
        // not as a dash.
        model.materials[2] = {2, "Timber", 11e9, 0.0, 420.5, 0.0, {}};
        model.sections.at(1).name = "R200x400";
        // A generic shape gives only area and inertia: 0.005 m² is 50 cm² and 2e-5 m⁴ is 2000 cm⁴.
        // Its height and shear area are unknown and print as dashes.
        model.sections[2] = {2, "Given", core::GenericShape{0.005, 2e-5}, false};
        model.member_profiles[1] = {1, "Column", 1, 1, core::BeamTheory::timoshenko};
        // Neither section 9 nor material 8 exists, so the profile's row falls back to the bare
        // ids.
        model.member_profiles[2] = {2, "Lost", 9, 8, core::BeamTheory::euler_bernoulli};

        core::Member& left = model.members.at(1);
        left.kind = core::MemberKind::truss;
        left.releases = {true, false, true, false, true, false};  // ignored for a truss
        core::Member& beam = model.members.at(2);
        beam.profile_id = 1;  // the profile's Timoshenko theory is not the member's
        beam.releases.end_moment = true;
        beam.label = "Beam";
        // The member's own section and material differ from those of its profile, both 1, so the
        // table shows which of them is used: its row reads "Given" and "Timber".
        beam.section_id = 2;
        beam.material_id = 2;
        core::Member& right = model.members.at(3);
        right.theory = core::BeamTheory::timoshenko;
        right.releases = {true, true, true, false, false, false};
        right.section_id = 7;   // missing: shown by its id
        right.material_id = 5;
        model.members[4] = {4, core::MemberKind::frame, 1, 99, 1, 1};  // end node missing

        // The rotational spring of 5e6 N·m/rad reads 5000 kN·m/rad.
        core::Support base{true, true, false, {0.0, 0.0, 5e6}, 0.0};
        model.supports[1] = base;
        // 2e6 N/m is 2000 kN/m, thus 2 kN/mm, and π/6 reads 30.0 degrees. The restraint in uy
        // decides that cell whatever its spring holds, and the negative spring leaves rz free.
        model.supports[4] = {false, true, false, {2e6, std::nan(""), -1.0}, std::numbers::pi / 6.0};
    }
};

// The span sentence takes index 2 here, so the later tables are found by their heading and not by
// position.
TEST_F(PortalModel, TablesOfNodesMaterialsSectionsProfilesMembersAndSupports) {
    const std::vector<Block> blocks = write();
    EXPECT_EQ(blocks[2].text, "The structure spans 8000.000 \u00d7 4000.000 mm (X \u00d7 Y).");
    EXPECT_EQ(blocks[1].rows[1], (std::vector<std::string>{"Nodes", "4"}));
    // The member whose end node is missing still counts.
    EXPECT_EQ(blocks[1].rows[2], (std::vector<std::string>{"Members", "4"}));
    EXPECT_EQ(table_after(blocks, "Nodes"),
              (Rows{{"Node", "X [mm]", "Y [mm]"}, {"N1", "0.000", "0.000"},
                    {"Eave", "0.000", "4000.000"}, {"N3", "8000.000", "4000.000"},
                    {"N4", "8000.000", "0.000"}}));
    EXPECT_EQ(table_after(blocks, "Materials"),
              (Rows{{"Material", "E [MPa]", "\u03bd", "\u03c1 [kg/m\u00b3]", "\u03b1 [1/K]"},
                    {"1 S235", "210000", "0.300", "7850", "1.20e-5"},
                    {"2 Timber", "11000", "0.000", "420.5", "0.00e0"}}));
    // The rectangle of 200 by 400 mm checks the derived values: A = 20 · 40 = 800 cm², A_s = 5/6 ·
    // 800 = 666.7 cm² and I = 20 · 40³ / 12 = 106667 cm⁴.
    EXPECT_EQ(table_after(blocks, "Cross-sections"),
              (Rows{{"Section", "h [mm]", "A [cm\u00b2]", "A_s [cm\u00b2]", "I [cm\u2074]"},
                    {"1 R200x400", "400.0", "800", "666.7", "106667"},
                    {"2 Given", "\u2014", "50", "\u2014", "2000"}}));
    EXPECT_EQ(table_after(blocks, "Member profiles"),
              (Rows{{"Profile", "Section", "Material"}, {"1 Column", "R200x400", "S235"},
                    {"2 Lost", "9", "8"}}));
    // A label replaces the "M" or "N" name made from the id. A missing node keeps its made name,
    // N99, but the member's length cannot be computed and becomes a dash.
    EXPECT_EQ(table_after(blocks, "Members"),
              (Rows{{"Member", "Start", "End", "L [mm]", "Type", "Section", "Material",
                     "Releases (start / end)"},
                    {"M1", "N1", "Eave", "4000.000", "Truss", "R200x400", "S235", "pinned (truss)"},
                    {"Beam", "Eave", "N3", "8000.000", "Frame", "Given", "Timber", "\u2014 / M"},
                    {"M3", "N3", "N4", "4000.000", "Frame (Timoshenko)", "7", "5", "NVM / \u2014"},
                    {"M4", "N1", "N99", "\u2014", "Frame", "R200x400", "S235",
                     "\u2014 / \u2014"}}));
    // Springs in kN per mm (the length unit, not the section dimension unit) and kN·m/rad; a
    // spring of NaN or below zero is no spring.
    EXPECT_EQ(table_after(blocks, "Supports"),
              (Rows{{"Node", "ux", "uy", "rz", "Angle [\u00b0]"},
                    {"N1", "fixed", "fixed", "spring 5000 kN\u00b7m/rad", "0.0"},
                    {"N4", "spring 2 kN/mm", "fixed", "free", "30.0"}}));
}

TEST_F(PortalModel, TheGeometryDrawingFollowsTheExtent) {
    include_figures = true;
    const std::vector<Block> blocks = write();
    // The figure follows the span sentence at index 2. The test stops here if it is absent, as the
    // checks below read that figure.
    ASSERT_EQ(blocks[3].kind, Block::figure);
    EXPECT_EQ(captions(), (std::vector<std::string>{"Figure 1. Geometry with node and member labels."}));
    ASSERT_EQ(figures.media.size(), 2u);
    const std::string svg = figure_svg(0);
    EXPECT_EQ(testing::title_lines(svg)[0], "Hall");
    EXPECT_EQ(testing::title_lines(svg)[1], "Geometry");
    EXPECT_NE(svg.find(">Eave<"), std::string::npos);  // labels on
}

// Stiffnesses are given in N/m and N·m/rad, so 1.5e6 reads 1500 kN/m in the default units and
// 1500000 N/m in the SI ones. The first row has both a restraint and a spring of 1e9 and must read
// "fixed"; zero and negative springs read "free".
TEST(SupportDofText, RestraintWinsOverSpringAndUnitsFollowTheDisplayUnits) {
    struct Row {
        core::Support support;
        SupportDirection direction;
        core::DisplayUnits units;
        std::string text;
    };
    core::DisplayUnits si;
    si.length = core::LengthUnit::m;
    si.force = core::ForceUnit::n;
    si.moment = core::MomentUnit::n_m;
    const Row rows[] = {
        {{true, false, false, {1e9, 0.0, 0.0}, 0.0}, SupportDirection::ux, {}, "fixed"},
        {{false, false, false, {0.0, 1.5e6, 0.0}, 0.0}, SupportDirection::uy, {}, "spring 1500 kN/m"},
        {{false, false, false, {0.0, 1.5e6, 0.0}, 0.0}, SupportDirection::uy, si, "spring 1500000 N/m"},
        {{false, false, false, {0.0, 0.0, 12345.0}, 0.0}, SupportDirection::rz, si, "spring 12345 N\u00b7m/rad"},
        {{false, false, false, {0.0, 0.0, 0.0}, 0.0}, SupportDirection::rz, {}, "free"},
        {{false, false, false, {-5.0, 0.0, 0.0}, 0.0}, SupportDirection::ux, {}, "free"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(support_dof_text(row.support, row.direction, row.units), row.text);
}

// The arguments are axial, shear and moment in that order. Set flags are joined without a
// separator, and none set gives a dash instead of an empty cell.
TEST(ReleaseFlagsText, FlagsRunTogetherInTheOrderNVM) {
    EXPECT_EQ(release_flags_text(false, false, false), "\u2014");
    EXPECT_EQ(release_flags_text(true, false, true), "NM");
    EXPECT_EQ(release_flags_text(false, true, false), "V");
    EXPECT_EQ(release_flags_text(true, true, true), "NVM");
}

}  // namespace
}  // namespace quillbeam::report
