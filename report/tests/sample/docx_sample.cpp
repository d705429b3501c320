// Writes two DOCX files for the consumer checks of the package (unzip, xmllint, LibreOffice,
// python-docx): <folder>/report.docx, the report of an analysed portal frame whose texts hold
// characters XML cannot carry, and <folder>/blocks.docx, a document with every kind of block
// (headings and their contents, paragraphs, tables with totals, captioned figures).

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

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
    return write_file(folder + "/report.docx", *report) && write_file(folder + "/blocks.docx", blocks)
               ? 0
               : 1;
}
