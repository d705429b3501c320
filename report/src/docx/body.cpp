#include "report/src/docx/body.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include <fmt/format.h>

#include "report/src/docx/escape.hpp"

namespace quillbeam::report {

namespace {

constexpr std::string_view toc_placeholder = "<!--toc-->";

template <typename... Args>
void append(std::string& out, fmt::format_string<Args...> format, Args&&... args) {
    fmt::format_to(std::back_inserter(out), format, std::forward<Args>(args)...);
}

void open_paragraph(std::string& out, std::string_view style_id) {
    out += "<w:p><w:pPr><w:pStyle w:val=\"";
    append_xml_escaped(out, style_id);
    out += "\"/></w:pPr>";
}

std::string_view heading_style(HeadingKind kind) {
    switch (kind) {
        case HeadingKind::title: return "Title";
        case HeadingKind::heading1: return "Heading1";
        case HeadingKind::heading2: return "Heading2";
        case HeadingKind::heading3: return "Heading3";
    }
    return "Normal";
}

std::uint32_t column_weight(std::span<const std::uint32_t> weights, std::size_t column) {
    return column < weights.size() && weights[column] != 0 ? weights[column] : 1;
}

// What every cell of one column opens with, before its run: the cell (with the header's
// shading), its paragraph, the keep-with-next mark and, for a right-aligned column, the
// alignment. A header cell takes the header's style; a body cell carries nothing that the
// table already says: the widths are the grid's, the text's size and spacing and the left
// alignment are the table style's. Made once per table and row kind, as a table may have
// hundreds of thousands of cells.
std::vector<std::string> cell_openings(TableRowKind kind, const std::vector<bool>& right_aligned,
                                       bool keep_with_next, std::size_t columns) {
    const bool header = kind == TableRowKind::header;
    std::vector<std::string> openings;
    openings.reserve(columns);
    for (std::size_t i = 0; i < columns; ++i) {
        std::string properties = header ? "<w:pStyle w:val=\"TableHeader\"/>" : "";
        if (keep_with_next) properties += "<w:keepNext/>";
        if (i < right_aligned.size() && right_aligned[i]) properties += "<w:jc w:val=\"right\"/>";
        std::string out = header ? "<w:tc><w:tcPr><w:shd w:val=\"clear\" w:color=\"auto\" "
                                   "w:fill=\"1F3864\"/></w:tcPr><w:p>"
                                 : "<w:tc><w:p>";
        if (!properties.empty()) out += "<w:pPr>" + properties + "</w:pPr>";
        openings.push_back(std::move(out));
    }
    return openings;
}

constexpr std::string_view header_row_start = "<w:tr><w:trPr><w:cantSplit/><w:tblHeader/></w:trPr>";
constexpr std::string_view body_row_start = "<w:tr><w:trPr><w:cantSplit/></w:trPr>";
constexpr std::string_view plain_run_start = "<w:r><w:t xml:space=\"preserve\">";
constexpr std::string_view bold_run_start = "<w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">";
constexpr std::string_view bare_plain_run_start = "<w:r><w:t>";
constexpr std::string_view bare_bold_run_start = "<w:r><w:rPr><w:b/></w:rPr><w:t>";
constexpr std::string_view cell_end = "</w:t></w:r></w:p></w:tc>";

// Whether a text reads the same without xml:space="preserve": no blank at either end and no
// two in a row (tabs and line breaks become blanks on the way in).
bool keeps_without_preserve(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    if (text.empty()) return true;
    if (blank(text.front()) || blank(text.back())) return false;
    for (std::size_t i = 1; i < text.size(); ++i)
        if (blank(text[i]) && blank(text[i - 1])) return false;
    return true;
}

// `openings` holds one entry per cell at least. A cell's run carries xml:space only where its
// text needs it: most cells are numbers and names, and a table may have millions of them.
void push_table_row(std::string& out, TableRowKind kind, std::span<const std::string> cells,
                    std::span<const std::string> openings) {
    out += kind == TableRowKind::header ? header_row_start : body_row_start;
    const bool bold = kind == TableRowKind::bold_body;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        out += openings[i];
        if (keeps_without_preserve(cells[i])) out += bold ? bare_bold_run_start : bare_plain_run_start;
        else out += bold ? bold_run_start : plain_run_start;
        append_xml_escaped(out, cells[i]);
        out += cell_end;
    }
    out += "</w:tr>";
}

// Room in `out` for `more` bytes, growing it geometrically: a report appends table after table.
void make_room(std::string& out, std::size_t more) {
    const std::size_t needed = out.size() + more;
    if (needed > out.capacity()) out.reserve(std::max(needed, 2 * out.capacity()));
}

// About the bytes of a table's rows: their openings and closings and the texts themselves.
std::size_t table_bytes(const DocxTable& table, std::span<const std::string> openings) {
    std::size_t row = body_row_start.size() + 7;
    for (const std::string& opening : openings) row += opening.size() + plain_run_start.size() + cell_end.size();
    std::size_t text = 0;
    for (const auto* rows : {&table.rows, &table.total_rows})
        for (const std::vector<std::string>& cells : *rows)
            for (const std::string& cell : cells) text += cell.size();
    return 1024 + (table.rows.size() + table.total_rows.size() + 1) * row + text;
}

void append_field_char(std::string& out, std::string_view type) {
    append(out, "<w:r><w:fldChar w:fldCharType=\"{}\"/></w:r>", type);
}

}  // namespace

