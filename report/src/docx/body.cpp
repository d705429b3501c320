/*
 * Builds the main text of a Word document by appending WordprocessingML to one growing string, in
 * call order. The push functions add whole paragraphs, tables and figures to a DocxBody, which
 * also carries the figure counter and the level 1 headings seen so far. A contents list may stand
 * before the headings it names, so a marker is left in its place and finish_body swaps it for the
 * real entries. That call consumes the body and must therefore come last.
 */
#include "report/src/docx/body.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include <fmt/format.h>

#include "report/src/docx/escape.hpp"
#include "report/src/docx/table_writer.hpp"

namespace quillbeam::report {

namespace {

// An XML comment, so it would be harmless markup if it ever stayed in the text. Text from callers
// is escaped before it is appended, so a heading or cell containing these characters can't be
// taken for the marker.
constexpr std::string_view toc_placeholder = "<!--toc-->";

// Formats straight onto the end of the string, with no temporary. Arguments are not XML-escaped:
// pass numbers and fixed words here, and send free text through append_xml_escaped.
template <typename... Args>
void append(std::string& out, fmt::format_string<Args...> format, Args&&... args) {
    fmt::format_to(std::back_inserter(out), format, std::forward<Args>(args)...);
}

// Leaves the paragraph element open so that the caller can add any number of runs; the caller must
// then write the closing tag itself.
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
    // Reached only by a value outside the enumerators. With no default case, the compiler can warn
    // when a new kind is left out of the switch.
    return "Normal";
}

// A missing or zero weight counts as 1, so no column vanishes and the sum of weights is above zero
// for any table with columns.
std::uint32_t column_weight(std::span<const std::uint32_t> weights, std::size_t column) {
    return column < weights.size() && weights[column] != 0 ? weights[column] : 1;
}

void append_field_char(std::string& out, std::string_view type) {
    append(out, "<w:r><w:fldChar w:fldCharType=\"{}\"/></w:r>", type);
}

}  // namespace

// The preserve attribute keeps spaces at the ends of the text. Without it Word may drop them, and
// a bold label such as "Theory: " would run into the text after it.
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
    // Only level 1 is recorded, matching the "1-1" range of the TOC field in finish_body. Change
    // both together, or the list will differ once Word updates the field.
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

// Shares the text width in proportion to the weights. Division rounds down, so the widths never
// add up to more than the text width: three equal columns in 100 twips get 33 each and 1 is left
// over. The product is taken in 64 bits so that a large weight can't overflow it. With zero
// columns the loop never divides.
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

void push_table(DocxBody& body, const DocxTable& table) {
    // The writer is told the full row count, totals included, before the first row.
    TableWriter writer(body, table, table.rows.size() + table.total_rows.size());
    for (const auto* rows : {&table.rows, &table.total_rows}) {
        // Comparing addresses tells which list is being walked, so total rows come last and in
        // bold.
        const TableRowKind kind = rows == &table.rows ? TableRowKind::body : TableRowKind::bold_body;
        for (const std::vector<std::string>& row : *rows) {
            writer.begin_row(kind);
            for (const std::string& cell : row) writer.text(cell);
            writer.end_row();
        }
    }
    writer.finish();
}

// The aspect is height over width: 0.5 gives a figure half as high as it is wide. NaN, infinity,
// zero and negative values get the default height.
std::uint64_t figure_height_emu(double aspect) {
    if (!std::isfinite(aspect) || aspect <= 0.0) return default_figure_height_emu;
    const double height = std::round(aspect * static_cast<double>(figure_width_emu));
    // 2^64 as a double; anything at or above it is held at the largest 64-bit value.
    constexpr double limit = 18446744073709551616.0;
    // Converting a double too large for the integer type is undefined behaviour, so the limit is
    // tested before the cast.
    if (height >= limit) return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(height);
}

// The number n becomes the drawing's id and part of its name, so it must differ between figures of
// one document. The picture refers to the PNG, with the SVG in an extension: readers that don't
// know the extension still show the PNG. The size is written twice, as the inline extent and as
// the shape's own, and both must agree.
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
    // Appended as plain text because the braces around the GUID would be read as a replacement
    // field by the formatter.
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
    // The counter is raised before use, so each figure pushed to the same body gets a new number.
    append_figure_xml(body.body, ++body.drawing_count, png_id, svg_id, aspect);
    if (caption) push_styled_paragraph(body, "Caption", *caption);
}

void push_page_break(DocxBody& body) { body.body += "<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>"; }

void push_contents(DocxBody& body) {
    // This title is not recorded as an entry, so the contents list does not name itself.
    open_paragraph(body.body, "TOCHeading");
    body.body += "<w:r><w:t>Contents</w:t></w:r></w:p>";
    body.body += toc_placeholder;
}

// One TOC field spans all entry paragraphs: it begins in the first and ends in the last. With a
// single entry, both conditions hold and the whole field sits in one paragraph. With none, the
// marker is replaced by nothing.
std::string finish_body(DocxBody&& body) {
    std::string contents;
    const std::size_t count = body.toc_entries.size();
    for (std::size_t k = 0; k < count; ++k) {
        const TocEntry& entry = body.toc_entries[k];
        append(contents, "<w:p><w:pPr><w:pStyle w:val=\"TOC{}\"/></w:pPr>", entry.level);
        if (k == 0) {
            // The dirty flag asks Word to refresh the field, as the entries written here carry no
            // page numbers.
            contents += "<w:r><w:fldChar w:fldCharType=\"begin\" w:dirty=\"true\"/></w:r>"
                        "<w:r><w:instrText xml:space=\"preserve\"> TOC \\o \"1-1\" \\h \\z \\u "
                        "</w:instrText></w:r>";
            // Divides the field's instruction from its stored result, which is the heading text
            // that follows.
            append_field_char(contents, "separate");
        }
        append_run_xml(contents, entry.text, false);
        if (k + 1 == count) append_field_char(contents, "end");
        contents += "</w:p>";
    }
    std::string text = std::move(body.body);
    // Without push_contents there is no marker, and the entries are dropped. Only the first marker
    // is replaced.
    if (const std::size_t at = text.find(toc_placeholder); at != std::string::npos)
        text.replace(at, toc_placeholder.size(), contents);
    return text;
}

}  // namespace quillbeam::report
