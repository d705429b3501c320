#include "report/src/docx/table_writer.hpp"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "core/src/units/number_text.hpp"
#include "report/src/docx/escape.hpp"

namespace quillbeam::report {

namespace {

constexpr std::string_view header_row_start = "<w:tr><w:trPr><w:cantSplit/><w:tblHeader/></w:trPr>";
constexpr std::string_view body_row_start = "<w:tr><w:trPr><w:cantSplit/></w:trPr>";
constexpr std::string_view row_end = "</w:tr>";
constexpr std::string_view plain_run_start = "<w:r><w:t xml:space=\"preserve\">";
constexpr std::string_view bold_run_start = "<w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">";
constexpr std::string_view bare_plain_run_start = "<w:r><w:t>";
constexpr std::string_view bare_bold_run_start = "<w:r><w:rPr><w:b/></w:rPr><w:t>";
constexpr std::string_view cell_end = "</w:t></w:r></w:p></w:tc>";

// What a cell opens with, before its run: the cell (with the header's shading), its paragraph,
// the keep-with-next mark and, for a right-aligned column, the alignment. A header cell takes
// the header's style; a body cell carries nothing that the table already says: the widths
// are the grid's, the text's size and spacing and the left alignment are the table style's.
std::string cell_opening(TableRowKind kind, bool right, bool keep_with_next) {
    const bool header = kind == TableRowKind::header;
    std::string properties = header ? "<w:pStyle w:val=\"TableHeader\"/>" : "";
    if (keep_with_next) properties += "<w:keepNext/>";
    if (right) properties += "<w:jc w:val=\"right\"/>";
    std::string out = header ? "<w:tc><w:tcPr><w:shd w:val=\"clear\" w:color=\"auto\" "
                               "w:fill=\"1F3864\"/></w:tcPr><w:p>"
                             : "<w:tc><w:p>";
    if (!properties.empty()) out += "<w:pPr>" + properties + "</w:pPr>";
    return out;
}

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

// Room in `out` for `more` bytes, growing it geometrically: a report appends table after table.
void make_room(std::string& out, std::size_t more) {
    const std::size_t needed = out.size() + more;
    if (needed > out.capacity()) out.reserve(std::max(needed, 2 * out.capacity()));
}

}  // namespace

TableWriter::TableWriter(DocxBody& body, const DocxTable& shape, std::size_t rows)
    : out_(body.body),
      headers_(shape.headers),
      right_aligned_(shape.right_aligned),
      widths_(table_column_widths(shape.weights, shape.headers.size())),
      rows_(rows) {
    for (std::size_t i = 0; i < headers_.size(); ++i) body_openings_.push_back(body_opening(i));
    // About the bytes of the rows to come: each cell's opening and closing and a short text.
    std::size_t row_bytes = body_row_start.size() + row_end.size();
    for (const std::string& opening : body_openings_)
        row_bytes += opening.size() + bare_plain_run_start.size() + cell_end.size() + 8;
    const std::size_t parts = rows / table_part_rows + 1;
    make_room(out_, 1024 + rows * row_bytes + parts * (1024 + headers_.size() * 160));
    open_part();
}

bool TableWriter::right(std::size_t column) const {
    return column < right_aligned_.size() && right_aligned_[column];
}

std::string TableWriter::body_opening(std::size_t column) const {
    return cell_opening(TableRowKind::body, right(column), false);
}

std::string_view TableWriter::opening(std::size_t column) {
    if (kind_ == TableRowKind::body && !kept_) {
        // A row longer than the header has its further cells written too.
        while (body_openings_.size() <= column) body_openings_.push_back(body_opening(body_openings_.size()));
        return body_openings_[column];
    }
    scratch_ = cell_opening(kind_, right(column), kept_);
    return scratch_;
}

void TableWriter::open_part() {
    // A fixed layout on the grid's widths: a word processor need not measure the cells.
    out_ += "<w:tbl><w:tblPr><w:tblStyle w:val=\"ReportTable\"/>"
            "<w:tblW w:w=\"5000\" w:type=\"pct\"/><w:tblLayout w:type=\"fixed\"/>"
            "<w:tblLook w:val=\"04A0\" w:firstRow=\"1\" w:lastRow=\"0\" w:firstColumn=\"0\" "
            "w:lastColumn=\"0\" w:noHBand=\"0\" w:noVBand=\"1\"/></w:tblPr><w:tblGrid>";
    for (const std::uint32_t width : widths_)
        fmt::format_to(std::back_inserter(out_), "<w:gridCol w:w=\"{}\"/>", width);
    out_ += "</w:tblGrid>";
    out_ += header_row_start;
    kind_ = TableRowKind::header;
    kept_ = true;
    for (std::size_t i = 0; i < headers_.size(); ++i) {
        column_ = i;
        open_cell(!keeps_without_preserve(headers_[i]));
        append_xml_escaped(out_, headers_[i]);
        close_cell();
    }
    out_ += row_end;
}

void TableWriter::begin_row(TableRowKind kind) {
    if (written_ > 0 && written_ % table_part_rows == 0) {
        out_ += "</w:tbl><w:p><w:pPr><w:pStyle w:val=\"TableJoin\"/></w:pPr></w:p>";
        open_part();
    }
    ++written_;
    kind_ = kind;
    // Short tables stay on one page; a long one would leave large gaps if held together.
    kept_ = rows_ < 15 && written_ < rows_;
    column_ = 0;
    out_ += body_row_start;
}

void TableWriter::open_cell(bool preserve) {
    out_ += opening(column_);
    const bool bold = kind_ == TableRowKind::bold_body;
    if (preserve) out_ += bold ? bold_run_start : plain_run_start;
    else out_ += bold ? bare_bold_run_start : bare_plain_run_start;
}

void TableWriter::close_cell() {
    out_ += cell_end;
    ++column_;
}

void TableWriter::text(std::string_view text) {
    open_cell(!keeps_without_preserve(text));
    append_xml_escaped(out_, text);
    close_cell();
}

void TableWriter::number(double value, unsigned decimals) {
    open_cell(false);
    // Most cells have two or three decimals; their compiled forms write the text of
    // `fixed_text` in a tenth of its time.
    if (decimals == 2) core::append_svg_number(out_, value);
    else if (decimals == 3) out_ += core::format_three_decimals(value);
    else core::append_fixed_text(out_, value, decimals);
    close_cell();
}

void TableWriter::end_row() { out_ += row_end; }

void TableWriter::finish() {
    out_ += "</w:tbl><w:p><w:pPr><w:pStyle w:val=\"TableGap\"/></w:pPr></w:p>";
}

}  // namespace quillbeam::report
