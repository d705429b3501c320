/*
 * Checks whole reports: the fixture tests set up a model, results and options, call write_report,
 * and look at the parts of the written archive or at the error. The fixture's members are read
 * anew at each write, so a test can change one and write again to see the effect. Parts finds an
 * entry's text by name, while value_of and chapter_headings pull single facts out of the document
 * XML. A result is reported only if its revision equals the model's and it comes from a finished
 * run, so several tests set the model's revision first. The last test calls
 * current_buckling_results directly, with no report around it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "report/src/docx/report.hpp"
#include "report/tests/docx_blocks.hpp"
#include "report/tests/svg_fixtures.hpp"
#include "report/tests/zip_entries.hpp"

namespace quillbeam::report {
namespace {

using testing::count_of;

// The parts of a written report by entry name.
struct Parts {
    std::vector<testing::StoredEntry> entries;
    // The reference points into `entries`, so it must not outlive this object. A missing entry
    // records a failure and gives an empty static string, which lets the test go on with its other
    // checks.
    const std::string& operator[](std::string_view name) const {
        for (const auto& entry : entries)
            if (entry.name == name) return entry.data;
        static const std::string none;
        ADD_FAILURE() << "no entry " << name;
        return none;
    }
    // Counts files, not drawings: each drawing brings a PNG and an SVG, so three drawings count as
    // 6.
    std::size_t media() const {
        std::size_t n = 0;
        for (const auto& entry : entries) n += entry.name.starts_with("word/media/");
        return n;
    }
};

// GoogleTest makes a new fixture object for each test, so a changed model or option does not reach
// the next one.
class Report : public ::testing::Test {
protected:
    testing::ModelBuilder builder = testing::portal();
    core::DisplayUnits units;
    analysis::AnalysisResults results;
    std::vector<analysis::BucklingResult> buckling;
    // Title, description and author, then two flags. Figures are off here, and tests that need
    // drawings turn include_figures on.
    ReportOptions options{"Hall", "", "", false, false};

    ReportResult<std::vector<std::uint8_t>> write() {
        return write_report({builder.model, units, results, buckling}, options);
    }
    // ASSERT macros work only in functions returning void, so a failed write is recorded with
    // EXPECT and gives empty Parts, whose lookups then fail by entry name.
    Parts parts() {
        const auto bytes = write();
        EXPECT_TRUE(bytes.has_value());
        return bytes ? Parts{testing::zip_entries(*bytes)} : Parts{};
    }
    // Each case or combination gets the same portal values, relabelled with `source` and
    // `revision`. Passing a revision other than the model's makes an outdated result.
    analysis::CaseResult result(analysis::CaseRef source, std::uint64_t revision) const {
        analysis::CaseResult r = testing::portal_result(builder.model);
        r.source = source;
        r.revision = revision;
        return r;
    }
};

// The text of the title page table's "Value" cell in the row of `item`.
// The text of the cell after the cell `item` (a cell's run preserves blanks only where its
// text needs it).
std::string value_of(const std::string& document, std::string_view item) {
    // Starting from npos lets std::min keep the earlier match of the two tag forms. The title page
    // comes before the chapters, so its row wins over a later cell with the same text. `at` ends
    // up just behind the item's text.
    std::size_t at = std::string::npos;
    for (const std::string open : {"<w:t>", "<w:t xml:space=\"preserve\">"}) {
        const std::size_t found = document.find(open + std::string(item) + "</w:t>");
        if (found != std::string::npos) at = std::min(at, found + open.size() + item.size());
    }
    // A fixed text rather than a failure, so that a test can also expect the row to be absent.
    if (at == std::string::npos) return "(no row)";
    // The blank in "<w:t " matters: without it, tags such as <w:tc> and <w:tcPr> between the two
    // cells would match too.
    const std::size_t run = std::min(document.find("<w:t>", at), document.find("<w:t ", at));
    // Skips to the end of the opening tag, with or without attributes: from `<w:t>7</w:t>` the
    // result is "7". Escaped characters stay escaped.
    const std::size_t begin = document.find('>', run) + 1;
    return document.substr(begin, document.find("</w:t>", begin) - begin);
}

TEST_F(Report, ABlankTitleIsUntitledProjectEverywhere) {
    // U+3000 is the ideographic space, so blankness is not judged by ASCII blanks alone.
    options.title = " \t\u3000\n";
    options.author = "   ";
    const Parts p = parts();
    EXPECT_NE(p["docProps/core.xml"].find("<dc:title>Untitled project</dc:title>"
                                          "<dc:subject>Structural analysis report</dc:subject>"
                                          "<dc:creator></dc:creator><dc:description>"
                                          "</dc:description>"),
              std::string::npos);
    EXPECT_NE(p["word/footer1.xml"].find(">Untitled project<"), std::string::npos);
    const std::string& document = p["word/document.xml"];
    EXPECT_NE(document.find("<w:pStyle w:val=\"Title\"/></w:pPr><w:r><w:t xml:space=\"preserve\">"
                            "Untitled project</w:t>"),
              std::string::npos);
    // A blank author has no row in the table, while core.xml above keeps an empty creator element.
    EXPECT_EQ(value_of(document, "Author"), "(no row)");
}

TEST_F(Report, TitlePageTableInItsOrder) {
    // The blanks and the line break around the texts are trimmed; those inside, as in "Two bays.",
    // stay.
    options = {"  Hall  ", "\n Two bays. ", " A. Author ", false, false};
    builder.model.revision = 7;
    const Parts p = parts();
    const std::string& document = p["word/document.xml"];
    EXPECT_NE(document.find(">Hall<"), std::string::npos);
    EXPECT_NE(document.find("<w:pStyle w:val=\"Subtitle\"/></w:pPr><w:r><w:t xml:space="
                            "\"preserve\">Structural analysis report</w:t>"),
              std::string::npos);
    EXPECT_NE(document.find("<w:pStyle w:val=\"Normal\"/></w:pPr><w:r><w:t xml:space="
                            "\"preserve\">Two bays.</w:t>"),
              std::string::npos);
    const char* items[] = {"Item", "Author", "Program", "Model revision", "Analysis theory",
                           "Model", "Results reported"};
    std::size_t last = 0;
    for (const char* item : items) {
        // The enclosing ">" and "<" demand the whole cell text, so "Model" does not stop at "Model
        // revision". Each search starts from the top and takes the first match, which must lie
        // behind the previous item's.
        const std::size_t at = document.find(std::string(">") + item + "<");
        ASSERT_NE(at, std::string::npos) << item;
        EXPECT_GT(at, last) << item;
        last = at;
    }
    EXPECT_EQ(value_of(document, "Author"), "A. Author");
    EXPECT_EQ(value_of(document, "Program"), "Quillbeam 0.1.0");
    EXPECT_EQ(value_of(document, "Model revision"), "7");
    EXPECT_EQ(value_of(document, "Analysis theory"), "First-order linear elastic");
    EXPECT_EQ(value_of(document, "Model"), "4 nodes, 3 members, 2 supports");
    EXPECT_EQ(value_of(document, "Results reported"), "none");
    EXPECT_NE(p["docProps/core.xml"].find("<dc:creator>A. Author</dc:creator>"
                                          "<dc:description>Two bays.</dc:description>"),
              std::string::npos);
    // After the title page: a page break, then the contents.
    EXPECT_NE(document.find("</w:tbl><w:p><w:pPr><w:pStyle w:val=\"TableGap\"/></w:pPr></w:p>"
                            "<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p><w:p><w:pPr><w:pStyle "
                            "w:val=\"TOCHeading\"/></w:pPr><w:r><w:t>Contents</w:t>"),
              std::string::npos);
    EXPECT_EQ(document.find("<!--toc-->"), std::string::npos);
}

TEST_F(Report, OnlyCurrentResultsAreCounted) {
    using analysis::load_case_ref;
    using analysis::load_combination_ref;
    builder.model.revision = 7;
    struct Row { std::vector<analysis::CaseResult> cases, combinations; std::string text; };
    // Has the model's revision, so its status alone must keep it out of the count.
    analysis::CaseResult unfinished = result(load_case_ref(1), 7);
    unfinished.status = 0;
    // "none" stands only where neither kind has a current result. Once one kind has, the other is
    // written even as zero: case 1 at revision 7 with a combination at 6 gives "1 load case and 0
    // load combinations".
    const Row rows[] = {
        {{}, {}, "none"},
        {{result(load_case_ref(1), 6)}, {}, "none"},
        {{unfinished}, {}, "none"},
        {{result(load_case_ref(1), 7)}, {result(load_combination_ref(1), 7),
                                         result(load_combination_ref(2), 7)},
         "1 load case and 2 load combinations"},
        {{result(load_case_ref(1), 7)}, {result(load_combination_ref(1), 6)},
         "1 load case and 0 load combinations"},
        {{result(load_case_ref(1), 7), result(load_case_ref(2), 7)}, {result(load_combination_ref(1), 7)},
         "2 load cases and 1 load combination"},
    };
    for (const Row& row : rows) {
        // The maps are keyed by id, so without this the results of the previous row would stay and
        // be counted again.
        results = {};
        for (const auto& r : row.cases) results.cases[r.source.id] = r;
        for (const auto& r : row.combinations) results.combinations[r.source.id] = r;
        EXPECT_EQ(value_of(parts()["word/document.xml"], "Results reported"), row.text);
    }
}

TEST_F(Report, TheModelRowCountsInTheSingularForOne) {
    // The portal has three members and two supports; the cantilever has one of each, which brings
    // out both singular forms while the nodes stay plural.
    builder = fem::fixtures::cantilever(3.0);
    EXPECT_EQ(value_of(parts()["word/document.xml"], "Model"), "2 nodes, 1 member, 1 support");
}

TEST_F(Report, SecondOrderTheory) {
    builder.model.analysis.order = core::AnalysisOrder::second_order;
    // The capital delta stands for the sway of the frame, the small one for the bending of a
    // member between its ends, so the two must not be mixed up.
    EXPECT_EQ(analysis_theory_label(builder.model), "Second-order elastic (P-\u0394 and P-\u03b4)");
    EXPECT_EQ(value_of(parts()["word/document.xml"], "Analysis theory"),
              "Second-order elastic (P-\u0394 and P-\u03b4)");
}

TEST_F(Report, TheTitlePageShowsTheStructureWhenThereAreMembers) {
    options.include_figures = true;
    Parts p = parts();
    // The title page's drawing, then the geometry and the loads of load case 1.
    ASSERT_EQ(p.media(), 6u);
    // The nine parts before the media take indexes 0 to 8, so the first drawing's PNG is entry 9
    // and its SVG entry 10.
    EXPECT_EQ(p.entries[9].name, "word/media/figure1.png");
    EXPECT_EQ(p.entries[10].name, "word/media/figure1.svg");
    const std::string& document = p["word/document.xml"];
    EXPECT_EQ(count_of(document, "<w:drawing>"), 3u);
    // Only the title page's drawing has no caption.
    EXPECT_EQ(count_of(document, "w:val=\"Caption\""), 2u);
    // The bare structure: no labels, no title block.
    const std::string& svg = p["word/media/figure1.svg"];
    EXPECT_FALSE(testing::has_group(svg, "title-block"));
    EXPECT_EQ(svg.find(">N1<"), std::string::npos);
    EXPECT_NE(p["word/_rels/document.xml.rels"].find("Id=\"rIdPng1\""), std::string::npos);
    // Stored between the title and the description.
    EXPECT_LT(document.find("Structural analysis report"), document.find("<w:drawing>"));

    options.include_figures = false;
    p = parts();
    EXPECT_EQ(p.media(), 0u);
    EXPECT_EQ(count_of(p["word/document.xml"], "<w:drawing>"), 0u);

    // Nodes without members: no drawing on the title page; the chapters still draw theirs.
    options.include_figures = true;
    builder.model.members.clear();
    p = parts();
    // Without the title page's drawing, the geometry and the loads remain: two drawings of two
    // files each. The first of them must come after the contents heading.
    EXPECT_EQ(p.media(), 4u);
    EXPECT_LT(p["word/document.xml"].find(">Contents<"), p["word/document.xml"].find("<w:drawing>"));
}

TEST_F(Report, AFigureThatCannotBeRenderedEndsTheReport) {
    options.include_figures = true;
    const char* old = std::getenv("TMPDIR");
    const std::string saved = old ? old : "";
    // Setting up the report font needs a temporary file, so a folder that does not exist makes the
    // rendering fail without touching the model.
    setenv("TMPDIR", "/nonexistent-quillbeam-folder", 1);
    const auto failed = write();
    // Written while TMPDIR is still wrong: a report without figures must not depend on the font
    // being set up.
    options.include_figures = false;
    const auto without_figures = write();
    // Restored ahead of the assertions, because a failing ASSERT would leave the bad folder to
    // later tests. `old` serves only as a flag here, since setenv may have invalidated its text.
    if (old) setenv("TMPDIR", saved.c_str(), 1); else unsetenv("TMPDIR");
    ASSERT_FALSE(failed.has_value());
    // The message is built in layers: the kind of error, the number of the drawing counted from 1,
    // then the cause with its folder and system error.
    EXPECT_EQ(report_error_message(failed.error()),
              "cannot render a drawing of the report: drawing 1: the report font cannot be set "
              "up: cannot create a file in /nonexistent-quillbeam-folder: No such file or "
              "directory");
    EXPECT_TRUE(without_figures.has_value());
}

// Drawings rendered on worker threads give the same document, byte for byte, as drawings
// rendered one by one on the report's thread.
TEST_F(Report, WorkerThreadsWriteTheSameDocument) {
    using analysis::load_case_ref;
    using analysis::load_combination_ref;
    builder.model.load_combinations[1] = {1, "ULS", "", {{1, 1.5}}, 0.0};
    results.cases[1] = result(load_case_ref(1), builder.model.revision);
    results.combinations[1] = result(load_combination_ref(1), builder.model.revision);
    buckling = {testing::portal_buckling(builder.model)};
    options.include_figures = true;
    const ReportInput input{builder.model, units, results, buckling};
    // Zero threads renders on the calling thread and gives the bytes the pooled runs are held
    // against.
    const auto serial = write_report(input, options, 0);
    ASSERT_TRUE(serial.has_value());
    // More than 20 files are more than ten drawings, enough for four workers to finish them out of
    // order.
    EXPECT_GT(Parts{testing::zip_entries(*serial)}.media(), 20u);
    // One worker tests the hand-over to another thread by itself; four add drawings rendered at
    // the same time.
    for (const std::size_t threads : {std::size_t{1}, std::size_t{4}}) {
        const auto pooled = write_report(input, options, threads);
        ASSERT_TRUE(pooled.has_value());
        EXPECT_TRUE(*pooled == *serial) << threads << " threads";
    }
}

TEST_F(Report, TextsXmlCannotHoldAreDropped) {
    // As a project file's "\uFFFF" or "\uFFFE" escapes put them into the names.
    options = {"Hall \xef\xbf\xbf", "Bays\xef\xbf\xbe\x07", "Eng\xef\xbf\xbf", false, false};
    const Parts p = parts();
    // The title alone goes into core.xml, the footer and the document, so each entry is searched.
    // This works because figures are off: the compressed data of a PNG could hold the byte 07 by
    // chance.
    for (const auto& entry : p.entries) {
        EXPECT_EQ(entry.data.find("\xef\xbf\xbf"), std::string::npos) << entry.name;
        EXPECT_EQ(entry.data.find("\xef\xbf\xbe"), std::string::npos) << entry.name;
        EXPECT_EQ(entry.data.find('\x07'), std::string::npos) << entry.name;
    }
    // The blank after "Hall" remains: U+FFFF still followed it when the ends were trimmed, and was
    // dropped only afterwards.
    EXPECT_NE(p["docProps/core.xml"].find("<dc:title>Hall </dc:title>"), std::string::npos);
    EXPECT_NE(p["docProps/core.xml"].find("<dc:creator>Eng</dc:creator>"), std::string::npos);
}

// The level-1 headings of the document, in order.
std::vector<std::string> chapter_headings(const std::string& document) {
    std::vector<std::string> out;
    // The heading of the contents has the style TOCHeading, so it is not taken for a chapter.
    for (const testing::Block& block : testing::blocks_of(document))
        if (block.style == "Heading1") out.push_back(block.text);
    return out;
}

TEST_F(Report, ChaptersInTheirOrderWithOnlyCurrentResultsAndBuckling) {
    using analysis::load_case_ref;
    using analysis::load_combination_ref;
    builder.model.revision = 7;
    builder.model.load_combinations[1] = {1, "ULS", "", {{1, 1.5}}, 0.0};
    results.cases[1] = result(load_case_ref(1), 7);
    results.cases[2] = result(load_case_ref(2), 6);  // older: left out
    results.combinations[1] = result(load_combination_ref(1), 7);
    buckling = {testing::portal_buckling(builder.model), testing::portal_buckling(builder.model)};
    // Only the second buckling result becomes outdated; the first still calls for the chapter.
    buckling[1].revision = 6;
    EXPECT_EQ(chapter_headings(parts()["word/document.xml"]),
              (std::vector<std::string>{"Key results", "Model", "Loads", "Analysis",
                                        "Results: Load case 1 \"Case\"",
                                        "Results: Load combination 1 \"ULS\"", "Elastic buckling",
                                        "Conventions"}));

    // Raising the model's revision is enough to outdate results that are themselves unchanged. The
    // chapters built on results then go, and those on the model stay.
    builder.model.revision = 8;  // everything is now older than the model
    const std::string document = parts()["word/document.xml"];
    EXPECT_EQ(chapter_headings(document),
              (std::vector<std::string>{"Model", "Loads", "Analysis", "Conventions"}));
    // The three are load cases 1 and 2 and combination 1; case 2 was outdated from the start.
    // Buckling results are counted in a sentence of their own.
    EXPECT_NE(document.find(">3 result(s) belong to an earlier model revision"), std::string::npos);
    EXPECT_NE(document.find(">2 buckling result(s) belong to an earlier model revision"),
              std::string::npos);
}

// Warnings of a result of another revision describe another model: only the reported results'
// warnings are listed.
TEST_F(Report, ModelWarningsComeFromTheReportedResultsOnly) {
    using analysis::load_case_ref;
    builder.model.revision = 7;
    results.cases[1] = result(load_case_ref(1), 7);
    results.cases[1].warnings = {core::make_finding(core::DiagnosticCode::FEM101, std::nullopt,
                                                    "Node 4 is not connected.")};
    results.cases[2] = result(load_case_ref(2), 6);
    results.cases[2].warnings = {core::make_finding(core::DiagnosticCode::FEM104, std::nullopt,
                                                    "Member 9 is very short.")};
    std::vector<std::string> after_heading;
    bool in_warnings = false;
    for (const testing::Block& block : testing::blocks_of(parts()["word/document.xml"])) {
        // The order of these three steps matters: the next chapter ends the list before its
        // heading is collected, and the flag is set last so that the "Model warnings" heading is
        // not collected either.
        if (block.style == "Heading1" && in_warnings) break;
        if (in_warnings) after_heading.push_back(block.text);
        in_warnings = in_warnings || block.text == "Model warnings";
    }
    EXPECT_EQ(after_heading, (std::vector<std::string>{"WARNING FEM101: Node 4 is not connected."}));

    // With no reported result at all, the older one's warning must not step in; the chapter says
    // instead that there are none.
    results.cases.erase(1);  // only the older result is left
    const std::string document = parts()["word/document.xml"];
    EXPECT_EQ(document.find("Member 9 is very short."), std::string::npos);
    EXPECT_NE(document.find(">Validation reported no warnings.<"), std::string::npos);
}

TEST(CurrentBuckling, SameRevisionAndFinishedInListOrder) {
    core::Model model;
    model.revision = 4;
    // Entries 0 and 3 keep the status a new BucklingResult has, which counts as finished.
    std::vector<analysis::BucklingResult> list(4);
    list[0].revision = 4;
    list[1].revision = 3;  // older
    list[2].revision = 4;
    list[2].status = 0;    // not from a finished run
    list[3].revision = 4;
    const auto current = current_buckling_results(list, model);
    ASSERT_EQ(current.size(), 2u);
    // The function gives pointers to the elements of `list`, not copies, so they hold only while
    // the list lives and is not resized.
    EXPECT_EQ(current[0], &list[0]);
    EXPECT_EQ(current[1], &list[3]);
}

}  // namespace
}  // namespace quillbeam::report
