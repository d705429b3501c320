/*
 * Checks the analysis chapter and the conventions chapter paragraph by paragraph. The analysis
 * tests set up the fixture's model and results, call write() and compare the returned blocks,
 * mostly as outline lines of the form "style: text", with literal expectations. Any change of
 * wording, order or number format in these chapters therefore shows up here. The conventions test
 * needs no model and writes into a body of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/tests/chapter_fixture.hpp"

namespace quillbeam::report {
namespace {

using namespace testing;

// Written in the outline's form, style name first. The first test expects the sentence even though
// no result is reported.
const char* const equilibrium_sentence =
    "Normal: Each result passed the post-solve equilibrium check (global force and moment balance "
    "of applied loads and reactions, and the algebraic residual of the solved equations) before "
    "it was reported.";

// A test fills `results` and changes `model` before it calls write(). The list of pointers is made
// anew in each call, so `results` may grow between two calls. The figure context is ignored
// because the chapter writer takes none.
class AnalysisChapter : public testing::Chapter {
protected:
    std::vector<analysis::CaseResult> results;

    std::vector<Block> write(std::size_t stale_results = 0, std::size_t stale_buckling = 0) {
        const auto reported = pointers_to(results);
        return written([&](DocxBody& b, const ReportContext& c, FigureContext&) {
            write_analysis_chapter(b, c, reported, stale_results, stale_buckling);
        });
    }
};

// No severity is passed: it follows from the code, so this helper gives a warning only for codes
// that stand for one.
core::Diagnostic warning(core::DiagnosticCode code, std::string message) {
    return core::make_finding(code, std::nullopt, std::move(message));
}

// Two stale results and one stale buckling result do not count as current ones: the chapter still
// says that there are none, and then gives each stale count a warning of its own.
TEST_F(AnalysisChapter, FirstOrderWithoutResults) {
    EXPECT_EQ(outline(write(2, 1)),
              (std::vector<std::string>{
                  "Heading1: Analysis", "Normal: Theory: First-order linear elastic",
                  equilibrium_sentence,
                  "Warning: No current analysis results: the result chapters are omitted. Run the "
                  "analysis and export the report again.",
                  "Warning: 2 result(s) belong to an earlier model revision and are not reported.",
                  "Warning: 1 buckling result(s) belong to an earlier model revision and are not "
                  "reported.",
                  "Heading2: Model warnings", "Normal: Validation reported no warnings."}));
}

TEST_F(AnalysisChapter, SecondOrderParametersInShortestForms) {
    model.analysis.order = core::AnalysisOrder::second_order;
    // A single default-constructed result is enough to make the chapter treat the analysis as
    // current.
    results.emplace_back();
    std::vector<Block> blocks = write();
    EXPECT_EQ(blocks[1].text, "Theory: Second-order elastic (P-\u0394 and P-\u03b4)");
    // The test sets none of these values; they are the ones the fixture's model comes with. Both
    // tolerances appear as "1e-8", without padding zeros in mantissa or exponent.
    EXPECT_EQ(blocks[2].rows, (Rows{{"Second-order parameter", "Value"},
                                    {"Maximum iterations", "50"},
                                    {"Displacement tolerance (relative)", "1e-8"},
                                    {"Residual tolerance (relative)", "1e-8"},
                                    {"Internal parts per frame member", "4"}}));
    // The eight lines of the test above lose their three warnings and gain the parameter table: 8
    // - 3 + 1 = 6.
    EXPECT_EQ(outline(blocks).size(), 6u);  // no warning paragraphs with a current result

    model.analysis.displacement_tolerance = 2.5e-6;
    model.analysis.max_iterations = 1000;
    model.analysis.member_subdivisions = 12;
    blocks = write();
    // Row 0 is the header, so the parameters start at row 1. The residual tolerance in row 3 was
    // not changed and is not compared again.
    EXPECT_EQ(blocks[2].rows[1][1], "1000");
    EXPECT_EQ(blocks[2].rows[2][1], "2.5e-6");
    EXPECT_EQ(blocks[2].rows[4][1], "12");
}

TEST_F(AnalysisChapter, WarningsSortedAndListedOnce) {
    using core::DiagnosticCode;
    results.resize(2);
    // Five findings go in and three lines come out: the warning about node 9 is in both results
    // and is listed once, and the error is dropped. The order is by code, then by message as text,
    // so "Node 12" precedes "Node 9" because "1" sorts before "9"; an order by number would
    // reverse them.
    results[0].warnings = {warning(DiagnosticCode::FEM104, "Member 3 is very short."),
                           warning(DiagnosticCode::FEM101, "Node 9 is not connected.")};
    results[1].warnings = {warning(DiagnosticCode::FEM101, "Node 9 is not connected."),
                           warning(DiagnosticCode::FEM101, "Node 12 is not connected.")};
    // An error among the stored findings is not a warning.
    results[1].warnings.push_back(core::make_finding(DiagnosticCode::FEM001, std::nullopt, "Broken."));
    const std::vector<std::string> lines = outline(write());
    // The last four lines are the heading and three warnings. A duplicate or an error let through
    // would push the heading out of this window and fail the comparison.
    const std::vector<std::string> tail(lines.end() - 4, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"Heading2: Model warnings",
                                              "Normal: WARNING FEM101: Node 12 is not connected.",
                                              "Normal: WARNING FEM101: Node 9 is not connected.",
                                              "Normal: WARNING FEM104: Member 3 is very short."}));
}

TEST(Conventions, AxesSignsAndTheProjectUnits) {
    DocxBody body;
    write_conventions(body, core::structural_units());
    EXPECT_EQ(outline(testing::blocks_of(body)),
              (std::vector<std::string>{
                  "Heading1: Conventions",
                  "Normal: Global axes: X to the right, Y up; rotations and moments are positive "
                  "counterclockwise. Member local x runs from the start node to the end node, local "
                  "y is x rotated 90\u00b0 counterclockwise.",
                  "Normal: Internal forces: N is positive in tension; M is positive when it "
                  "compresses the local +y side; V = dM/dx. Support reactions are the forces the "
                  "supports exert on the structure, in global axes.",
                  "Normal: Units: length m, section dimensions mm, force kN, moment kN\u00b7m, "
                  "distributed load kN/m, stress MPa, displacement mm, rotation mrad, area "
                  "cm\u00b2, second moment of area cm\u2074."}));

    // Only four units are set. The other six must come out as in the first text, which also pins
    // the defaults of DisplayUnits for them.
    core::DisplayUnits other;
    other.length = core::LengthUnit::cm;
    other.moment = core::MomentUnit::mn_m;
    other.rotation = core::RotationUnit::deg;
    other.inertia = core::InertiaUnit::mm4;
    body = {};
    write_conventions(body, other);
    // Only the last paragraph is compared, since the units are the only part of the chapter that
    // depends on the argument.
    EXPECT_EQ(testing::blocks_of(body).back().text,
              "Units: length cm, section dimensions mm, force kN, moment MN\u00b7m, distributed "
              "load kN/m, stress MPa, displacement mm, rotation deg, area cm\u00b2, second moment "
              "of area mm\u2074.");
}

}  // namespace
}  // namespace quillbeam::report
