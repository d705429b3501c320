/*
 * Checks the XML that the DOCX builders append to a DocxBody: runs, paragraphs, headings, tables,
 * figures and the contents list. Apart from two pure calculations, column widths and figure
 * height, a case pushes blocks into its own body and inspects the `body` string, whole or cut into
 * elements by `pieces`. The same struct carries `toc_entries` and `drawing_count`, which grow as
 * blocks are pushed. finish_body has to come last, since the contents field depends on the
 * headings pushed after it as well as before. Tables have two routes, push_table and the
 * row-by-row TableWriter, which must agree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <limits>
#include <string>
#include <vector>

#include "report/src/docx/body.hpp"
#include "report/src/docx/escape.hpp"
#include "report/src/docx/format.hpp"
#include "report/src/docx/table_writer.hpp"
#include "report/tests/docx_blocks.hpp"
#include "report/tests/svg_fixtures.hpp"

namespace quillbeam::report {
namespace {

using testing::count_of;

// The pieces of `text` that start with `open` and end with `close`.
std::vector<std::string> pieces(const std::string& text, const std::string& open,
                                const std::string& close) {
    std::vector<std::string> out;
    for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
        // A piece ends at the first `close` after its `open`, so nested elements of the same name
        // would be cut short, and a `close` has to follow each `open`. Callers pass the opening
        // tag with its final bracket, which keeps w:p from matching w:pPr and w:tbl from matching
        // w:tblPr.
        const std::size_t end = text.find(close, at);
        out.push_back(text.substr(at, end + close.size() - at));
        // Searching on from the closing tag keeps the pieces in document order and without
        // overlap.
        at = end;
    }
    return out;
}

// Two columns, so a mark written once per cell counts 2 in a row, which is where the expected
// counts of 2 come from.
DocxTable table_with_rows(std::size_t body_rows, std::size_t total_rows = 0) {
    DocxTable table;
    table.headers = {"Node", "x [m]"};
    table.right_aligned = {false, true};
    for (std::size_t i = 0; i < body_rows; ++i) table.rows.push_back({"N1", "1.000"});
    for (std::size_t i = 0; i < total_rows; ++i) table.total_rows.push_back({"Sum", "2.000"});
    return table;
}

TEST(DocxBlocks, RunsAndParagraphsEscapeTheirText) {
    // run_xml asks for preserved blanks even where the text has none, unlike the runs in table
    // cells, which ask for it only when needed.
    EXPECT_EQ(run_xml("a<b", false), "<w:r><w:t xml:space=\"preserve\">a&lt;b</w:t></w:r>");
    EXPECT_EQ(run_xml("Sum", true),
              "<w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">Sum</w:t></w:r>");

    DocxBody body;
    // The newline becomes a blank, so the label stays on one line, and the control character,
    // which XML 1.0 cannot hold, is dropped.
    push_paragraph(body, "Tom's\nlabel\x07");
    EXPECT_EQ(body.body,
              "<w:p><w:pPr><w:pStyle w:val=\"Normal\"/></w:pPr>"
              "<w:r><w:t xml:space=\"preserve\">Tom&apos;s label</w:t></w:r></w:p>");

    // Emptying the string lets the next comparison see one block alone; the other members of the
    // body are left as they are.
    body.body.clear();
    push_label_paragraph(body, "Author: ", "A & B");
    EXPECT_EQ(body.body,
              "<w:p><w:pPr><w:pStyle w:val=\"Normal\"/></w:pPr>"
              "<w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">Author: </w:t></w:r>"
              "<w:r><w:t xml:space=\"preserve\">A &amp; B</w:t></w:r></w:p>");

    body.body.clear();
    push_page_break(body);
    EXPECT_EQ(body.body, "<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>");
}

TEST(DocxBlocks, HeadingsTakeTheirStyleAndOnlyLevelOneIsListed) {
    DocxBody body;
    push_heading(body, HeadingKind::title, "Hall");
    push_heading(body, HeadingKind::heading1, "Model");
    push_heading(body, HeadingKind::heading2, "Nodes");
    push_heading(body, HeadingKind::heading3, "Detail");
    const auto paragraphs = pieces(body.body, "<w:p>", "</w:p>");
    // A wrong count ends the test here, before the loop below would index past the end.
    ASSERT_EQ(paragraphs.size(), 4u);
    const char* styles[] = {"Title", "Heading1", "Heading2", "Heading3"};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NE(paragraphs[i].find(std::string("w:val=\"") + styles[i] + "\""), std::string::npos);
    // The title and the two deeper headings leave no entry, which matches the 1-1 range in the
    // contents field.
    EXPECT_EQ(body.toc_entries, (std::vector<TocEntry>{{1, "Model"}}));
}

TEST(DocxBlocks, ColumnWidthsShareTheTextWidth) {
    // The widths divide 9638 by weight and drop the fraction. Weights 2, 1, 1 give 9638 * 2 / 4 =
    // 4819 and 9638 / 4 = 2409.5, so 2409; the sum is then 9637, and the lost unit is not handed
    // to any column. For {5} over two columns the weights are 5 and 1: 9638 * 5 / 6 gives 8031 and
    // 9638 / 6 gives 1606.
    struct Row { std::vector<std::uint32_t> weights; std::size_t columns; std::vector<std::uint32_t> widths; };
    const Row rows[] = {
        {{2, 1, 1}, 3, {4819, 2409, 2409}},
        {{}, 3, {3212, 3212, 3212}},
        {{0, 1}, 2, {4819, 4819}},        // weight 0 counts as 1
        {{5}, 2, {8031, 1606}},           // a missing weight counts as 1
        {{1, 1, 7}, 2, {4819, 4819}},     // weights beyond the columns are not counted
        {{}, 1, {9638}},
        {{4294967295u, 4294967295u}, 2, {4819, 4819}},  // no overflow
        {{}, 0, {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(table_column_widths(row.weights, row.columns), row.widths);
}

TEST(DocxBlocks, ShortTablesKeepTheirRowsTogether) {
    struct Row { std::size_t body_rows; std::size_t total_rows; };
    // Up to 14 rows below the header are kept with the next row, the last excepted.
    const Row rows[] = {{0, 0}, {1, 0}, {14, 0}, {15, 0}, {13, 1}, {14, 1}, {40, 2}};
    for (const Row& row : rows) {
        DocxBody body;
        push_table(body, table_with_rows(row.body_rows, row.total_rows));
        const auto table_rows = pieces(body.body, "<w:tr>", "</w:tr>");
        const std::size_t n = row.body_rows + row.total_rows;
        ASSERT_EQ(table_rows.size(), n + 1);
        // The header is kept with the next row at any length, so that it is not left alone at the
        // foot of a page.
        EXPECT_EQ(count_of(table_rows[0], "<w:keepNext/>"), 2u) << "header of " << n;
        EXPECT_EQ(count_of(table_rows[0], "<w:tblHeader/>"), 1u);
        for (std::size_t i = 1; i <= n; ++i) {
            // The last row is excepted because its keepNext would tie the table to whatever
            // follows it.
            const bool keeps = i < n && n < 15;
            EXPECT_EQ(count_of(table_rows[i], "<w:keepNext/>"), keeps ? 2u : 0u)
                << "row " << i << " of " << n;
            EXPECT_EQ(count_of(table_rows[i], "<w:tblHeader/>"), 0u);
            EXPECT_EQ(count_of(table_rows[i], "<w:b/>"), i > row.body_rows ? 2u : 0u);
        }
    }
}

// A long table is cut into parts of `table_part_rows` rows, each a table of the same grid that
// opens with the header row (marked to repeat), joined by a "TableJoin" paragraph: every row
// once, in order, the totals in bold at the end, and read back as the one table it was.
TEST(DocxBlocks, LongTablesAreWrittenInPartsThatRepeatTheHeader) {
    struct Row { std::size_t body_rows; std::size_t total_rows; std::size_t parts; };
    const std::size_t n = table_part_rows;
    // The cases sit on both sides of a cut. Total rows count towards a part like body rows: n - 1
    // body rows and one total fill a single part exactly, while 2n and one total need a third part
    // that holds the header and the total alone.
    const Row rows[] = {{n, 0, 1}, {n + 1, 0, 2}, {n - 1, 1, 1}, {2 * n - 1, 1, 2}, {2 * n, 1, 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.body_rows);
        DocxTable table;
        table.headers = {"Node", "x [m]"};
        table.right_aligned = {false, true};
        for (std::size_t i = 0; i < row.body_rows; ++i)
            table.rows.push_back({"N" + std::to_string(i + 1), std::to_string(i)});
        for (std::size_t i = 0; i < row.total_rows; ++i) table.total_rows.push_back({"Sum", "2.000"});
        DocxBody body;
        push_table(body, table);
        const std::string& xml = body.body;

        const auto tables = pieces(xml, "<w:tbl>", "</w:tbl>");
        ASSERT_EQ(tables.size(), row.parts);
        // The join paragraph is needed because Word merges two tables that stand directly next to
        // each other. There is one between each pair of parts, so a table in one part has none.
        EXPECT_EQ(count_of(xml, "</w:tbl><w:p><w:pPr><w:pStyle w:val=\"TableJoin\"/></w:pPr></w:p><w:tbl>"),
                  row.parts - 1);
        EXPECT_TRUE(xml.ends_with("</w:tbl><w:p><w:pPr><w:pStyle w:val=\"TableGap\"/></w:pPr></w:p>"));
        // Counts data rows across the parts from zero and is not reset for a new part, so a row
        // that is lost, repeated or out of order at a cut shifts the texts expected after it.
        std::size_t next = 0;
        for (std::size_t k = 0; k < tables.size(); ++k) {
            const auto table_rows = pieces(tables[k], "<w:tr>", "</w:tr>");
            // Each part but the last is full, and the last takes the remainder. With 2n body rows
            // and one total, part k = 2 holds 2n + 1 - 2n = 1 row. The header is not counted here,
            // hence the + 1 below.
            const std::size_t held = k + 1 < tables.size() ? n : row.body_rows + row.total_rows - k * n;
            ASSERT_EQ(table_rows.size(), held + 1) << "part " << k;
            EXPECT_NE(tables[k].find("<w:gridCol w:w=\"4819\"/><w:gridCol w:w=\"4819\"/>"), std::string::npos);
            EXPECT_EQ(count_of(table_rows[0], "<w:tblHeader/>"), 1u);
            EXPECT_EQ(testing::run_texts(table_rows[0]), "Nodex [m]");
            for (std::size_t i = 1; i < table_rows.size(); ++i, ++next) {
                EXPECT_EQ(count_of(table_rows[i], "<w:tblHeader/>"), 0u);
                const bool total = next >= row.body_rows;
                // The cell texts are compared joined without a separator: the first data row has
                // the cells N1 and 0 and reads N10.
                EXPECT_EQ(testing::run_texts(table_rows[i]),
                          total ? std::string("Sum2.000") : "N" + std::to_string(next + 1) + std::to_string(next));
                EXPECT_EQ(count_of(table_rows[i], "<w:b/>"), total ? 2u : 0u);
            }
        }
        EXPECT_EQ(next, row.body_rows + row.total_rows);

        // Reading back has to undo the cut: one block, with the header once and then the rows of
        // all parts.
        const auto blocks = testing::blocks_of(body);
        ASSERT_EQ(blocks.size(), 1u);
        ASSERT_EQ(blocks[0].rows.size(), row.body_rows + row.total_rows + 1);
        EXPECT_EQ(blocks[0].rows.back(), (row.total_rows > 0 ? std::vector<std::string>{"Sum", "2.000"}
                                                             : table.rows.back()));
    }
}

// A table written row by row is the table `push_table` writes of the same texts, byte for
// byte: numbers as the report's formatters print them (negative zero unsigned, NaN, units),
// absent values, texts that need their blanks kept, bold totals, rows longer than the header,
// short tables kept together and long ones in parts.
TEST(DocxBlocks, TablesWrittenRowByRowAreTheTablesOfTheirTexts) {
    // The values are cycled with period 6 while the absent values, odd names and extra cells
    // follow periods 4, 5 and 7, so the special cases meet in different combinations.
    const double values[] = {1.25, -0.0004, 12500.0, std::nan(""), -std::numeric_limits<double>::infinity(), 0.125};
    // 9 rows and the total make 10, under the limit for keeping a table together; the other size
    // passes the length of one part, so the writer has to cut it and repeat the header.
    for (const std::size_t rows : {std::size_t{9}, table_part_rows + 7}) {
        SCOPED_TRACE(rows);
        DocxTable expected;
        expected.headers = {"Node", "ux [mm]", "N [kN]", " Note "};
        expected.right_aligned = {false, true, true};
        // Three weights and three alignments for four columns: the Note column falls back to
        // weight 1 and to the left.
        expected.weights = {2, 1, 1};
        DocxBody streamed;
        // The writer gets the header, alignments and weights while `expected` has no rows yet. The
        // row count, with the total row included, has to be given up front: whether the first row
        // is kept with the next depends on it, and that row is written long before the last one is
        // known.
        TableWriter writer(streamed, expected, rows + 1);
        for (std::size_t i = 0; i < rows; ++i) {
            const double v = values[i % std::size(values)];
            const std::optional<double> maybe = i % 4 == 1 ? std::nullopt : std::optional(v / 1000.0);
            const std::string name = i % 5 == 2 ? "a  <b>" : "N" + std::to_string(i + 1);
            expected.rows.push_back({name, format_optional_length(maybe, core::LengthUnit::mm, 3),
                                     format_fixed_force(v, core::ForceUnit::kn, 2), core::fixed_text(v, 0)});
            if (i % 7 == 3) expected.rows.back().push_back("extra");
            writer.begin_row();
            writer.text(name);
            writer.optional(maybe, core::LengthUnit::mm, 3);
            writer.fixed(v, core::ForceUnit::kn, 2);
            writer.number(v, 0);
            if (i % 7 == 3) writer.text("extra");
            writer.end_row();
        }
        // The total row has one cell fewer than the header, and its last cell is empty; both
        // routes have to write it at its own length.
        expected.total_rows.push_back({"\u03a3", "1.000", ""});
        writer.begin_row(TableRowKind::bold_body);
        writer.text("\u03a3");
        writer.number(1.0, 3);
        writer.text("");
        writer.end_row();
        // Called after the last row has ended and before the text is compared, as the table is not
        // complete until then.
        writer.finish();

        DocxBody pushed;
        push_table(pushed, expected);
        EXPECT_EQ(streamed.body, pushed.body);
        // This text comes from i = 7: the value there is -0.0004, which as a length of -0.0004 mm
        // rounds to zero at three decimals. The same value at i = 1 is absent, since 1 % 4 is 1,
        // so fewer than 8 rows would not reach it.
        EXPECT_NE(pushed.body.find("<w:t>0.000</w:t>"), std::string::npos);
        EXPECT_EQ(pushed.body.find("-0.0"), std::string::npos) << "a negative zero keeps no sign";
        EXPECT_NE(pushed.body.find("<w:t>NaN</w:t>"), std::string::npos);
    }
}

// A fixed layout on the grid: the widths are the grid's alone, and a body cell holds a right
// alignment where asked and its run, nothing that the table (or its style) says already.
TEST(DocxBlocks, TableLayoutAlignmentAndShading) {
    DocxTable table;
    table.headers = {"Member", "N [kN]", "V [kN]"};
    table.right_aligned = {false, true};  // the third column is left-aligned
    table.weights = {2, 1, 1};
    table.rows = {{"M1", "1.00", "2.00"}, {"M2", "3.00", "4.00", "extra"}};
    DocxBody body;
    push_table(body, table);
    const std::string& xml = body.body;
    // The grid follows from the weights 2, 1, 1 on 9638, and a fixed layout keeps Word from
    // resizing the columns to their contents.
    EXPECT_TRUE(xml.starts_with(
        "<w:tbl><w:tblPr><w:tblStyle w:val=\"ReportTable\"/><w:tblW w:w=\"5000\" w:type=\"pct\"/>"
        "<w:tblLayout w:type=\"fixed\"/>"
        "<w:tblLook w:val=\"04A0\" w:firstRow=\"1\" w:lastRow=\"0\" w:firstColumn=\"0\" "
        "w:lastColumn=\"0\" w:noHBand=\"0\" w:noVBand=\"1\"/></w:tblPr><w:tblGrid>"
        "<w:gridCol w:w=\"4819\"/><w:gridCol w:w=\"2409\"/><w:gridCol w:w=\"2409\"/></w:tblGrid>"));
    EXPECT_TRUE(xml.ends_with(
        "</w:tbl><w:p><w:pPr><w:pStyle w:val=\"TableGap\"/></w:pPr></w:p>"));
    EXPECT_EQ(count_of(xml, "w:tcW"), 0u);

    const auto rows = pieces(xml, "<w:tr>", "</w:tr>");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(count_of(rows[0], "w:fill=\"1F3864\""), 3u);
    EXPECT_EQ(count_of(rows[0], "w:val=\"TableHeader\""), 3u);
    // Body cells name no style and no cell properties of their own; repeating them in each cell
    // would add to the size of long tables for nothing.
    EXPECT_EQ(count_of(rows[1], "<w:tcPr>"), 0u);
    EXPECT_EQ(count_of(rows[1], "<w:pStyle"), 0u);
    const auto cells = pieces(rows[2], "<w:tc>", "</w:tc>");
    ASSERT_EQ(cells.size(), 4u);  // the row's own length
    const char* texts[] = {"M2", "3.00", "4.00", "extra"};
    const bool right[] = {false, true, false, false};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string run = std::string("<w:r><w:t>") + texts[i] + "</w:t></w:r>";
        EXPECT_EQ(cells[i], std::string("<w:tc><w:p>") + (right[i] ? "<w:pPr><w:jc w:val=\"right\"/></w:pPr>" : "") +
                                run + "</w:p></w:tc>")
            << i;
    }
}

// A cell keeps its blanks: where they would be lost without xml:space="preserve" (at either
// end, two in a row), its run has it.
TEST(DocxBlocks, CellRunsPreserveBlanksOnlyWhereNeeded) {
    struct Row { std::string text; bool preserved; };
    // Whether blanks need preserving is judged after escaping. A tab becomes a blank, so one tab
    // between words needs nothing, while two in a row turn into two blanks and do.
    const Row rows[] = {{"12.50", false}, {"Steel S235", false}, {"", false}, {" lead", true},
                        {"trail ", true}, {"two  blanks", true}, {"tab\there", false}, {"tab\t\tthere", true}};
    for (const Row& row : rows) {
        DocxTable table;
        table.headers = {"A"};
        table.rows = {{row.text}};
        DocxBody body;
        push_table(body, table);
        // Cell 0 belongs to the header row, so the cell under test is cell 1.
        const std::string cell = pieces(body.body, "<w:tc>", "</w:tc>").at(1);
        EXPECT_EQ(cell.find("xml:space=\"preserve\"") != std::string::npos, row.preserved) << row.text;
        EXPECT_NE(cell.find(">" + xml_escape(row.text) + "</w:t>"), std::string::npos) << row.text;
    }
}

TEST(DocxBlocks, FigureHeightFollowsTheAspectRatio) {
    // The height is the aspect ratio times the width of 6120130 EMU, which is the 9638 twips of a
    // table at 635 EMU each, so a figure is as wide as a table: 0.5 gives 3060065. A ratio that is
    // zero, negative or not finite counts as 0.7. Too large a product stops at the largest 64-bit
    // value instead of wrapping, and a tiny one rounds to 0.
    struct Row { double aspect; std::uint64_t cy; };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Row rows[] = {
        {0.5, 3060065},
        {0.7, 4284091},
        {0.25, 1530033},  // 1530032.5 exactly: half away from zero
        {0.0, 4284091},
        {-1.0, 4284091},
        {inf, 4284091},
        {nan, 4284091},
        {1e300, std::numeric_limits<std::uint64_t>::max()},
        {1e-300, 0},
    };
    for (const Row& row : rows) EXPECT_EQ(figure_height_emu(row.aspect), row.cy) << row.aspect;
}

TEST(DocxBlocks, FiguresAreNumberedInWritingOrder) {
    DocxBody body;
    push_figure(body, "rIdPng1", "rIdSvg1", 0.5, std::nullopt);
    // The caption is written as given, apart from escaping. Its number is the caller's, so this
    // second drawing can carry the caption of Figure 1 while its own id and name say 2.
    push_figure(body, "rIdPng2", "rIdSvg2", 0.0, "Figure 1. Geometry & labels");
    EXPECT_EQ(body.drawing_count, 2u);
    const auto paragraphs = pieces(body.body, "<w:p>", "</w:p>");
    // The figure without a caption adds one paragraph, the other adds two.
    ASSERT_EQ(paragraphs.size(), 3u);
    const std::string& first = paragraphs[0];
    EXPECT_NE(first.find("<w:pStyle w:val=\"Figure\"/>"), std::string::npos);
    EXPECT_NE(first.find("<wp:extent cx=\"6120130\" cy=\"3060065\"/>"), std::string::npos);
    EXPECT_NE(first.find("<a:ext cx=\"6120130\" cy=\"3060065\"/>"), std::string::npos);
    EXPECT_NE(first.find("<wp:docPr id=\"1\" name=\"Figure 1\"/>"), std::string::npos);
    EXPECT_NE(first.find("<pic:cNvPr id=\"1\" name=\"figure1.png\"/>"), std::string::npos);
    EXPECT_NE(first.find("<a:blip r:embed=\"rIdPng1\">"), std::string::npos);
    EXPECT_NE(first.find("<asvg:svgBlip xmlns:asvg=\"http://schemas.microsoft.com/office/drawing/"
                         "2016/SVG/main\" r:embed=\"rIdSvg1\"/>"),
              std::string::npos);
    EXPECT_NE(paragraphs[1].find("<wp:docPr id=\"2\" name=\"Figure 2\"/>"), std::string::npos);
    EXPECT_NE(paragraphs[1].find("cy=\"4284091\""), std::string::npos);
    EXPECT_EQ(paragraphs[2],
              "<w:p><w:pPr><w:pStyle w:val=\"Caption\"/></w:pPr><w:r><w:t xml:space=\"preserve\">"
              "Figure 1. Geometry &amp; labels</w:t></w:r></w:p>");
}

// A field is a begin mark, an instruction, a separator, the result shown and an end mark, which
// may lie in different paragraphs. The begin and end marks have to pair up, whatever the number of
// entries between them. The dirty flag asks Word to rebuild the list when it opens the file.
constexpr std::string_view field_start =
    "<w:r><w:fldChar w:fldCharType=\"begin\" w:dirty=\"true\"/></w:r>"
    "<w:r><w:instrText xml:space=\"preserve\"> TOC \\o \"1-1\" \\h \\z \\u </w:instrText></w:r>"
    "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>";
constexpr std::string_view field_end = "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";
constexpr std::string_view contents_heading =
    "<w:p><w:pPr><w:pStyle w:val=\"TOCHeading\"/></w:pPr><w:r><w:t>Contents</w:t></w:r></w:p>";

std::string toc_paragraph(std::string_view inner) {
    return "<w:p><w:pPr><w:pStyle w:val=\"TOC1\"/></w:pPr>" + std::string(inner) + "</w:p>";
}

TEST(DocxContents, OneHeadingHoldsTheWholeField) {
    DocxBody body;
    push_contents(body);
    push_heading(body, HeadingKind::heading1, "Key results");
    const std::string finished = finish_body(std::move(body));
    const std::string entry = run_xml("Key results", false);
    // With a single entry one paragraph both opens and closes the field. The heading itself
    // follows the list, so just the start is compared.
    EXPECT_TRUE(finished.starts_with(std::string(contents_heading) +
                                     toc_paragraph(std::string(field_start) + entry +
                                                   std::string(field_end))));
}

TEST(DocxContents, SeveralHeadingsSpreadTheFieldOverTheirLines) {
    DocxBody body;
    push_heading(body, HeadingKind::heading1, "Before");  // listed wherever it stands
    push_contents(body);
    push_heading(body, HeadingKind::heading1, "Model");
    push_heading(body, HeadingKind::heading2, "Nodes");
    push_heading(body, HeadingKind::heading1, "Loads <1>");
    const std::string finished = finish_body(std::move(body));
    // The first entry opens the field, the last closes it and the one between carries neither
    // mark. The level-two heading is missing from the list, and the entry text is escaped like any
    // other run.
    const std::string expected =
        std::string(contents_heading) +
        toc_paragraph(std::string(field_start) + run_xml("Before", false)) +
        toc_paragraph(run_xml("Model", false)) +
        toc_paragraph(run_xml("Loads <1>", false) + std::string(field_end));
    // The list is searched for and not expected at the start, because a heading was pushed before
    // it.
    EXPECT_NE(finished.find(expected), std::string::npos);
    EXPECT_EQ(finished.find("<!--toc-->"), std::string::npos);
    EXPECT_EQ(count_of(finished, "TOC \\o"), 1u);
}

TEST(DocxContents, NoHeadingLeavesNoField) {
    DocxBody body;
    push_contents(body);
    push_paragraph(body, "<!--toc-->");  // user text never reads as the placeholder
    // Without entries the placeholder goes away and the contents heading stays; an empty field
    // would have no paragraph to open or close in.
    const std::string finished = finish_body(std::move(body));
    // Appended rather than joined with +: g++ 12 warns falsely about std::string's operator+.
    std::string expected(contents_heading);
    expected += "<w:p><w:pPr><w:pStyle w:val=\"Normal\"/></w:pPr><w:r><w:t "
                "xml:space=\"preserve\">&lt;!--toc--&gt;</w:t></w:r></w:p>";
    EXPECT_EQ(finished, expected);
}

}  // namespace
}  // namespace quillbeam::report
