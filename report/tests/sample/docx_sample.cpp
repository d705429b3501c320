// Writes three DOCX files for the consumer checks of the package (unzip, xmllint, LibreOffice,
// python-docx): <folder>/report.docx, the report of an analysed portal frame whose texts hold
// characters XML cannot carry; <folder>/blocks.docx, a document with every kind of block
// (headings and their contents, paragraphs, tables with totals, captioned figures); and
// <folder>/full.docx, the report of a portal with two load cases and a combination analysed
// in second order, with the elastic buckling result of the combination.

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/src/buckling.hpp"
#include "analysis/src/run.hpp"
#include "fem/tests/fixtures.hpp"
#include "report/src/docx/body.hpp"
#include "report/src/docx/figures.hpp"
#include "report/src/docx/package.hpp"
#include "report/src/docx/report.hpp"

namespace {

using namespace quillbeam;

core::Model portal_model() {
    fem::fixtures::ModelBuilder b = fem::fixtures::portal_frame(8.0, 4.0);
    const core::Id lc = b.load_case();
    b.nodal_load(lc, 2, 10e3, 0.0);
    b.member_load(lc, 2, core::UniformLoad{0.0, -5e3});
    b.model.nodes.at(2).label = "Eave <left> & \"A\"";
    b.model.revision = 7;
    return b.model;
}

// The portal in second order: case 1 "Dead" (a beam load and self-weight), case 2 "Wind" (a
// side force), combination 1 "ULS" = 1.35 × Dead + 1.5 × Wind with a sway imperfection.
core::Model second_order_portal() {
    fem::fixtures::ModelBuilder b = fem::fixtures::portal_frame(8.0, 4.0);
    const core::Id dead = b.load_case(true);
    const core::Id wind = b.load_case();
    b.model.load_cases.at(dead).name = "Dead";
    b.model.load_cases.at(dead).category = core::LoadCategory::dead;
    b.model.load_cases.at(wind).name = "Wind";
    b.model.load_cases.at(wind).category = core::LoadCategory::wind;
    b.member_load(dead, 2, core::UniformLoad{0.0, -25e3});
    b.nodal_load(wind, 2, 15e3, 0.0);
    b.model.load_combinations[1] = {1, "ULS", "Ultimate limit state", {{dead, 1.35}, {wind, 1.5}},
                                    1.0 / 200.0};
    b.model.analysis.order = core::AnalysisOrder::second_order;
    b.model.revision = 3;
    return b.model;
}

// The full report; empty when the analysis or the report fails.
std::vector<std::uint8_t> full_report() {
    const core::Model model = second_order_portal();
    const core::DisplayUnits units;
    const core::Id cases[] = {1, 2};
    const core::Id combinations[] = {1};
    const auto results = analysis::run_analysis(model, cases, combinations);
    const auto buckling =
        analysis::buckling_analysis(model, analysis::CaseKind::load_combination, 1, 4);
    if (!results || !buckling) return {};
    const report::ReportOptions options{"Portal in second order", "A portal frame of 8 m by 4 m.",
                                        "R. Engineer", true, false};
    const auto bytes = report::write_report({model, units, *results, {&*buckling, 1}}, options);
    return bytes ? *bytes : std::vector<std::uint8_t>{};
}

bool write_file(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::vector<std::uint8_t> blocks_document(const core::Model& model, const core::DisplayUnits& units,
                                          const analysis::CaseResult& result) {
    using namespace report;
    const ReportContext context{"Blocks & parts", model, units, false, true};
    DocxBody body;
    FigureContext figures{{}, figure_render_options(), 0};
    push_heading(body, HeadingKind::title, "Every block");
    push_contents(body);
    push_heading(body, HeadingKind::heading1, "First chapter");
    push_paragraph(body, "A paragraph with <angle brackets> & \"quotes\".");
    push_label_paragraph(body, "Label: ", "the text after the label");
    push_heading(body, HeadingKind::heading2, "Table");
    DocxTable table;
    table.headers = {"Member", "N [kN]", "M [kN\u00b7m]"};
    table.right_aligned = {false, true, true};
    table.weights = {2, 1, 1};
    table.rows = {{"M1", "-30.00", "12.00"}, {"M2", "-5.00", "-16.00"}, {"M3", "-50.00", "4.00"}};
    table.total_rows = {{"Sum", "-85.00", "0.00"}};
    push_table(body, table);
    push_styled_paragraph(body, "Note", "A note.");
    push_styled_paragraph(body, "Warning", "A warning.");
    push_heading(body, HeadingKind::heading1, "Second chapter");
    SvgOptions base;
    base.diagram = DiagramKind::moment;
    base.subtitle = "Bending moment M";
    if (!add_report_figure(context, body, figures, &result, base, "Bending moment of the portal."))
        return {};
    push_heading(body, HeadingKind::heading3, "Detail");
    const std::string finished = finish_body(std::move(body));
    auto bytes = write_docx_package(finished, figures.media,
                                    {"Blocks & parts", "Structural analysis report", "", ""});
    return bytes ? *bytes : std::vector<std::uint8_t>{};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const core::Model model = portal_model();
    const core::DisplayUnits units;
    const core::Id cases[] = {1};
    const auto results = analysis::run_analysis(model, cases, {});
    if (!results) {
        std::fprintf(stderr, "the analysis failed\n");
        return 1;
    }
    // Titles as a project file may hold them: U+FFFF and a bell, which XML cannot carry.
    const report::ReportOptions options{"  Portal <frame> & \"A\" \xef\xbf\xbf\x07 ",
                                        "Two columns and a beam.\xef\xbf\xbe",
                                        "R. Engineer \xef\xbf\xbf", true, false};
    const auto report = report::write_report({model, units, *results, {}}, options);
    if (!report) {
        std::fprintf(stderr, "%s\n", report::report_error_message(report.error()).c_str());
        return 1;
    }
    const auto blocks = blocks_document(model, units, results->cases.at(1));
    if (blocks.empty()) {
        std::fprintf(stderr, "the blocks document failed\n");
        return 1;
    }
    const auto full = full_report();
    if (full.empty()) {
        std::fprintf(stderr, "the full report failed\n");
        return 1;
    }
    return write_file(folder + "/report.docx", *report) &&
                   write_file(folder + "/blocks.docx", blocks) &&
                   write_file(folder + "/full.docx", full)
               ? 0
               : 1;
}