void append_run_xml(std::string& out, std::string_view text, bool bold) {
    out += bold ? "<w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">"
                : "<w:r><w:t xml:space=\"preserve\">";
    append_xml_escaped(out, text);
    out += "</w:t></w:r>";
}

std::string run_xml(std::string_view text, bool bold) {
    std::string out;
    append_run_xml(out, text, bold);
    return out;
}

void push_styled_paragraph(DocxBody& body, std::string_view style_id, std::string_view text) {
    open_paragraph(body.body, style_id);
    append_run_xml(body.body, text, false);
    body.body += "</w:p>";
}

void push_heading(DocxBody& body, HeadingKind kind, std::string_view text) {
    push_styled_paragraph(body, heading_style(kind), text);
    if (kind == HeadingKind::heading1) body.toc_entries.push_back({1, std::string(text)});
}

void push_paragraph(DocxBody& body, std::string_view text) {
    push_styled_paragraph(body, "Normal", text);
}

void push_label_paragraph(DocxBody& body, std::string_view label, std::string_view text) {
    open_paragraph(body.body, "Normal");
    append_run_xml(body.body, label, true);
    append_run_xml(body.body, text, false);
    body.body += "</w:p>";
}

std::vector<std::uint32_t> table_column_widths(std::span<const std::uint32_t> weights,
                                               std::size_t columns) {
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < columns; ++i) sum += column_weight(weights, i);
    std::vector<std::uint32_t> widths;
    widths.reserve(columns);
    for (std::size_t i = 0; i < columns; ++i)
        widths.push_back(static_cast<std::uint32_t>(
            std::uint64_t{column_weight(weights, i)} * text_width_twips / sum));
    return widths;
}

namespace {

// The table's properties and its grid, as every part of a long table repeats them.
void open_table(std::string& out, std::span<const std::uint32_t> widths) {
    // A fixed layout on the grid's widths: a word processor need not measure the cells.
    out += "<w:tbl><w:tblPr><w:tblStyle w:val=\"ReportTable\"/>"
           "<w:tblW w:w=\"5000\" w:type=\"pct\"/><w:tblLayout w:type=\"fixed\"/>"
           "<w:tblLook w:val=\"04A0\" w:firstRow=\"1\" w:lastRow=\"0\" w:firstColumn=\"0\" "
           "w:lastColumn=\"0\" w:noHBand=\"0\" w:noVBand=\"1\"/></w:tblPr><w:tblGrid>";
    for (const std::uint32_t width : widths) append(out, "<w:gridCol w:w=\"{}\"/>", width);
    out += "</w:tblGrid>";
}

}  // namespace

void push_table(DocxBody& body, const DocxTable& table) {
    std::string& out = body.body;
    // Cells beyond the header's columns (a row that is too long) are written too.
    std::size_t columns = table.headers.size();
    for (const auto* rows : {&table.rows, &table.total_rows})
        for (const std::vector<std::string>& row : *rows) columns = std::max(columns, row.size());
    // Short tables stay on one page; a long one would leave large gaps if held together.
    const std::size_t count = table.rows.size() + table.total_rows.size();
    const bool short_table = count < 15;
    const std::vector<std::string> header =
        cell_openings(TableRowKind::header, table.right_aligned, true, columns);
    const std::vector<std::string> body_last =
        cell_openings(TableRowKind::body, table.right_aligned, false, columns);
    const std::vector<std::uint32_t> widths = table_column_widths(table.weights, table.headers.size());
    const std::size_t parts = count == 0 ? 1 : (count + table_part_rows - 1) / table_part_rows;
    make_room(out, table_bytes(table, body_last) + parts * (1024 + header.size() * 128));

    open_table(out, widths);
    push_table_row(out, TableRowKind::header, table.headers, header);
    std::size_t position = 0;
    for (const auto* rows : {&table.rows, &table.total_rows}) {
        const TableRowKind kind = rows == &table.rows ? TableRowKind::body : TableRowKind::bold_body;
        // Every row but the table's last keeps with the next one in a short table.
        const std::vector<std::string> kept =
            short_table ? cell_openings(kind, table.right_aligned, true, columns) : std::vector<std::string>{};
        const std::vector<std::string>& last =
            kind == TableRowKind::body ? body_last : cell_openings(kind, table.right_aligned, false, columns);
        for (const std::vector<std::string>& row : *rows) {
            // A long table goes on as a new part, joined to the last one without a gap and
            // with the header row again: word processors take time in the square of the
            // cells of one table.
            if (position > 0 && position % table_part_rows == 0) {
                out += "</w:tbl>";
                open_paragraph(out, "TableJoin");
                out += "</w:p>";
                open_table(out, widths);
                push_table_row(out, TableRowKind::header, table.headers, header);
            }
            ++position;
            push_table_row(out, kind, row, short_table && position < count ? kept : last);
        }
    }
    out += "</w:tbl>";
    open_paragraph(out, "TableGap");
    out += "</w:p>";
}

