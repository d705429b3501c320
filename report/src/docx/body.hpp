#pragma once
// The body of a Word document under construction, and the blocks that append to it:
// headings, paragraphs, tables, figures, a page break and the contents. Every block appends
// WordprocessingML text directly; texts pass through `xml_escape` on their way in.
//
// Lengths on the page are twips (1/20 pt) and, for pictures, EMU (1/914400 in, 635 per
// twip). The page is A4 portrait with margins of 1134 twips, so the text is 9638 twips wide.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillbeam::report {

inline constexpr std::uint32_t text_width_twips = 9638;
inline constexpr std::uint64_t figure_width_emu = 6120130;    // the text width
inline constexpr std::uint64_t default_figure_height_emu = 4284091;  // aspect ratio 0.7

// One line of the contents: a level-1 heading as it was written (not escaped).
struct TocEntry {
    std::uint64_t level = 1;
    std::string text;
    friend bool operator==(const TocEntry&, const TocEntry&) = default;
};

struct DocxBody {
    std::string body;  // UTF-8 WordprocessingML, the content of w:body
    std::vector<TocEntry> toc_entries;
    std::uint32_t drawing_count = 0;  // figures written; the n-th figure has the drawing id n
};

enum class HeadingKind : std::uint8_t { title = 0, heading1 = 1, heading2 = 2, heading3 = 3 };

struct DocxTable {
    std::vector<std::string> headers;  // one per column
    std::vector<bool> right_aligned;   // by column; a column beyond the list is left-aligned
    std::vector<std::vector<std::string>> rows;
    std::vector<std::vector<std::string>> total_rows;  // after `rows`, in bold
    // Relative column widths; a column beyond the list, or of weight 0, weighs 1.
    std::vector<std::uint32_t> weights;
};

enum class TableRowKind : std::uint8_t { header = 0, body = 1, bold_body = 2 };

// A paragraph of the style "Title", "Heading1", "Heading2" or "Heading3"; a Heading1 is
// also listed in the contents.
void push_heading(DocxBody& body, HeadingKind kind, std::string_view text);
// A paragraph of the style `style_id` holding one plain run of `text`.
void push_styled_paragraph(DocxBody& body, std::string_view style_id, std::string_view text);
void push_paragraph(DocxBody& body, std::string_view text);  // style "Normal"
// A "Normal" paragraph: `label` in bold, then `text`.
void push_label_paragraph(DocxBody& body, std::string_view label, std::string_view text);
// The rows of one part of a long table, some five pages. LibreOffice takes time per row that
// grows with the rows of the table that holds it (a part of 1000 rows costs it half as much
// again as one of 250); each part opens with a header row, which also shows where it does
// not start a page.
inline constexpr std::size_t table_part_rows = 250;

// The table, then an empty "TableGap" paragraph. Up to 14 body and total rows together are
// kept on one page; a longer table may break between any rows. The header row repeats on
// every page. A table of more than `table_part_rows` body and total rows is written as parts
// of that many rows (the last one holds the rest), each a table that opens with the header
// row, joined by an empty "TableJoin" paragraph of no height.
void push_table(DocxBody& body, const DocxTable& table);
// A "Figure" paragraph holding the PNG picture (relationship `png_id`) with the SVG drawing
// (`svg_id`) as its vector alternative, the text width wide and `aspect` (height ÷ width)
// times that high; then a "Caption" paragraph when `caption` is given.
void push_figure(DocxBody& body, std::string_view png_id, std::string_view svg_id,
                 double aspect, std::optional<std::string_view> caption);
// The "Figure" paragraph of `push_figure` alone, for the drawing id `n`, appended to `out`.
void append_figure_xml(std::string& out, std::uint32_t n, std::string_view png_id,
                       std::string_view svg_id, double aspect);
void push_page_break(DocxBody& body);
// The "Contents" heading and the place where `finish_body` puts the contents field.
void push_contents(DocxBody& body);
// The body text with the contents field, listing every Heading1 written, in its place.
std::string finish_body(DocxBody&& body);

// The run w:r of `text` (escaped), bold when asked.
std::string run_xml(std::string_view text, bool bold);
void append_run_xml(std::string& out, std::string_view text, bool bold);

// The width of each of `columns` columns in twips: weight × 9638 ÷ the sum of the weights,
// rounded down, so the widths add up to at most the text width.
std::vector<std::uint32_t> table_column_widths(std::span<const std::uint32_t> weights,
                                               std::size_t columns);

// The height of a figure in EMU: `aspect` × the figure width rounded half away from zero
// (held within 64 bits) when `aspect` is finite and positive, else the height of ratio 0.7.
std::uint64_t figure_height_emu(double aspect);

}  // namespace quillbeam::report