std::uint64_t figure_height_emu(double aspect) {
    if (!std::isfinite(aspect) || aspect <= 0.0) return default_figure_height_emu;
    const double height = std::round(aspect * static_cast<double>(figure_width_emu));
    // 2^64 as a double; anything at or above it is held at the largest 64-bit value.
    constexpr double limit = 18446744073709551616.0;
    if (height >= limit) return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(height);
}

void append_figure_xml(std::string& out, std::uint32_t n, std::string_view png_id,
                       std::string_view svg_id, double aspect) {
    const std::uint64_t cx = figure_width_emu;
    const std::uint64_t cy = figure_height_emu(aspect);
    open_paragraph(out, "Figure");
    append(out,
           "<w:r><w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\">"
           "<wp:extent cx=\"{0}\" cy=\"{1}\"/><wp:docPr id=\"{2}\" name=\"Figure {2}\"/>"
           "<wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect=\"1\"/>"
           "</wp:cNvGraphicFramePr><a:graphic><a:graphicData "
           "uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:pic>"
           "<pic:nvPicPr><pic:cNvPr id=\"{2}\" name=\"figure{2}.png\"/><pic:cNvPicPr/>"
           "</pic:nvPicPr><pic:blipFill><a:blip r:embed=\"",
           cx, cy, n);
    append_xml_escaped(out, png_id);
    out += "\"><a:extLst><a:ext uri=\"{96DAC541-7B7A-43D3-8B79-37D633B846F1}\"><asvg:svgBlip "
           "xmlns:asvg=\"http://schemas.microsoft.com/office/drawing/2016/SVG/main\" r:embed=\"";
    append_xml_escaped(out, svg_id);
    append(out,
           "\"/></a:ext></a:extLst></a:blip><a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
           "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"{}\" cy=\"{}\"/></a:xfrm>"
           "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic>"
           "</a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>",
           cx, cy);
}

void push_figure(DocxBody& body, std::string_view png_id, std::string_view svg_id,
                 double aspect, std::optional<std::string_view> caption) {
    append_figure_xml(body.body, ++body.drawing_count, png_id, svg_id, aspect);
    if (caption) push_styled_paragraph(body, "Caption", *caption);
}

void push_page_break(DocxBody& body) { body.body += "<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>"; }

void push_contents(DocxBody& body) {
    open_paragraph(body.body, "TOCHeading");
    body.body += "<w:r><w:t>Contents</w:t></w:r></w:p>";
    body.body += toc_placeholder;
}

std::string finish_body(DocxBody&& body) {
    std::string contents;
    const std::size_t count = body.toc_entries.size();
    for (std::size_t k = 0; k < count; ++k) {
        const TocEntry& entry = body.toc_entries[k];
        append(contents, "<w:p><w:pPr><w:pStyle w:val=\"TOC{}\"/></w:pPr>", entry.level);
        if (k == 0) {
            contents += "<w:r><w:fldChar w:fldCharType=\"begin\" w:dirty=\"true\"/></w:r>"
                        "<w:r><w:instrText xml:space=\"preserve\"> TOC \\o \"1-1\" \\h \\z \\u "
                        "</w:instrText></w:r>";
            append_field_char(contents, "separate");
        }
        append_run_xml(contents, entry.text, false);
        if (k + 1 == count) append_field_char(contents, "end");
        contents += "</w:p>";
    }
    std::string text = std::move(body.body);
    if (const std::size_t at = text.find(toc_placeholder); at != std::string::npos)
        text.replace(at, toc_placeholder.size(), contents);
    return text;
}

}  // namespace quillbeam::report
